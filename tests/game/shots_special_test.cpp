/*
 * Drives single shots frame by frame with fixed time steps and checks their motion, trail, bounce,
 * fade, reflection and emission against numbers worked out from speed and time. The fixture keeps
 * one weapon description and a request pointing at it; a test changes the description first and
 * then arms a shot, which is initialised from a copy of that request. Shots fired by an emitter
 * land in the level world's pending list as raw pointers, and the test side has to delete them.
 * Art, difficulty and the pending list sit in singletons, so each test sets up what it relies on.
 */
#include "weapon_support.h"

#include "entity/entity.h"
#include "game.h"
#include "hge/hgesprite.h"
#include "levelworld.h"
#include "weapon/b9weapon.h"
#include "weapon/gearwheelweapon.h"
#include "weapon/shot7.h"
#include "weapon/shot8.h"
#include "weapon/shotrequest.h"
#include "weapondescription.h"

#include <algorithm>
#include <memory>

namespace {

class SpecialShotTest : public ShotFixture
{
protected:
    void SetUp() override
    {
        ShotFixture::SetUp();
        loadArt(R"(<weapon name="gear-wheel" type="gear-wheel-weapon" sprite="gear" speed="400" damage="25"/>)");
        mDescription.mSprite = "shot";
        mDescription.mParticle = "body";
        // The request holds a pointer, not a copy, so a test that changes mDescription before
        // calling arm changes what the shot is built from.
        mRequest.mDescription = &mDescription;
    }

    void TearDown() override
    {
        // The pending list holds raw pointers, so shots left by a test, even one stopped early by
        // a failed assertion, are deleted here. The list is cleared too, as it outlives the test
        // and would keep dangling pointers.
        for (AbstractWeapon* shot : LevelWorld::instance()->mPendingEnemyShots)
            delete shot;
        LevelWorld::instance()->mPendingEnemyShots.clear();
        ShotFixture::TearDown();
    }

    // As the enemy-shot factory arms a shot of the shot map.
    template <class Shot>
    std::unique_ptr<Shot> arm(float x, float y, float angle, float speed)
    {
        auto shot = std::make_unique<Shot>();
        shot->mDamage = 10.0f;
        shot->setSpeed(speed);
        shot->AbstractEntity::mAngle = angle;
        shot->setPosition(x, y);
        // Position and angle go into a copy, so arming one shot leaves nothing behind for the next
        // one armed in the same test.
        ShotRequest copy = mRequest;
        copy.mX = x;
        copy.mY = y;
        copy.mAngle = angle;
        shot->init(&copy);
        return shot;
    }

    // The colour is packed with alpha in its top byte: 0xFF000000 gives 255.
    static int alphaOf(const hgetest::DrawCall& call) { return static_cast<int>(call.v[0].col >> 24); }

    WeaponDescription mDescription;
    ShotRequest mRequest;
};

TEST_F(SpecialShotTest, Shot7LaysFadingShadesAlongItsPath)
{
    auto shot = arm<Shot7>(500.0f, 100.0f, 90.0f, 200.0f);
    EXPECT_EQ(shot->mKind, 0);
    EXPECT_EQ(shot->getShadeCount(), 1u) << "the first shade at once";
    EXPECT_FLOAT_EQ(shot->mWidth, 8.0f);

    // 40 frames of 0.005 s are 0.2 s; at 200 px a second along 90 degrees, which is down the
    // screen, y goes from 100 to 140.
    for (int i = 0; i < 40; ++i)
        frame(*shot, 0.005f);
    EXPECT_NEAR(shot->mY, 140.0f, 0.01f);
    EXPECT_GE(shot->getShadeCount(), 15u);

    newScene();
    shot->render();
    ASSERT_EQ(calls().size(), shot->getShadeCount() + 1) << "every shade, then the shot";
    EXPECT_EQ(alphaOf(calls().back()), 255);
    // The oldest shade has faded for about 0.2 s at 200 a second from 100.
    EXPECT_NEAR(alphaOf(calls().front()), 60, 3);
    // The last call is the shot itself at full alpha, so the loop stops one short of it.
    for (size_t i = 0; i + 1 < calls().size(); ++i)
        EXPECT_LE(alphaOf(calls()[i]), 100);

    // Faded shades leave the trail: about 0.5 s of shades stay.
    for (int i = 0; i < 200; ++i)
        frame(*shot, 0.005f);
    // A shade starting at 100 and losing 200 a second lasts 0.5 s, so the further second flown
    // here is long enough for the early ones to go.
    EXPECT_LE(shot->getShadeCount(), 60u);
    EXPECT_GE(shot->getShadeCount(), 40u);
}

TEST_F(SpecialShotTest, Shot7HitGoesInvisibleButKeepsItsTrailUntilItLeaves)
{
    auto shot = arm<Shot7>(500.0f, 700.0f, 90.0f, 1000.0f);
    frame(*shot, 0.01f);
    shot->mExplode = true;
    shot->hit(nullptr);
    EXPECT_FALSE(shot->mActive);
    EXPECT_EQ(shot->getSprite(), nullptr);
    const size_t shades = shot->getShadeCount();
    // Each frame covers 10 px, so the shot is near y = 750 after these four and still on the
    // screen, where it must go on laying shades although it was hit.
    for (int i = 0; i < 4; ++i)
        frame(*shot, 0.01f);
    EXPECT_GT(shot->getShadeCount(), shades);
    EXPECT_LT(runUntilDead(*shot, 0.01f, 100), 100) << "dead once it has left the screen";
    EXPECT_GT(shot->mY, 768.0f);
}

TEST_F(SpecialShotTest, Shot8BouncesOffASideZoneOnceAndFadesAfterTenSeconds)
{
    auto shot = arm<Shot8>(130.0f, 300.0f, 180.0f, 240.0f);
    EXPECT_FLOAT_EQ(shot->mWidth, 10.0f);
    // The shot covers 2.4 px a frame, 72 px in all: without a bounce it would end near x = 58, so
    // ending right of 120 shows that it turned round.
    for (int i = 0; i < 30; ++i)
        frame(*shot, 0.01f);
    EXPECT_EQ(soundsPlayed(), std::vector<std::string>{"shot8-reflect"});
    EXPECT_FLOAT_EQ(shot->mAngle, 0.0f);
    EXPECT_GT(shot->mX, 120.0f);

    // Still flying after 9.5 s, fading from 10 s on, gone with its particles.
    auto slow = arm<Shot8>(500.0f, 300.0f, 90.0f, 0.0f);
    // At speed 0 the shot never reaches an edge or a zone, which leaves its age as the thing that
    // ends it.
    for (int i = 0; i < 950; ++i)
        frame(*slow, 0.01f);
    EXPECT_EQ(slow->mState, AbstractWeapon::kFlying);
    EXPECT_TRUE(slow->mActive);
    // 9.5 s have passed, so about 50 frames remain before the fade starts; the upper bound leaves
    // under 30 frames for the fade and the particles.
    const int frames = runUntilDead(*slow, 0.01f, 200);
    EXPECT_GT(frames, 50);
    EXPECT_LT(frames, 80);
    EXPECT_EQ(slow->mState, AbstractWeapon::kFinished);
}

TEST_F(SpecialShotTest, Shot8InsideAZoneBouncesOnlyWhenHeadingIntoIt)
{
    // Fired straight down inside the left zone: it would mirror (and sound)
    // on every pass; it does not bounce at all.
    auto down = arm<Shot8>(60.0f, 100.0f, 90.0f, 240.0f);
    // Fired inside the right zone heading out of it: flies on.
    auto out = arm<Shot8>(950.0f, 100.0f, 200.0f, 240.0f);
    for (int i = 0; i < 20; ++i) {
        frame(*down, 0.01f);
        frame(*out, 0.01f);
    }
    EXPECT_TRUE(soundsPlayed().empty());
    EXPECT_FLOAT_EQ(down->mAngle, 90.0f);
    EXPECT_FLOAT_EQ(out->mAngle, 200.0f);
}

TEST_F(SpecialShotTest, Shot8RunsAsAModifier)
{
    auto shot = arm<Shot8>(500.0f, 300.0f, 90.0f, 100.0f);
    Modifier& asModifier = *shot;
    EXPECT_EQ(asModifier.getName(), "modifier");
    EXPECT_FALSE(asModifier.isFinished());
    // Called through the Modifier base, the update must still move the shot: 0.1 s at 100 px a
    // second takes y from 300 to 310.
    asModifier.apply();
    asModifier.update(0.1f);
    EXPECT_NEAR(shot->mY, 310.0f, 1e-3);
}

TEST_F(SpecialShotTest, GearIsThrownSlowsDownAndIsGoneAtTheEndOfItsFade)
{
    mDescription.mSprite = "gear";
    auto gear = arm<GearWheelWeapon>(300.0f, 100.0f, 90.0f, 400.0f);
    ASSERT_NE(gear->getVisual(), nullptr);
    float hotX = 0.0f, hotY = 0.0f;
    gear->getVisual()->getSprite()->GetHotSpot(&hotX, &hotY);
    EXPECT_FLOAT_EQ(hotX, 15.0f);
    EXPECT_FLOAT_EQ(hotY, 42.0f);

    frame(*gear, 0.01f);
    frame(*gear, 0.01f);
    const float early = gear->mY;
    for (int i = 0; i < 48; ++i)
        frame(*gear, 0.01f);
    const float middle = gear->mY;
    frame(*gear, 0.01f);
    EXPECT_GT(early, 100.0f);
    EXPECT_LT(gear->mY - middle, early - 100.0f) << "the push decelerates";
    EXPECT_FLOAT_EQ(gear->mX, 300.0f);

    // 51 frames have already run (2, then 48, then 1), so they are added to get the gear's whole
    // life, about 102 frames or 1.02 s.
    const int frames = 51 + runUntilDead(*gear, 0.01f, 300);
    EXPECT_NEAR(frames * 0.01f, 1.02f, 0.03f);
}

TEST_F(SpecialShotTest, ReflectedGearIsANewPlayerGearOfTheGearWheelDescription)
{
    mDescription.mSprite = "shot";
    auto gear = arm<GearWheelWeapon>(300.0f, 400.0f, 90.0f, 400.0f);
    // The reflected gear is a separate object that the caller owns; the old one stays with its own
    // pointer.
    std::unique_ptr<AbstractWeapon> back(gear->reflect(-90.0f));
    ASSERT_NE(back.get(), gear.get());
    auto* player = dynamic_cast<GearWheelWeapon*>(back.get());
    ASSERT_NE(player, nullptr);
    EXPECT_FLOAT_EQ(player->mDamage, 10.0f);
    EXPECT_FLOAT_EQ(player->mSpeed, 400.0f);
    // Reflecting at -90 is expected to come out as the same direction written as 270.
    EXPECT_FLOAT_EQ(player->mAngle, 270.0f);
    EXPECT_FLOAT_EQ(player->mX, 300.0f);
    EXPECT_FLOAT_EQ(player->getVisual()->mAngle, 270.0f);
    EXPECT_FLOAT_EQ(player->getVisual()->mWidth, 30.0f) << "the gear-wheel description's sprite";
}

TEST_F(SpecialShotTest, ReflectingAGearWithoutTheGearWheelDescriptionIsFatal)
{
    // Unloading drops the gear-wheel description that SetUp loaded; the second art file brings the
    // art back without any weapon entry.
    ResourceManager::instance()->unload("data\\config\\art.xml");
    loadArt("", "", "data\\config\\art2.xml");
    auto gear = arm<GearWheelWeapon>(300.0f, 400.0f, 90.0f, 400.0f);
    const std::string message = fatalMessage([&] { delete gear->reflect(0.0f); });
    EXPECT_NE(message.find("gear-wheel"), std::string::npos) << message;
}

TEST_F(SpecialShotTest, BossEmitterFiresFirstAfterAFifthOfASecondThenByDifficulty)
{
    struct Case
    {
        float difficulty;
        float interval;
        float damage;
    };
    for (const Case c : {Case{1.0f, 0.2f, 30.0f}, Case{2.0f, 0.25f, 24.0f}, Case{3.0f, 0.3f, 21.0f}}) {
        SCOPED_TRACE(c.difficulty);
        Game::instance()->mDifficulty = c.difficulty;
        B9Weapon emitter;
        emitter.setPosition(500.0f, 300.0f);
        WeaponList& pending = LevelWorld::instance()->mPendingEnemyShots;
        const float dt = 0.005f;
        std::vector<float> fired;
        float clock = 0.0f;
        // The time limit ends the loop if the emitter stays silent, and the assertion on the count
        // then reports it.
        while (fired.size() < 2 && clock < 2.0f) {
            emitter.process();
            // A shot is noticed by the list growing past the times noted so far, which requires
            // the list to be empty when a case starts.
            if (pending.size() > fired.size())
                fired.push_back(clock);
            emitter.update(dt);
            clock += dt;
        }
        ASSERT_EQ(fired.size(), 2u);
        // Firing can only be seen on a 0.005 s step, hence a tolerance of 0.0125 s, still well
        // below the 0.05 s between the intervals of neighbouring cases.
        EXPECT_NEAR(fired[0], 0.2f, 2.5f * dt);
        EXPECT_NEAR(fired[1] - fired[0], c.interval, 2.5f * dt);

        auto* shot = dynamic_cast<Weapon*>(pending.front());
        ASSERT_NE(shot, nullptr);
        EXPECT_FLOAT_EQ(shot->mDamage, c.damage);
        EXPECT_FLOAT_EQ(shot->mSpeed, 80.0f);
        EXPECT_FLOAT_EQ(shot->mX, 500.0f);
        EXPECT_NE(shot->mSprite, nullptr);
        EXPECT_NE(shot->mParticles, nullptr);
        // It drifts and bobs on its own, whatever happens to the emitter.
        for (int i = 0; i < 100; ++i)
            frame(*shot, 0.01f);
        // One second at 80 px a second is about 80 px of drift; asking for 40 leaves room for the
        // bobbing.
        EXPECT_GT(std::hypot(shot->mX - 500.0f, shot->mY - 300.0f), 40.0f);
        // Emptied before the next case, whose count starts from zero, and so that TearDown does
        // not delete these shots a second time.
        for (AbstractWeapon* s : pending)
            delete s;
        pending.clear();
    }
}

TEST_F(SpecialShotTest, EmitterIsGoneAtOnceWhenHitAndItsShotsFadeOffScreen)
{
    B9Weapon emitter;
    emitter.hit(nullptr);
    EXPECT_TRUE(emitter.mDead);

    Weapon shot;
    shot.setSprite(ResourceManager::instance()->getSprite("shot", true, true));
    shot.mParticles = std::unique_ptr<hgeParticleSystem>(ResourceManager::instance()->getParticle("body", true));
    shot.mParticles->Fire();
    // Left of the screen from the start, so a single frame is enough to begin the finishing state.
    shot.setPosition(-100.0f, 300.0f);
    frame(shot, 0.01f);
    EXPECT_EQ(shot.mState, AbstractWeapon::kFinishing);
    const int frames = runUntilDead(shot, 0.01f, 100);
    EXPECT_LT(frames, 100);
    EXPECT_GT(frames, 5) << "waits for its particles";
}

}  // namespace
