/*
 * Drives single enemy parts with no enemy around them: each test builds a part, writes the owner's
 * origin into it by hand and steps it with small fixed times. process() brings the part's look and
 * damage state in line with its fields, update() spends time on tint, turning and screen zone, and
 * fire() runs the weapon timers. Results are read from the part's fields, from the recorded draw
 * calls or from the pending shots. The ship that guns aim at is placed through the shared Cursor,
 * whose position lies 32 pixels left of and above the ship's centre.
 */
#include "enemy_support.h"

#include "cursor.h"
#include "enemy/part/gun.h"
#include "enemy/part/gunhelicopter.h"
#include "enemy/part/gunplatform.h"
#include "enemy/part/partanim.h"
#include "enemy/part/partplatform.h"
#include "enemy/part/partsprite.h"
#include "enemy/part/viewpart.h"
#include "hge/hgesprite.h"
#include "helper/utilsgeometry.h"
#include "modifier/alphamodifier.h"
#include "modifier/followedbypoints.h"
#include "objectfactory.h"
#include "weapon/shotrequest.h"
#include "weapondescription.h"

#include <memory>

namespace {

using PartTest = EnemyTest;

// Reads the first corner only, so a quad with differently coloured corners would not be noticed.
DWORD colourOf(const hgetest::DrawCall& call)
{
    return call.v[0].col;
}

TEST_F(PartTest, SpriteAndAnimationPartsTakeTheirImageSize)
{
    PartSprite hull("hull");
    EXPECT_EQ(hull.mName, "hull");
    EXPECT_EQ(hull.mWidth, 100.0f);
    EXPECT_EQ(hull.mHeight, 60.0f);
    EXPECT_EQ(hull.mHealth, 30.0f);
    EXPECT_TRUE(hull.mCanDamage);
    EXPECT_TRUE(hull.mRotateWeapon);
    PartAnim engine("engine");
    EXPECT_EQ(engine.mWidth, 16.0f);
    EXPECT_EQ(engine.mHeight, 16.0f);
    // The argument picks the picture, not the name: the part calls itself "platform" whatever
    // image it is given.
    PartPlatform platform("hull");
    EXPECT_EQ(platform.mName, "platform");
    EXPECT_TRUE(platform.mHead);
    // Has no texture until configure() hands it a sprite, yet it already points down at 90
    // degrees.
    GunPlatform turret;
    EXPECT_EQ(turret.mAngle, 90.0f);
    EXPECT_EQ(turret.getTexture(), 0u);
    WeaponDescription look;
    look.mSprite = "gun";
    turret.configure(look);
    EXPECT_EQ(turret.mWidth, 20.0f);
    EXPECT_NE(turret.getTexture(), 0u);
}

// Both borders are inclusive on the near side. With the top at -60 the bottom edge is at 0, which
// still counts as partly above; with 700 + 98 - 30 = 768 the part is still on screen, and one
// pixel further it is below.
TEST_F(PartTest, ScreenZoneFollowsTheTopEdgeOfTheImage)
{
    struct Case
    {
        float originY;
        float y;
        float hotSpotY;
        int zone;
    };
    // The image is 60 high; its top is origin + y - hot spot.
    const Case cases[] = {
        {-100.0f, 0.0f, 0.0f, AbstractPart::Above},
        {-60.0f, 0.0f, 0.0f, AbstractPart::PartlyAbove},
        {-1.0f, 0.0f, 0.0f, AbstractPart::PartlyAbove},
        {0.0f, 0.0f, 0.0f, AbstractPart::OnScreen},
        {700.0f, 98.0f, 30.0f, AbstractPart::OnScreen},
        {700.0f, 99.0f, 30.0f, AbstractPart::Below},
    };
    for (const Case& c : cases) {
        PartSprite part("hull");
        part.mOriginY = c.originY;
        part.setPosition(0.0f, c.y);
        part.setHotSpot(0.0f, c.hotSpotY);
        // The zone is worked out here from origin, offset and hot spot, so it is out of date after
        // a move until the next update().
        part.update(0.01f);
        EXPECT_EQ(part.mZone, c.zone) << c.originY << " " << c.y << " " << c.hotSpotY;
    }
}

TEST_F(PartTest, RedFlashRecoversInAboutSixTenthsOfASecond)
{
    PartSprite part("hull");
    part.mOriginX = 10.0f;
    part.mOriginY = 20.0f;
    part.setPosition(5.0f, 6.0f);
    part.mTint = 0.0f;
    // Carries the tint into the sprite's colour; render() draws with whatever colour was set last.
    part.process();
    newScene();
    part.render();
    ASSERT_EQ(calls().size(), 1u);
    EXPECT_EQ(colourOf(calls()[0]), 0xFFFF0000u) << "tint 0 is pure red";
    EXPECT_FLOAT_EQ(calls()[0].v[0].x, 15.0f);
    EXPECT_FLOAT_EQ(calls()[0].v[0].y, 26.0f);

    // 400 per second: white again after 0.6375 s.
    for (int i = 0; i < 63; ++i) {
        // 63 steps of 0.01 s add 252, just short of full; the 0.0075 s step that follows adds the
        // missing 3.
        part.update(0.01f);
    }
    EXPECT_LT(part.mTint, 255.0f);
    part.update(0.0075f);
    EXPECT_FLOAT_EQ(part.mTint, 255.0f);
    part.process();
    newScene();
    part.render();
    EXPECT_EQ(colourOf(calls()[0]), 0xFFFFFFFFu);
}

// Tint and fade share one sprite colour, so writing the tint must replace red, green and blue but
// leave the alpha byte alone.
TEST_F(PartTest, RedFlashKeepsTheAlphaOfAFade)
{
    PartSprite part("hull");
    part.addModifier(new AlphaModifier(part.getSprite(), 255.0f, -1, false));
    part.process();
    part.update(0.5f);
    // Set after update(), which would otherwise have raised it at 400 a second; process() then
    // sees exactly 100. The fade has taken 255 * 0.5 = 127.5 off the alpha by now, hence the
    // tolerance of 1.
    part.mTint = 100.0f;
    part.process();
    const DWORD colour = part.getSprite()->GetColor();
    EXPECT_EQ(GETR(colour), 255u);
    EXPECT_EQ(GETG(colour), 100u);
    EXPECT_EQ(GETB(colour), 100u);
    EXPECT_NEAR(static_cast<int>(GETA(colour)), 127, 1);
}

TEST_F(PartTest, DamageViewAppearsOnceTheHealthReachesItsThreshold)
{
    PartSprite part("hull");
    part.mHealth = 40.0f;
    auto view = std::make_unique<ViewPart>();
    // 50 percent of a full health of 40.
    view->mThreshold = 40.0f - 40.0f * 50.0f / 100.0f;
    // The unique_ptr is moved into the part below, so this plain pointer is the test's only way to
    // the view, valid while the part keeps it.
    ViewPart* shown = view.get();
    part.addView(std::move(view));
    part.mHealth = 21.0f;
    part.process();
    EXPECT_FALSE(shown->mVisible);
    // Equal to the threshold is enough; 21 was still one point too healthy.
    part.mHealth = 20.0f;
    part.process();
    EXPECT_TRUE(shown->mVisible);
    part.mHealth = 40.0f;
    part.process();
    EXPECT_TRUE(shown->mVisible) << "views never hide again";
    EXPECT_FALSE(part.mDestroyed);
    // Zero already destroys the part; the health need not go below it.
    part.mHealth = 0.0f;
    part.process();
    EXPECT_TRUE(part.mDestroyed);
}

// Tint, hot spot and drawing must all cope with a part whose texture is 0.
TEST_F(PartTest, GunHelicopterHasNoPictureToDrawOrFlash)
{
    GunHelicopter mount;
    mount.setHotSpot(4.0f, 5.0f);
    EXPECT_EQ(mount.mHotSpotX, 4.0f);
    EXPECT_EQ(mount.mHotSpotY, 5.0f);
    mount.mTint = 0.0f;
    mount.process();
    mount.update(0.1f);
    EXPECT_EQ(mount.getTexture(), 0u);
    newScene();
    mount.render();
    EXPECT_TRUE(calls().empty());
}

TEST_F(PartTest, GunFacesTheShipUntilItWobbles)
{
    Cursor::instance()->mX = 468.0f;
    Cursor::instance()->mY = 568.0f;
    Gun gun("gun");
    gun.mOriginX = 400.0f;
    gun.mOriginY = 100.0f;
    gun.setPosition(100.0f, 100.0f);
    gun.mTint = 0.0f;
    gun.update(0.1f);
    EXPECT_EQ(gun.mAngle, 0.0f) << "no weapon: no aiming";
    EXPECT_EQ(gun.mTint, 0.0f) << "no weapon: the tint stays";

    // Having a weapon is what switches on both the aiming and the recovery of the tint. That is
    // why the tint reads 40 below: only the second update() of 0.1 s counted, at 400 a second.
    gun.setWeapons("twin");
    gun.update(0.1f);
    // The ship's centre is (500, 600), straight below the gun at (500, 200).
    EXPECT_FLOAT_EQ(gun.mAngle, 90.0f);
    for (const Barrel& barrel : gun.getWeapons()[0]->mBarrels.at(1)) {
        EXPECT_FLOAT_EQ(barrel.mAngle, 90.0f);
    }
    EXPECT_FLOAT_EQ(gun.mTint, 40.0f);

    gun.startChangeAngle(2.0f);
    EXPECT_FALSE(gun.isAiming());
    EXPECT_EQ(gun.getWeapons()[0]->mShotDelay, 2.0f);
    // Puts the ship's centre at x 32, far to the left, so a gun that still aimed would turn away
    // from 90.
    Cursor::instance()->mX = 0.0f;
    // 250 frames of 0.01 s make 2.5 s, which outlasts the 2 s given to startChangeAngle(). By then
    // the barrels have left the gun's own angle, by at most 5 degrees to either side.
    for (int frame = 0; frame < 250; ++frame) {
        gun.process();
        gun.update(0.01f);
    }
    EXPECT_FLOAT_EQ(gun.mAngle, 90.0f) << "no longer following the ship";
    const float scatter = gun.getWeapons()[0]->mBarrels.at(1)[0].mAngle;
    EXPECT_NE(scatter, 90.0f);
    EXPECT_GE(scatter, 85.0f);
    EXPECT_LE(scatter, 95.0f);
}

TEST_F(PartTest, GunPlatformTurnsAtItsSpeed)
{
    Cursor::instance()->mX = 468.0f;
    Cursor::instance()->mY = 168.0f;
    GunPlatform turret;
    WeaponDescription look;
    look.mSprite = "gun";
    turret.configure(look);
    turret.setWeapons("single");
    // The ship's centre (500, 200) lies straight to the right of the
    // turret at (400, 200), which points down.
    turret.mOriginX = 400.0f;
    turret.mOriginY = 200.0f;
    // process() measures the turn still to make, and update() spends it. The sign gives the
    // direction: from 90 down to 0 is -90.
    turret.process();
    EXPECT_FLOAT_EQ(turret.getRemainingTurn(), -90.0f);
    // Half a second turns it by 5 degrees, so the starting speed is 10 a second, and the barrels
    // are turned along with the turret.
    turret.update(0.5f);
    EXPECT_FLOAT_EQ(turret.mAngle, 85.0f);
    EXPECT_FLOAT_EQ(turret.getWeapons()[0]->mBarrels.at(1)[0].mAngle, 85.0f);
    turret.mTurnSpeed = 1.0f;
    turret.process();
    turret.update(1.0f);
    EXPECT_FLOAT_EQ(turret.mAngle, 84.0f);
    EXPECT_FLOAT_EQ(turret.getWeapons()[0]->mBarrels.at(1)[0].mAngle, 85.0f)
        << "a slow turret does not re-aim its barrels";
}

TEST_F(PartTest, PolygonsAreTestedInTheOwnersFrame)
{
    PartSprite part("wing");
    CollisionShape shape;
    shape.beginPolygon(10.0f, 10.0f);
    shape.addVertex(50.0f, 10.0f);
    shape.addVertex(50.0f, 40.0f);
    shape.addVertex(10.0f, 40.0f);
    shape.finalize();
    // The wing's image is 40 by 30 and would cover this point, so a part without a shape does not
    // fall back on its picture.
    EXPECT_FALSE(part.containsPoint(20.0f, 20.0f, 0.0f, 0.0f)) << "no shape, no hit";
    part.addShape(shape);
    part.mOriginX = 100.0f;
    part.mOriginY = 200.0f;
    part.setPosition(70.0f, 70.0f);
    // Less the origin (100, 200) this is (20, 20), inside the 10 to 50 by 10 to 40 rectangle. Were
    // the shape moved by the part's offset of 70, the point would miss.
    EXPECT_TRUE(part.containsPoint(120.0f, 220.0f, 0.0f, 0.0f));
    EXPECT_FALSE(part.containsPoint(170.0f, 270.0f, 0.0f, 0.0f)) << "the offset does not move the shape";
    EXPECT_TRUE(part.containsPoint(125.0f, 225.0f, 5.0f, 5.0f));

    part.setHotSpot(0.0f, 0.0f);
    // Origin plus offset plus half the image: 100 + 70 + 20 and 200 + 70 + 15.
    const PathPoint centre = part.getCenter();
    EXPECT_FLOAT_EQ(centre.x, 190.0f);
    EXPECT_FLOAT_EQ(centre.y, 285.0f);
    // The hot spot now sits in the middle of the image, which pulls the box back to 170 - 20 and
    // 270 - 15.
    part.setHotSpot(20.0f, 15.0f);
    const Utils::HitBox box = Utils::getObjectRect(part);
    EXPECT_FLOAT_EQ(box.left, 150.0f);
    EXPECT_FLOAT_EQ(box.top, 255.0f);
    EXPECT_FLOAT_EQ(box.width, 40.0f);
    EXPECT_FLOAT_EQ(box.height, 30.0f);
}

TEST_F(PartTest, FollowedByPointsWalksAPartInScreenSpace)
{
    PartSprite part("wing");
    part.mOriginX = 100.0f;
    part.mOriginY = 100.0f;
    part.setSpeed(100.0f);
    // The target is a screen point, while mX and mY stay relative to the origin. Read as an
    // offset, the target's y of 100 would pull the part downwards; as a screen point it is level
    // with the part, so mY stays 0.
    part.addModifier(new FollowedByPoints({{200.0f, 100.0f, 0}}, &part));
    part.process();
    part.update(0.25f);
    EXPECT_NEAR(part.mX, 25.0f, 0.01f) << "offset 0 is screen x 100";
    EXPECT_NEAR(part.mY, 0.0f, 0.01f);
    part.process();
    part.update(0.5f);
    EXPECT_NEAR(part.mX, 75.0f, 0.01f);
}

TEST_F(PartTest, FiresFromItsMuzzleOnItsOwnTimer)
{
    PartSprite part("gun");
    part.setWeapons("single");
    part.mOriginX = 300.0f;
    part.mOriginY = 200.0f;
    part.setPosition(20.0f, 30.0f);
    part.setHotSpot(10.0f, 10.0f);
    part.mRotateWeapon = false;
    // Takes no time but settles the screen zone, which decides whether fire() may shoot.
    part.update(0.0f);
    WeaponList unused;
    // Interval 2: the timer reaches it after four steps of 0.5 and fires in
    // the fifth call.
    for (int call = 0; call < 4; ++call) {
        part.fire(0.5f, unused);
    }
    EXPECT_TRUE(pendingShots().empty());
    part.fire(0.5f, unused);
    ASSERT_EQ(pendingShots().size(), 1u);
    // The request stands at the muzzle (320, 230) less the hot spot (10,
    // 10), unturned; the barrel (10, 20) adds to that.
    const AbstractWeapon& shot = *pendingShots().front();
    EXPECT_EQ(shot.getClassName(), "Shot3");
    EXPECT_FLOAT_EQ(shot.mX, 320.0f);
    EXPECT_FLOAT_EQ(shot.mY, 240.0f);
    EXPECT_FLOAT_EQ(shot.mAngle, 90.0f);
    EXPECT_FLOAT_EQ(shot.mDamage, 5.0f);
    EXPECT_TRUE(unused.empty()) << "part shots go to the level's pending list";

    // Silenced, hidden or wholly above the screen: no shot and no timer.
    struct Case
    {
        bool mayFire;
        bool visible;
        float originY;
    };
    for (const Case c : {Case{false, true, 200.0f}, Case{true, false, 200.0f}, Case{true, true, -500.0f}}) {
        // Shots from earlier in the test are still pending, so each case compares with the count
        // before it.
        const std::size_t before = pendingShots().size();
        PartSprite silent("gun");
        silent.setWeapons("quick");
        silent.mMayFire = c.mayFire;
        silent.mVisible = c.visible;
        silent.mOriginY = c.originY;
        silent.update(0.0f);
        silent.fire(0.5f, unused);
        EXPECT_EQ(pendingShots().size(), before);
        // A timer left at 0 means no shot is saved up for the moment the part may fire again.
        EXPECT_EQ(silent.getWeapons()[0]->mTimer, 0.0f);
    }
}

TEST_F(PartTest, BurstBarrelsFollowOneAnotherByTheirDelays)
{
    PartSprite part("gun");
    part.setWeaponsEx("burst");
    part.mOriginY = 100.0f;
    part.update(0.0f);
    WeaponList unused;
    // Per frame: how many burst shots were asked for.
    std::vector<std::size_t> fired;
    for (int frame = 0; frame < 50; ++frame) {
        const std::size_t before = pendingShots().size();
        part.fire(0.05f, unused);
        fired.push_back(pendingShots().size() - before);
    }
    // The interval of 1 s is reached after 20 frames; then one barrel every
    // 0.1 s (two frames), one barrel per request; the next cycle starts
    // once the last barrel has fired.
    std::vector<std::size_t> expected(50, 0);
    // Frames 0 to 19 fill the timer and frame 20 fires. After the last barrel in frame 24 the
    // count starts afresh: frames 25 to 44 fill it and frame 45 fires.
    expected[20] = 1;
    expected[22] = 1;
    expected[24] = 1;
    expected[45] = 1;
    expected[47] = 1;
    expected[49] = 1;
    EXPECT_EQ(fired, expected);
}

TEST_F(PartTest, UnknownWeaponNamesAreFatal)
{
    PartSprite part("wing");
    EXPECT_EQ(fatalMessage([&] { part.setWeapons("single,nope"); }), "Can not find weapon name nope");
    // An empty name between two commas is looked up like any other and fails, unlike the one after
    // a trailing comma.
    EXPECT_EQ(fatalMessage([&] { part.setWeaponsEx("burst,,single"); }),
              "Can not find weaponEX name \"\" (reading a data file)");
    part.setWeapons("single,twin,");
    // Also shows that "single" from the failed first list does not linger in the reused part, or
    // there would be three.
    EXPECT_EQ(part.getWeapons().size(), 2u) << "a trailing comma names nothing";
}

TEST_F(PartTest, GunMapMakesHelicopterAndPlatformGuns)
{
    ObjectFactory* factory = ObjectFactory::instance();
    for (const char* name : {"gun-helicopter", "gun-platform"}) {
        // The lookup yields a function, not a gun; each call makes a new part that the caller must
        // delete, here through the unique_ptr.
        const ObjectFactory::MakeGun make = factory->findGun(name);
        ASSERT_NE(make, nullptr) << name;
        std::unique_ptr<AbstractPart> gun(make());
        if (std::string_view(name) == "gun-helicopter") {
            EXPECT_NE(dynamic_cast<GunHelicopter*>(gun.get()), nullptr);
        } else {
            EXPECT_NE(dynamic_cast<GunPlatform*>(gun.get()), nullptr);
        }
    }
}

}  // namespace
