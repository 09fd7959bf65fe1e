/*
 * Checks how a radio playlist turns a moment in seconds into a track and an offset, and how the
 * sound manager plays on from there. The table-driven cases exercise the seek alone on a bare
 * playlist. The fixture tests load silent WAV files through a description file and follow the
 * timers that end one track and start the next. Frames driven by hand advance only those timers,
 * while engine frames also move the channels' positions, so each test picks the driver that suits
 * what it measures.
 */
#include "stream_support.h"

#include <cmath>

namespace {

struct SeekCase
{
    // Whole seconds, so a track shorter than a second counts as 0.
    std::vector<int> lengths;
    int index;
    float start;
    int wantIndex;  // -1: any
    // Offset within the track that was found, not within the whole list.
    float wantSeconds;
};

class StreamRadioSeek : public testing::TestWithParam<SeekCase>
{
};

TEST_P(StreamRadioSeek, FindsTheTrackThatHoldsTheMoment)
{
    const SeekCase& c = GetParam();
    RadioPlaylist radio;
    // The size before each add gives distinct names: t0, t1 and so on.
    for (int length : c.lengths)
        radio.add(RadioTrack{std::to_string(radio.size()).insert(0, 1, 't'), "", length});
    radio.setIndex(c.index);
    // The seek rewrites its argument, so it gets a copy and the case's start stays intact.
    float seconds = c.start;
    radio.seek(seconds);
    if (c.wantIndex >= 0) {
        EXPECT_EQ(radio.getIndex(), c.wantIndex);
    }
    EXPECT_FLOAT_EQ(seconds, c.wantSeconds);
}

// The list wraps round. From track 1, 700 s loses 150, 100, 150, 100 and 150 in turn, which leaves
// 50 s in track 0. A moment that falls exactly on an end stays with the ending track: 1e10 is a
// multiple of 250, so it gives 150 s in track 1, not 0 s in track 0. A negative start comes back
// unchanged.
INSTANTIATE_TEST_SUITE_P(
    Cases, StreamRadioSeek,
    testing::Values(SeekCase{{100, 150}, 0, 120.0f, 1, 20.0f},
                    SeekCase{{100, 150}, 0, -1.0f, 0, -1.0f},
                    SeekCase{{100, 150}, 0, 0.5f, 0, 0.5f},
                    SeekCase{{100, 150}, 1, 120.0f, 1, 120.0f},
                    SeekCase{{100, 150}, 0, 400.0f, 1, 50.0f},
                    SeekCase{{100, 150}, 1, 700.0f, 0, 50.0f},
                    // Far beyond what a float can step through track by track.
                    SeekCase{{100, 150}, 0, 1e10f, 1, 150.0f},
                    // Out of the list (tracks were unloaded): from the first.
                    SeekCase{{100, 150}, 5, -1.0f, 0, -1.0f},
                    SeekCase{{0, 100}, 0, 120.0f, 1, 20.0f},
                    // Nothing but tracks under a second: no progress, no hang.
                    SeekCase{{0, 0, 0}, 1, 30.0f, -1, 30.0f},
                    SeekCase{{0}, 0, 5.0f, 0, 5.0f}));

class StreamRadio : public streamtest::StreamTest
{
protected:
    void SetUp() override
    {
        StreamTest::SetUp();
        writeWav("data/music/alpha.wav", 100.0);
        writeWav("data/music/beta.wav", 150.0);
        writeWav("data/music/boss.wav", 10.0);
        writeDescription("level.xml", "",
                         R"(<music file="data\music\alpha.wav" title="Alpha"/>)"
                         R"(<music file="data\music\beta.wav" title="Beta"/>)"
                         R"(<boss name="boss-theme" file="data\music\boss.wav"/>)");
        mStream = Stream::instance();
        mStream->load("level.xml");
        // Two, not three: the boss entry is loaded but is no radio track.
        ASSERT_EQ(mStream->getRadio().size(), 2u);
    }

    bool playing(HCHANNEL channel) const { return mHge->Channel_IsPlaying(channel); }

    Stream* mStream = nullptr;
};

TEST_F(StreamRadio, StartsTheTrackThatHoldsTheStartTime)
{
    EXPECT_EQ(mStream->playTrackAt(120.0f, 150.0f), "Beta");
    EXPECT_EQ(mStream->getCurrentTrackIndex(), 1);
    const HCHANNEL beta = mStream->getChannel("beta");
    ASSERT_NE(beta, 0u);
    EXPECT_EQ(mStream->getCurrentMusicChannel(), beta);
    EXPECT_NEAR(mHge->Channel_GetPos(beta), 20.0f, 0.001f);
    ASSERT_NE(timer("stop-track"), nullptr);
    // 150 s less the 20 s already skipped less 2 s kept for the fade-out.
    EXPECT_FLOAT_EQ(timer("stop-track")->getDuration(), 128.0f);

    // The first call moved the index to 1 and left its timer behind; both are undone so that the
    // second start begins from Alpha.
    mStream->removeModifierById("stop-track");
    mStream->setCurrentTrackIndex(0);
    EXPECT_EQ(mStream->playTrackAt(-1.0f, 150.0f), "Alpha");
    EXPECT_FLOAT_EQ(mHge->Channel_GetPos(mStream->getChannel("alpha")), 0.0f);

    mStream->unload("level.xml");
    EXPECT_EQ(mStream->playTrackAt(10.0f, 150.0f), "");
}

TEST_F(StreamRadio, PlaysOnToTheNextTrackAndTellsTheListener)
{
    streamtest::TrackListener listener;
    mStream->setTrackListener(&listener);
    mStream->playTrackAt(120.0f, 150.0f);
    const HCHANNEL beta = mStream->getChannel("beta");

    runEngineFrames(2540, 0.05f);  // 127 s: one second before the fade-out
    EXPECT_TRUE(playing(beta));
    EXPECT_EQ(fade(), nullptr);
    // Starting a track by playTrackAt tells the listener nothing; only the radio's own change
    // does.
    EXPECT_TRUE(listener.received.empty());

    runEngineFrames(80, 0.05f);  // fade-out from 128 s, next track at 130 s
    EXPECT_FALSE(playing(beta));
    EXPECT_EQ(mStream->getChannel("beta"), 0u);
    const HCHANNEL alpha = mStream->getChannel("alpha");
    ASSERT_NE(alpha, 0u);
    EXPECT_TRUE(playing(alpha));
    // 2540 + 80 frames of 0.05 s make 131 s, one second past the change at 130 s; the tolerance
    // absorbs frame rounding.
    EXPECT_NEAR(mHge->Channel_GetPos(alpha), 1.0f, 0.2f);
    EXPECT_EQ(mStream->getCurrentTrackIndex(), 0);
    EXPECT_EQ(mStream->getCurrentMusicName(), "alpha");
    ASSERT_EQ(listener.received.size(), 1u);
    EXPECT_EQ(listener.received[0],
              (AppearanceParams{{"actionId", "change-track"}, {"track", "Alpha"}}));
}

TEST_F(StreamRadio, BossMusicHoldsTheRadio)
{
    // With nothing playing, the name follows the radio's index.
    EXPECT_EQ(mStream->getCurrentMusicName(), "alpha");
    mStream->setCurrentTrackIndex(1);
    EXPECT_EQ(mStream->getCurrentMusicName(), "beta");
    mStream->setCurrentTrackIndex(0);

    mStream->playTrackAt(-1.0f, 150.0f);
    const HCHANNEL alpha = mStream->getChannel("alpha");
    mStream->setCurrentMusic("boss-theme");
    EXPECT_EQ(mStream->getCurrentMusicName(), "boss-theme");
    mStream->fadeOutMusic("alpha", "boss-theme", 100.0f);
    runFrames(12, 0.1f);
    EXPECT_FALSE(playing(alpha));
    EXPECT_TRUE(mStream->isPlaying("boss-theme"));

    // The radio's own end of track: nothing left to fade, no next track.
    mStream->onAction("stop-track");
    EXPECT_EQ(timer("next-track"), nullptr);
    EXPECT_TRUE(mStream->isPlaying("boss-theme"));
    // Even when delivered directly, the action must neither start beta nor move the index while
    // the boss theme is current.
    mStream->onAction("next-track");
    EXPECT_EQ(mStream->getChannel("beta"), 0u);
    EXPECT_EQ(mStream->getCurrentTrackIndex(), 0);
}

TEST_F(StreamRadio, PauseDropsTheTrackTimerAndResumeRearmsIt)
{
    mStream->playTrackAt(-1.0f, 150.0f);
    const HCHANNEL alpha = mStream->getCurrentMusicChannel();
    // A frame of zero length lets queued modifiers take effect without using up any timer.
    runFrames(1, 0.0f);
    ASSERT_NE(timer("stop-track"), nullptr);

    mStream->onPause();
    EXPECT_FALSE(playing(alpha));
    runFrames(1, 0.0f);
    EXPECT_EQ(timer("stop-track"), nullptr);

    mHge->Channel_SetPos(alpha, 98.5f);  // 1.5 s left
    mStream->onResume();
    EXPECT_TRUE(playing(alpha));
    ASSERT_NE(timer("stop-track"), nullptr);
    // Taking the 2 s fade from the 1.5 s left would give -0.5, so the timer gets 0.5 s instead.
    EXPECT_FLOAT_EQ(timer("stop-track")->getDuration(), 0.5f);

    // While a track timer exists, resuming does nothing.
    mHge->Channel_Pause(alpha);
    mStream->onResume();
    EXPECT_FALSE(playing(alpha));
}

TEST_F(StreamRadio, UnloadedTracksLeaveTheRadio)
{
    // This description was never loaded itself; unloading it still removes the track it lists, and
    // index 1 then lies outside the one-track list.
    writeDescription("beta-only.xml", "", R"(<music file="data\music\beta.wav"/>)");
    mStream->setCurrentTrackIndex(1);
    mStream->unload("beta-only.xml");
    ASSERT_EQ(mStream->getRadio().size(), 1u);
    EXPECT_EQ(mStream->getCurrentMusicName(), "alpha");
    EXPECT_EQ(mStream->playTrackAt(-1.0f, 150.0f), "Alpha");
}

TEST_F(StreamRadio, TracksUnderASecondDoNotHangTheRadio)
{
    mStream->unload("level.xml");
    writeWav("short1.wav", 0.4);
    writeWav("short2.wav", 0.6);
    writeDescription("short.xml", "",
                     R"(<music file="short1.wav" title="One"/><music file="short2.wav" title="Two"/>)");
    mStream->load("short.xml");
    ASSERT_EQ(mStream->getRadio().size(), 2u);
    // 0.6 s is cut down to 0, not rounded up to 1.
    EXPECT_EQ(mStream->getRadio().getTracks()[1].length, 0);
    EXPECT_FALSE(mStream->playTrackAt(30.0f, 150.0f).empty());
    // The track's end comes at once and the radio moves on by its timers.
    runEngineFrames(200, 0.05f);
    EXPECT_NE(mStream->getCurrentMusicChannel(), 0u);
}

}  // namespace
