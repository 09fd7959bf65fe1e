/*
 * Checks how Stream turns a description file into named effects, music and radio tracks, and what
 * remains when a sound cannot be had. Each test first puts WAV files on disk or into a pack,
 * writes sounds.xml, and then calls load, which reads them. The results are seen through handles,
 * the radio's track list and the log, where a warning stands for a sound that failed without
 * stopping the rest. Handles are also passed straight to the engine, to tell a forgotten name from
 * a freed sound.
 */
#include "stream_support.h"

#include <filesystem>

namespace {

using streamtest::silentWav;
using StreamLoad = streamtest::StreamTest;

// Covers the whole life of a description: load registers the names, and unload must remove them
// together with the engine's sounds.
TEST_F(StreamLoad, NamesFromFileStemsAndAliasesComeAndGoWithTheirFile)
{
    writeWav("data/sounds/boom.wav", 0.5);
    writeWav("data/music/alpha.wav", 3.0);
    writeWav("data/music/boss.wav", 2.0);
    // The second argument holds the effects and the third the music; adjacent raw strings join
    // into one. The file paths use backslashes although the files were written with forward
    // slashes, and load must find them all the same.
    writeDescription("sounds.xml",
                     R"(<sound file="data\sounds\boom.wav"/>)"
                     R"(<sound name="bang" ref="boom"/>)"
                     R"(<!-- a comment is no sound --><sound name="ghost" ref="nothing"/>)",
                     R"(<music file="data\music\alpha.wav" title="Alpha"/>)"
                     R"(<music name="again" ref="alpha" title="Again"/>)"
                     R"(<boss name="boss-theme" file="data\music\boss.wav" title="Boss"/>)");
    Stream* stream = Stream::instance();
    stream->load("sounds.xml");

    const HEFFECT boom = stream->getEffectHandle("boom");
    ASSERT_NE(boom, 0u);
    // An alias shares the handle of the sound it refers to, so no second copy is loaded under the
    // new name.
    EXPECT_EQ(stream->getEffectHandle("bang"), boom);
    EXPECT_FALSE(stream->hasEffect("ghost")) << "a ref to an unknown name is ignored";
    EXPECT_NE(stream->playEffect("bang"), 0u);

    const HSTREAM alpha = stream->getMusicHandle("alpha");
    const HSTREAM boss = stream->getMusicHandle("boss-theme");
    ASSERT_NE(alpha, 0u);
    ASSERT_NE(boss, 0u);
    EXPECT_EQ(stream->getMusicHandle("again"), alpha);
    const auto& tracks = stream->getRadio().getTracks();
    // The boss element has a valid handle too, yet it does not count here: three music names give
    // two tracks.
    ASSERT_EQ(tracks.size(), 2u) << "only children named music are radio tracks";
    EXPECT_EQ(tracks[0].name, "alpha");
    EXPECT_EQ(tracks[0].title, "Alpha");
    // The length is in whole seconds, taken from the 3.0 s file.
    EXPECT_EQ(tracks[0].length, 3);
    EXPECT_EQ(tracks[1].name, "again");
    EXPECT_EQ(tracks[1].title, "Again");
    // The dangling ref of "ghost" was dropped without a warning, unlike a file that cannot be
    // loaded.
    EXPECT_TRUE(logMessages().empty());

    stream->unload("sounds.xml");
    for (const char* name : {"boom", "bang"})
        EXPECT_FALSE(stream->hasEffect(name)) << name;
    for (const char* name : {"alpha", "again", "boss-theme"})
        EXPECT_FALSE(stream->hasMusic(name)) << name;
    EXPECT_TRUE(stream->getRadio().empty());
    // The last argument turns off the warning for an unknown name.
    EXPECT_EQ(stream->playEffect("bang", false, false, false, false), 0u);
    // The engine no longer knows the sounds.
    EXPECT_EQ(mHge->Effect_PlayEx(boom), 0u);
    // These handles were valid before unload. A zero channel now shows that the sounds themselves
    // were freed, not just their names.
    EXPECT_EQ(mHge->Stream_Play(alpha, false), 0u);
    EXPECT_EQ(mHge->Stream_Play(boss, false), 0u);
}

// Tells two failures apart: a file that is not found registers no name, while one that is found
// but cannot be decoded keeps its name with a zero handle.
TEST_F(StreamLoad, MissingOrBrokenSoundsAreReportedAndPlayNothing)
{
    writeText("broken.wav", "not a sound at all");
    writeDescription("sounds.xml",
                     R"(<sound name="lost" file="data\sounds\lost.wav"/>)"
                     R"(<sound name="broken" file="broken.wav"/>)",
                     R"(<music name="gone" file="gone.ogg"/>)");
    Stream* stream = Stream::instance();
    stream->load("sounds.xml");

    // The order matters in this comparison: effects are reported before music, each in the order
    // of the description.
    EXPECT_EQ(logMessages(), (std::vector<std::string>{
                                 R"(WARNING: Can not load effect "lost")",
                                 R"(WARNING: Can not load effect "broken")",
                                 R"(WARNING: Can not load sound "gone")",
                             }));
    // rfind with position 0 can match only at the start, so this tests the prefix of the line.
    EXPECT_EQ(logLines().front().rfind("helper\\stream [", 0), 0u) << logLines().front();
    EXPECT_FALSE(stream->hasEffect("lost"));
    EXPECT_FALSE(stream->hasMusic("gone"));
    EXPECT_TRUE(stream->getRadio().empty());

    // A file that does not decode is kept under its name and plays nothing.
    ASSERT_TRUE(stream->hasEffect("broken"));
    EXPECT_EQ(stream->getEffectHandle("broken"), 0u);
    // Even with keeping and tracking asked for, a failed play must not leave a zero channel in
    // either list.
    EXPECT_EQ(stream->playEffect("broken", true, true, true), 0u);
    EXPECT_EQ(stream->getChannel("broken"), 0u);
    EXPECT_EQ(stream->getTrackedChannelCount(), 0u);

    // Unknown names: a warning (unless asked not to) and the game goes on.
    EXPECT_EQ(stream->playEffect("nothing"), 0u);
    EXPECT_EQ(stream->playEffect("quiet", false, false, false, false), 0u);
    // The name is unknown, so no channel becomes current and no fade is started.
    stream->playMusic("nothing", 100.0f, -1.0f, true);
    EXPECT_EQ(stream->getCurrentMusicChannel(), 0u);
    EXPECT_FALSE(stream->hasModifiers());
    const auto messages = logMessages();
    // Three warnings come from load and two from the calls for "nothing"; "quiet" adds none,
    // because its last argument is false.
    ASSERT_EQ(messages.size(), 5u);
    EXPECT_EQ(messages[3], R"(WARNING: Can not find effect "nothing")");
    EXPECT_EQ(messages[4], R"(WARNING: Can not find stream "nothing")");
}

TEST_F(StreamLoad, SoundsComeFromThePackWhenNotOnDisk)
{
    // These sounds are never written to disk, so a handle for them can come only from the pack.
    // Entry names use the same backslashes as the description.
    PackWriter pack;
    ASSERT_TRUE(pack.addFile("data\\sounds\\packed.wav", silentWav(0.25)));
    ASSERT_TRUE(pack.addFile("data\\music\\theme.wav", silentWav(4.0)));
    writePack(pack);
    writeDescription("sounds.xml",
                     R"(<sound file="data\sounds\packed.wav"/>)"
                     R"(<sound name="absent" file="data\sounds\absent.wav"/>)",
                     R"(<music file="data\music\theme.wav" title="Theme"/>)");
    Stream* stream = Stream::instance();
    stream->load("sounds.xml");

    EXPECT_NE(stream->getEffectHandle("packed"), 0u);
    EXPECT_NE(stream->playEffect("packed"), 0u);
    ASSERT_EQ(stream->getRadio().size(), 1u);
    EXPECT_EQ(stream->getRadio().getTracks()[0].length, 4);
    // Not in the pack either: reported, not fatal.
    EXPECT_FALSE(stream->hasEffect("absent"));
    EXPECT_EQ(logMessages(), std::vector<std::string>{R"(WARNING: Can not load effect "absent")"});
}

// The pack is read request by request: a sound missing from it, even as the
// first request, leaves no descriptor of it open.
TEST_F(StreamLoad, ASoundMissingFromThePackLeavesThePackClosed)
{
    PackWriter pack;
    ASSERT_TRUE(pack.addFile("data\\sounds\\packed.wav", silentWav(0.25)));
    writePack(pack);
    // The absent sound is the only one listed, so the first request made to the pack is one that
    // fails.
    writeDescription("sounds.xml", R"(<sound name="absent" file="data\sounds\absent.wav"/>)", "");
    Stream::instance()->load("sounds.xml");
    EXPECT_FALSE(Stream::instance()->hasEffect("absent"));
    // On Linux this directory holds one symbolic link for each open descriptor of the process,
    // pointing at the opened file.
    for (const auto& fd : std::filesystem::directory_iterator("/proc/self/fd")) {
        // With an error code, read_symlink does not throw if a descriptor has gone; it returns an
        // empty path, which passes the check.
        std::error_code error;
        const auto target = std::filesystem::read_symlink(fd.path(), error);
        EXPECT_EQ(target.filename().string().find("resources.pak"), std::string::npos) << target;
    }
}

}  // namespace
