/*
 * Exercises the behaviour shared by weapons through a small subclass that counts its hits: start
 * values, angle handling, reflection, the pull of a black hole and the choice of hit sound.
 * Movement tests step the weapon with runFrames, whose order of logic pass and update decides in
 * which frame an arrival is reported. Sound tests write a sounds.xml into the test folder, load it
 * into the Stream singleton and read the outcome from the log messages.
 */
#include "gamefolder_fixture.h"
#include "stream_support.h"

#include "helper/stream.h"
#include "helper/utilsgeometry.h"
#include "modifier/movemodifier.h"
#include "weapon/abstractweapon.h"

#include <cmath>
#include <cstring>
#include <string>

namespace {

// A weapon of any class name; records the hits it takes.
class NamedWeapon : public AbstractWeapon
{
public:
    explicit NamedWeapon(std::string className = "NamedWeapon") : mClassName(std::move(className)) {}

    // The view points into mClassName, so it is valid only while this weapon lives and its name is
    // unchanged.
    std::string_view getClassName() const override { return mClassName; }
    void hit(AbstractEntity* target) override
    {
        // The base class does the real work, such as ending the activity. The counter only adds a
        // trace of the call.
        AbstractWeapon::hit(target);
        ++mHits;
    }

    std::string mClassName;
    int mHits = 0;
};

class WeaponBaseTest : public GameFolderTest
{
protected:
    // Frames as the shot lists run them: the logic pass, then the update.
    static void runFrames(AbstractWeapon& weapon, int frames, float dt)
    {
        // Since the logic pass comes first, a move that finishes in updateModifiers is seen by
        // processModifiers only in the following frame. The black hole test depends on this delay.
        for (int i = 0; i < frames; ++i) {
            weapon.processModifiers();
            weapon.updateModifiers(dt);
        }
    }
};

TEST_F(WeaponBaseTest, StartsFlyingActiveAndPointTested)
{
    NamedWeapon weapon;
    EXPECT_EQ(weapon.mKind, 0);
    EXPECT_EQ(weapon.mCategory, 0);
    EXPECT_EQ(weapon.mState, AbstractWeapon::kFlying);
    EXPECT_TRUE(weapon.mActive);
    EXPECT_TRUE(weapon.mPointTest);
    EXPECT_FALSE(weapon.mExplode);
    EXPECT_FALSE(weapon.mDead);
    EXPECT_FLOAT_EQ(weapon.mScale, 1.0f);
    EXPECT_TRUE(weapon.mSpawnedEnemies.empty());

    weapon.hit(nullptr);
    EXPECT_FALSE(weapon.mActive) << "a hit ends the activity; null targets are allowed";
}

TEST_F(WeaponBaseTest, SetAngleNormalisesAndKeepsRadians)
{
    struct Case
    {
        float degrees;
        float stored;
    };
    // Angles are brought into one turn before they are stored: -90 + 360 = 270 and 450 - 360 = 90.
    // The radians follow the stored value, not the one passed in.
    for (const Case c : {Case{-90.0f, 270.0f}, Case{450.0f, 90.0f}, Case{180.0f, 180.0f}, Case{0.0f, 0.0f}}) {
        NamedWeapon weapon;
        weapon.setAngle(c.degrees);
        EXPECT_FLOAT_EQ(weapon.mAngle, c.stored) << c.degrees;
        EXPECT_NEAR(weapon.mAngleRad, c.stored * 3.14159265 / 180.0, 1e-5) << c.degrees;
    }
}

TEST_F(WeaponBaseTest, OnlyMissileKindsAreRockets)
{
    // The range starts below zero and runs well past 33, so the kinds next to the four rockets,
    // such as 27, 31, 32 and 34, are checked as well.
    for (int kind = -1; kind <= 50; ++kind) {
        NamedWeapon weapon;
        weapon.mKind = kind;
        const bool rocket = kind == 28 || kind == 29 || kind == 30 || kind == 33;
        EXPECT_EQ(AbstractWeapon::isRocket(&weapon), rocket) << kind;
    }
    EXPECT_FALSE(AbstractWeapon::isRocket(nullptr));
}

TEST_F(WeaponBaseTest, ReflectTurnsTheMoveOrOnlyTheWeapon)
{
    NamedWeapon bare;
    // Without a move to turn, only speed and angle change and no modifier is added. The heading is
    // normalised: -45 + 360 = 315.
    EXPECT_EQ(bare.reflect(-45.0f), &bare);
    EXPECT_FLOAT_EQ(bare.mSpeed, 1100.0f);
    EXPECT_FLOAT_EQ(bare.mAngle, 315.0f);
    EXPECT_FALSE(bare.hasModifiers());

    NamedWeapon moving;
    moving.setPosition(100.0f, 100.0f);
    // The move first heads down at 100 px/s, since y grows downwards. After the reflection one
    // frame of 0.01 s covers 1100 * 0.01 = 11 px upwards, from 100 to 89.
    moving.addModifier(new MoveModifier(&moving, 100.0f, 90.0f, -1.0f));
    EXPECT_EQ(moving.reflect(270.0f), &moving);
    runFrames(moving, 1, 0.01f);
    EXPECT_NEAR(moving.mX, 100.0f, 1e-3);
    EXPECT_NEAR(moving.mY, 89.0f, 1e-3) << "the move now runs up at 1100 px/s";
}

TEST_F(WeaponBaseTest, BlackHolePullRunsOnceAndVanishesWithoutExplosion)
{
    NamedWeapon weapon;
    weapon.setPosition(0.0f, 0.0f);
    weapon.setSpeed(300.0f);
    // Set beforehand so that the later check proves the arrival cleared it.
    weapon.mExplode = true;
    weapon.addModifier(new MoveModifier(&weapon, 300.0f, 0.0f, -1.0f));

    weapon.onBlackHole(0.0f, 140.0f);
    EXPECT_FLOAT_EQ(weapon.mSpeed, 0.0f);
    Modifier* pull = weapon.findModifierById("invisible-weapon-black-hole");
    // An assertion rather than an expectation, because the pointer is used on the next line.
    ASSERT_NE(pull, nullptr);
    EXPECT_EQ(pull->getName(), "wayblackhole");

    runFrames(weapon, 1, 0.1f);
    // This call aims at another point. The pull keeps its first target, so x is still 0 at the
    // end.
    weapon.onBlackHole(500.0f, 0.0f);
    EXPECT_EQ(weapon.findModifierById("invisible-weapon-black-hole"), pull) << "a second pull changes nothing";
    EXPECT_EQ(weapon.findModifierByName("movemodifier"), nullptr) << "the flight was dropped";
    EXPECT_NEAR(weapon.mY, 70.0f, 1e-3);

    // The first 0.1 s covered 70 of the 140 px, so a second frame of the same length reaches the
    // target.
    runFrames(weapon, 1, 0.1f);
    EXPECT_NEAR(weapon.mY, 140.0f, 1e-3);
    EXPECT_EQ(weapon.mHits, 0) << "arrived; the next logic pass reports it";
    // A frame of zero length moves nothing but runs the logic pass, which is what delivers the
    // arrival and its hit.
    runFrames(weapon, 1, 0.0f);
    EXPECT_EQ(weapon.mHits, 1);
    EXPECT_FALSE(weapon.mExplode);
    EXPECT_FALSE(weapon.mActive);
    EXPECT_NEAR(weapon.mX, 0.0f, 1e-3);
}

TEST_F(WeaponBaseTest, OtherEventsAreIgnored)
{
    NamedWeapon weapon;
    weapon.mExplode = true;
    // The name belongs to a modifier other than the pull, so its end must neither count as a hit
    // nor clear mExplode.
    weapon.onAction("movemodifier");
    EXPECT_EQ(weapon.mHits, 0);
    EXPECT_TRUE(weapon.mExplode);
}

// The hit sound is the class's own "-explosion" effect when there is one.
TEST_F(WeaponBaseTest, HitSoundIsTheClassEffectElseTheCommonOne)
{
    folder().writeText("gauss.wav", streamtest::silentWav(0.5));
    folder().writeText("sounds.xml", R"(<root><sounds><sound name="Gauss02-explosion" file="gauss.wav"/>)"
                                     R"(</sounds><musics/></root>)");
    Stream::instance()->load("sounds.xml");
    // The common effect is not in the sounds.xml written above, so asking for it leaves a log
    // message with its quoted name. Counting those messages shows how often the code fell back to
    // it.
    const auto warnings = [&] {
        int count = 0;
        for (const std::string& message : logMessages())
            count += message.find("\"damage-from-weapon\"") != std::string::npos;
        return count;
    };

    AbstractWeapon::playHitSound(NamedWeapon("Gauss02"));
    EXPECT_EQ(warnings(), 0) << "only the class's own effect";

    AbstractWeapon::playHitSound(NamedWeapon("Vulcan03"));
    EXPECT_EQ(warnings(), 1) << "a Vulcan03 is not a Gauss02: the common effect is asked for";
}

// Two class names at one address (a name rewritten in place) are still two
// classes to the hit sound.
TEST_F(WeaponBaseTest, HitSoundsOfNamesSharingOneAddressStayApart)
{
    struct BufferNamed : AbstractWeapon
    {
        std::string_view getClassName() const override { return mName; }
        // Sixteen bytes hold both names used here with their ending zero. The view's length is
        // measured anew on each getClassName call, so it fits the name of the moment.
        char mName[16] = "Gauss02";
    };
    folder().writeText("gauss.wav", streamtest::silentWav(0.5));
    folder().writeText("sounds.xml", R"(<root><sounds><sound name="Gauss02-explosion" file="gauss.wav"/>)"
                                     R"(</sounds><musics/></root>)");
    Stream::instance()->load("sounds.xml");
    const auto common = [&] {
        int count = 0;
        for (const std::string& message : logMessages())
            count += message.find("\"damage-from-weapon\"") != std::string::npos;
        return count;
    };
    BufferNamed weapon;
    AbstractWeapon::playHitSound(weapon);
    EXPECT_EQ(common(), 0);
    std::strcpy(weapon.mName, "Vulcan03");
    AbstractWeapon::playHitSound(weapon);
    EXPECT_EQ(common(), 1);
    // Returning to the first name must find its own effect again. The count covers the whole log,
    // so staying at 1 means no further fallback.
    std::strcpy(weapon.mName, "Gauss02");
    AbstractWeapon::playHitSound(weapon);
    EXPECT_EQ(common(), 1);
}

}  // namespace
