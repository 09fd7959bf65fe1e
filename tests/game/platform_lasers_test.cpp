// The double laser, the laser turret and the triple laser.
#include "platform_support.h"

#include "enemy/part/abstractpart.h"
#include "enemy/part/gunplatform.h"
#include "enemy/part/partsprite.h"
#include "entity/entity.h"
#include "hge/hgeanim.h"
#include "hge/hgeparticle.h"
#include "platform/lasertriple.h"
#include "platform/platformlaser.h"
#include "platform/turret3.h"

#include <string>

namespace {

// Each test writes an installation's XML, builds it through the base fixture, drives it with
// frames() and events, then reads back its fly zones, particle emitters and colours. Shared art is
// loaded once in SetUp, so the descriptions in the tests need only name it.
class LasersTest : public PlatformTest
{
protected:
    // The base set-up must run first. The art listed here also names body.png, vent.png, trail.psi
    // and the sprite "shot", which this method does not create itself.
    void SetUp() override
    {
        PlatformTest::SetUp();
        // Four frames of 290 px side by side, 1160 by 20 in all, matching frames, width and height
        // of the "laser" animation below.
        folder().writePng("data\\art\\laser.png", 290 * 4, 20);
        folder().writeText(kLaserArt, R"(<?xml version="1.0"?>
<root>
  <sprites>
    <sprite name="part-left-debris" file="data\art\body.png"/>
    <sprite name="part-right-debris" file="data\art\body.png"/>
  </sprites>
  <animations>
    <animation name="laser" file="data\art\laser.png" frames="4" width="290" height="20" fps="20"/>
    <animation name="fire-place" file="data\art\vent.png" frames="4" width="16" height="16" fps="10"/>
  </animations>
  <particles>
    <particle name="laser-platform" file="data\particles\trail.psi" sprite="shot"/>
    <particle name="laser-triple-smoke" file="data\particles\trail.psi" sprite="shot"/>
  </particles>
</root>
)");
        ResourceManager::instance()->load(kLaserArt);
    }

    // Runs process before update in each step, so count times dt is the time that passes: 50
    // frames of 0.01 are half a second. An event sent before the call is therefore processed
    // before any time is added.
    static void frames(AbstractPlatform& platform, int count, float dt)
    {
        for (int i = 0; i < count; ++i) {
            platform.process();
            platform.update(dt);
        }
    }
    // Looks through the zones the parts hold at this moment, so a beam counts as shut once its
    // zone has been taken off its part, whatever its animation still shows.
    static bool hasZone(const AbstractPlatform& platform, const std::string& id)
    {
        for (const auto& record : platform.getParts())
            for (const FlyZone& zone : record->mFlyZones)
                if (zone.mId == id)
                    return true;
        return false;
    }
    // HGE sets the age of a stopped particle system to exactly -2, so the plain comparison is
    // sound. Particles still in the air after a stop do not count as emitting.
    static bool emitting(const Entity* emitter) { return emitter->getParticleSystem()->GetAge() != -2.0f; }
    // HGE colours are ARGB, so the top byte is the alpha, from 0 to 255.
    static int alpha(const hgeAnimation* animation) { return static_cast<int>(animation->GetColor() >> 24); }

    static constexpr const char* kLaserArt = "data\\config\\laser-art.xml";
};

// The generator zones sit on the generators, while both beam zones sit on a third part. Shutting a
// side therefore has to remove zones by id, from more than one part. The animation "extra" is
// there to show what becomes of a beam with neither of the two known ids.
const char* const kDouble = R"(<platform type="laser-double" sprite="deck">
  <touchable>
    <poly id="generator-left" head="true" health="10" x="0,40,40,0" y="0,0,30,30"><before texture="body"/>
      <action name="turn-off-left"/><fly><zone id="generator-left" x="40" y="0" width="10" height="10"/></fly></poly>
    <poly id="generator-right" head="true" health="10" x="60,100,100,60" y="0,0,30,30"><before texture="body" x="60"/>
      <action name="turn-off-right"/><fly><zone id="generator-right" x="50" y="40" width="10" height="10"/></fly></poly>
    <poly id="beams" canDamage="false" visible="false"><before texture="gun"/>
      <fly><zone id="laser-left" x="0" y="10" width="100" height="10"/>
        <zone id="laser-right" x="0" y="50" width="100" height="10"/></fly></poly>
  </touchable>
  <animation>
    <anim name="laser" id="laser-left" x="0" y="10"/>
    <anim name="laser" id="laser-right" x="0" y="50"/>
    <anim name="laser" id="extra" x="0" y="30"/>
  </animation>
</platform>)";

TEST_F(LasersTest, DoubleLaserKeepsItsTwoBeamsAndShutsOneSideAtATime)
{
    writePlatform("double.xml", kDouble);
    auto* laser = dynamic_cast<PlatformLaser*>(build("double.xml", 300.0f, 200.0f));
    ASSERT_NE(laser, nullptr);
    // The two beams are reached through getLaser, and nothing is left in the general list, not
    // even "extra".
    EXPECT_TRUE(laser->getAnimations().empty());
    ASSERT_NE(laser->getLaser(0), nullptr);
    ASSERT_NE(laser->getLaser(1), nullptr);
    frames(*laser, 3, 0.01f);

    // The zones and emitters are checked with no frame in between, so the event must do this work
    // at once. Emitters 0 and 2 go with the left side, 1 and 3 with the right.
    laser->onAction("turn-off-left");
    EXPECT_FALSE(hasZone(*laser, "generator-left"));
    EXPECT_FALSE(hasZone(*laser, "laser-left"));
    EXPECT_TRUE(hasZone(*laser, "generator-right"));
    EXPECT_TRUE(hasZone(*laser, "laser-right"));
    EXPECT_FALSE(emitting(laser->getEmitter(0)));
    EXPECT_FALSE(emitting(laser->getEmitter(2)));
    EXPECT_TRUE(emitting(laser->getEmitter(1)));
    EXPECT_TRUE(emitting(laser->getEmitter(3)));

    // The beam fades at 160 a second in the installation's own modifiers.
    hgeAnimation* left = laser->getLaser(0)->mEntity->getAnimation();
    EXPECT_FALSE(left->IsPlaying());
    // Half a second at 160 a second takes 80 off the full 255, leaving about 175.
    frames(*laser, 50, 0.01f);
    EXPECT_NEAR(alpha(left), 255 - 80, 4);
    EXPECT_TRUE(laser->getLaser(1)->mEntity->getAnimation()->IsPlaying());

    // The debris flies 250 px left in about 0.83 s from where the
    // installation stood, spins for 3 s, then rests.
    PartSprite* debris = laser->getDebris(0);
    EXPECT_TRUE(debris->mVisible);
    EXPECT_FLOAT_EQ(debris->mOriginX, 300.0f);
    EXPECT_FALSE(laser->getDebris(1)->mVisible);
    // With the 0.5 s above this makes 0.9 s, just past the 0.83 s flight. mX counts from the
    // origin, so the piece ends 250 left of its starting offset of 38, at -212.
    frames(*laser, 40, 0.01f);
    EXPECT_NEAR(debris->mX, 38.0f - 250.0f, 4.0f);
    frames(*laser, 20, 0.01f);
    const float landed = debris->mX;
    frames(*laser, 20, 0.01f);
    EXPECT_FLOAT_EQ(debris->mX, landed);
    const float spun = debris->mAngle;
    // The angle was sampled 1.3 s after the event. These 2 s lead to 3.3 s, past the end of the
    // spin, so the angle has changed by now but must hold from here on.
    frames(*laser, 200, 0.01f);
    EXPECT_NE(debris->mAngle, spun);
    const float rested = debris->mAngle;
    frames(*laser, 50, 0.01f);
    EXPECT_FLOAT_EQ(debris->mAngle, rested);

    laser->onAction("turn-off-right");
    EXPECT_FALSE(hasZone(*laser, "laser-right"));
    EXPECT_FALSE(emitting(laser->getEmitter(3)));
    // The right piece is caught in mid-flight: 250 px in 0.83 s is about 300 a second, so 0.3 s
    // gives 90 px to the right of 834.
    frames(*laser, 30, 0.01f);
    EXPECT_NEAR(laser->getDebris(1)->mX, 834.0f + 90.0f, 4.0f);
}

// The description has neither a "laser-left" animation nor any generator part. The event must cope
// with both gaps and still remove the zone.
TEST_F(LasersTest, DoubleLaserWithoutItsUpperBeamStillOpensThatSide)
{
    writePlatform("half.xml", R"(<platform type="laser-double" sprite="deck">
  <touchable><poly id="beams" canDamage="false"><before texture="gun"/>
    <fly><zone id="laser-left" x="0" y="10" width="100" height="10"/></fly></poly></touchable>
  <animation><anim name="laser" id="laser-right" x="0" y="50"/></animation>
</platform>)");
    auto* laser = dynamic_cast<PlatformLaser*>(build("half.xml"));
    // The slot follows the id, so a lone right beam stays at index 1 and leaves index 0 null.
    EXPECT_EQ(laser->getLaser(0), nullptr);
    EXPECT_NE(laser->getLaser(1), nullptr);
    laser->onAction("turn-off-left");
    frames(*laser, 3, 0.01f);
    EXPECT_FALSE(hasZone(*laser, "laser-left"));
}

// Both guns start hidden. The beam has no id here, and the test finds it under its animation name,
// "laser".
const char* const kTurret3 = R"(<platform type="turret-3" sprite="deck">
  <touchable>
    <poly id="left-side" canDamage="false"><before texture="body"/></poly>
    <poly id="right-side" canDamage="false"><before texture="body" x="60"/></poly>
    <poly id="gun-left" weapon="single" health="5" visible="false"><before texture="gun" x="20" y="20"/></poly>
    <poly id="gun-right" weapon="single" health="5" visible="false"><before texture="gun" x="80" y="20"/></poly>
    <poly id="border" canDamage="false" visible="false"><before texture="gun"/>
      <fly><zone id="laser-border" x="0" y="30" width="100" height="10"/></fly></poly>
  </touchable>
  <animation><anim name="laser" x="0" y="30"/></animation>
</platform>)";

TEST_F(LasersTest, Turret3ShutsItsBorderAndBringsOutTheFarGun)
{
    writePlatform("turret3.xml", kTurret3);
    // A null hidden means that both sides stay visible, a null gun that neither gun comes out.
    struct Case
    {
        const char* event;
        const char* hidden;
        const char* gun;
        float angle;
    };
    // The event names the side that was shut, and the change happens on the opposite one:
    // "turn-off-left" hides right-side and shows gun-right.
    for (const Case& c : {Case{"turn-off-left", "right-side", "gun-right", 180.0f},
                          Case{"turn-off-right", "left-side", "gun-left", 0.0f}, Case{"breach", nullptr, nullptr, 0.0f}}) {
        SCOPED_TRACE(c.event);
        // A new turret for each case, since the border must still be up before the event.
        auto* turret = dynamic_cast<Turret3*>(build("turret3.xml"));
        ASSERT_NE(turret, nullptr);
        frames(*turret, 2, 0.01f);
        // Firing alone must leave the border's zone in place.
        turret->onAction("fire-left");
        EXPECT_TRUE(hasZone(*turret, "laser-border"));

        turret->onAction(c.event);
        EXPECT_FALSE(hasZone(*turret, "laser-border"));
        EXPECT_FALSE(emitting(turret->getEmitter(0)));
        EXPECT_FALSE(emitting(turret->getEmitter(1)));
        hgeAnimation* border = turret->findAnimation("laser")->mEntity->getAnimation();
        EXPECT_FALSE(border->IsPlaying());
        // Half a second takes 100 off the alpha, a fade of 200 a second, down to about 155.
        frames(*turret, 50, 0.01f);
        EXPECT_NEAR(alpha(border), 255 - 100, 4);
        for (const char* side : {"left-side", "right-side"})
            EXPECT_EQ(turret->findPart(side)->mVisible, c.hidden == nullptr || std::string(side) != c.hidden);
        for (const char* name : {"gun-left", "gun-right"}) {
            auto* gun = dynamic_cast<GunPlatform*>(turret->findPart(name));
            // The null test comes first because a std::string must not be compared with a null
            // pointer.
            const bool out = c.gun && std::string(name) == c.gun;
            EXPECT_EQ(gun->mVisible, out) << name;
            if (out) {
                EXPECT_FLOAT_EQ(gun->mTurnSpeed, 29.0f);
            }
        }
    }
}

TEST_F(LasersTest, Turret3GunTakesItsSideAngleWhenItComesOut)
{
    writePlatform("turret3.xml", kTurret3);
    auto* turret = dynamic_cast<Turret3*>(build("turret3.xml"));
    // The odd 45 degrees make sure that the 180 read below was set by the event and was not there
    // already. No frame runs in between, so the event sets the angle itself.
    turret->findPart("gun-right")->mAngle = 45.0f;
    turret->onAction("turn-off-left");
    EXPECT_FLOAT_EQ(turret->findPart("gun-right")->mAngle, 180.0f);
    turret->findPart("gun-left")->mAngle = 45.0f;
    turret->onAction("turn-off-right");
    EXPECT_FLOAT_EQ(turret->findPart("gun-left")->mAngle, 0.0f);
}

// The deadly zone belongs to a part of its own, so it can outlast either side and has to be
// removed explicitly.
const char* const kTriple = R"(<platform type="laser-triple" sprite="deck">
  <touchable>
    <poly id="left-side" head="true" health="60" x="0,30,30,0" y="0,0,30,30"><before texture="body"/>
      <action name="left-explode"/></poly>
    <poly id="right-side" head="true" health="60" x="70,100,100,70" y="0,0,30,30"><before texture="body" x="70"/>
      <action name="right-explode"/></poly>
    <poly id="beams" canDamage="false" visible="false"><before texture="gun"/>
      <fly><zone id="laser" x="30" y="0" width="40" height="30"/></fly></poly>
  </touchable>
  <animation>
    <anim name="laser" id="laser-triple-anim1" x="30" y="5"/>
    <anim name="laser" id="laser-triple-anim2" x="30" y="15"/>
    <anim name="laser" id="laser-triple-anim3" x="30" y="25"/>
  </animation>
</platform>)";

TEST_F(LasersTest, TripleLaserBurnsItsSidesAndGoesOutWithTheSecond)
{
    writePlatform("triple.xml", kTriple);
    auto* triple = dynamic_cast<LaserTriple*>(build("triple.xml", 100.0f, 100.0f));
    ASSERT_NE(triple, nullptr);
    // The description gives neither this size nor the beams' scale of 2.2; both come from the
    // type.
    EXPECT_FLOAT_EQ(triple->mWidth, 700.0f);
    EXPECT_FLOAT_EQ(triple->mHeight, 130.0f);
    EXPECT_FLOAT_EQ(triple->findAnimation("laser-triple-anim2")->mEntity->mScale, 2.2f);
    Entity* leftFire = triple->getEffect(0);
    frames(*triple, 3, 0.01f);
    EXPECT_FALSE(leftFire->mVisible);

    // From 60 to 45: the fire lights once, rising from 0 at 600 a second.
    triple->findPart("left-side")->mHealth = 45.0f;
    frames(*triple, 1, 0.1f);
    EXPECT_TRUE(leftFire->mVisible);
    EXPECT_NE(leftFire->getParticleSystem()->GetAge(), -2.0f);
    frames(*triple, 2, 0.05f);
    const int lit = alpha(leftFire->getAnimation());
    EXPECT_GT(lit, 0);
    // A further loss must not start the fire again from 0. The alpha may only hold or rise from
    // the value just read.
    triple->findPart("left-side")->mHealth = 30.0f;
    frames(*triple, 1, 0.1f);
    EXPECT_GE(alpha(leftFire->getAnimation()), lit);
    EXPECT_FALSE(triple->getEffect(1)->mVisible);

    // The left side falls: only its fire fades, the beams stay deadly.
    triple->onAction("left-explode");
    frames(*triple, 10, 0.1f);
    EXPECT_EQ(alpha(leftFire->getAnimation()), 0);
    EXPECT_TRUE(hasZone(*triple, "laser"));
    EXPECT_TRUE(triple->findAnimation("laser-triple-anim1")->mEntity->getAnimation()->IsPlaying());

    // Then the right one: the beams freeze and fade at 400 a second.
    AbstractPart* right = triple->findPart("right-side");
    // Health and the destroyed flag are set by hand, and two frames then take the part out of the
    // list, so findPart gives null. The last side has to fall while the other is already gone.
    triple->findPart("left-side")->mHealth = 0.0f;
    triple->findPart("left-side")->mDestroyed = true;
    frames(*triple, 2, 0.01f);
    ASSERT_EQ(triple->findPart("left-side"), nullptr);
    // No event is sent by the test this time: zero health and a single frame must be enough to put
    // out the beams.
    right->mHealth = 0.0f;
    frames(*triple, 1, 0.01f);
    EXPECT_FALSE(hasZone(*triple, "laser"));
    for (const char* beam : {"laser-triple-anim1", "laser-triple-anim2", "laser-triple-anim3"}) {
        hgeAnimation* animation = triple->findAnimation(beam)->mEntity->getAnimation();
        EXPECT_FALSE(animation->IsPlaying()) << beam;
    }
    // Half a second at 400 a second takes off 200 and leaves 55. One frame is worth 4, which the
    // tolerance of 6 covers.
    frames(*triple, 50, 0.01f);
    EXPECT_NEAR(alpha(triple->findAnimation("laser-triple-anim1")->mEntity->getAnimation()), 55, 6);
}

}  // namespace
