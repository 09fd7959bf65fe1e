/*
 * Moves single pieces and whole explosions through time in fixed steps and checks their flight,
 * their fade, their end and the quads they draw. update() advances a piece, process() lets it
 * react, for example by stopping its emitter, and isFinished() tells when it may go. An Explosion
 * does this for its pieces, drops the finished ones and renders the rest in a fixed order.
 * Expected numbers follow from speed, distance and fade. For random values the tests set the seed,
 * make the same draws themselves and compare.
 */
#include "explosion_support.h"

#include "cursor.h"
#include "entity/abstractentity.h"
#include "explosion/blast01.h"
#include "explosion/debris01.h"
#include "explosion/debris02.h"
#include "explosion/debris03.h"
#include "explosion/flash.h"
#include "explosion/flashenemy.h"
#include "explosion/smoke.h"
#include "explosion/wave.h"
#include "explosion/alphacolour.h"
#include "helper/utilsgeometry.h"
#include "hge/hgeanim.h"
#include "hge/hgeparticle.h"
#include "hge/hgesprite.h"

#include <cmath>

namespace {

using DebrisTest = ExplosionTest;

// Runs the piece until it is finished; the seconds that took (or -1).
template <class Piece>
float secondsToFinish(Piece& piece, float dt, float limit = 10.0f)
{
    // The check comes before the step, so a piece that is already finished gives 0, and the result
    // is exact only to one dt. The limit keeps a piece that never ends from hanging the test; its
    // -1 then fails the comparison in the caller.
    for (float t = 0.0f; t < limit; t += dt) {
        piece.process();
        if (piece.isFinished())
            return t;
        piece.update(dt);
    }
    return -1.0f;
}

TEST_F(DebrisTest, ShardFadesOverTheSecondHalfOfItsFlight)
{
    // Equal distance bounds take the chance out of the limit: the flight is 100 px at 200 px/s,
    // with half way at 50 px.
    Debris02 shard(mTexture, 500.0f, 400.0f, 100.0f, 100.0f, 200.0f);
    EXPECT_FLOAT_EQ(shard.mLimit, 100.0f);
    shard.update(0.2f);
    // A step of no time lets the shard act on the distance it has covered without moving it on. A
    // negative rate means that the fade has not begun.
    shard.update(0.0f);
    EXPECT_NEAR(shard.mTravelled, 40.0f, 1e-3);
    EXPECT_LT(shard.mFadeRate, 0.0f) << "no fade in the first half";

    shard.update(0.05f);
    EXPECT_NEAR(shard.mTravelled, 50.0f, 1e-3);
    // This adds 0.1 px, which leaves 49.9 px. The exact rate is then about 1022, within the
    // tolerance of 3 below.
    shard.update(0.0005f);  // just past half way
    shard.update(0.0f);
    // 255 / (50 px left / 200 px/s)
    EXPECT_NEAR(shard.mFadeRate, 1020.0f, 3.0f);

    const float start = 0.0f;
    const float t = secondsToFinish(shard, 0.004f) - start;
    EXPECT_NEAR(t, 0.25f, 0.01f) << "finished about a quarter second later";
    EXPECT_FLOAT_EQ(shard.mAlpha, 0.0f);
    EXPECT_LT(shard.mSpeed, 200.0f * 0.8f) << "it slowed down while fading";
}

TEST_F(DebrisTest, FlyingPiecesOfSpeedZeroEndTheirExplosionAtOnce)
{
    Explosion explosion(0.0f, 0.0f);
    explosion.add(Debris02(mTexture, 10.0f, 10.0f, 50.0f, 60.0f, 0.0f));
    explosion.add(Debris03(mTexture, 10.0f, 10.0f, 50.0f, 60.0f, 0.0f, 45.0f));
    explosion.add(Debris01("sparks", 10.0f, 10.0f, 50.0f, 60.0f, 0.0f, 45.0f));
    runFrames(explosion, 1, 0.01f);
    ASSERT_EQ(explosion.pieceCount(), 1u) << "the shard and the strip are gone";
    ASSERT_EQ(explosion.emitters().size(), 1u);
    const Debris01& emitter = explosion.emitters().front();
    // An hge particle system has the age -2 when it is not running, so the checks against -1 tell
    // a running system from a stopped one.
    EXPECT_GT(emitter.getParticles()->GetAge(), -1.0f) << "the emitter runs once before it stops";
    runFrames(explosion, 1, 0.01f);
    // Stopping ends only the supply. Particles already out live on, and the emitter must stay in
    // the explosion until they are gone.
    EXPECT_GT(emitter.getParticles()->GetParticlesAlive(), 0);
    EXPECT_LT(emitter.getParticles()->GetAge(), -1.0f) << "the emitter stopped at its first process";
    EXPECT_FLOAT_EQ(emitter.mX, 10.0f);
    runFrames(explosion, 400, 0.01f);
    EXPECT_TRUE(explosion.isFinished()) << "its particles died";
}

TEST_F(DebrisTest, ShardWithNegativeSpeedFliesBackwardsAndStillFades)
{
    // The distance has to grow whatever the sign of the speed; otherwise the shard would never
    // reach half way and never end.
    Debris02 shard(mTexture, 500.0f, 400.0f, 100.0f, 100.0f, -200.0f);
    const float t = secondsToFinish(shard, 0.004f);
    EXPECT_NEAR(t, 0.5f, 0.02f) << "a quarter second to half way, a quarter second of fade";
}

TEST_F(DebrisTest, EmitterStopsAtItsLimitAndEndsWithItsParticles)
{
    Debris01 emitter("sparks", 100.0f, 100.0f, 30.0f, 30.0f, 300.0f, 90.0f);
    EXPECT_EQ(emitter.mName, "debris01");
    // Heading 90 points down the screen, and five steps of 0.02 s at 300 px/s cover exactly the 30
    // px of the limit.
    runFrames(emitter, 5, 0.02f);
    EXPECT_NEAR(emitter.mY, 130.0f, 1e-3);
    float x = 0.0f;
    float y = 0.0f;
    // The system is one step behind the emitter: 130 - 300 x 0.02 = 124.
    emitter.getParticles()->GetPosition(&x, &y);
    EXPECT_NEAR(y, 124.0f, 1e-3) << "the system followed the flight";
    EXPECT_FALSE(emitter.isFinished());
    runFrames(emitter, 1, 0.02f);
    EXPECT_NEAR(emitter.mY, 130.0f, 1e-3) << "no flight past the limit";
    EXPECT_LT(emitter.getParticles()->GetAge(), -1.0f) << "stopped";
    EXPECT_GT(secondsToFinish(emitter, 0.02f), 0.0f);
}

TEST_F(DebrisTest, SeededShardsCutTheirRectangleNearTheImageCentre)
{
    // The draws in their order: heading, limit, size, ox, oy, sign, spin.
    mHge->Random_Seed(77);
    // Each draw takes the next number from one shared generator, so order and bounds must be those
    // of the constructor. A draw added, dropped or moved there shifts all the values after it.
    const float heading = mHge->Random_Float(0.0f, 360.0f);
    const float limit = mHge->Random_Float(20.0f, 40.0f);
    const int size = mHge->Random_Int(1, 5);
    const int ox = mHge->Random_Int(0, 15);
    const int oy = mHge->Random_Int(0, 15);
    const float s = mHge->Random_Int(0, 1) == 1 ? 1.0f : -1.0f;
    const float spin = mHge->Random_Float(300.0f, 400.0f);

    mHge->Random_Seed(77);
    Debris02 shard(mTexture, 0.0f, 0.0f, 20.0f, 40.0f, 100.0f);
    EXPECT_FLOAT_EQ(shard.mLimit, limit);
    EXPECT_FLOAT_EQ(shard.mSpinSpeed, spin);
    float x = 0.0f, y = 0.0f, w = 0.0f, h = 0.0f;
    // One sign serves both axes. With s = 1, ox = 10 and oy = 4 the corner is at 32 - 10 = 22 and
    // 16 - 4 = 12.
    shard.getTextureRect(&x, &y, &w, &h);
    // The hull image is 64 x 32.
    EXPECT_FLOAT_EQ(x, 32.0f - s * ox);
    EXPECT_FLOAT_EQ(y, 16.0f - s * oy);
    EXPECT_FLOAT_EQ(w, static_cast<float>(size));
    EXPECT_FLOAT_EQ(h, static_cast<float>(size));
    // It flies along the drawn heading, 1 px in 0.01 s.
    shard.update(0.01f);
    EXPECT_NEAR(shard.mX, std::cos(Utils::toRadians(heading)), 1e-5);
    EXPECT_NEAR(shard.mY, std::sin(Utils::toRadians(heading)), 1e-5);
    EXPECT_NEAR(shard.mTravelled, 1.0f, 1e-5);

    // Strips: limit, spin, ox, oy, sign; 12 x 3 with the given heading.
    mHge->Random_Seed(5);
    const float stripLimit = mHge->Random_Float(20.0f, 40.0f);
    // The spin is not checked, but it must be drawn, or the offsets below would get the wrong
    // numbers. Heading and size are not drawn for a strip, as the one is passed in and the other
    // is fixed.
    mHge->Random_Float(300.0f, 400.0f);
    const int sx = mHge->Random_Int(0, 15);
    const int sy = mHge->Random_Int(0, 15);
    const float ss = mHge->Random_Int(0, 1) == 1 ? 1.0f : -1.0f;
    mHge->Random_Seed(5);
    Debris03 strip(mTexture, 0.0f, 0.0f, 20.0f, 40.0f, 100.0f, 135.0f);
    EXPECT_FLOAT_EQ(strip.mLimit, stripLimit);
    strip.getTextureRect(&x, &y, &w, &h);
    EXPECT_FLOAT_EQ(x, 32.0f - ss * sx);
    EXPECT_FLOAT_EQ(y, 16.0f - ss * sy);
    EXPECT_FLOAT_EQ(w, 12.0f);
    EXPECT_FLOAT_EQ(h, 3.0f);
}

TEST_F(DebrisTest, SmokeGrowsFromNothingWhileItFades)
{
    Smoke smoke(300.0f, 200.0f, 0.0f);
    EXPECT_FLOAT_EQ(smoke.mAlpha, 180.0f);
    // After 1.5 seconds the scale has grown by 2.1 and the alpha has fallen by 120 per second: 2.1
    // x 1.5 = 3.15 and 180 - 120 x 1.5 = 0.
    runFrames(smoke, 150, 0.01f);
    EXPECT_NEAR(smoke.mScale, 3.15f, 1e-3);
    EXPECT_NEAR(smoke.mAlpha, 0.0f, 1e-2);
    // Rounding over 150 steps may leave a little alpha, so one more step shows that it stops at
    // exactly 0.
    smoke.update(0.01f);
    EXPECT_FLOAT_EQ(smoke.mAlpha, 0.0f) << "never below 0";
    EXPECT_TRUE(smoke.isFinished());
}

TEST_F(DebrisTest, DefaultWaveLastsAThirdOfASecond)
{
    Wave wave("ring", 300.0f, 200.0f);
    EXPECT_FLOAT_EQ(wave.mScale, 0.2f);
    float hx = 0.0f, hy = 0.0f;
    wave.getSprite()->GetHotSpot(&hx, &hy);
    EXPECT_FLOAT_EQ(hx, 32.0f);
    EXPECT_FLOAT_EQ(hy, 16.0f);
    // An alpha of 195 fading by 650 per second lasts 0.3 s. In that time the scale grows from 0.2
    // by 6 per second to 2.0.
    EXPECT_NEAR(secondsToFinish(wave, 0.001f), 0.3f, 0.0015f);
    EXPECT_NEAR(wave.mScale, 2.0f, 0.01f);
    EXPECT_NEAR(wave.mElapsed, 0.3f, 0.0015f);
}

TEST_F(DebrisTest, BlastAnimationPlaysOnceAroundItsSize)
{
    Blast01 blast("blast", 200.0f, 100.0f, 1.5f);
    EXPECT_EQ(blast.mName, "blast01");
    // A blast's name leads either to an animation or to a particle system. This one has the
    // animation, and the next test takes the other way.
    ASSERT_NE(blast.getAnimation(), nullptr);
    float hx = 0.0f, hy = 0.0f;
    blast.getAnimation()->GetHotSpot(&hx, &hy);
    EXPECT_FLOAT_EQ(hx, 16.0f) << "half the size property";
    EXPECT_FLOAT_EQ(hy, 16.0f);
    // Four frames at 10 per second, played once.
    EXPECT_NEAR(secondsToFinish(blast, 0.01f), 0.4f, 0.03f);
}

TEST_F(DebrisTest, BlastOfParticlesEndsWhenTheyHaveDied)
{
    Blast01 blast("sparks", 200.0f, 100.0f, 1.0f);
    EXPECT_EQ(blast.getAnimation(), nullptr);
    ASSERT_NE(blast.getParticles(), nullptr);
    // A new system has no live particles either, so an empty one must not count as finished before
    // its first update.
    EXPECT_FALSE(blast.isFinished()) << "not before it has run";
    blast.update(0.05f);
    EXPECT_GT(blast.getParticles()->GetParticlesAlive(), 0);
    const float t = secondsToFinish(blast, 0.05f);
    EXPECT_GT(t, 1.5f) << "the system emits for two seconds";
}

TEST_F(DebrisTest, FlashFollowsTheShipInsideTheScreen)
{
    struct Case
    {
        float mouseX, mouseY;
        float x, y;
    };
    // user-width 64, user-height 48; no lower limits.
    for (const Case c : {Case{2000.0f, 2000.0f, 1024.0f - 64.0f + 5.0f, 768.0f - 48.0f - 7.0f},
                         Case{100.0f, 200.0f, 105.0f, 193.0f}, Case{-50.0f, -50.0f, -45.0f, -57.0f}}) {
        // The position is first held to the screen less the ship's size, and the offset is added
        // after that: 2000 becomes 1024 - 64 = 960 and then 965. Towards the left and the top
        // nothing is held, so -50 becomes -45.
        Cursor::instance()->mX = c.mouseX;
        Cursor::instance()->mY = c.mouseY;
        Flash flash("flash-vulcan-01", 5.0f, -7.0f);
        EXPECT_EQ(flash.mName, "flash");
        flash.update(0.01f);
        float x = 0.0f, y = 0.0f;
        flash.getParticles()->GetPosition(&x, &y);
        EXPECT_FLOAT_EQ(x, c.x) << c.mouseX;
        EXPECT_FLOAT_EQ(y, c.y) << c.mouseY;
    }
}

TEST_F(DebrisTest, FlashEndsOnlyAfterItsSystemStoppedAndEmptied)
{
    Flash flash("flash-vulcan-01", 0.0f, 0.0f);
    const float t = secondsToFinish(flash, 0.05f);
    // trail.psi emits for two seconds; its particles live up to a second.
    EXPECT_GT(t, 2.0f);
    // Two seconds of supply and up to one second of life make about three, with half a second to
    // spare.
    EXPECT_LT(t, 3.5f);
}

TEST_F(DebrisTest, EnemyFlashFollowsItsEnemyAndStaysWhenItIsGone)
{
    auto enemy = std::make_shared<AbstractEntity>();
    enemy->setPosition(300.0f, 100.0f);
    FlashEnemy flash(enemy, "flash-vulcan-01", 10.0f, 20.0f);
    float x = 0.0f, y = 0.0f;
    flash.getParticles()->GetPosition(&x, &y);
    EXPECT_FLOAT_EQ(x, 310.0f) << "fired at the enemy";
    EXPECT_FLOAT_EQ(y, 120.0f);

    enemy->setPosition(350.0f, 150.0f);
    flash.update(0.01f);
    flash.getParticles()->GetPosition(&x, &y);
    EXPECT_FLOAT_EQ(x, 360.0f);
    EXPECT_FLOAT_EQ(y, 170.0f);

    // Gives up the test's hold on the enemy. The next update must cope with that and leave the
    // system at its last place, 350 + 10 and 150 + 20.
    enemy.reset();
    flash.update(0.01f);
    flash.getParticles()->GetPosition(&x, &y);
    EXPECT_FLOAT_EQ(x, 360.0f);
    EXPECT_FLOAT_EQ(y, 170.0f);
}

// What a person sees: the pieces in list order, each with its fade.
TEST_F(DebrisTest, ExplosionDrawsItsPiecesInOrderWithTheirAlpha)
{
    Explosion explosion(300.0f, 200.0f);
    explosion.add(Smoke(300.0f, 200.0f, 1.0f));
    explosion.add(Wave("ring", 300.0f, 200.0f));
    explosion.add(Debris03(mTexture, 300.0f, 200.0f, 40.0f, 40.0f, 100.0f, 0.0f));
    explosion.apply();
    newScene();
    explosion.render();
    ASSERT_EQ(calls().size(), 3u);
    // The colour is packed with alpha in its top byte, so the shift leaves alpha alone.
    const auto alpha = [](const hgetest::DrawCall& call) { return call.v[0].col >> 24; };
    EXPECT_EQ(alpha(calls()[0]), 180u);
    EXPECT_EQ(alpha(calls()[1]), 195u);
    EXPECT_EQ(alpha(calls()[2]), 255u);
    EXPECT_EQ(calls()[2].tex, mTexture);
    // The smoke is 128 px at scale 1 around its point.
    EXPECT_FLOAT_EQ(calls()[0].v[0].x, 300.0f - 64.0f);
    EXPECT_FLOAT_EQ(calls()[0].v[2].x, 300.0f + 64.0f);
    // The strip lies along its heading (0 degrees): 12 px wide, 3 high.
    EXPECT_FLOAT_EQ(calls()[2].v[1].x - calls()[2].v[0].x, 12.0f);
    // The corners run round the quad, so 0 to 1 is the width, 0 to 3 the height, and 0 and 2 lie
    // opposite each other.
    EXPECT_FLOAT_EQ(calls()[2].v[3].y - calls()[2].v[0].y, 3.0f);

    runFrames(explosion, 1, 0.2f);
    explosion.apply();
    newScene();
    explosion.render();
    ASSERT_EQ(calls().size(), 3u);
    EXPECT_EQ(alpha(calls()[0]), 156u) << "180 - 120 x 0.2";
    EXPECT_EQ(alpha(calls()[1]), 65u) << "195 - 650 x 0.2";
}

// Shards and strips go to the renderer in batches; each quad is the one a
// sprite of the cut rectangle, turned about its middle, would draw.
TEST_F(DebrisTest, ShardsAndStripsDrawAsTheirSpritesWould)
{
    mHge->Random_Seed(11);
    Explosion explosion(300.0f, 200.0f);
    for (int i = 0; i < 3; ++i)
        explosion.add(Debris02(mTexture, 300.0f, 200.0f, 40.0f, 40.0f, 150.0f));
    explosion.add(Smoke(300.0f, 200.0f, 1.0f));
    for (const float heading : {30.0f, 200.0f})
        explosion.add(Debris03(mTexture, 300.0f, 200.0f, 40.0f, 40.0f, 120.0f, heading));
    // Past half way for the shards (20 px at 150 px/s), not yet for the
    // strips.
    runFrames(explosion, 30, 0.005f);
    explosion.apply();
    // After 0.15 s a shard has flown at most 22.5 of its 40 px and a strip 18 px, so all six are
    // still there.
    ASSERT_EQ(explosion.pieceCount(), 6u);
    newScene();
    explosion.render();
    ASSERT_EQ(calls().size(), 6u);

    // Builds the expected quad with an ordinary hgeSprite and compares it corner by corner. The
    // angle is passed in because the two kinds differ: a shard turns by its spin angle, kept in
    // degrees, while a strip lies along its heading.
    const auto expectLike = [&](const Debris02& piece, float radians, const hgetest::DrawCall& call) {
        float x = 0.0f, y = 0.0f, w = 0.0f, h = 0.0f;
        piece.getTextureRect(&x, &y, &w, &h);
        hgeSprite sprite(mTexture, x, y, w, h);
        sprite.SetHotSpot(w / 2.0f, h / 2.0f);
        sprite.SetColor(Debris::whiteWithAlpha(piece.mAlpha));
        // Called for the corners it works out; the sprite keeps them in its own quad, which is
        // read next.
        sprite.RenderEx(piece.mX, piece.mY, radians, 1.0f);
        const hgeQuad& quad = sprite.GetQuad();
        EXPECT_EQ(call.tex, mTexture);
        EXPECT_EQ(call.blend, quad.blend);
        for (int k = 0; k < 4; ++k) {
            EXPECT_FLOAT_EQ(call.v[k].x, quad.v[k].x) << k;
            EXPECT_FLOAT_EQ(call.v[k].y, quad.v[k].y) << k;
            EXPECT_FLOAT_EQ(call.v[k].tx, quad.v[k].tx) << k;
            EXPECT_FLOAT_EQ(call.v[k].ty, quad.v[k].ty) << k;
            EXPECT_EQ(call.v[k].col, quad.v[k].col) << k;
            EXPECT_FLOAT_EQ(call.v[k].z, quad.v[k].z) << k;
        }
    };
    // Shards, the smoke, then the strips.
    for (int i = 0; i < 3; ++i) {
        const Debris02& shard = explosion.shards()[i];
        EXPECT_LT(shard.mAlpha, 255.0f) << "fading by now";
        expectLike(shard, Utils::toRadians(shard.mSpinAngle), calls()[i]);
    }
    EXPECT_EQ(calls()[3].tex, explosion.smokes()[0].getSprite()->GetTexture());
    for (int i = 0; i < 2; ++i)
        expectLike(explosion.strips()[i], explosion.strips()[i].mAngleRad, calls()[4 + i]);
}

TEST_F(DebrisTest, ExplosionDropsFinishedPiecesAndEndsEmpty)
{
    Explosion explosion(0.0f, 0.0f);
    EXPECT_TRUE(explosion.isFinished()) << "no pieces: finished at its first check";
    explosion.add(Wave("ring", 0.0f, 0.0f));
    explosion.add(Smoke(0.0f, 0.0f, 1.0f));
    EXPECT_EQ(explosion.pieceCount(), 2u);
    // After 0.4 s the wave, which lasts 0.3 s, is over, while the smoke has gone from 180 to 132
    // and needs 1.5 s in all. The 200 further frames take it well past that.
    runFrames(explosion, 40, 0.01f);
    ASSERT_EQ(explosion.pieceCount(), 1u) << "the wave is gone";
    ASSERT_EQ(explosion.smokes().size(), 1u);
    EXPECT_NEAR(explosion.smokes().front().mAlpha, 180.0f - 120.0f * 0.4f, 0.01f) << "the smoke ran on";
    EXPECT_FALSE(explosion.isFinished());
    runFrames(explosion, 200, 0.01f);
    EXPECT_TRUE(explosion.isFinished());
}

}  // namespace
