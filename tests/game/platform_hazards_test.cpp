// The laser barrier, the burners, the stone platform, the solar panels and
// the flame thrower.
#include "platform_support.h"

#include "enemy/part/abstractpart.h"
#include "entity/entity.h"
#include "hge/hgeanim.h"
#include "hge/hgeparticle.h"
#include "modifier/modifiable.h"
#include "platform/flamethrower.h"
#include "platform/platformbarrier.h"
#include "platform/platformflame.h"
#include "platform/solar.h"
#include "platform/solar2.h"

#include <string>

namespace {

// A plain player shot: its hit spends it unless keepActive.
struct TestShot : AbstractWeapon
{
    TestShot(float x, float y, float damage = 5.0f)
    {
        mX = x;
        mY = y;
        mDamage = damage;
    }
    void hit(AbstractEntity* target) override
    {
        if (!mKeepActive)
            AbstractWeapon::hit(target);
        ++mHits;
    }
    bool mKeepActive = false;
    int mHits = 0;
};

class HazardsTest : public PlatformTest
{
protected:
    void SetUp() override
    {
        PlatformTest::SetUp();
        folder().writePng("data\\art\\laser.png", 512 * 4, 64);
        folder().writePng("data\\art\\flame-long.png", 512 * 4, 64);
        folder().writeText(kHazardArt, R"(<?xml version="1.0"?>
<root>
  <sprites>
    <sprite name="line" file="data\art\gun.png"/>
    <sprite name="shield-enemy" file="data\art\shield.png"/>
  </sprites>
  <animations>
    <animation name="laser" file="data\art\laser.png" frames="4" width="512" height="64" fps="20"/>
    <animation name="tank-flame-long" file="data\art\flame-long.png" frames="4" width="512" height="64" fps="20"/>
    <animation name="flame-anim" file="data\art\vent.png" frames="4" width="16" height="16" fps="10"/>
    <animation name="solar-light" file="data\art\vent.png" frames="4" width="16" height="16" fps="10"/>
  </animations>
  <particles>
    <particle name="laser-platform" file="data\particles\trail.psi" sprite="shot"/>
  </particles>
</root>
)");
        ResourceManager::instance()->load(kHazardArt);
    }

    static void frame(AbstractPlatform& platform, float dt)
    {
        platform.process();
        platform.update(dt);
    }
    static void frames(AbstractPlatform& platform, int count, float dt)
    {
        for (int i = 0; i < count; ++i)
            frame(platform, dt);
    }
    static bool hasZone(const AbstractPlatform& platform, const std::string& id)
    {
        for (const auto& record : platform.getParts())
            for (const FlyZone& zone : record->mFlyZones)
                if (zone.mId == id)
                    return true;
        return false;
    }

    static constexpr const char* kHazardArt = "data\\config\\hazard-art.xml";
};

const char* const kBarrier = R"(<platform type="platformbarrier" sprite="deck">
  <touchable>
    <poly id="generator-left" health="10" x="0,40,40,0" y="0,0,30,30"><before texture="body"/>
      <action name="turn-off-left"/></poly>
    <poly id="generator-right" health="10" x="60,100,100,60" y="0,0,30,30"><before texture="body" x="60"/>
      <action name="turn-off-right"/></poly>
    <poly id="beam" canDamage="false"><before texture="gun" x="50" y="40"/>
      <fly><zone id="path" x="0" y="40" width="100" height="20"/></fly></poly>
  </touchable>
</platform>)";

TEST_F(HazardsTest, BarrierBreaksDownAtTheSecondDestroyedGenerator)
{
    writePlatform("barrier.xml", kBarrier);
    auto* barrier = dynamic_cast<PlatformBarrier*>(build("barrier.xml", 0.0f, 100.0f));
    ASSERT_NE(barrier, nullptr);
    barrier->onAction("init");
    frames(*barrier, 5, 0.01f);

    barrier->findPart("generator-left")->mHealth = 0.0f;
    frames(*barrier, 2, 0.01f);
    EXPECT_EQ(barrier->getEvents(), 1);
    EXPECT_TRUE(barrier->getLaser()->getAnimation()->IsPlaying());
    EXPECT_FALSE(barrier->getLine()->hasModifiers());
    EXPECT_TRUE(hasZone(*barrier, "path"));

    barrier->findPart("generator-right")->mHealth = 0.0f;
    frames(*barrier, 2, 0.01f);
    EXPECT_EQ(barrier->getEvents(), 2);
    EXPECT_FALSE(barrier->getLaser()->getAnimation()->IsPlaying());
    EXPECT_FALSE(hasZone(*barrier, "path"));
    EXPECT_NE(barrier->findPart("beam"), nullptr);
    EXPECT_EQ(barrier->getLeftEmitter()->getParticleSystem()->GetAge(), -2.0f);

    // The laser fades at 200 per second; the line flies off at 245 degrees.
    const float lineX = barrier->getLine()->mX;
    const float lineY = barrier->getLine()->mY;
    frames(*barrier, 100, 0.01f);
    const float alpha = static_cast<float>(barrier->getLaser()->getAnimation()->GetColor() >> 24);
    EXPECT_NEAR(alpha, 255.0f - 200.0f * 1.0f, 6.0f);
    EXPECT_LT(barrier->getLine()->mX, lineX);
    EXPECT_LT(barrier->getLine()->mY, lineY);
    EXPECT_NEAR(barrier->getLine()->mY - lineY, -70.0f * 0.906f, 3.0f);

    // After 900 px it is gone.
    frames(*barrier, 1300, 0.01f);
    EXPECT_EQ(barrier->getLine(), nullptr);
}

TEST_F(HazardsTest, BarrierWithoutPathStillBreaksDown)
{
    writePlatform("nopath.xml", R"(<platform type="platformbarrier" sprite="deck">
  <touchable><poly id="g" health="10" x="0,40,40,0" y="0,0,30,30"><before texture="body"/></poly></touchable>
</platform>)");
    auto* barrier = dynamic_cast<PlatformBarrier*>(build("nopath.xml"));
    barrier->onAction("init");
    barrier->onAction("a");
    barrier->onAction("b");
    EXPECT_FALSE(barrier->getLaser()->getAnimation()->IsPlaying());
    EXPECT_TRUE(barrier->getLine()->hasModifiers());
}

}  // namespace
