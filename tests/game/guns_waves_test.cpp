// The damage rings against enemies and parts: the whole-pixel ring test,
// the plain ring hurting on every pass, the slow ring's claim, shells and
// parts, and the nuclear ring wrecking parts.

#include "guns_support.h"

#include "enemy/compositeenemy.h"
#include "enemy/enemy.h"
#include "enemy/part/partsprite.h"
#include "helper/collisionshape.h"
#include "resourcemanager.h"
#include "weapon/gatling03.h"
#include "weapon/nuclearweapon.h"
#include "weapon/shield.h"
#include "weapon/waveweaponslow.h"

namespace {

class WaveTest : public GunsTest
{
protected:
    void SetUp() override
    {
        GunsTest::SetUp();
        writeResources("");
        folder().writePng("data\\art\\shield.png", 128, 128);
        folder().writePng("data\\art\\ring.png", 512, 128);
        folder().writePng("data\\art\\part.png", 40, 20);
        folder().writeText("data\\config\\flashes.xml", R"(<root>
  <sprites>
    <sprite name="shield-weapon" file="data\art\shield.png"/>
    <sprite name="part" file="data\art\part.png"/>
  </sprites>
  <animations>
    <animation name="shield-off" file="data\art\ring.png" frames="4" width="128" height="128" fps="10"/>
  </animations>
</root>)");
        ResourceManager::instance()->load("data\\config\\flashes.xml");
    }

    // A ring at (100, 100) of radius 128 / 2.3 x 0.2 = 11.13.
    template <class Ring>
    std::unique_ptr<Ring> ring()
    {
        return std::make_unique<Ring>("blast-wave-04", 100.0f, 100.0f);
    }

    static std::shared_ptr<Enemy> enemy(float x, float y, float health = 10.0f)
    {
        auto e = std::make_shared<Enemy>();
        e->setPosition(x, y);
        e->mRadius = 20.0f;
        e->mHealth = health;
        e->mMaxHealth = health;
        return e;
    }

    // A composite enemy at (100, 100) whose origin is (50, 50), with a 40 x
    // 20 part at offset (40, 40) (on screen, a square shape) and one far away.
    static std::shared_ptr<CompositeEnemy> composite()
    {
        auto c = std::make_shared<CompositeEnemy>();
        c->setPosition(100.0f, 100.0f);
        c->mWidth = 100.0f;
        c->mHeight = 100.0f;
        c->mRadius = 20.0f;
        c->mHealth = 5.0f;
        c->mMaxHealth = 5.0f;
        for (const char* name : {"near", "far"}) {
            auto part = std::make_unique<PartSprite>("part");
            part->mName = name;
            part->mOriginX = 50.0f;
            part->mOriginY = 50.0f;
            part->setPosition(name[0] == 'n' ? 40.0f : 600.0f, 40.0f);
            part->mHealth = 30.0f;
            part->mZone = AbstractPart::OnScreen;
            CollisionShape shape;
            shape.beginPolygon(0.0f, 0.0f);
            shape.addVertex(40.0f, 0.0f);
            shape.addVertex(40.0f, 20.0f);
            shape.addVertex(0.0f, 20.0f);
            shape.finalize();
            part->addShape(shape);
            c->addPart(std::move(part));
        }
        return c;
    }

    // One logic and one update pass of the ring.
    template <class Ring>
    static void pass(Ring& ring, float dt)
    {
        ring.process();
        ring.update(dt);
    }
};

}  // namespace

TEST_F(WaveTest, TheRingTestTruncatesToWholePixelsAndExcludesTheEdge)
{
    // r = (int)(20 + 11.13) = 31.
    struct Case
    {
        float x;
        float y;
        bool touched;
    };
    const Case cases[] = {
        {131.0f, 100.0f, false},  // exactly on the ring
        {130.9f, 100.0f, true},   // dx truncates to 30
        {69.1f, 100.0f, true},    // toward zero on the other side
        {122.0f, 122.0f, false},  // 22^2 + 22^2 = 968 > 961
        {121.0f, 121.0f, true},   // 882
    };
    auto wave = ring<WaveWeapon>();
    for (const Case& c : cases) {
        auto e = enemy(c.x, c.y);
        EXPECT_EQ(wave->touches(*e), c.touched) << c.x << ", " << c.y;
        EXPECT_EQ(wave->hitEnemy(e.get()), c.touched) << c.x << ", " << c.y;
    }
}

TEST_F(WaveTest, APlainRingHurtsEveryEnemyInsideOnEveryPass)
{
    auto wave = ring<WaveWeapon>();
    wave->mDamage = 2.0f;
    auto a = enemy(100, 100);
    auto b = enemy(110, 90);
    auto outside = enemy(300, 300);
    for (int i = 0; i < 2; ++i) {
        for (auto* e : {a.get(), b.get(), outside.get()})
            wave->hitEnemy(e);
        pass(*wave, 0.001f);
    }
    EXPECT_FLOAT_EQ(a->mHealth, 6.0f);
    EXPECT_FLOAT_EQ(b->mHealth, 6.0f);
    EXPECT_FLOAT_EQ(outside->mHealth, 10.0f);
    EXPECT_TRUE(wave->mActive);
}

TEST_F(WaveTest, ASlowRingHurtsOneEnemyThenClaimsEveryEnemyForAMoment)
{
    auto wave = ring<WaveWeaponSlow>();
    auto first = enemy(100, 100);
    auto second = enemy(105, 100);
    auto far = enemy(500, 500);
    EXPECT_TRUE(wave->hitEnemy(first.get()));
    EXPECT_FLOAT_EQ(first->mHealth, 9.0f);
    // Two flashes on an enemy whose health is up.
    EXPECT_EQ(first->getEffects().size(), 2u);
    // Claimed, even far away, and unhurt.
    EXPECT_TRUE(wave->hitEnemy(second.get()));
    EXPECT_TRUE(wave->hitEnemy(far.get()));
    EXPECT_FLOAT_EQ(second->mHealth, 10.0f);
    EXPECT_FLOAT_EQ(far->mHealth, 10.0f);
    // The claim lasts 0.005 s: an enemy that stays inside is hurt again.
    wave->mFade = 0.0f;
    wave->mGrowth = 0.0f;
    pass(*wave, 0.005f);
    EXPECT_TRUE(wave->hitEnemy(far.get()));
    pass(*wave, 0.001f);
    EXPECT_FALSE(wave->hitEnemy(far.get()));
    EXPECT_TRUE(wave->hitEnemy(second.get()));
    EXPECT_FLOAT_EQ(second->mHealth, 9.0f);
}

TEST_F(WaveTest, ASlowRingBreaksAShellOnceItsHealthIsGoneThenHurtsThePartsItMeets)
{
    auto wave = ring<WaveWeaponSlow>();
    wave->mDamage = 3.0f;
    wave->mFade = 0.0f;
    wave->mGrowth = 0.0f;
    auto c = composite();
    wave->hitEnemy(c.get());
    EXPECT_FLOAT_EQ(c->mHealth, 2.0f);
    EXPECT_TRUE(c->mShell);
    ASSERT_EQ(c->getEffects().size(), 1u);
    for (int i = 0; i < 3; ++i)
        pass(*wave, 0.01f);
    wave->hitEnemy(c.get());
    EXPECT_FALSE(c->mShell);
    EXPECT_FLOAT_EQ(c->mRadius, 10.0f);
    for (int i = 0; i < 3; ++i)
        pass(*wave, 0.01f);
    // Without its shell the ring meets the near part's rectangle only.
    wave->hitEnemy(c.get());
    EXPECT_FLOAT_EQ(c->findPart("near")->mHealth, 27.0f);
    EXPECT_FLOAT_EQ(c->findPart("near")->mTint, 0.0f);
    EXPECT_FLOAT_EQ(c->findPart("far")->mHealth, 30.0f);
}

TEST_F(WaveTest, APlainRingBreaksAShellOnlyOnce)
{
    auto wave = ring<WaveWeapon>();
    wave->mDamage = 1.0f;
    auto c = composite();
    wave->hitEnemy(c.get());
    wave->hitEnemy(c.get());
    EXPECT_FALSE(c->mShell);
    EXPECT_FLOAT_EQ(c->mRadius, 10.0f);
    // Every visible part, near or far, on both passes.
    EXPECT_FLOAT_EQ(c->findPart("far")->mHealth, 28.0f);
}

TEST_F(WaveTest, SlowRingsHurtInstallationPartsOnScreenThatMeetTheirRing)
{
    auto wave = ring<WaveWeaponSlow>();
    auto c = composite();
    AbstractPart* near = c->findPart("near");
    EXPECT_TRUE(wave->hitPart(near));
    EXPECT_FLOAT_EQ(near->mHealth, 29.0f);
    EXPECT_FALSE(wave->hitPart(c->findPart("far")));
    near->mZone = AbstractPart::PartlyAbove;
    EXPECT_FALSE(wave->hitPart(near));
    EXPECT_FLOAT_EQ(near->mHealth, 29.0f);
}

TEST_F(WaveTest, TheNuclearRingWrecksEveryPartItTouches)
{
    auto wave = ring<NuclearWeapon>();
    auto c = composite();
    AbstractPart* near = c->findPart("near");
    near->mHealth = 500.0f;
    EXPECT_TRUE(wave->hitPart(near));
    EXPECT_FLOAT_EQ(near->mHealth, -10.0f);
    EXPECT_FLOAT_EQ(near->mTint, 0.0f);
    EXPECT_FALSE(wave->hitPart(c->findPart("far")));

    // Off screen, or without shapes, nothing.
    PartSprite hidden("part");
    hidden.mOriginX = 50.0f;
    hidden.mOriginY = 50.0f;
    hidden.setPosition(40.0f, 40.0f);
    EXPECT_FALSE(wave->hitPart(&hidden));
    hidden.mZone = AbstractPart::OnScreen;
    EXPECT_FALSE(wave->hitPart(&hidden)) << "no shape";

    // A side gun is hit at its muzzle, 251 px along its barrel, even off
    // the screen: this one points left (180) from (351, 100).
    PartSprite gun("part");
    gun.mName = "gun-left";
    gun.mOriginX = 0.0f;
    gun.mOriginY = 0.0f;
    gun.setPosition(351.0f, 100.0f);
    gun.mAngle = 180.0f;
    gun.mZone = AbstractPart::Above;
    gun.addShape(c->findPart("far")->getShapes().front());
    EXPECT_TRUE(wave->hitPart(&gun));
    EXPECT_FLOAT_EQ(gun.mHealth, -10.0f);
    gun.mHealth = 30.0f;
    gun.mAngle = 0.0f;
    EXPECT_FALSE(wave->hitPart(&gun));
}

TEST_F(WaveTest, TheNuclearRingHurtsEnemiesAndEveryVisiblePart)
{
    auto wave = ring<NuclearWeapon>();
    auto plain = enemy(100, 100, 800.0f);
    EXPECT_TRUE(wave->hitEnemy(plain.get()));
    EXPECT_FLOAT_EQ(plain->mHealth, 300.0f);
    auto c = composite();
    c->findPart("far")->mVisible = false;
    EXPECT_TRUE(wave->hitEnemy(c.get()));
    EXPECT_FALSE(c->mShell);
    EXPECT_FLOAT_EQ(c->findPart("near")->mHealth, -470.0f);
    EXPECT_FLOAT_EQ(c->findPart("far")->mHealth, 30.0f);
}

TEST_F(WaveTest, ChildShotsPassTheEnemyThatStoppedTheirParent)
{
    auto target = enemy(300, 200, 100.0f);
    auto other = enemy(300, 200, 100.0f);
    Gatling03 shot("weapon-gatling-03", 300, 200, 270);
    shot.mDamage = 3.0f;
    target->hitBy(&shot);
    EXPECT_FLOAT_EQ(target->mHealth, 97.0f);
    auto children = takePending();
    ASSERT_EQ(children.size(), 1u);
    AbstractWeapon& child = *children[0];
    // Still inside the target: it is not hit again, the other enemy is.
    target->hitBy(&child);
    EXPECT_FLOAT_EQ(target->mHealth, 97.0f);
    EXPECT_TRUE(child.mActive);
    other->hitBy(&child);
    EXPECT_FLOAT_EQ(other->mHealth, 97.0f);
    EXPECT_FALSE(child.mActive);
}
