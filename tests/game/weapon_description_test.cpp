/*
 * Feeds small weapon files through the resource manager and checks the descriptions and launcher
 * lists that come out. A fixture writes each XML text to one fixed path and loads it; the tests
 * then look weapons up by name and launchers by number, or capture the fatal message when the load
 * has to stop. Launcher entries are copies of registered weapons with their own icon and quantity.
 * The last test works on a description directly and checks that a copy has its own barrel lists,
 * which is what keeps launcher entries apart from the registered weapon.
 */
#include "resourcemanager_support.h"

#include "weapondescription.h"

namespace {

class WeaponTest : public ResourceManagerTest
{
protected:
    // The path stays the same for every test because the expected fatal and warning texts spell it
    // out.
    void loadWeapons(const std::string& sections)
    {
        writeResources("data\\config\\weapons.xml", sections);
        manager()->load("data\\config\\weapons.xml");
    }

    // Reduces a barrel list to its angles in list order, so that one comparison covers both the
    // number of barrels and their order. This works because the vulcan's five barrels all have
    // different angles.
    static std::vector<float> angles(const std::vector<Barrel>& barrels)
    {
        std::vector<float> result;
        for (const Barrel& barrel : barrels)
            result.push_back(barrel.mAngle);
        return result;
    }
};

TEST_F(WeaponTest, ReadsFieldsDefaultsAndBarrelsBySide)
{
    // The vulcan mixes its sides on purpose: centre, left, right, centre, left. Grouping by side
    // therefore gives a different result from plain document order.
    loadWeapons(R"(<weapons>
  <weapon name="vulcan" type="sprite" sprite="bullet" speed="900.5" speedAnim="2" damage="3.25"
          shotDelay="0.125" speedRotate="45">
    <center x="1" y="2" angle="270"/>
    <left x="-4" y="8" angle="265" delay="0.5"/>
    <right x="4" y="8" angle="275"/>
    <center x="5" y="6" angle="180" delay="0.3"/>
    <left x="-6" y="9" angle="260"/>
  </weapon>
  <weapon name="plain"/>
  <weapon name="flat" scale=""/>
  <weapon name="big" scale="2.5"/>
</weapons>)");

    const WeaponDescription* vulcan = manager()->getWeapon("vulcan");
    // An ASSERT is needed here, since the checks that follow dereference the pointer.
    ASSERT_NE(vulcan, nullptr);
    EXPECT_EQ(vulcan->mName, "vulcan");
    EXPECT_EQ(vulcan->mType, "sprite");
    EXPECT_EQ(vulcan->mSprite, "bullet");
    EXPECT_FLOAT_EQ(vulcan->mSpeed, 900.5f);
    EXPECT_FLOAT_EQ(vulcan->mAnimationSpeed, 2.0f);
    EXPECT_FLOAT_EQ(vulcan->mDamage, 3.25f);
    EXPECT_FLOAT_EQ(vulcan->mShotDelay, 0.125f);
    EXPECT_FLOAT_EQ(vulcan->mRotationSpeed, 45.0f);
    // The vulcan element sets neither quantity nor scale, so these two are the defaults: -1 and 1.
    EXPECT_EQ(vulcan->mQuantity, -1);
    EXPECT_EQ(vulcan->mScale, 1.0f);

    // Document order within each side; only centre barrels have a delay.
    ASSERT_EQ(vulcan->mBarrels.size(), 3u);
    // Key 0 holds the left barrels, 1 the centre ones and 2 the right ones. The description is
    // const, so the lists are read with at(), which throws for a missing side instead of adding an
    // empty one.
    EXPECT_EQ(angles(vulcan->mBarrels.at(0)), (std::vector<float>{265, 260}));
    EXPECT_EQ(angles(vulcan->mBarrels.at(2)), (std::vector<float>{275}));
    EXPECT_EQ(angles(vulcan->mBarrels.at(1)), (std::vector<float>{270, 180}));
    // This left barrel has delay="0.5" in the XML and still reads -1. A centre barrel without the
    // attribute gets -1 too, while the second centre barrel keeps its 0.3.
    EXPECT_EQ(vulcan->mBarrels.at(0)[0].mDelay, -1.0f);
    EXPECT_EQ(vulcan->mBarrels.at(0)[0].mX, -4.0f);
    EXPECT_EQ(vulcan->mBarrels.at(0)[0].mY, 8.0f);
    EXPECT_EQ(vulcan->mBarrels.at(1)[0].mDelay, -1.0f);
    EXPECT_FLOAT_EQ(vulcan->mBarrels.at(1)[1].mDelay, 0.3f);

    // A name alone is enough to load: the picture rules depend on the type, and this weapon gives
    // none.
    const WeaponDescription* plain = manager()->getWeapon("plain");
    EXPECT_EQ(plain->mType, "");
    EXPECT_EQ(plain->mDamage, 0.0f);
    EXPECT_TRUE(plain->mBarrels.empty());
    EXPECT_EQ(plain->mScale, 1.0f);
    EXPECT_EQ(manager()->getWeapon("flat")->mScale, 0.0f);
    EXPECT_EQ(manager()->getWeapon("big")->mScale, 2.5f);
}

TEST_F(WeaponTest, TypesNeedTheirPictureAttributes)
{
    // Each row lacks something its type needs. The particle row does give a sprite, which shows
    // that the wrong kind of picture does not count, and the last row has a sprite but no
    // animation to go with it.
    const struct {
        const char* weapon;
        const char* message;
    } cases[] = {
        {R"(<weapon name="w" type="sprite"/>)",
         R"(weapon="w", if the type of weapon "sprite" so you must specify the attribute "sprite")"},
        {R"(<weapon name="w" type="particle" sprite="s"/>)",
         R"(weapon="w", if the type of weapon "particle" so you must specify the attribute "particle")"},
        {R"(<weapon name="w" type="sprite-par" particle="p"/>)",
         R"(weapon="w", if the type of weapon "sprite-par" so you must specify the attribute "particle" and "sprite")"},
        {R"(<weapon name="w" type="homing" particle="p"/>)",
         R"(weapon="w", if the type of weapon "homing" so you must specify the attribute "speedRotate")"},
        {R"(<weapon name="w" type="homing" speedRotate="90" sprite="s"/>)",
         R"(weapon="w", if the type of weapon "homing" so you must specify the attribute "particle" and "sprite" or "animation")"},
    };
    for (const auto& test : cases) {
        // The load runs inside the lambda so that fatalMessage can hand back its text, which
        // starts with the path of the file.
        EXPECT_EQ(fatalMessage([&] { loadWeapons(std::string("<weapons>") + test.weapon + "</weapons>"); }),
                  std::string("data\\config\\weapons.xml: ") + test.message);
    }

    // speedRotate only has to be there; a particle trail, or a sprite with an
    // animation, is picture enough.
    loadWeapons(R"(<weapons>
  <weapon name="h1" type="homing" speedRotate="0" particle="p"/>
  <weapon name="h2" type="homing" speedRotate="0" sprite="s" animation="a"/>
</weapons>)");
    // Reaching this point is already part of the check, because a homing weapon short of a picture
    // would have ended the load above.
    EXPECT_NE(manager()->getWeapon("h1"), nullptr);
    EXPECT_NE(manager()->getWeapon("h2"), nullptr);
}

// A shot delay below 0, or one that is no number, would fire every frame:
// it is an ordinary gun's second, with a warning; 0 stays for the enemy guns
// that pace their shots themselves.
TEST_F(WeaponTest, AShotDelayBelowZeroIsTheDefaultWithAWarning)
{
    loadWeapons(R"(<weapons>
  <weapon name="back" shotDelay="-1"/>
  <weapon name="junk" shotDelay="fast"/>
  <weapon name="paced" shotDelay="0"/>
</weapons>)");
    EXPECT_FLOAT_EQ(manager()->getWeapon("back")->mShotDelay, 1.0f);
    EXPECT_FLOAT_EQ(manager()->getWeapon("junk")->mShotDelay, 1.0f);
    EXPECT_FLOAT_EQ(manager()->getWeapon("paced")->mShotDelay, 0.0f);
    // Two messages for three weapons: "paced" adds none, and the warnings follow document order,
    // so "back" comes before "junk".
    const auto messages = logMessages();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_NE(messages[0].find("data\\config\\weapons.xml: weapon \"back\" shotDelay \"-1\" is not a delay"),
              std::string::npos)
        << messages[0];
    EXPECT_NE(messages[1].find("shotDelay \"fast\""), std::string::npos) << messages[1];
}

// A repeated name is no fatal error: the load goes on, the entry with damage 1 stays registered
// and the one with damage 2 has no effect on it.
TEST_F(WeaponTest, TheFirstWeaponOfANameStays)
{
    loadWeapons(R"(<weapons>
  <weapon name="gun" damage="1"/>
  <weapon name="gun" damage="2"/>
</weapons>)");
    EXPECT_EQ(manager()->getWeapon("gun")->mDamage, 1.0f);
}

TEST_F(WeaponTest, LaunchersOfferCopiesWithTheirIconsAndQuantities)
{
    loadWeapons(R"(
<weapons>
  <weapon name="rocket" type="particle" particle="smoke" speed="300" damage="20"><center angle="270"/></weapon>
  <weapon name="homing" type="homing" particle="smoke" speedRotate="120" damage="15"/>
</weapons>
<rockets>
  <launcher name="launcher-01">
    <missile name="rocket" icon="icon-rocket" quantity="12"/>
    <missile name="homing"/>
  </launcher>
  <launcher name="launcher-05"><missile name="rocket" quantity="3"/></launcher>
</rockets>)");

    // The lookup number is 33 plus the number in the launcher's name: "launcher-01" is 34 and
    // "launcher-05" is 38.
    MissileList* first = manager()->getLauncher(34);
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(first->size(), 2u);
    const WeaponDescription& rocket = *(*first)[0];
    // Comparing addresses proves that the launcher holds its own object and not a pointer to the
    // registered weapon. Fields such as damage and the barrels must still have come across.
    EXPECT_NE(&rocket, manager()->getWeapon("rocket"));
    EXPECT_EQ(rocket.mName, "rocket");
    EXPECT_EQ(rocket.mIcon, "icon-rocket");
    EXPECT_EQ(rocket.mQuantity, 12);
    EXPECT_EQ(rocket.mDamage, 20.0f);
    EXPECT_EQ(angles(rocket.mBarrels.at(1)), (std::vector<float>{270}));
    EXPECT_EQ((*first)[1]->mName, "homing");
    EXPECT_EQ((*first)[1]->mIcon, "");
    // A missile without a quantity gets 0, not the -1 that its registered weapon carries.
    EXPECT_EQ((*first)[1]->mQuantity, 0);
    // The registered description is untouched.
    EXPECT_EQ(manager()->getWeapon("rocket")->mQuantity, -1);

    ASSERT_NE(manager()->getLauncher(38), nullptr);
    EXPECT_EQ((*manager()->getLauncher(38))[0]->mQuantity, 3);
    // 33 lies just below the first launcher, 35 and 39 are launchers this file does not define,
    // and 0 and -1 are far outside. Each gives null rather than a fatal error.
    for (int id : {33, 35, 39, 0, -1})
        EXPECT_EQ(manager()->getLauncher(id), nullptr) << id;

    // Unloading by the path used for loading removes both the weapons and the launchers built from
    // that file.
    manager()->unload("data\\config\\weapons.xml");
    EXPECT_EQ(manager()->getLauncher(34), nullptr);
    EXPECT_EQ(manager()->getWeapon("rocket"), nullptr);
}

TEST_F(WeaponTest, AMissileMustNameARegisteredWeapon)
{
    // The message names the weapon, the launcher and the file, so a typing error in a launcher can
    // be found from the text alone.
    EXPECT_EQ(fatalMessage([&] {
                  loadWeapons(R"(<rockets><launcher name="launcher-02"><missile name="ghost"/></launcher></rockets>)");
              }),
              "Can not find weapon ghost of launcher launcher-02 in data\\config\\weapons.xml");
}

TEST(WeaponDescription, CopiesOwnTheirBarrels)
{
    WeaponDescription original;
    original.mName = "laser";
    // The three values are x, y and angle; the members left out keep their defaults, which is why
    // mFired is expected to be false below.
    original.mBarrels[1].push_back(Barrel{1.0f, 2.0f, 90.0f});
    WeaponDescription copy(original);
    copy.mBarrels[1][0].mAngle = 45.0f;
    copy.mBarrels[1][0].mFired = true;
    copy.mBarrels[0].push_back(Barrel{});

    // The size is still 1 because adding a barrel under key 0 of the copy must not create that key
    // in the original.
    EXPECT_EQ(original.mBarrels.size(), 1u);
    EXPECT_EQ(original.mBarrels[1][0].mAngle, 90.0f);
    EXPECT_FALSE(original.mBarrels[1][0].mFired);
    EXPECT_EQ(copy.mName, "laser");
    EXPECT_EQ(copy.mBarrels[1][0].mX, 1.0f);
}

}  // namespace
