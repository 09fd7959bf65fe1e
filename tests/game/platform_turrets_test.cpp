// The turret installations, the platform ship and the allied turret.
#include "machines_support.h"

#include "cursor.h"
#include "enemy/part/abstractpart.h"
#include "enemy/part/gunplatform.h"
#include "enemy/part/gunturret5.h"
#include "entity/entity.h"
#include "helper/utilsgeometry.h"
#include "hge/hgeanim.h"
#include "platform/turret5.h"
#include "enemy/part/guntank.h"
#include "enemy/part/gunturret4.h"
#include "weapon/homing01.h"
#include "weapondescription.h"

#include <hgetest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <typeindex>

namespace {

using TurretsTest = MachinesTest;

// Looks up each gun by the name used in descriptions and compares the exact dynamic type, so a row
// that makes a base class or a sibling fails.
TEST_F(TurretsTest, TheGunRowsMakeTheirClasses)
{
    const std::pair<const char*, std::type_index> rows[] = {
        {"gun-turret5", typeid(GunTurret5)},
        {"gun-turret4", typeid(GunTurret4)},
        {"gun-tank", typeid(GunTank)},
    };
    for (const auto& [name, type] : rows) {
        const ObjectFactory::MakeGun make = ObjectFactory::instance()->findGun(name);
        ASSERT_NE(make, nullptr) << name;
        // The maker hands over a new object, which the test owns and frees at the end of each
        // turn.
        const std::unique_ptr<AbstractPart> gun(make());
        EXPECT_EQ(std::type_index(typeid(*gun)), type) << name;
    }
}

// The hotspot (10, 10) is the middle of the 20 x 20 gun picture, and (38, 33) puts it about the
// middle of the 77 x 66 installation.
const char* const kTurret8 = R"(<platform type="turret8" sprite="deck">
  <touchable>
    <poly id="gun" weapon="single" hotspotx="10" hotspoty="10"><before texture="gun" x="38" y="33"/></poly>
  </touchable>
</platform>)";

// Checks how the angle property reaches gun and barrel, then how far above and below the screen
// the installation still counts as present.
TEST_F(TurretsTest, Turret8WorksFarBeyondTheScreenAndFiresAlongItsAngle)
{
    writePlatform("t8.xml", kTurret8);
    // The height is 66, so y -566 leaves the lower edge exactly 500 px above the top.
    AbstractPlatform* turret = build("t8.xml", 100.0f, -566.0f, 0.0f, {{"angle-rotate", "450"}});
    EXPECT_FLOAT_EQ(turret->mWidth, 77.0f);
    EXPECT_FLOAT_EQ(turret->mHeight, 66.0f);
    auto* gun = dynamic_cast<GunPlatform*>(turret->findPart("gun"));
    ASSERT_NE(gun, nullptr);
    // The gun's angle is folded into one turn, 450 - 360 = 90, while the barrel below keeps 450 as
    // written.
    EXPECT_FLOAT_EQ(gun->mAngle, 90.0f);
    EXPECT_FLOAT_EQ(gun->getWeapons().front()->mBarrels.at(1).front().mAngle, 450.0f);
    EXPECT_FLOAT_EQ(gun->mTurnSpeed, 0.0f);

    // 500 px above the screen: entering, and hit-tested, but the gun's
    // middle is above the top so it loses nothing.
    turret->update(0.01f);
    EXPECT_EQ(turret->mScreenState, AbstractPlatform::Entering);
    const float health = gun->mHealth;
    // Placed right on the gun, so the shot is sure to hit: it explodes, yet the health stays the
    // same.
    PlainShot shot(gun->screenX(), gun->screenY());
    turret->hitBy(&shot);
    EXPECT_TRUE(shot.mExplode);
    EXPECT_FLOAT_EQ(gun->mHealth, health);

    // The lower limit lies between these two positions: 1300 still counts as on screen and 1319 is
    // gone.
    for (const auto& [y, state] : {std::pair{1300.0f, AbstractPlatform::OnScreen}, {1319.0f, AbstractPlatform::Gone}}) {
        turret->setPosition(100.0f, y);
        turret->updateScreenState();
        EXPECT_EQ(turret->mScreenState, state) << y;
    }

    // Without a gun nothing asks for the angle, so the missing property does no harm. The next
    // build has a gun and no property, which is fatal.
    writePlatform("t8bare.xml", R"(<platform type="turret8"/>)");
    EXPECT_FLOAT_EQ(build("t8bare.xml")->mWidth, 77.0f) << "no gun: only the size";
    const std::string message = fatalMessage([&] { build("t8.xml"); });
    EXPECT_NE(message.find("property not found in platform angle-rotate"), std::string::npos) << message;
}

// The weapon "burst" stands in for "single" here, and the gun must still turn to 45 degrees though
// there is no centre barrel to turn with it.
TEST_F(TurretsTest, Turret8WithoutACentreBarrelStillTakesItsAngle)
{
    writePlatform("t8burst.xml", R"(<platform type="turret8">
  <touchable><poly id="gun" weaponex="burst"><before texture="gun"/></poly></touchable>
</platform>)");
    AbstractPlatform* turret = build("t8burst.xml", 0.0f, 0.0f, 0.0f, {{"angle-rotate", "45"}});
    EXPECT_FLOAT_EQ(turret->findPart("gun")->mAngle, 45.0f);
}

TEST_F(TurretsTest, SmallTurretsTakeTheirSizesTurnSpeedsAndShieldBreaks)
{
    writePlatform("tfb.xml", R"(<platform type="turret-four-barrel" sprite="deck"/>)");
    AbstractPlatform* fourBarrel = build("tfb.xml");
    EXPECT_FLOAT_EQ(fourBarrel->mWidth, 66.0f);
    EXPECT_FLOAT_EQ(fourBarrel->mHeight, 105.0f);

    const char* small = R"(<platform type="platform-small-turret">
  <touchable><poly id="gun" weapon="single"><before texture="gun"/></poly></touchable>
</platform>)";
    writePlatform("small.xml", small);
    // The property arrives as text and has to come out as the gun's turn speed, "35.5" as 35.5.
    for (const auto& [speed, expected] : {std::pair{"35.5", 35.5f}, {"", 10.0f}}) {
        AbstractPlatform* turret = build("small.xml", 0.0f, 0.0f, 0.0f, {{"speedRotate", speed}});
        EXPECT_FLOAT_EQ(static_cast<GunPlatform*>(turret->findPart("gun"))->mTurnSpeed, expected) << speed;
        EXPECT_FALSE(turret->findPart("gun")->mShielded);
    }

    writePlatform("twin.xml", R"(<platform type="platformturret2x">
  <touchable>
    <poly id="gun-left" weapon="single"><before texture="gun" x="10" y="20"/></poly>
    <poly id="gun-right" weapon="single"><before texture="gun" x="90" y="20"/></poly>
  </touchable>
</platform>)");
    // Two guns, each with its own event, so that breaking one shield can be seen to leave the
    // other alone.
    AbstractPlatform* twin = build("twin.xml", 100.0f, 50.0f);
    // The shields are raised by hand, so a flag found down later can only come from an event.
    for (AbstractPart* gun : {twin->findPart("gun-left"), twin->findPart("gun-right")})
        gun->mShielded = true;
    twin->onAction("turn-off-left");
    twin->onAction("turn-off-left");
    EXPECT_FALSE(twin->findPart("gun-left")->mShielded);
    EXPECT_EQ(twin->findPart("gun-left")->getEffects().size(), 2u) << "each event breaks a shield again";
    EXPECT_TRUE(twin->findPart("gun-right")->mShielded);
    twin->onAction("turn-off-right");
    EXPECT_FALSE(twin->findPart("gun-right")->mShielded);
    // An event of another name adds no effect: the right gun keeps the single one from its own
    // break.
    twin->onAction("init");
    EXPECT_EQ(twin->findPart("gun-right")->getEffects().size(), 1u);
}

// The %EXPLOSION% mark must be replaced before the text is written, which turret4 does. The gun's
// action and the zone's action share the name "crater", so the rock test can show that the one
// doesn't arm the other.
const char* const kTurret4 = R"(<platform type="turret4" sprite="deck">
  <touchable>
    <poly id="gun" type="gun-turret4" weapon="single" hotspotx="10" hotspoty="10" x="0,40,40,0" y="0,0,40,40">
      <before x="50" y="40"/>
      %EXPLOSION%
      <action name="crater"/>
      <fly><zone x="0" y="0" width="20" height="20"/></fly>
    </poly>
  </touchable>
  <animation><anim name="turret4-platform"/></animation>
  <explosionable><zone action="crater"><explosion name="part-boom"/><texture name="crater"/></zone></explosionable>
</platform>)";

// Gives the description with or without an explosion on the gun. The mark is 11 characters long;
// if it were missing from the text, replace would throw.
std::string turret4(bool explosion)
{
    std::string text = kTurret4;
    text.replace(text.find("%EXPLOSION%"), 11, explosion ? R"(<explosion name="part-boom" x="5" y="5"/>)" : "");
    return text;
}

// Plays the same story twice, with a gun that explodes and with one that just goes, because only
// the first may stop the platform's animation.
TEST_F(TurretsTest, Turret4RocksOncePerShotAndStopsForGoodWhenItsGunBlowsUp)
{
    for (const bool explosion : {true, false}) {
        writePlatform("t4.xml", turret4(explosion));
        AbstractPlatform* turret = build("t4.xml", 100.0f, 100.0f);
        EXPECT_FLOAT_EQ(turret->mWidth, 202.0f);
        EXPECT_FLOAT_EQ(turret->mHeight, 170.0f);
        // This points at the animation inside the installation's own entity, so its state shows
        // what the events below did.
        hgeAnimation* rock = turret->findAnimation("turret4-platform")->mEntity->getAnimation();
        EXPECT_FALSE(rock->IsPlaying());
        EXPECT_EQ(rock->GetFrame(), 0);
        auto* gun = dynamic_cast<GunTurret4*>(turret->findPart("gun"));
        ASSERT_NE(gun, nullptr);
        EXPECT_EQ(gun->getOwner(), turret);

        // A shot: the platform plays from its first frame; a second one
        // replays it.
        gun->onAction("fire");
        // The gun's own event and the installation's are raised separately here; it is the second
        // that has to start the platform.
        turret->onAction("fire");
        EXPECT_TRUE(rock->IsPlaying());
        // Two updates are needed: the first one after Play only starts HGE's frame clock, and the
        // second moves it on by 0.2 s.
        turret->update(0.01f);
        turret->update(0.2f);
        EXPECT_GT(rock->GetFrame(), 0);
        turret->onAction("fire");
        // Back at the first frame without any update between, so the second shot restarts the
        // animation and doesn't let it run on.
        EXPECT_EQ(rock->GetFrame(), 0);

        // Health below zero makes the next process remove the gun.
        gun->mHealth = -1.0f;
        turret->process();
        EXPECT_EQ(rock->IsPlaying(), !explosion) << "only an exploding gun stops the platform";
        EXPECT_FALSE(turret->getExplosionZones().front().mArmed) << "a part action never arms a zone";
    }
}

// With no animation to start or stop, both the event and the loss of the gun have to pass without
// touching one.
TEST_F(TurretsTest, Turret4WithoutItsPlatformAnimationIgnoresFire)
{
    writePlatform("t4bare.xml", R"(<platform type="turret4">
  <touchable><poly id="gun" type="gun-turret4" weapon="single"><before x="50" y="40"/></poly></touchable>
</platform>)");
    AbstractPlatform* turret = build("t4bare.xml");
    turret->onAction("fire");
    turret->findPart("gun")->mHealth = -1.0f;
    turret->process();
    EXPECT_EQ(turret->findPart("gun"), nullptr);
}

TEST_F(TurretsTest, Turret4GunsRaiseFireOnTheirOwnerWhenTheyComeToRest)
{
    // The gun's own shots and timing are the gun's tests; here the
    // installation hears "fire" once the gun has turned to its target.
    writePlatform("t4.xml", turret4(true));
    AbstractPlatform* turret = build("t4.xml", 100.0f, 100.0f);
    hgeAnimation* rock = turret->findAnimation("turret4-platform")->mEntity->getAnimation();
    // The gun rests, then turns toward a random point at 20 degrees a
    // second: within 20 s at the latest.
    for (int i = 0; i < 80 && !rock->IsPlaying(); ++i)
        MachinesTest::frame(*turret, 0.25f);
    // No "fire" is raised by hand in this test, so a playing platform shows that the gun told its
    // owner. The loop above allows 80 steps of 0.25 s, 20 s in all, and ends at the first shot.
    EXPECT_TRUE(rock->IsPlaying());
}

TEST_F(TurretsTest, Turret4AndTheShipTestFlyZonesWhereTheMouseLeadsTheShip)
{
    // The ship is held far away; the mouse is over the zone.
    mUser->setPosition(800.0f, 600.0f);
    // The zone spans 100..120 both ways on the screen, so the mouse stands on its corner.
    Cursor::instance()->mX = 100.0f;
    Cursor::instance()->mY = 100.0f;
    writePlatform("t4.xml", turret4(true));
    AbstractPlatform* turret = build("t4.xml", 100.0f, 100.0f);
    turret->process();
    EXPECT_NE(mUser->mDeathState, User::kAlive);
}

// The pod names the wreck picture plainly as "wreck"; the ship picks "wreck1" or "wreck2" in its
// place.
const char* const kShip = R"(<platform type="platform-ship" sprite="deck">
  <touchable>
    <poly id="pod" x="0,40,40,0" y="0,0,30,30">
      <before texture="body"/>
      <explosion name="part-boom" x="5" y="5"/>
      <after texture="wreck" x="3" y="4" hotspotX="9" hotspotY="9"/>
      <fly><zone x="0" y="0" width="20" height="20"/></fly>
    </poly>
  </touchable>
</platform>)";

// First the fly zone, which unlike the threshers' ignores god mode, then 200 ships broken one
// after another to see which wreck each leaves.
TEST_F(TurretsTest, AShipsZoneKillsEvenInGodModeAndItsWrecksAreOneOfTwo)
{
    LevelWorld::instance()->mGodMode = true;
    Cursor::instance()->mX = 100.0f;
    Cursor::instance()->mY = 100.0f;
    writePlatform("ship.xml", kShip);
    AbstractPlatform* ship = build("ship.xml", 100.0f, 100.0f);
    ship->process();
    EXPECT_NE(mUser->mDeathState, User::kAlive);

    hgeSprite* first = ResourceManager::instance()->getSprite("wreck1");
    hgeSprite* second = ResourceManager::instance()->getSprite("wreck2");
    // Takes the mouse off the zone before the 200 ships are processed.
    Cursor::instance()->mX = 900.0f;
    // A fixed seed gives the same picks in every run, so the limits below can't fail by chance.
    mHge->Random_Seed(12345);
    int ones = 0;
    int twos = 0;
    for (int i = 0; i < 200; ++i) {
        // Unlisted, so that clearing mUnlisted at the end of each turn frees the ship and 200 of
        // them don't gather in the level.
        AbstractPlatform* another = build("ship.xml", 100.0f, 100.0f, 0.0f, {}, false);
        another->findPart("pod")->mHealth = -1.0f;
        another->process();
        ASSERT_EQ(another->getDecorations().size(), 1u);
        const hgeSprite* wreck = another->getDecorations().front().mSprite;
        ones += wreck == first ? 1 : 0;
        twos += wreck == second ? 1 : 0;
        mUnlisted.clear();
    }
    EXPECT_EQ(ones + twos, 200) << "never the plain name";
    // Even odds would give 100 of 200; anything from 80 to 120 passes, which rules out a strong
    // lean to one picture.
    EXPECT_GE(ones, 80);
    EXPECT_LE(ones, 120);
}

// The gun sits at (43, 43), the middle of the 86 px width, and its hotspot equals its place.
const char* const kTurret5 = R"(<platform type="turret5" sprite="deck">
  <touchable>
    <poly id="gun" type="gun-turret5" weapon="allied" canDamage="false" hotspotx="43" hotspoty="43">
      <before x="43" y="43"/>
    </poly>
  </touchable>
</platform>)";

// Steps the show in 4 ms frames and notes when the body appears and when the gun leaves its closed
// state.
TEST_F(TurretsTest, TheAlliedTurretArrivesInAShowThenOpensItsGun)
{
    writePlatform("turret5.xml", kTurret5);
    auto* turret = dynamic_cast<Turret5*>(build("turret5.xml", 200.0f, 300.0f));
    ASSERT_NE(turret, nullptr);
    EXPECT_FLOAT_EQ(turret->mWidth, 86.0f);
    auto* gun = dynamic_cast<GunTurret5*>(turret->findPart("gun"));
    ASSERT_NE(gun, nullptr);

    // Without the show nothing happens.
    MachinesTest::frames(*turret, 300, 0.004f);
    EXPECT_FALSE(turret->isBodyVisible());
    EXPECT_EQ(gun->getState(), GunTurret5::Closed);

    turret->playAppearance();
    EXPECT_NE(turret->getAppearance(), nullptr);
    // The four fragments are counted after this process and before any time has passed.
    turret->process();
    ASSERT_EQ(turret->entityCount(), 4u);
    turret->update(0.004f);
    // Starts at one frame because the update above has already run.
    float clock = 0.004f;
    // Negative means not seen yet. Each time is written once, on the first frame that shows the
    // change, and a change that never comes leaves -1, which fails the checks below.
    float shownAt = -1.0f;
    float openingAt = -1.0f;
    while (clock < 1.5f) {
        MachinesTest::frame(*turret, 0.004f);
        clock += 0.004f;
        if (shownAt < 0.0f && turret->isBodyVisible())
            shownAt = clock;
        if (openingAt < 0.0f && gun->getState() != GunTurret5::Closed)
            openingAt = clock;
    }
    // The gun begins to open half a second after the body appears.
    EXPECT_NEAR(shownAt, 0.45f, 0.02f);
    EXPECT_NEAR(openingAt, 0.95f, 0.02f);
    MachinesTest::frames(*turret, 800, 0.004f);
    EXPECT_EQ(turret->entityCount(), 0u) << "the fragments go after their spin";
}

TEST_F(TurretsTest, TheFragmentsBurstDiagonallyFromTheMiddle)
{
    writePlatform("turret5.xml", kTurret5);
    auto* turret = dynamic_cast<Turret5*>(build("turret5.xml", 200.0f, 300.0f));
    turret->playAppearance();
    turret->process();
    // 0.1 s, long enough for the fragments to leave the middle and too short for them to have
    // gone.
    MachinesTest::frames(*turret, 25, 0.004f);
    int quadrants[4] = {0, 0, 0, 0};
    // Each fragment left (45, 45) along its diagonal.
    turret->updateEntitiesDropping([&](AbstractEntity& fragment) {
        const float dx = fragment.mX - 45.0f;
        const float dy = fragment.mY - 45.0f;
        EXPECT_NEAR(std::fabs(dx), std::fabs(dy), 0.5f);
        // The distance must be clear of zero, or the sign that picks the quadrant below would mean
        // nothing.
        EXPECT_GT(std::fabs(dx), 1.0f);
        // Right or left gives 0 or 1, below or above adds 0 or 2: (-3, 5) counts in 1 and (-3, -5)
        // in 3. One fragment in each slot means four different diagonals.
        quadrants[(dx > 0 ? 0 : 1) + (dy > 0 ? 0 : 2)] += 1;
        return false;
    });
    for (int count : quadrants)
        EXPECT_EQ(count, 1);
}

// Takes one gun through closed, open, aiming and off the top of the screen, in that order, since
// each stage starts from the state the last one left.
TEST_F(TurretsTest, TheAlliedGunTurnsOnlyWhenOpenAndFiresIntoThePlayersShots)
{
    writePlatform("turret5.xml", kTurret5);
    auto* turret = dynamic_cast<Turret5*>(build("turret5.xml", 200.0f, 300.0f));
    auto* gun = dynamic_cast<GunTurret5*>(turret->findPart("gun"));
    LevelWorld* world = LevelWorld::instance();

    // Closed: it never fires, whatever its timers say.
    MachinesTest::frames(*turret, 300, 0.004f);
    EXPECT_TRUE(world->mPendingPlayerShots.empty());
    EXPECT_FLOAT_EQ(gun->mAngle, 270.0f);

    // Opens the gun directly, without the arrival show. 1.6 s is enough for it to open fully and
    // fire.
    gun->onAction("start-open-trap");
    MachinesTest::frames(*turret, 400, 0.004f);
    EXPECT_EQ(gun->getState(), GunTurret5::Open);
    EXPECT_FALSE(world->mPendingPlayerShots.empty());
    EXPECT_TRUE(world->mPendingEnemyShots.empty()) << "allied shots are the player's";
    EXPECT_EQ(gun->getAnimation()->GetFrame(), 15);

    // Within 0.3 degrees of the heading it does not turn; beyond, at 220/s.
    gun->getFinder()->mHeading = gun->mAngle + 0.25f;
    gun->aimAtTarget();
    EXPECT_FLOAT_EQ(gun->getRemainingTurn(), 0.0f);
    const float start = gun->mAngle;
    // The sum is folded because it may pass 360. In 0.1 s at 220 degrees a second the gun covers
    // 22 of the 90 degrees, so it is still on its way.
    gun->getFinder()->mHeading = Utils::normalizeAngle(start + 90.0f);
    gun->aimAtTarget();
    gun->update(0.1f);
    EXPECT_NEAR(gun->mAngle, Utils::normalizeAngle(start + 22.0f), 0.01f);

    // Above the screen's top the timers run, but no shot is made.
    world->flushPending();
    const std::size_t before = mPlayerShots.size();
    // The gun's middle is then at -60 + 43 = -17, above the top edge.
    turret->setPosition(200.0f, -60.0f);
    MachinesTest::frames(*turret, 200, 0.004f);
    world->flushPending();
    EXPECT_EQ(mPlayerShots.size(), before);
}

TEST_F(TurretsTest, EachAlliedShotShowsTwoFlamesTurnedWithTheGun)
{
    writePlatform("turret5.xml", kTurret5);
    auto* turret = dynamic_cast<Turret5*>(build("turret5.xml", 200.0f, 300.0f));
    auto* gun = dynamic_cast<GunTurret5*>(turret->findPart("gun"));
    // At angle 0 the flames' offsets are not turned, so they can be compared as plain sums.
    gun->mAngle = 0.0f;
    // The event's last number is the frame to show.
    gun->onAction("change-sprite-fire-14");
    EXPECT_EQ(gun->getAnimation()->GetFrame(), 14);
    // Brings the new flames into the count before any update can move or fade them.
    gun->processEntities();
    ASSERT_EQ(gun->entityCount(), 2u);
    std::vector<PathPoint> at;
    gun->updateEntitiesDropping([&](AbstractEntity& flame) {
        at.push_back({flame.mX, flame.mY});
        return false;
    });
    // Both flames sit ahead of the gun, and 13 px apart across it: 36 and 49.
    EXPECT_FLOAT_EQ(at[0].x, gun->screenX() + 83.0f);
    EXPECT_FLOAT_EQ(at[0].y, gun->screenY() + 36.0f);
    EXPECT_FLOAT_EQ(at[1].y, gun->screenY() + 49.0f);
    // 0.24 s is enough for the flames to fade and for the gun to return from frame 14 to its
    // resting frame 15.
    for (int i = 0; i < 60; ++i) {
        gun->process();
        gun->update(0.004f);
    }
    EXPECT_EQ(gun->getAnimation()->GetFrame(), 15);
    EXPECT_EQ(gun->entityCount(), 0u) << "faded flames go";
}

}  // namespace

namespace {

// The textures of the draw calls in their order, each once.
std::vector<HTEXTURE> textureOrder()
{
    std::vector<HTEXTURE> order;
    for (const hgetest::DrawCall& call : hgetest::drawCalls()) {
        // Keeps the place of the first use only, so calls with A, B, A give A, B. The search is
        // linear, which is fine for a handful of textures.
        if (std::find(order.begin(), order.end(), call.tex) == order.end())
            order.push_back(call.tex);
    }
    return order;
}

// Breaks the hut to get a wreck, then checks the drawing order from back to front.
TEST_F(TurretsTest, Turret4DrawsWrecksUnderItsGunEvenWhenMarkedInvisible)
{
    writePlatform("t4wreck.xml", R"(<platform type="turret4" sprite="deck">
  <touchable>
    <poly id="hut" x="0,10,10,0" y="0,0,10,10"><before texture="body" x="5" y="5"/>
      <explosion name="part-boom" x="5" y="5"/><after texture="wreck" x="5" y="5"/></poly>
    <poly id="gun" type="gun-turret4" weapon="single"><before x="50" y="40"/></poly>
  </touchable>
  <animation><anim name="turret4-platform"/></animation>
</platform>)");
    AbstractPlatform* turret = build("t4wreck.xml", 100.0f, 100.0f);
    turret->findPart("hut")->mHealth = -1.0f;
    turret->process();
    // Set after the process so that only drawing is put to the test; everything below must be
    // drawn all the same.
    turret->mVisible = false;
    newScene();
    turret->render();
    ResourceManager* resources = ResourceManager::instance();
    // Deck, moving platform, wreck, gun. Comparing whole lists also catches a texture that is
    // missing or one too many.
    const std::vector<HTEXTURE> expected = {
        resources->getSprite("deck")->GetTexture(), resources->getAnimation("turret4-platform")->GetTexture(),
        resources->getSprite("wreck")->GetTexture(), resources->getSprite("turret4")->GetTexture()};
    EXPECT_EQ(textureOrder(), expected);
}

}  // namespace
