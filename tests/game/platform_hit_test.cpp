// Player shots against installations: which parts and zones a shot meets,
// shields, the top edge, damage, and the zones that swallow shots.
#include "platform_support.h"

#include "enemy/enemy.h"
#include "enemy/part/abstractpart.h"
#include "level/shothits.h"
#include "weapon/shield.h"
#include "weapon/vulcanchild.h"

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <vector>
#include <string>

namespace {

// A plain shot: its hit clears the active flag.
struct HitTestShot : AbstractWeapon
{
    HitTestShot(float x, float y, int kind = kPlain)
    {
        mX = x;
        mY = y;
        mKind = kind;
        mDamage = 7.0f;
    }
    // Counts the call before passing it to the base class, so a test can tell a shot that was met
    // without doing damage from one that was never met.
    void hit(AbstractEntity* target) override
    {
        ++mHits;
        AbstractWeapon::hit(target);
    }
    int mHits = 0;
};

class PlatformHitTest : public PlatformTest
{
protected:
    // Installation at (100, 200): a gun whose middle is at (160, 240)
    // (radius 8), a body polygon over (10..50, 10..40) with a wreck, and a
    // second record whose zone (200..240, 0..20) stops shots.
    AbstractPlatform* makeTarget()
    {
        // Positions in the file are relative to the installation at (100, 200). The zone gz
        // therefore covers (155..165, 235..245) on the screen, around the gun's middle, w covers
        // (200..240, 200..220) and w2 the same columns at 220..240. The wall's own polygon is a
        // sliver near x = 400, so shots at its zones meet no polygon.
        writePlatform("target.xml", R"(<platform type="platform" sprite="deck">
  <touchable>
    <poly id="gun" weapon="single" hotspotx="10" hotspoty="10"><before texture="gun" x="60" y="40"/>
      <fly><zone id="gz" x="55" y="35" width="10" height="10" weaponCollision="true"/></fly></poly>
    <poly id="body" x="10,50,50,10" y="10,10,40,40"><before texture="body" x="10" y="10"/><after texture="wreck"/></poly>
    <poly id="wall" x="300,301,301" y="0,0,1"><before texture="body" x="300" y="0"/>
      <fly><zone id="w" x="100" y="0" width="40" height="20" weaponCollision="true" weaponExplosion="false"/>
           <zone id="w2" x="100" y="20" width="40" height="20" weaponCollision="true"/></fly></poly>
  </touchable>
</platform>)");
        AbstractPlatform* platform = build("target.xml", 100.0f, 200.0f);
        platform->mScreenState = AbstractPlatform::OnScreen;
        return platform;
    }

    int damageExplosions() const { return static_cast<int>(mExplosions.size()); }
    // The common hit sound is not in this folder: each play logs its name.
    int hitSounds() const
    {
        int count = 0;
        for (const std::string& message : logMessages())
            count += message.find("\"damage-from-weapon\"") != std::string::npos ? 1 : 0;
        return count;
    }
};

TEST_F(PlatformHitTest, OneTableOfShotsAgainstPartsAndZones)
{
    struct Row
    {
        const char* what;
        float x;
        float y;
        // Runs once both objects exist and just before the hit, so a row can change either the
        // installation or the shot.
        std::function<void(AbstractPlatform&, HitTestShot&)> prepare;
        int hits;
        // The flag's final value, not a change: the row that sets it beforehand expects true
        // together with no hit at all.
        bool explode;
        float gunHealth;
        float bodyHealth;
        int shields;
        int explosions;
        int sounds;
    };
    const auto none = [](AbstractPlatform&, HitTestShot&) {};
    // The gun rows aim at (163, 242), 3 right and 2 below the middle (160, 240). That is about 3.6
    // away, inside the radius 8, and also inside the gun's zone. One hit in the first row
    // therefore means that the part and its zone do not both take the shot, and no hit for a
    // hidden or undamageable gun means that its zone is skipped along with it.
    const Row rows[] = {
        {"gun by circle", 163.0f, 242.0f, none, 1, true, 93.0f, 100.0f, 0, 1, 1},
        {"explode flag set", 163.0f, 242.0f, [](AbstractPlatform&, HitTestShot& s) { s.mExplode = true; }, 0, true,
         100.0f, 100.0f, 0, 0, 0},
        {"kind 31", 163.0f, 242.0f, [](AbstractPlatform&, HitTestShot& s) { s.mKind = 31; }, 0, false, 100.0f, 100.0f, 0, 0, 0},
        {"kind 32", 163.0f, 242.0f, [](AbstractPlatform&, HitTestShot& s) { s.mKind = 32; }, 0, false, 100.0f, 100.0f, 0, 0, 0},
        {"inactive", 163.0f, 242.0f, [](AbstractPlatform&, HitTestShot& s) { s.mActive = false; }, 0, false, 100.0f,
         100.0f, 0, 0, 0},
        {"invisible gun and its zone", 163.0f, 242.0f,
         [](AbstractPlatform& p, HitTestShot&) { p.findPart("gun")->mVisible = false; }, 0, false, 100.0f, 100.0f, 0, 0, 0},
        {"undamageable gun and its zone", 163.0f, 242.0f,
         [](AbstractPlatform& p, HitTestShot&) { p.findPart("gun")->mCanDamage = false; }, 0, false, 100.0f, 100.0f, 0, 0, 0},
        {"shielded gun", 163.0f, 242.0f, [](AbstractPlatform& p, HitTestShot&) { p.findPart("gun")->mShielded = true; }, 1,
         false, 100.0f, 100.0f, 1, 0, 0},
        {"gun middle above the top", 163.0f, 242.0f, [](AbstractPlatform& p, HitTestShot& s) {
             p.mY = -51.0f;  // part top -21, middle -11
             // With the middle at y = -51 + 40 = -11, the shot is again 3 right and 2 below it, so
             // the circle test passes and only the position above the top edge holds back damage,
             // burst and sound.
             s.mY = -9.0f;
             // The part has its own origin, and no update runs between this move and the hit, so
             // it is brought in line by hand.
             p.findPart("gun")->mOriginY = p.mY;
         }, 1, true, 100.0f, 100.0f, 0, 0, 0},
        {"body polygon", 130.0f, 220.0f, none, 1, true, 100.0f, 93.0f, 0, 1, 1},
        {"dead head part lets the shot pass", 130.0f, 220.0f,
         [](AbstractPlatform& p, HitTestShot&) { p.findPart("body")->mHealth = 0.0f; }, 0, false, 100.0f, 0.0f, 0, 0, 0},
        {"zone swallowing without explosion", 220.0f, 210.0f, none, 1, false, 100.0f, 100.0f, 0, 0, 1},
        {"zone exploding the shot", 220.0f, 230.0f, none, 1, true, 100.0f, 100.0f, 0, 0, 1},
        {"zone edge right and bottom outside", 240.0f, 239.9f, none, 0, false, 100.0f, 100.0f, 0, 0, 0},
        {"outside everything", 500.0f, 500.0f, none, 0, false, 100.0f, 100.0f, 0, 0, 0},
    };
    for (const Row& row : rows) {
        AbstractPlatform* platform = makeTarget();
        // The file gives no health, so a known 100 is set here. It must come before prepare, or
        // the row with the dead body would have its 0 overwritten.
        for (const auto& record : platform->getParts())
            record->mPart->mHealth = 100.0f;
        HitTestShot shot(row.x, row.y);
        row.prepare(*platform, shot);
        const int before = damageExplosions();
        const int soundsBefore = hitSounds();
        platform->hitBy(&shot);
        AbstractPart* gun = platform->findPart("gun");
        AbstractPart* body = platform->findPart("body");
        EXPECT_EQ(shot.mHits, row.hits) << row.what;
        EXPECT_EQ(shot.mExplode, row.explode) << row.what;
        EXPECT_FLOAT_EQ(gun->mHealth, row.gunHealth) << row.what;
        EXPECT_FLOAT_EQ(body->mHealth, row.bodyHealth) << row.what;
        EXPECT_EQ(static_cast<int>(gun->getEffects().size()), row.shields) << row.what;
        EXPECT_EQ(damageExplosions() - before, row.explosions) << row.what;
        EXPECT_EQ(hitSounds() - soundsBefore, row.sounds) << row.what;
        if (row.bodyHealth == 93.0f) {
            EXPECT_FLOAT_EQ(body->mTint, 0.0f) << row.what;
        }
        if (row.gunHealth == 93.0f) {
            EXPECT_FLOAT_EQ(gun->mTint, 0.0f) << row.what;
        }
    }
}

TEST_F(PlatformHitTest, AWreckLeavingBodyNearTheTopIsHurtOnlyOnceInside)
{
    AbstractPlatform* platform = makeTarget();
    AbstractPart* body = platform->findPart("body");
    body->mHealth = 100.0f;
    // Body top at y - 20 + 10 < 0 and the installation entering: spent,
    // sounded, no damage.
    platform->mY = -20.0f;
    platform->mScreenState = AbstractPlatform::Entering;
    body->mOriginY = platform->mY;
    // At y = -20 the body spans (110..150, -10..20), so the shot at (130, 10) lies inside it
    // although its top is off the screen.
    HitTestShot shot(130.0f, 10.0f);
    platform->hitBy(&shot);
    EXPECT_EQ(shot.mHits, 1);
    EXPECT_FLOAT_EQ(body->mHealth, 100.0f);
    // Once the installation is on screen the same hit counts.
    platform->mScreenState = AbstractPlatform::OnScreen;
    HitTestShot second(130.0f, 10.0f);
    platform->hitBy(&second);
    EXPECT_FLOAT_EQ(body->mHealth, 93.0f);
}

TEST_F(PlatformHitTest, AShieldedGunFlashesTowardTheShotAsWideAsItsSmallerSide)
{
    AbstractPlatform* platform = makeTarget();
    AbstractPart* gun = platform->findPart("gun");
    gun->mShielded = true;
    // Six pixels to the right of the gun's middle (160, 240), within its radius 8 and at the same
    // height, so the direction from gun to shot is exactly 0 degrees.
    HitTestShot shot(166.0f, 240.0f);
    platform->hitBy(&shot);
    ASSERT_EQ(gun->getEffects().size(), 1u);
    const Shield& flash = *gun->getEffects().front();
    EXPECT_FLOAT_EQ(flash.mX, 160.0f);
    EXPECT_FLOAT_EQ(flash.mY, 240.0f);
    EXPECT_FLOAT_EQ(flash.mAngle, 0.0f);  // the shot is straight to the right
    EXPECT_FALSE(shot.mActive);
}

TEST_F(PlatformHitTest, TheBroadPhaseMeetsTheSameShotsAsThePlainLoop)
{
    // Two equal installations, one hit the plain way, one through the
    // broad phase, by a sweep of shots over and around every part and zone
    // (on their edges, far off, not a number).
    AbstractPlatform* plain = makeTarget();
    AbstractPlatform* binned = makeTarget();
    std::vector<std::pair<float, float>> points;
    // The step 2.5 is exact in a float, so the sweep lands precisely on borders such as x = 110,
    // 150, 200 and 240, where a rounding difference between the two ways would show. It gives 57
    // rows of 149 points.
    for (float y = 150.0f; y <= 290.0f; y += 2.5f) {
        for (float x = 90.0f; x <= 460.0f; x += 2.5f)
            points.emplace_back(x, y);
    }
    const float huge = 1.0e30f;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (const auto& far : {std::pair{huge, 200.0f}, {-huge, -huge}, {nan, 210.0f}, {160.0f, nan}, {160.0f, -600.0f}})
        points.push_back(far);
    std::vector<std::unique_ptr<HitTestShot>> plainShots;
    std::vector<std::unique_ptr<HitTestShot>> binnedShots;
    WeaponList binnedList;
    for (const auto& [x, y] : points) {
        // Each side needs its own shot, since a hit changes the shot. The list holds plain
        // pointers to objects owned by binnedShots, which stay put while the vector grows.
        plainShots.push_back(std::make_unique<HitTestShot>(x, y));
        binnedShots.push_back(std::make_unique<HitTestShot>(x, y));
        binnedList.push_back(binnedShots.back().get());
    }
    for (const auto& shot : plainShots)
        plain->hitBy(shot.get());
    const PlatformList listed{binned};
    ShotHits hits;
    hits.prepare({}, {&listed});
    // Health falls as the sweep goes on and a dead body lets shots pass, so a shot's result
    // depends on those before it. The order here must be that of the plain loop.
    hits.offer(binnedList, true);

    int met = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        ASSERT_EQ(binnedShots[i]->mHits, plainShots[i]->mHits) << points[i].first << ", " << points[i].second;
        ASSERT_EQ(binnedShots[i]->mExplode, plainShots[i]->mExplode) << points[i].first << ", " << points[i].second;
        met += plainShots[i]->mHits > 0 ? 1 : 0;
    }
    // Guards against two sides that agree because nothing is met: the wall's two zones alone cover
    // 16 x 16 = 256 grid points.
    EXPECT_GT(met, 100);
    // Equal results would also come from passing on each shot, so the count has to show that some
    // were ruled out beforehand.
    EXPECT_LT(hits.calls(), points.size());
    for (const char* part : {"gun", "body", "wall"})
        EXPECT_EQ(binned->findPart(part)->mHealth, plain->findPart(part)->mHealth) << part;
}


TEST_F(PlatformHitTest, OnePassOffersEachShotTheEnemiesFirstThenTheInstallations)
{
    AbstractPlatform* platform = makeTarget();
    // Over the installation's body, nearer than its gun.
    auto enemy = std::make_shared<Enemy>();
    enemy->setPosition(130.0f, 225.0f);
    enemy->mRadius = 12.0f;
    enemy->mHealth = enemy->mMaxHealth = 100.0f;
    enemy->mExplosions = &mExplosions;
    const float body = platform->findPart("body")->mHealth;

    HitTestShot overBoth(130.0f, 225.0f);
    // This point is about 33.5 from the enemy (30 across, 15 down), outside its radius 12, so the
    // shot goes on to the gun. The third shot has the same position and differs just in the flag
    // given to offer.
    HitTestShot overGun(160.0f, 240.0f);
    HitTestShot extraOverGun(160.0f, 240.0f);
    const PlatformList listed{platform};
    ShotHits hits;
    hits.prepare({enemy}, {&listed});
    hits.offer({&overBoth, &overGun}, true);
    // Shots of the second list (drones, reflections) meet enemies only.
    hits.offer({&extraOverGun}, false);

    EXPECT_EQ(overBoth.mHits, 1);
    EXPECT_FLOAT_EQ(enemy->mHealth, 93.0f);
    EXPECT_FLOAT_EQ(platform->findPart("body")->mHealth, body) << "the enemy took the shot first";
    EXPECT_EQ(overGun.mHits, 1);
    EXPECT_EQ(extraOverGun.mHits, 0);
}

}  // namespace

TEST_F(PlatformHitTest, AVulcanChildPassesItsParentsInstallationAndHitsTheOneBehind)
{
    AbstractPlatform* first = makeTarget();
    // Same layout 100 pixels higher: its body covers (110..150, 110..140), while the first one's
    // covers (110..150, 210..240).
    AbstractPlatform* behind = build("target.xml", 100.0f, 100.0f);
    behind->mScreenState = AbstractPlatform::OnScreen;
    for (AbstractPlatform* platform : {first, behind})
        for (const auto& record : platform->getParts())
            record->mPart->mHealth = 100.0f;
    folder().writeText("data\\config\\child.xml", R"(<root><particles>
  <particle name="weapon-explosion" file="data\particles\trail.psi" sprite="shot"/>
</particles></root>)");
    ResourceManager::instance()->load("data\\config\\child.xml");
    // Released inside the first installation's body by a hit on it.
    VulcanChild child;
    // The last argument is the installation to be passed. The point (130, 220) lies inside its
    // body, where the table's plain shot was taken, so the pass is not a miss.
    child.launch("shot", 130.0f, 220.0f, 270.0f, 1.0f, 7.0f, 100.0f, first);
    first->hitBy(&child);
    EXPECT_TRUE(child.mActive);
    EXPECT_FALSE(child.mExplode);
    EXPECT_FLOAT_EQ(first->findPart("body")->mHealth, 100.0f);
    // Flown on into the next one.
    child.mY = 120.0f;
    behind->hitBy(&child);
    EXPECT_FALSE(child.mActive);
    EXPECT_FLOAT_EQ(behind->findPart("body")->mHealth, 93.0f);
}
