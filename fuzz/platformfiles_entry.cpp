// Installation description files under fuzzing: the input is the file; the
// creator builds it against a small set of pictures, an animation, a
// particle system, a weapon and an explosion, and beside them every picture,
// animation, particle system, weapon and explosion the shipped game
// describes (each drawn from one tiny picture), so that the shipped
// installation files load as seeds; the installation then runs frames with
// shots thrown at it. Fatal reports are expected (unknown types and names,
// files that do not parse, missing properties); crashes, hangs and leaks are
// not.

#include "entries.h"
#include "workfolder.h"

#include "enemy/platformplacement.h"
#include "explosion/explosion.h"
#include "helper/platformcreator.h"
#include "helper/property.h"
#include "levelworld.h"
#include "log.h"
#include "platform/abstractplatform.h"
#include "resourcemanager.h"
#include "bonus/bonus.h"
#include "scene/testshot.h"
#include "weapon/abstractweapon.h"

#include <hge.h>
#include <hgetest.h>
#include <pugixml.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

namespace {

struct PlatformFileFatal
{
};

[[noreturn]] void throwPlatformFileFatal(int) { throw PlatformFileFatal{}; }

bool gRefused = false;

// The resource files of the shipped game whose looks and weapons the
// installations name, in the order the game loads them.
std::vector<std::filesystem::path> shippedResourceFiles(const std::filesystem::path& config)
{
    std::vector<std::filesystem::path> files = {config / "weapons-user.xml", config / "items-resource.xml",
                                                config / "weapons-enemy.xml"};
    for (int level = 1; level <= 99; ++level) {
        const std::string number = (level < 10 ? "0" : "") + std::to_string(level);
        const std::filesystem::path file = config / "levels" / ("level-" + number + "-resource.xml");
        if (std::filesystem::exists(file))
            files.push_back(file);
    }
    return files;
}

// Adds to the art file every sprite, animation, particle system and weapon of
// the shipped resource files that it does not have yet (the first of a name
// wins, as between the game's own files), each picture the tiny one.
void addShippedArt(pugi::xml_document& art, const std::filesystem::path& config)
{
    pugi::xml_node root = art.child("root");
    for (const std::filesystem::path& file : shippedResourceFiles(config)) {
        pugi::xml_document shipped;
        if (!shipped.load_file(file.c_str()))
            continue;
        for (const char* section : {"sprites", "animations", "particles", "weapons"}) {
            pugi::xml_node into = root.child(section) ? root.child(section) : root.append_child(section);
            for (const pugi::xml_node element : shipped.child("root").child(section).children()) {
                const char* name = element.attribute("name").value();
                if (element.type() != pugi::node_element || into.find_child_by_attribute("name", name))
                    continue;
                pugi::xml_node copy = into.append_copy(element);
                if (pugi::xml_attribute picture = copy.attribute("file"))
                    picture.set_value(std::string_view(section) == "particles" ? "data\\art\\p.psi"
                                                                               : "data\\art\\p.png");
            }
        }
    }
}

// The shipped explosions after the entry's own, the first of a name kept.
void addShippedExplosions(pugi::xml_document& list, const std::filesystem::path& config)
{
    pugi::xml_document shipped;
    if (!shipped.load_file((config / "explosion-list.xml").c_str()))
        return;
    pugi::xml_node root = list.child("root");
    for (const pugi::xml_node explosion : shipped.child("root").children()) {
        if (explosion.type() == pugi::node_element &&
            !root.find_child_by_attribute("name", explosion.attribute("name").value()))
            root.append_copy(explosion);
    }
}

// Once per process: a folder with the art the inputs may name, the engine
// and the resources loaded. Names: sprites "deck", "gun", "wreck"; the
// animation "anim"; the particle system "smoke"; the weapon "w"; the
// explosion "boom"; the bonus "energy" a part may drop; and the names of the
// shipped game (see addShippedArt).
const std::filesystem::path& prepare()
{
    static const WorkFolder folder("platform", {"data/config/platforms", "data/art"});
    static const bool prepared = [] {
        const std::filesystem::path& path = folder.path();
        writeWhitePng(path / "data/art/p.png");
        // An emitter of a few short-lived particles: the particle file is
        // 128 bytes, mostly zeros.
        unsigned char psi[128] = {};
        psi[4] = 0x40;
        writeFile(path / "data/art/p.psi", psi, sizeof(psi));
        const std::string ownArt = R"(<root>
  <sprites>
    <sprite name="deck" file="data\art\p.png"/>
    <sprite name="gun" file="data\art\p.png"/>
    <sprite name="wreck" file="data\art\p.png"/>
    <sprite name="shield-weapon" file="data\art\p.png"/>
    <sprite name="weapon-vulcan-01" file="data\art\p.png"/>
    <sprite name="weapon-gauss-01" file="data\art\p.png"/>
    <sprite name="weapon-gauss-02" file="data\art\p.png"/>
  </sprites>
  <animations>
    <animation name="anim" file="data\art\p.png" frames="2" width="2" height="4" fps="10"/>
    <animation name="shield-off" file="data\art\p.png" frames="1" width="4" height="4" fps="10"/>
    <animation name="energy" file="data\art\p.png" frames="2" width="2" height="4" fps="10"/>
  </animations>
  <particles>
    <particle name="smoke" file="data\art\p.psi" sprite="gun"/>
    <particle name="weapon-explosion" file="data\art\p.psi" sprite="gun"/>
    <particle name="gauss-2-explosion" file="data\art\p.psi" sprite="gun"/>
  </particles>
  <weapons>
    <weapon name="w" type="sprite" sprite="gun" speed="100" damage="5" shotDelay="0.05"><center x="1" y="1" angle="90"/></weapon>
  </weapons>
</root>)";
        const std::string ownExplosions =
            R"(<root><explosion name="boom"><smallfragments size="2" speedMin="5" speedMax="6"/></explosion>)"
            R"(<explosion name="enemy-damaged-explosion"><smallfragments size="1" speedMin="5" speedMax="6"/></explosion></root>)";
        const std::filesystem::path config = ZARVO_SHIPPED_CONFIG;
        pugi::xml_document art;
        art.load_string(ownArt.c_str());
        addShippedArt(art, config);
        art.save_file((path / "data/config/art.xml").c_str());
        pugi::xml_document explosions;
        explosions.load_string(ownExplosions.c_str());
        addShippedExplosions(explosions, config);
        explosions.save_file((path / "data/config/explosion-list.xml").c_str());
        // Installations that carry others build them from the shipped files.
        std::error_code noFolder;
        for (const auto& entry : std::filesystem::directory_iterator(config / "platforms", noFolder)) {
            std::error_code ignored;
            std::filesystem::copy_file(entry.path(), path / "data/config/platforms" / entry.path().filename(), ignored);
        }
        // The shipped numbers when there are any: the installations' scripts
        // read their own.
        std::error_code noCopy;
        if (!std::filesystem::copy_file(config / "property.xml", path / "data/config/property.xml", noCopy))
            writeText(path / "data/config/property.xml",
                      R"(<root><item name="user-width" value="64"/><item name="user-height" value="64"/></root>)");
        zlog::reopen("/dev/null");
        hgetest::selectBackend(hgetest::Backend::Headless);
        HGE* hge = hgeCreate(HGE_VERSION);
        hge->System_SetState(HGE_USESOUND, false);
        hge->System_Initiate();
        const auto previous = std::filesystem::current_path();
        std::filesystem::current_path(path);
        ResourceManager::instance()->load("data\\config\\art.xml");
        Property::load("data\\config\\property.xml");
        std::filesystem::current_path(previous);
        return true;
    }();
    (void)prepared;
    return folder.path();
}

// The lists one input's installation is wired to, emptied afterwards.
struct Lists
{
    ~Lists()
    {
        LevelWorld* world = LevelWorld::instance();
        world->flushPending();
        world->clearLevel();
        for (AbstractWeapon* shot : shots)
            delete shot;
        for (Explosion* explosion : explosions)
            delete explosion;
        for (Bonus* bonus : bonuses)
            delete bonus;
    }

    WeaponList shots;
    ExplosionList explosions;
    BonusList bonuses;
    EnemyList enemies;
    PlatformList platforms;
};

void run(Lists& lists)
{
    LevelWorld* world = LevelWorld::instance();
    world->mEnemyShots = &lists.shots;
    world->mExplosions = &lists.explosions;
    world->mBonuses = &lists.bonuses;
    world->mEnemies = &lists.enemies;
    world->mPlatforms = &lists.platforms;
    PlatformPlacement placement;
    placement.mFileName = "fuzz.xml";
    placement.mX = 100.0f;
    placement.mY = -20.0f;
    placement.mSpeed = 60.0f;
    std::unique_ptr<AbstractPlatform> platform = PlatformCreator::create(placement);
    platform->mExplosions = &lists.explosions;
    platform->mShots = &lists.shots;
    platform->mBonuses = &lists.bonuses;
    platform->mEnemies = &lists.enemies;
    lists.platforms.push_back(platform.get());
    HGE* hge = hgeCreate(HGE_VERSION);
    for (int frame = 0; frame < 40 && !platform->isGone(); ++frame) {
        platform->process();
        platform->update(0.05f);
        for (int i = 0; i < 4; ++i) {
            TestShot shot(platform->mX + static_cast<float>(frame % 8) * 12.0f, platform->mY + static_cast<float>(i) * 15.0f,
                          270.0f, 0.0f, 40.0f);
            platform->hitBy(&shot);
        }
        float point[2] = {0.0f, 0.0f};
        platform->findNearestTarget(point);
        hge->Gfx_BeginScene();
        platform->render();
        hge->Gfx_EndScene();
    }
    hge->Release();
    lists.platforms.clear();
}

}  // namespace

int platformFiles(const std::uint8_t* data, std::size_t size)
{
    const std::filesystem::path& folder = prepare();
    writeFile(folder / "data/config/platforms/fuzz.xml", data, size);
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(folder);
    const zlog::FatalHandler handler = zlog::setFatalHandler(&throwPlatformFileFatal);
    gRefused = false;
    try {
        Lists lists;
        run(lists);
    } catch (const PlatformFileFatal&) {
        gRefused = true;
    }
    zlog::setFatalHandler(handler);
    std::filesystem::current_path(previous);
    return 0;
}

bool platformFileRefused()
{
    return gRefused;
}

}  // namespace fuzz
