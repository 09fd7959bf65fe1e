// Installation description files under fuzzing: the input is the file; the
// creator builds it against a small set of pictures, an animation, a
// particle system, a weapon and an explosion, and the installation then runs
// frames with shots thrown at it. Fatal reports are expected (unknown types
// and names, files that do not parse, missing properties); crashes, hangs
// and leaks are not.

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

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace fuzz {

namespace {

struct PlatformFileFatal
{
};

[[noreturn]] void throwPlatformFileFatal(int) { throw PlatformFileFatal{}; }

// Once per process: a folder with the art the inputs may name, the engine
// and the resources loaded. Names: sprites "deck", "gun", "wreck"; the
// animation "anim"; the particle system "smoke"; the weapon "w"; the
// explosion "boom"; the bonus "energy" a part may drop.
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
        writeText(path / "data/config/art.xml", R"(<root>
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
</root>)");
        writeText(path / "data/config/explosion-list.xml",
                  R"(<root><explosion name="boom"><smallfragments size="2" speedMin="5" speedMax="6"/></explosion>)"
                  R"(<explosion name="enemy-damaged-explosion"><smallfragments size="1" speedMin="5" speedMax="6"/></explosion></root>)");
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
    try {
        Lists lists;
        run(lists);
    } catch (const PlatformFileFatal&) {
    }
    zlog::setFatalHandler(handler);
    std::filesystem::current_path(previous);
    return 0;
}

}  // namespace fuzz
