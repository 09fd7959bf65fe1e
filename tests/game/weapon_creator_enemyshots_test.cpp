/*
 * Checks how a weapon description and a ShotRequest are turned into enemy shots: the type word
 * selects the class, the centre barrels give number, place and heading, and the description
 * supplies damage, speed, scale and sound. The first fixture loads one description per type word
 * and registers a recording shot in the ObjectFactory, so the order of arming and init can be
 * observed. The second writes faulty weapon files to show which errors appear on loading and which
 * only when a shot is built. Created shots belong to the caller, so the tests delete them.
 */
#include "weapon_support.h"

#include "helper/weaponcreator.h"
#include "objectfactory.h"
#include "weapon/homingenemy.h"
#include "weapon/plasmadivision.h"
#include "weapon/shot7.h"
#include "weapon/shotrequest.h"
#include "weapondescription.h"

#include <memory>

namespace {

// A shot of the shot map that remembers how it was armed.
class ArmedShot : public AbstractWeapon
{
public:
    // Copies the request and the weapon's own angle and x at the moment of the call. Later changes
    // to the shot can't hide whether it was placed and aimed before init ran.
    void init(const ShotRequest* request) override
    {
        mInitSeen = true;
        mInit = *request;
        mAngleAtInit = mAngle;
        mXAtInit = mX;
    }
    std::string_view getClassName() const override { return "ArmedShot"; }

    bool mInitSeen = false;
    ShotRequest mInit;
    float mAngleAtInit = 0.0f;
    float mXAtInit = 0.0f;
};

class EnemyShotCreatorTest : public ShotFixture
{
protected:
    void SetUp() override
    {
        // The base fixture is set up first, as loadArt and the singletons used below belong to the
        // environment it prepares.
        ShotFixture::SetUp();
        loadArt(R"(
<weapon name="w-particle" type="particle" particle="body" speed="100" damage="1" scale="1.5"><center angle="90"/></weapon>
<weapon name="w-sprite-par" type="sprite-par" sprite="shot" particle="trail" speed="110" damage="2" scale="0.5"><center angle="90"/></weapon>
<weapon name="w-homing" type="homing" animation="anim" particle="trail" speed="120" damage="3" speedRotate="90" scale="2"><center angle="90"/></weapon>
<weapon name="w-sprite" type="sprite" sprite="shot" speed="130" damage="4" scale="0.8"><center angle="90"/></weapon>
<weapon name="w-rocket" type="rocket" animation="anim" particle="trail" speed="140" damage="5"><center angle="90"/></weapon>
<weapon name="w-shot4" type="shot4" sprite="shot" particle="trail" speed="150" damage="6"><center angle="90"/></weapon>
<weapon name="w-turret4" type="turret4" particle="body" speed="160" damage="7"><center angle="90"/></weapon>
<weapon name="w-shot7" type="shot7" sprite="shot" speed="170" damage="8"><center angle="90"/></weapon>
<weapon name="w-armed" type="armed-shot" speed="180" damage="9"><center x="5" y="5" angle="45"/></weapon>
<weapon name="w-left" type="sprite" sprite="shot" speed="1" damage="1"><left angle="90"/></weapon>
<weapon name="turret8-plasma" type="particle" particle="body" speed="1" damage="1"><center angle="90"/></weapon>
<weapon name="w-unknown" type="no-such-shot" speed="1" damage="1"><center angle="90"/></weapon>
)");
        // This puts the recording class behind the type word "armed-shot", which "w-armed" uses.
        // The cast makes the lambda return the base pointer instead of ArmedShot*.
        ObjectFactory::instance()->addShot("armed-shot", [] { return static_cast<AbstractWeapon*>(new ArmedShot()); });
    }

    // Builds a request at a fixed point with rotation off, so a barrel's offset is simply added to
    // x and y. The null check is an EXPECT because GoogleTest's ASSERT macros can't be used in a
    // function that returns a value.
    ShotRequest request(const char* weapon, float x = 300.0f, float y = 200.0f)
    {
        ShotRequest r;
        r.mDescription = ResourceManager::instance()->getWeapon(weapon);
        EXPECT_NE(r.mDescription, nullptr) << weapon;
        r.mRotate = false;
        r.mX = x;
        r.mY = y;
        return r;
    }

    // Owns the shots of one request.
    struct Shots
    {
        // Takes over the list, and the destructor deletes the shots even when a failed ASSERT
        // leaves the test early.
        explicit Shots(WeaponList list) : list(std::move(list)) {}
        ~Shots()
        {
            for (AbstractWeapon* shot : list)
                delete shot;
        }
        // The list must not be empty. Tests that expect no shots look at the list itself.
        AbstractWeapon& front() { return *list.front(); }
        WeaponList list;
    };
};

TEST_F(EnemyShotCreatorTest, TypeWordPicksTheShotAndItsSettings)
{
    struct Case
    {
        const char* weapon;
        const char* shotClass;
        float damage;
        float speed;
        float scale;
    };
    // The expected damage, speed and scale repeat the numbers in SetUp, which differ from row to
    // row so that mixed-up descriptions would show. Descriptions without a scale give 1. The
    // exception is "w-shot4": it is declared with speed 150 but flies at 520, a speed that does
    // not come from its description.
    const Case cases[] = {
        {"w-particle", "Shot2", 1.0f, 100.0f, 1.5f},  {"w-sprite-par", "Shot1", 2.0f, 110.0f, 0.5f},
        {"w-homing", "HomingEnemy", 3.0f, 120.0f, 2.0f}, {"w-sprite", "Shot3", 4.0f, 130.0f, 0.8f},
        {"w-rocket", "RocketEnemy", 5.0f, 140.0f, 1.0f}, {"w-shot4", "Shot4", 6.0f, 520.0f, 1.0f},
        {"w-turret4", "Shot5", 7.0f, 160.0f, 1.0f},     {"w-shot7", "Shot7", 8.0f, 170.0f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.weapon);
        Shots shots(WeaponCreator::createEnemyShots(request(c.weapon)));
        ASSERT_EQ(shots.list.size(), 1u);
        AbstractWeapon& shot = shots.front();
        EXPECT_EQ(shot.getClassName(), c.shotClass);
        EXPECT_FLOAT_EQ(shot.mDamage, c.damage);
        EXPECT_FLOAT_EQ(shot.mSpeed, c.speed);
        EXPECT_FLOAT_EQ(shot.mScale, c.scale);
        EXPECT_FLOAT_EQ(shot.mAngle, 90.0f);
        // The barrels of these descriptions carry only an angle. Their offsets count as 0, so the
        // shot starts exactly at the requested point.
        EXPECT_FLOAT_EQ(shot.mX, 300.0f);
        EXPECT_FLOAT_EQ(shot.mY, 200.0f);
        // Only the "w-homing" row passes this cast. Its turn rate comes from the speedRotate
        // attribute.
        if (auto* homing = dynamic_cast<HomingEnemy*>(&shot)) {
            EXPECT_FLOAT_EQ(homing->mTurnRate, 90.0f);
        }
    }
    // The sounds pile up over the whole loop, so the list must match the rows in order, with one
    // sound for each request.
    std::vector<std::string> expectedSounds;
    for (const Case& c : cases)
        expectedSounds.emplace_back(c.weapon);
    EXPECT_EQ(soundsPlayed(), expectedSounds) << "each shot plays its description's name";
}

TEST_F(EnemyShotCreatorTest, ShotMapShotIsArmedThenInitialisedWithItsOwnRequest)
{
    ShotRequest r = request("w-armed");
    // An angle unlike the barrel's 45 shows that, with rotation off, the barrel's heading wins
    // over the requested one.
    r.mAngle = 200.0f;
    Shots shots(WeaponCreator::createEnemyShots(r));
    ASSERT_EQ(shots.list.size(), 1u);
    auto& shot = dynamic_cast<ArmedShot&>(shots.front());
    EXPECT_FLOAT_EQ(shot.mDamage, 9.0f);
    EXPECT_FLOAT_EQ(shot.mSpeed, 180.0f);
    ASSERT_TRUE(shot.mInitSeen);
    EXPECT_FLOAT_EQ(shot.mAngleAtInit, 45.0f) << "the barrel's heading before init";
    EXPECT_FLOAT_EQ(shot.mXAtInit, 305.0f) << "placed before init";
    // The request given to init is not the caller's own: it names the same description, but
    // position and angle are those of the barrel, 300 + 5, 200 + 5 and 45.
    EXPECT_EQ(shot.mInit.mDescription, r.mDescription);
    EXPECT_FLOAT_EQ(shot.mInit.mX, 305.0f);
    EXPECT_FLOAT_EQ(shot.mInit.mY, 205.0f);
    EXPECT_FLOAT_EQ(shot.mInit.mAngle, 45.0f);
    EXPECT_FALSE(shot.mInit.mRotate);
}

TEST_F(EnemyShotCreatorTest, OffsetsAndBarrelPlaceTheShot)
{
    // A copy is changed, not the description held by the resource manager, so other requests for
    // "w-sprite" keep their barrels. The copy must outlive the request that points to it.
    WeaponDescription d = *ResourceManager::instance()->getWeapon("w-sprite");
    d.mBarrels[1] = {Barrel{5.0f, 5.0f, 90.0f}};
    ShotRequest r = request("w-sprite");
    r.mDescription = &d;
    r.mOffsetX = 10.0f;
    r.mOffsetY = 20.0f;
    Shots shots(WeaponCreator::createEnemyShots(r));
    // Barrel offsets are added and request offsets subtracted: 300 + 5 - 10 = 295 and 200 + 5 - 20
    // = 185.
    EXPECT_FLOAT_EQ(shots.front().mX, 295.0f);
    EXPECT_FLOAT_EQ(shots.front().mY, 185.0f);
}

TEST_F(EnemyShotCreatorTest, RotateFlagTurnsTheBarrelAboutTheShooter)
{
    // A barrel 20 px right of the shooter with heading 90 ends 20 px below
    // it, whether the type turns it as a point (missiles) or in polar form.
    for (const char* weapon : {"w-sprite", "w-particle", "w-homing", "w-rocket"}) {
        SCOPED_TRACE(weapon);
        WeaponDescription d = *ResourceManager::instance()->getWeapon(weapon);
        d.mBarrels[1] = {Barrel{20.0f, 0.0f, 90.0f}};
        ShotRequest r = request(weapon);
        r.mDescription = &d;
        r.mRotate = true;
        Shots shots(WeaponCreator::createEnemyShots(r));
        EXPECT_NEAR(shots.front().mX, 300.0f, 1e-3);
        EXPECT_NEAR(shots.front().mY, 220.0f, 1e-3);
    }
    // The two forms differ for a barrel left of the shooter: the polar form
    // turns its mirror image.
    WeaponDescription left = *ResourceManager::instance()->getWeapon("w-sprite");
    // Turned by 90 degrees as a point, (-20, 0) becomes (0, -20), which puts the missile at y 180.
    // The polar form ends at y 220, the same place as a barrel 20 px to the right.
    left.mBarrels[1] = {Barrel{-20.0f, 0.0f, 90.0f}};
    WeaponDescription leftMissile = *ResourceManager::instance()->getWeapon("w-rocket");
    leftMissile.mBarrels[1] = left.mBarrels[1];
    ShotRequest r = request("w-sprite");
    r.mRotate = true;
    r.mDescription = &left;
    Shots polar(WeaponCreator::createEnemyShots(r));
    r.mDescription = &leftMissile;
    Shots point(WeaponCreator::createEnemyShots(r));
    EXPECT_NEAR(polar.front().mY, 220.0f, 1e-3);
    EXPECT_NEAR(point.front().mY, 180.0f, 1e-3);
}

TEST_F(EnemyShotCreatorTest, OnlyCentreBarrelsFire)
{
    // The description's one barrel sits on the left side, which this creator passes over. The
    // result is an empty list, not an error.
    Shots shots(WeaponCreator::createEnemyShots(request("w-left")));
    EXPECT_TRUE(shots.list.empty());
    ShotRequest none;
    EXPECT_TRUE(WeaponCreator::createEnemyShots(none).empty()) << "no description, no shots";
}

TEST_F(EnemyShotCreatorTest, PlasmaTurretAboveTheScreenIsSilent)
{
    // A y of exactly -50 still counts as above the screen, while -49.9 already plays the sound.
    // The shot itself is created in both cases.
    Shots above(WeaponCreator::createEnemyShots(request("turret8-plasma", 300.0f, -50.0f)));
    EXPECT_EQ(above.list.size(), 1u) << "silent, but it fires";
    EXPECT_TRUE(soundsPlayed().empty());
    Shots entering(WeaponCreator::createEnemyShots(request("turret8-plasma", 300.0f, -49.9f)));
    EXPECT_EQ(soundsPlayed(), std::vector<std::string>{"turret8-plasma"});
}

TEST_F(EnemyShotCreatorTest, UnknownTypeWordIsFatalNamingWordAndWeapon)
{
    const std::string message = fatalMessage([&] { WeaponCreator::createEnemyShots(request("w-unknown")); });
    EXPECT_NE(message.find("no-such-shot"), std::string::npos) << message;
    EXPECT_NE(message.find("w-unknown"), std::string::npos) << message;
    // The message also names the data file the description was loaded from, so a bad type word can
    // be traced to its source.
    EXPECT_NE(message.find("data\\config\\art.xml"), std::string::npos) << "the file that holds it: " << message;
}

TEST_F(EnemyShotCreatorTest, ShotMapHoldsTheFourSpecialShots)
{
    for (const char* name : {"shot7", "shot8", "plasma-division", "gear-wheel-weapon"}) {
        ObjectFactory::MakeShot make = ObjectFactory::instance()->findShot(name);
        ASSERT_NE(make, nullptr) << name;
        // The factory hands out a new object, which the smart pointer deletes. The kind stays 0
        // for shots made this way.
        std::unique_ptr<AbstractWeapon> shot(make());
        EXPECT_EQ(shot->mKind, 0) << name;
    }
    // The factory entry does more than pick a class: the plasma it returns is already on the enemy
    // side.
    std::unique_ptr<AbstractWeapon> plasma(ObjectFactory::instance()->findShot("plasma-division")());
    EXPECT_EQ(plasma->getClassName(), "PlasmaDivision");
    EXPECT_TRUE(dynamic_cast<PlasmaDivision&>(*plasma).mEnemySide);
    EXPECT_EQ(ObjectFactory::instance()->findShot("gear-wheel"), nullptr)
        << "\"gear-wheel\" is a weapon description, the class is \"gear-wheel-weapon\"";
}

// Bad data files: the loaders' and the resource manager's fatal lines.
class EnemyWeaponFileTest : public ShotFixture
{
protected:
    // Writes the file but does not load it, so a test can place the load inside fatalMessage or
    // outside it. The usual art is loaded first, so that names such as "trail" and "dot" resolve
    // and just the intended gap is left.
    void writeEnemyWeapons(const std::string& weapons)
    {
        loadArt();
        folder().writeText("data\\config\\weapons-enemy.xml",
                           "<?xml version=\"1.0\"?>\n<root><weapons>\n" + weapons + "</weapons></root>\n");
    }
};

TEST_F(EnemyWeaponFileTest, HomingWithoutTurnRateIsTheLoadersFatalLine)
{
    // A homing weapon needs speedRotate. Its absence is noticed while the file is read, before any
    // shot is requested.
    writeEnemyWeapons(R"(<weapon name="bad-homing" type="homing" particle="trail"><center/></weapon>)");
    const std::string message =
        fatalMessage([] { ResourceManager::instance()->load("data\\config\\weapons-enemy.xml"); });
    EXPECT_NE(message.find("bad-homing"), std::string::npos) << message;
    EXPECT_NE(message.find("speedRotate"), std::string::npos) << message;
}

TEST_F(EnemyWeaponFileTest, MissingPicturesAreTheResourceManagersFatalLines)
{
    writeEnemyWeapons(R"(
<weapon name="no-sprite" type="sprite" sprite="missing-sprite"><center/></weapon>
<weapon name="no-body" type="particle" particle="missing-body"><center/></weapon>
<weapon name="no-animation" type="rocket" animation="missing-animation" particle="trail"><center/></weapon>
<weapon name="no-shade" type="shot7" sprite="dot"><center/></weapon>
)");
    // This load succeeds, because picture names are not looked up while reading. The missing ones
    // surface when the shot is built.
    ResourceManager::instance()->load("data\\config\\weapons-enemy.xml");
    struct Case
    {
        const char* weapon;
        const char* key;
    };
    // The last row differs from the others: its sprite "dot" is not what is reported. A shot7 also
    // asks for a second picture, named after the sprite with "-shade" added, and that one is
    // missing.
    for (const Case c : {Case{"no-sprite", "missing-sprite"}, Case{"no-body", "missing-body"},
                         Case{"no-animation", "missing-animation"}, Case{"no-shade", "dot-shade"}}) {
        SCOPED_TRACE(c.weapon);
        ShotRequest r;
        r.mDescription = ResourceManager::instance()->getWeapon(c.weapon);
        const std::string message = fatalMessage([&] {
            // The loop body matters only if no fatal error occurs. The shots are then deleted and
            // the empty or unrelated message fails the check below.
            for (AbstractWeapon* shot : WeaponCreator::createEnemyShots(r))
                delete shot;
        });
        EXPECT_NE(message.find(c.key), std::string::npos) << message;
    }
}

}  // namespace
