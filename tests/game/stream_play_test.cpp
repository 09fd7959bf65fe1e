/*
 * Checks what Stream does with channels once sounds are playing: stopping by name, pausing, and
 * fading music in and out. A channel can be kept, one per name and found through getChannel, or
 * tracked in a list that may hold several of one name. The tests compare this bookkeeping with
 * what the engine itself says about each channel. Fades advance only as frames are run, so the
 * expected volumes follow from speed times frame length.
 */
#include "stream_support.h"

namespace {

// Every test starts with two effects and two pieces of music loaded. The 0.2 s shot is there to
// end during a test, the longer sounds to outlast it.
class StreamPlay : public streamtest::StreamTest
{
protected:
    void SetUp() override
    {
        StreamTest::SetUp();
        writeWav("shot.wav", 0.2);
        writeWav("hum.wav", 5.0);
        writeWav("menu.wav", 10.0);
        writeWav("brief.wav", 10.0);
        // The elements are called neither sound nor music and have no names, so each sound is
        // known by its file stem, such as "shot".
        writeDescription("sounds.xml", R"(<s file="shot.wav"/><s file="hum.wav"/>)",
                         R"(<track file="menu.wav"/><track file="brief.wav"/>)");
        mStream = Stream::instance();
        mStream->load("sounds.xml");
    }

    // Asks the engine and not the manager, so it also works for channels the manager has let go. A
    // paused channel counts as not playing, just like an ended one.
    bool playing(HCHANNEL channel) const { return mHge->Channel_IsPlaying(channel); }

    Stream* mStream = nullptr;
};

TEST_F(StreamPlay, KeptAndTrackedChannelsStopByName)
{
    // The third flag tracks the channel and the second keeps it under its name. The calls below
    // mix the two to show that they are separate.
    const HCHANNEL shot1 = mStream->playEffect("shot", false, false, true);
    const HCHANNEL shot2 = mStream->playEffect("shot", false, false, true);
    const HCHANNEL humTracked = mStream->playEffect("hum", true, false, true);
    const HCHANNEL humKept1 = mStream->playEffect("hum", false, true);
    const HCHANNEL humKept = mStream->playEffect("hum", false, true);
    for (HCHANNEL channel : {shot1, shot2, humTracked, humKept1, humKept})
        ASSERT_NE(channel, 0u);
    EXPECT_EQ(mStream->getChannel("hum"), humKept) << "the last kept channel replaces the one before";
    EXPECT_EQ(mStream->getChannel("shot"), 0u) << "tracked is not kept";
    // isPlaying looks at the kept channel alone, so "shot" gives false although two of its
    // channels are sounding.
    EXPECT_TRUE(mStream->isPlaying("hum"));
    EXPECT_FALSE(mStream->isPlaying("shot"));
    EXPECT_EQ(mStream->getTrackedChannelCount(), 3u);

    // A speed of zero or less stops the sound at once, with no fade. Both shots leave the list, so
    // the count falls from 3 to 1.
    mStream->stopSound("shot", -1.0f);
    EXPECT_FALSE(playing(shot1));
    EXPECT_FALSE(playing(shot2));
    EXPECT_TRUE(playing(humTracked));
    EXPECT_EQ(mStream->getTrackedChannelCount(), 1u);

    mStream->stopSound("hum", 0.0f);
    EXPECT_FALSE(playing(humKept));
    EXPECT_FALSE(playing(humTracked));
    EXPECT_TRUE(playing(humKept1)) << "a replaced kept channel is no longer the manager's";
    EXPECT_EQ(mStream->getChannel("hum"), 0u);
    EXPECT_FALSE(mStream->isPlaying("hum"));
    EXPECT_EQ(mStream->getTrackedChannelCount(), 0u);
}

TEST_F(StreamPlay, EndedEffectsLeaveTheTrackedList)
{
    const HCHANNEL held = mStream->playEffect("hum", false, false, true);
    // Only the hum exists at this point, so the shots started afterwards are not paused and can
    // run out.
    mStream->pauseChannels();
    for (int i = 0; i < 50; ++i)
        ASSERT_NE(mStream->playEffect("shot", false, false, true), 0u);
    EXPECT_EQ(mStream->getTrackedChannelCount(), 51u);

    // Ten frames of 0.05 s make 0.5 s, longer than the 0.2 s shots.
    runEngineFrames(10, 0.05f);  // the shots end, the paused hum waits
    EXPECT_FALSE(playing(held));
    // The engine reports paused and ended channels alike as not playing, so clearing the list must
    // tell them apart. Dropping the hum here would leave it paused for good, since resumeChannels
    // could no longer reach it.
    ASSERT_NE(mStream->playEffect("shot", false, false, true), 0u);
    EXPECT_EQ(mStream->getTrackedChannelCount(), 2u) << "the paused hum stays, the ended shots go";
    mStream->resumeChannels();
    EXPECT_TRUE(playing(held));
}

TEST_F(StreamPlay, PauseAndResumeHonourTheResumeLock)
{
    const HCHANNEL kept = mStream->playEffect("hum", true, true);
    const HCHANNEL tracked = mStream->playEffect("hum", true, false, true);
    const HCHANNEL pausedBefore = mStream->playEffect("shot", false, true);
    // Paused through the engine before pauseChannels runs, so it must not be recorded as paused by
    // the manager.
    mHge->Channel_Pause(pausedBefore);

    mStream->pauseChannels();
    EXPECT_FALSE(playing(kept));
    EXPECT_FALSE(playing(tracked));

    mStream->setResumeLock(true);
    // Under the lock this call does nothing, but it must not forget which channels were paused, as
    // the resume after unlocking depends on that.
    mStream->resumeChannels();
    EXPECT_FALSE(playing(kept));
    EXPECT_FALSE(playing(tracked));

    mStream->setResumeLock(false);
    mStream->resumeChannels();
    EXPECT_TRUE(playing(kept));
    EXPECT_TRUE(playing(tracked));
    EXPECT_FALSE(playing(pausedBefore)) << "only what pauseChannels paused is resumed";
}

TEST_F(StreamPlay, MusicFadesInToTheEffectsVolume)
{
    // The fade-in must end at this volume: at 20 a second, 40 is reached after two frames of one
    // second.
    mHge->System_SetState(HGE_FXVOLUME, 40);
    mStream->playMusic("menu", 20.0f, 0.0f, true);
    const HCHANNEL menu = mStream->getChannel("menu");
    ASSERT_NE(menu, 0u);
    EXPECT_EQ(mStream->getCurrentMusicChannel(), menu);
    EXPECT_FLOAT_EQ(mHge->Channel_GetPos(menu), 0.0f);
    ASSERT_NE(fade(), nullptr);
    EXPECT_EQ(fade()->getVolume(), 0);
    EXPECT_EQ(fade()->getMaximum(), 40);

    runFrames(1, 1.0f);
    EXPECT_EQ(fade()->getVolume(), 20);
    runFrames(1, 1.0f);
    EXPECT_EQ(fade()->getVolume(), 40);
    // A fade that has reached its end is removed in the following pass, so a frame of zero length
    // is enough.
    runFrames(1, 0.0f);
    EXPECT_EQ(fade(), nullptr) << "a finished fade is gone";
    EXPECT_TRUE(mStream->isPlaying("menu"));

    // A start offset inside the music is where it starts; one past its end
    // is ignored.
    mStream->playMusic("brief", 50.0f, 4.0f, false);
    EXPECT_NEAR(mHge->Channel_GetPos(mStream->getChannel("brief")), 4.0f, 0.001f);
    // The music is 10 s long, so an offset of 12 falls back to the beginning.
    mStream->playMusic("brief", 50.0f, 12.0f, false);
    EXPECT_FLOAT_EQ(mHge->Channel_GetPos(mStream->getChannel("brief")), 0.0f);
}

TEST_F(StreamPlay, FadingOutStopsTheMusicAndStartsTheNext)
{
    // At 1000 a second the fade-in is over within the first 0.1 s frame, and the second frame
    // removes it.
    mStream->playMusic("menu", 1000.0f, -1.0f, true);
    runFrames(2, 0.1f);
    const HCHANNEL menu = mStream->getChannel("menu");
    ASSERT_EQ(fade(), nullptr);

    // 100 down at 80 a second: silent after 13 updates, reported in the
    // 14th logic pass; the next music's fade-in runs from the 15th.
    mStream->fadeOutMusic("menu", "brief", 80.0f);
    // Each frame takes off 8: twelve leave 4 of the 100, and the thirteenth reaches zero. The
    // channel still plays at that point, because the stop comes one pass later.
    runFrames(13, 0.1f);
    EXPECT_TRUE(playing(menu));
    EXPECT_EQ(mStream->getChannel("brief"), 0u);
    runFrames(2, 0.1f);
    EXPECT_FALSE(playing(menu));
    EXPECT_EQ(mStream->getChannel("menu"), 0u);
    const HCHANNEL brief = mStream->getChannel("brief");
    ASSERT_NE(brief, 0u);
    EXPECT_TRUE(playing(brief));
    EXPECT_EQ(mStream->getCurrentMusicChannel(), brief);
    ASSERT_NE(fade(), nullptr);
    // One frame of the new fade has run: 80 a second for 0.1 s gives 8.
    EXPECT_NEAR(fade()->getAlpha(), 8.0f, 0.01f) << "the next music fades in at the speed given";

    // With nothing to fade the music stops at once and the next still comes.
    mStream->fadeOutMusic("menu", "menu", 100.0f);
    // No frame has run since the call, so the next music was started within fadeOutMusic itself.
    EXPECT_NE(mStream->getChannel("menu"), 0u);
}

TEST_F(StreamPlay, StopSoundWithAFadeStopsAtSilence)
{
    const HCHANNEL hum = mStream->playEffect("hum", true, true);
    mStream->stopSound("nobody", 50.0f);
    EXPECT_FALSE(mStream->hasModifiers()) << "nothing kept under the name: nothing to fade";

    mStream->stopSound("hum", 50.0f);
    // At 50 a second, 20 frames of 0.1 s bring the volume from 100 to 0. The channel is then
    // silent but still playing, and the next frame stops it and frees the name.
    runFrames(20, 0.1f);
    EXPECT_TRUE(playing(hum));
    runFrames(1, 0.1f);
    EXPECT_FALSE(playing(hum));
    EXPECT_EQ(mStream->getChannel("hum"), 0u);
    EXPECT_FALSE(mStream->hasModifiers());
}

}  // namespace
