/*
 * Covers the missiles a player fires from launchers, the fragments of a burst and the launch
 * sounds. The creator is asked with an item number from 34 to 37, a slot in the launcher's missile
 * list and a side, and its answer has three forms: no list when nothing can be fired, an empty
 * list when the side has no barrels, and otherwise the missiles. The fixture loads descriptions
 * whose barrels differ in place and angle, so the expected positions reveal which barrel was used.
 * The tests delete the missiles they receive.
 */
#include "weapon_support.h"

#include "cursor.h"
#include "helper/property.h"
#include "helper/weaponcreator.h"
#include "weapon/blackhole.h"
#include "weapon/homing01.h"
#include "weapon/homing02.h"
#include "weapon/nuclearweapon.h"

#include <cmath>
#include <memory>
#include <optional>

namespace {

// Every launcher offers all six names, in this slot order, so the table
// below shows which names each one takes.
const char* const kSlots[] = {"simple-01", "homing-01", "fragmentary-01", "nuclear-01", "black-hole", "timemissile"};

// Builds one launcher entry with the six missiles in the order of kSlots. That order fixes the
// slot numbers, so moving a name there shifts the columns of the expected table.
std::string launcherXml(const char* name)
{
    std::string xml = std::string("<launcher name=\"") + name + "\">\n";
    for (const char* missile : kSlots)
        xml += std::string("<missile name=\"") + missile + "\" quantity=\"3\"/>\n";
    return xml + "</launcher>\n";
}

class LauncherTest : public ShotFixture
{
protected:
    void SetUp() override
    {
        ShotFixture::SetUp();
        // Several descriptions have barrels on the left and in the centre but none on the right,
        // which lets the tests tell side 0, 1 and 2 apart. The nuclear damage of 77 is there to be
        // ignored, and "homing-02" has five plain centre barrels, one for each fragment.
        loadArt(R"(
<weapon name="simple-01" type="rocket" speed="400" damage="60">
  <left x="-30" y="0" angle="250"/>
  <center x="-10" y="-20" angle="270"/>
  <center x="10" y="-20" angle="280"/>
</weapon>
<weapon name="homing-01" type="homing" particle="trail" speed="380" damage="45" speedRotate="240">
  <center x="0" y="-10" angle="270"/>
</weapon>
<weapon name="fragmentary-01" type="rocket" speed="340" damage="80">
  <center x="0" y="-20" angle="270"/>
</weapon>
<weapon name="nuclear-01" type="wave" speed="0" damage="77">
  <left x="-50" y="0" angle="270"/>
  <center x="5" y="-30" angle="270"/>
  <center x="9" y="-40" angle="270"/>
</weapon>
<weapon name="black-hole" type="black-hole" speed="500" damage="3">
  <center x="0" y="-30" angle="270"/>
  <center x="40" y="-30" angle="270"/>
</weapon>
<weapon name="timemissile" type="rocket" speed="1" damage="1">
  <center x="0" y="0" angle="270"/>
</weapon>
<weapon name="homing-02" type="homing" particle="trail" speed="320" damage="20" speedRotate="300">
  <center/><center/><center/><center/><center/>
</weapon>
)",
                launcherXml("launcher-01") + launcherXml("launcher-02") + launcherXml("launcher-03") +
                    launcherXml("launcher-04"));
    }

    // The names are copied into strings, so the result can outlive the shots.
    static std::vector<std::string> classesOf(const WeaponList& shots)
    {
        std::vector<std::string> names;
        for (const AbstractWeapon* shot : shots)
            names.emplace_back(shot->getClassName());
        return names;
    }

    // Accepts a missing list too, so callers need not check. The pointers stay in the list after
    // deletion, so it must not be read again until a new result is assigned.
    static void free(std::optional<WeaponList>& shots)
    {
        if (shots) {
            for (AbstractWeapon* shot : *shots)
                delete shot;
        }
    }
};

TEST_F(LauncherTest, EachLauncherBuildsOnlyTheMissilesItTakes)
{
    using Names = std::vector<std::string>;
    const Names simple{"Simple01", "Simple01"};
    const Names homing{"Homing01"};
    const Names fragmentary{"Fragmentary01"};
    // No value means the launcher does not take the missile. That is different from an empty list,
    // which means the side has no barrel.
    const std::optional<Names> none;
    // Rows: launcher-01 to -04 (item 34 to 37); columns: the slots above.
    const std::optional<Names> expected[4][6] = {
        {simple, homing, none, none, none, none},
        {simple, homing, fragmentary, none, none, none},
        {simple, homing, fragmentary, Names{"NuclearWeapon"}, none, none},
        {simple, homing, fragmentary, none, Names{"BlackHole"}, none},
    };
    for (int launcher = 0; launcher < 4; ++launcher) {
        for (int slot = 0; slot < 6; ++slot) {
            SCOPED_TRACE(std::to_string(34 + launcher) + " " + kSlots[slot]);
            // Side 1 is the centre. "simple-01" has two centre barrels, hence two missiles in its
            // column.
            std::optional<WeaponList> shots = WeaponCreator::createLauncherShots(34 + launcher, slot, 1, 500.0f, 600.0f);
            ASSERT_EQ(shots.has_value(), expected[launcher][slot].has_value());
            if (shots) {
                EXPECT_EQ(classesOf(*shots), *expected[launcher][slot]);
            }
            free(shots);
        }
    }
}

TEST_F(LauncherTest, MissilesLeaveFromEachBarrelOfTheSideArmedByTheDescription)
{
    std::optional<WeaponList> shots = WeaponCreator::createLauncherShots(34, 0, 1, 500.0f, 600.0f);
    ASSERT_TRUE(shots);
    ASSERT_EQ(shots->size(), 2u);
    const AbstractWeapon& second = *shots->back();
    // The second centre barrel is at (10, -20) with angle 280, so the missile starts at 500 + 10
    // and 600 - 20.
    EXPECT_FLOAT_EQ(second.mX, 510.0f);
    EXPECT_FLOAT_EQ(second.mY, 580.0f);
    EXPECT_FLOAT_EQ(second.mAngle, 280.0f);
    EXPECT_FLOAT_EQ(second.mDamage, 60.0f);
    EXPECT_FLOAT_EQ(second.mSpeed, 400.0f);
    free(shots);

    // Side 0 uses the single left barrel at x -30: 500 - 30 = 470.
    shots = WeaponCreator::createLauncherShots(34, 0, 0, 500.0f, 600.0f);
    ASSERT_EQ(shots->size(), 1u) << "the left mount's barrels";
    EXPECT_FLOAT_EQ(shots->front()->mX, 470.0f);
    free(shots);

    shots = WeaponCreator::createLauncherShots(35, 1, 1, 500.0f, 600.0f);
    auto* homing = dynamic_cast<Homing01*>(shots->front());
    ASSERT_NE(homing, nullptr);
    EXPECT_FLOAT_EQ(homing->mTurnRate, 240.0f);
    EXPECT_FLOAT_EQ(homing->mSpeed, 380.0f);
    EXPECT_FLOAT_EQ(homing->mY, 590.0f);
    free(shots);

    shots = WeaponCreator::createLauncherShots(34, 0, 2, 500.0f, 600.0f);
    ASSERT_TRUE(shots);
    EXPECT_TRUE(shots->empty()) << "no barrels on the right: an empty list";
    free(shots);
}

TEST_F(LauncherTest, NuclearRingAndBlackHoleAreSingleMissilesWithTheirSounds)
{
    // The left side is requested, and the description has a left barrel at x -50. The ring still
    // starts from the first centre barrel: 500 + 5 = 505 and 600 - 30 = 570.
    std::optional<WeaponList> ring = WeaponCreator::createLauncherShots(36, 3, 0, 500.0f, 600.0f);
    ASSERT_TRUE(ring);
    ASSERT_EQ(ring->size(), 1u);
    auto* nuclear = dynamic_cast<NuclearWeapon*>(ring->front());
    ASSERT_NE(nuclear, nullptr);
    EXPECT_FLOAT_EQ(nuclear->mX, 505.0f) << "the first centre barrel, whatever the mount";
    EXPECT_FLOAT_EQ(nuclear->mY, 570.0f);
    EXPECT_FLOAT_EQ(nuclear->mFade, 300.0f);
    EXPECT_FLOAT_EQ(nuclear->mGrowth, 10.0f);
    // Unlike the black hole below, which takes its damage of 3 from the description, the ring does
    // not use the 77 given there.
    EXPECT_FLOAT_EQ(nuclear->mDamage, 500.0f) << "the ring's own damage";
    free(ring);

    std::optional<WeaponList> hole = WeaponCreator::createLauncherShots(37, 4, 1, 500.0f, 600.0f);
    ASSERT_TRUE(hole);
    // The description has two centre barrels, but just the first one, at x 0, is used.
    ASSERT_EQ(hole->size(), 1u) << "one hole from the first barrel";
    EXPECT_EQ(hole->front()->getClassName(), "BlackHole");
    EXPECT_FLOAT_EQ(hole->front()->mX, 500.0f);
    EXPECT_FLOAT_EQ(hole->front()->mSpeed, 500.0f);
    EXPECT_FLOAT_EQ(hole->front()->mDamage, 3.0f);
    free(hole);
    EXPECT_EQ(soundsPlayed(), (std::vector<std::string>{"nuclear", "shot-black-hole"}));
}

TEST_F(LauncherTest, NoListForAnUnknownLauncherOrASlotOutsideTheList)
{
    struct Case
    {
        int item;
        int slot;
    };
    // The list has slots 0 to 5, so 6 is one past the end and -1 lies before it. The other items
    // lie outside 34 to 37, the four launchers loaded in SetUp.
    for (const Case c : {Case{34, 6}, Case{34, -1}, Case{38, 0}, Case{33, 0}, Case{39, 0}, Case{7, 0}}) {
        SCOPED_TRACE(std::to_string(c.item) + "/" + std::to_string(c.slot));
        std::optional<WeaponList> shots = WeaponCreator::createLauncherShots(c.item, c.slot, 1, 0.0f, 0.0f);
        EXPECT_FALSE(shots.has_value());
    }
    EXPECT_TRUE(soundsPlayed().empty());
}

TEST_F(LauncherTest, BurstSendsHomingFragmentsFanningAroundTheOppositeHeading)
{
    WeaponList fragments = WeaponCreator::createFragments(300.0f, 200.0f, 270.0f);
    ASSERT_EQ(fragments.size(), 5u) << "one per centre barrel of homing-02";
    // The burst heads for 270, so the opposite heading is 90. Five fragments 15 degrees apart are
    // centred on it: 60, 75, 90, 105 and 120.
    float heading = 60.0f;
    for (AbstractWeapon* shot : fragments) {
        auto* fragment = dynamic_cast<Homing02*>(shot);
        ASSERT_NE(fragment, nullptr);
        EXPECT_NEAR(fragment->mAngle, heading, 1e-3);
        // Each fragment starts 13 px from the burst along its own heading, so the fan is already
        // open in the first frame.
        const float radians = heading * 3.14159265f / 180.0f;
        EXPECT_NEAR(fragment->mX, 300.0f + 13.0f * std::cos(radians), 1e-3);
        EXPECT_NEAR(fragment->mY, 200.0f + 13.0f * std::sin(radians), 1e-3);
        EXPECT_FLOAT_EQ(fragment->mDamage, 20.0f);
        EXPECT_FLOAT_EQ(fragment->mSpeed, 320.0f);
        EXPECT_FLOAT_EQ(fragment->mTurnRate, 300.0f);
        // Kind 30 is one of the kinds that AbstractWeapon::isRocket accepts.
        EXPECT_EQ(fragment->mKind, 30);
        heading += 15.0f;
        delete shot;
    }
}

TEST_F(LauncherTest, BurstWithoutTheFragmentDescriptionIsFatal)
{
    // The file with "homing-02" is unloaded and replaced by one without it, so the lookup inside
    // createFragments must fail.
    ResourceManager::instance()->unload("data\\config\\art.xml");
    loadArt("", "", "data\\config\\art2.xml");
    const std::string message = fatalMessage([] { WeaponCreator::createFragments(0.0f, 0.0f, 0.0f); });
    EXPECT_NE(message.find("homing-02"), std::string::npos) << message;
}

}  // namespace

namespace {

TEST_F(LauncherTest, LaunchSoundOfTheFirstThreeSlotsAndTheShipPosition)
{
    folder().writeText("data\\config\\property.xml",
                       "<root><item name=\"user-width\" value=\"64\"/><item name=\"user-height\" value=\"64\"/></root>");
    Property::load("data\\config\\property.xml");
    // The ship is held at 1024 - 64 = 960. The first centre barrel of "simple-01" at (-10, -20)
    // then gives x 950 and y 280.
    Cursor::instance()->mX = 1000.0f;  // kept off the right edge by the ship's width
    Cursor::instance()->mY = 300.0f;
    // Launcher 37 takes the missiles of slots 0 to 2 but not the nuclear one, so the fourth round
    // switches to launcher 36.
    for (int slot = 0; slot < 4; ++slot) {
        // The fourth slot: the nuclear ring of launcher-03.
        std::optional<WeaponList> shots = WeaponCreator::createPlayerWeapons(slot < 3 ? 37 : 36, slot, 1);
        ASSERT_TRUE(shots) << slot;
        if (slot == 0) {
            EXPECT_FLOAT_EQ(shots->front()->mX, 1024.0f - 64.0f - 10.0f);
            EXPECT_FLOAT_EQ(shots->front()->mY, 300.0f - 20.0f);
        }
        free(shots);
    }
    EXPECT_EQ(soundsPlayed(), (std::vector<std::string>{"fire-by-right-button-0", "fire-by-right-button-1",
                                                        "fire-by-right-button-2", "nuclear"}))
        << "the fourth slot has no launch sound, only the ring's own";
    // Slot 5 is in the launcher's list but has a missile it does not take, while slot 9 is past
    // the end. The caller gets the same answer for both.
    std::optional<WeaponList> none = WeaponCreator::createPlayerWeapons(37, 5, 1);
    EXPECT_FALSE(none.has_value()) << "timemissile: nothing, silently";
    std::optional<WeaponList> past = WeaponCreator::createPlayerWeapons(37, 9, 1);
    EXPECT_FALSE(past.has_value());
}

}  // namespace
