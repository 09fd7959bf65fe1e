// A bad name in a data file ends the program with a line that says which
// file (and which element of it) holds the name, also when the name is
// only looked up mid-mission, long after the file was read.

#include "level_state_support.h"

#include "enemy/abstractenemy.h"
#include "enemy/compositeenemy.h"
#include "enemy/enemydescription.h"
#include "explosion/explosionrequest.h"
#include "helper/enemycreator.h"
#include "helper/explosioncreator.h"
#include "resourcemanager.h"
#include "weapon/shotrequest.h"
#include "helper/weaponcreator.h"
#include "state/levelstate.h"

#include <functional>
#include <string>

namespace {

using levelstatetest::LevelStateTest;

// Provokes fatal errors through unknown names in data files and compares the complete message,
// with the file and element in brackets. Each row of a table prepares its data and then takes the
// step that needs the name, either while a file is read or later, when a wave spawns, an enemy
// dies, a shot is fired or an explosion bursts. The rows run in order on one fixture and share its
// folder and the managers, so a row has to put its own data in place first.
class FatalOriginTest : public LevelStateTest
{
protected:
    // Level 7 with one wave, read by the level's own loader.
    void loadWave(const std::string& attributes)
    {
        // The attributes go into the element as they are, so the caller supplies the name and the
        // look, with their quotes.
        folder().writeText("data\\config\\levels\\level-07.xml",
                           "<root><enemy " + attributes + " delay=\"0\" duration=\"1\" interval=\"1\"/></root>");
        makeLevel({});
        // The loading steps are called one by one, with the world and the random enemy
        // descriptions in place before the level file is read.
        mLevel->mWorld = LevelWorld::instance();
        mLevel->loadRandomEnemyDescriptions();
        mLevel->loadLevelFile();
        ASSERT_EQ(mLevel->mWaves.size(), 1u);
    }

    // Needs loadWave first, since front() on an empty list of waves is undefined.
    void spawnTheWave() { mLevel->spawnWave(*mLevel->mWaves.front()); }
};

// One row of the table: act has to end in a fatal line equal to expected, and what labels the row
// if it does not.
struct BadData
{
    const char* what;
    std::function<void()> act;
    std::string expected;
};

TEST_F(FatalOriginTest, AFatalLineAboutANameNamesTheFileAndElementThatAskedForIt)
{
    // Loaded outside fatalMessage, so that an error in this file can't pass for the result of a
    // row.
    ResourceManager::instance()->load("data\\config\\levels\\level-07-resource.xml");
    const BadData cases[] = {
        {"a wave's look, when the wave spawns",
         [this] {
             loadWave(R"(name="stone" sprite="nope")");
             spawnTheWave();
         },
         "Can't find animation resource nope (data\\config\\levels\\level-07.xml, wave \"stone\")"},
        {"a wave's death explosion, when the enemy dies in the level's pass",
         [this] {
             // The look is a good name this time, so the wave can spawn and the error comes from
             // the explosion, whose name is built from the enemy's: stone gives stone-explosion.
             loadWave(R"(name="stone" sprite="user-fly")");
             spawnTheWave();
             // The enemy just spawned is the last one in the list.
             AbstractEnemy& stone = *mLevel->mEnemies.back();
             stone.mHealth = 0.0f;
             stone.mDead = true;
             // One pass of the level is enough to handle the death prepared above.
             mLevel->updateEnemies(0.004f);
         },
         "Can not find explosion stone-explosion (data\\config\\levels\\level-07.xml, wave \"stone\")"},
        {"a part's look in an enemy file",
         [this] {
             folder().writeText("data\\config\\enemy\\bad.xml", R"(<root><part name="nope" type="sprite"/></root>)");
             CompositeEnemy enemy;
             EnemyCreator::loadParts(&enemy, "bad.xml");
         },
         "Can't find resource nope (data\\config\\enemy\\bad.xml, part \"nope\")"},
        {"a part's weapon in an enemy file",
         [this] {
             // Replaces the bad.xml of the row before. The part's look has to be found here, or
             // the message would be about the look and not about the weapon.
             folder().writeText("data\\config\\enemy\\bad.xml",
                                  R"(<root><part name="ui-level" type="sprite" weapon="nope"/></root>)");
             CompositeEnemy enemy;
             EnemyCreator::loadParts(&enemy, "bad.xml");
         },
         "Can not find weapon name nope (data\\config\\enemy\\bad.xml, part \"ui-level\")"},
        {"a weapon's look, when the shot is fired",
         [this] {
             // Every shot starts from the plain bullet's sprite and burst.
             folder().writePng("data\\sprites\\dot.png", 4, 4);
             folder().copyFixture("hge/trail.psi", "data\\particles\\trail.psi");
             folder().writeText("data\\config\\bad-weapons.xml", R"(<root>
<sprites><sprite name="weapon-vulcan-01" file="data\sprites\dot.png"/></sprites>
<particles><particle name="weapon-explosion" file="data\particles\trail.psi" sprite="weapon-vulcan-01"/></particles>
<weapons>
  <weapon name="shot-x" type="rocket" animation="nope" speed="100" damage="1"><center x="0" y="0" angle="90"/></weapon>
</weapons></root>)");
             ResourceManager::instance()->load("data\\config\\bad-weapons.xml");
             ShotRequest request;
             // The weapon itself is found by name; what can't be found is the animation it asks
             // for, so the message has to name the weapon's file although that was read earlier.
             request.mDescription = ResourceManager::instance()->getWeapon("shot-x");
             WeaponCreator::createEnemyShots(request);
         },
         "Can't find animation resource nope (data\\config\\bad-weapons.xml, weapon \"shot-x\")"},
        {"an explosion's particles, when it bursts",
         [this] {
             folder().writeText("data\\config\\explosion-list.xml",
                                  R"(<root><explosion name="boom"><blast name="nope" scale="1"/></explosion></root>)");
             // Drops explosion data kept from an earlier row, so that create works from the list
             // written just above.
             ExplosionCreator::forget();
             ExplosionRequest request;
             request.name = "boom";
             request.points.push_back(ExplosionPoint{});
             ExplosionCreator::create(request);
         },
         "Can not find particle: nope (data\\config\\explosion-list.xml, explosion \"boom\")"},
        {"a particle system's sprite in a resource file",
         [this] {
             // The load itself is the failing step here. No x.psi is written in this row, yet the
             // expected message is about the sprite, so the sprite has to be looked up before the
             // particle file is missed.
             folder().writeText("data\\config\\bad-resource.xml",
                                  R"(<root><particles><particle name="spark" sprite="nope" file="x.psi"/></particles></root>)");
             ResourceManager::instance()->load("data\\config\\bad-resource.xml");
         },
         "Can't find sprite resource nope (data\\config\\bad-resource.xml, particle \"spark\")"},
    };
    for (const BadData& bad : cases) {
        // An EXPECT lets the remaining rows run after a mismatch, and comparing the whole text
        // also catches a wrong or doubled origin.
        EXPECT_EQ(fatalMessage([&] { bad.act(); }), bad.expected) << bad.what;
        // Keeps the explosion list of one row from answering the lookups of the next.
        ExplosionCreator::forget();
    }
    // Outside every file the same lookups name only their key.
    EXPECT_EQ(fatalMessage([] { ResourceManager::instance()->getParticle("nope", true, true); }),
              "Can not find particle: nope");
}

}  // namespace
