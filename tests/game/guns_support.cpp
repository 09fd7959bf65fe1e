/*
 * Builds the resources and level context that the gun tests share, and owns the shots they leave
 * behind. Setup stores the ship size and points the level world at the fixture's gun-shot list; a
 * test then calls writeResources before it builds shots that look up sprites or particles.
 * Children and rings that shots queue collect in the level world's pending list until takePending
 * hands them over. Teardown frees what is left in both lists, so a shot must never be in both, nor
 * be owned elsewhere while it is still listed.
 */
#include "guns_support.h"

#include "cursor.h"
#include "helper/property.h"
#include "levelworld.h"
#include "resourcemanager.h"
#include "weapon/abstractweapon.h"

namespace {

// Shot sprites: name, width, height.
struct SpriteSize
{
    const char* name;
    int width;
    int height;
};

// Tests rely on these sizes: the laser widths 36 and 40 are the drawn widths they expect, and
// blast-wave-05 is not square so that a ring radius taken from the larger side, 92 / 2.3 = 40,
// differs from one taken from the smaller.
constexpr SpriteSize kSprites[] = {
    {"weapon-vulcan-01", 16, 6},  {"weapon-vulcan-02", 18, 6},  {"weapon-vulcan-03", 20, 8},
    {"weapon-gatling-01", 14, 6}, {"weapon-gatling-02", 16, 8}, {"weapon-gatling-03", 18, 8},
    {"weapon-laser-01", 32, 4},   {"weapon-laser-02", 36, 6},   {"weapon-laser-03", 40, 6},
    {"weapon-gauss-01", 16, 16},  {"weapon-gauss-02", 20, 20},  {"drone-laser", 24, 4},
    {"blast-wave-04", 128, 128},  {"blast-wave-05", 92, 46},    {"dot", 32, 32},
    {"shell", 4, 8},
};

constexpr const char* kBursts[] = {"weapon-explosion", "gatling-3-explosion", "laser-3-explosion",
                                   "gauss-2-explosion", "gauss-3-explosion", "flash-vulcan-01",
                                   "flyght-flash-vulcan-01-left", "flyght-flash-vulcan-01-center",
                                   "flyght-flash-vulcan-01-right"};
constexpr const char* kTrails[] = {"vulcan-03-trail", "gauss-3"};

// At this rate the ten frames would last a second. The discharge test sets speed 20 and expects
// half a second, which tells the shot's own rate from the resource's.
constexpr const char* kDischarge =
    R"(    <animation name="weapon-fulgurator-01" file="data\images\fulgurator.png" frames="10" fps="10" width="64" height="16"/>)"
    "\n";

}  // namespace

void GunsTest::SetUp()
{
    GameFolderTest::SetUp();
    folder().writeText("data\\config\\property.xml",
                       R"(<root><item name="user-width" value="64"/><item name="user-height" value="48"/></root>)");
    Property::load("data\\config\\property.xml");
    LevelWorld::instance()->mGunShots = &mGunShots;
}

void GunsTest::TearDown()
{
    // The returned vector is a temporary, so the queued shots are deleted at the end of this
    // statement, before the base fixture is torn down.
    takePending();
    for (AbstractWeapon* shot : mGunShots)
        delete shot;
    mGunShots.clear();
    GameFolderTest::TearDown();
}

void GunsTest::writeResources(const std::string& weapons, bool load, const std::string& omit)
{
    std::string sprites;
    for (const SpriteSize& s : kSprites) {
        // The picture is skipped along with the entry. A name that matches nothing leaves the file
        // complete, while omitting dot leaves particle entries that refer to a sprite the file
        // does not define.
        if (omit == s.name)
            continue;
        const std::string path = std::string("data\\images\\") + s.name + ".png";
        folder().writePng(path, s.width, s.height);
        sprites += std::string("    <sprite name=\"") + s.name + "\" file=\"" + path + "\"/>\n";
    }
    folder().copyFixture("guns/burst.psi", "data\\particles\\burst.psi");
    folder().copyFixture("guns/trail.psi", "data\\particles\\trail.psi");
    std::string particles;
    for (const char* name : kBursts)
        if (omit != name)
            particles += std::string("    <particle name=\"") + name + R"(" file="data\particles\burst.psi" sprite="dot"/>)" + "\n";
    for (const char* name : kTrails)
        if (omit != name)
            particles += std::string("    <particle name=\"") + name + R"(" file="data\particles\trail.psi" sprite="dot"/>)" + "\n";
    // Ten 64 x 16 frames one above the other, 10 frames a second, looping
    // as far as the resource is concerned.
    folder().writePng("data\\images\\fulgurator.png", 64, 160);
    folder().writeText("data\\config\\weapons-user.xml",
                       "<?xml version=\"1.0\"?>\n<root>\n  <sprites>\n" + sprites + "  </sprites>\n  <particles>\n" +
                           particles +
                           "  </particles>\n  <animations>\n" +
                           (omit == "weapon-fulgurator-01" ? std::string() : std::string(kDischarge)) +
                           "  </animations>\n  <weapons>\n" +
                           weapons + "  </weapons>\n</root>\n");
    if (load)
        ResourceManager::instance()->load("data\\config\\weapons-user.xml");
}

std::vector<std::unique_ptr<AbstractWeapon>> GunsTest::takePending()
{
    std::vector<std::unique_ptr<AbstractWeapon>> shots;
    WeaponList& pending = LevelWorld::instance()->mPendingPlayerShots;
    for (AbstractWeapon* shot : pending)
        shots.emplace_back(shot);
    // The raw pointers must go once the unique_ptrs own the shots, or a later call would take and
    // free them again.
    pending.clear();
    return shots;
}

void GunsTest::run(AbstractWeapon& shot, float dt, int frames)
{
    for (int i = 0; i < frames; ++i) {
        shot.process();
        shot.update(dt);
    }
}

void GunsTest::setMouse(float x, float y)
{
    // Set directly on the shared cursor, so it holds until the next call; a discharge reads it
    // when built and again in each logic pass.
    Cursor::instance()->mX = x;
    Cursor::instance()->mY = y;
}
