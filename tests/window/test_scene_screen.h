#pragma once

// A level test scene drawn in a real window from a copy of the demo game
// folder: the window opened with a fixed seed, the data every scene needs,
// the frames run and the last one kept, and the singletons the scene filled
// taken down again.

#include "screen_support.h"

#include "enemy/platformplacement.h"
#include "helper/explosioncreator.h"
#include "helper/platformcreator.h"
#include "helper/property.h"
#include "helper/stream.h"
#include "levelworld.h"
#include "objectfactory.h"
#include "platform/abstractplatform.h"
#include "resourcemanager.h"
#include "scene/testscene.h"

#include <array>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

namespace windowtest {

class TestSceneScreenTest : public GameFolderScreenTest
{
protected:
    explicit TestSceneScreenTest(const std::string& name) : GameFolderScreenTest(name) {}

    // The engine's own seed comes from the environment when it starts.
    static void seedNextEngine(int seed) { setenv("HGE_SEED", std::to_string(seed).c_str(), 1); }
    static void unseed() { unsetenv("HGE_SEED"); }

    // Places an installation from its file as a level would, owned by the
    // scene from then on.
    static AbstractPlatform* place(TestScene& scene, const char* file, float x, float y,
                                   std::map<std::string, std::string> properties = {})
    {
        PlatformPlacement placement;
        placement.mFileName = file;
        placement.mX = x;
        placement.mY = y;
        placement.mProperties = std::move(properties);
        AbstractPlatform* platform = PlatformCreator::create(placement).release();
        scene.addPlatform(platform);
        return platform;
    }

    // After the window opened: the random seed, the player's weapons, the
    // properties and a fresh explosion table.
    static void loadSceneData(WindowEngine& engine, int seed)
    {
        engine.hge()->Random_Seed(seed);
        ResourceManager::instance()->load("data\\config\\weapons-user.xml");
        Property::load("data\\config\\property.xml");
        ExplosionCreator::forget();
    }

    // Runs the scene's logic and update passes for that many frames, each
    // drawn; the last one is saved as file in the test folder, kept as kept
    // beside the tests and read into picture.
    bool runScene(WindowEngine& engine, TestScene& scene, int frames, float dt, const std::string& file,
                  const std::string& kept, Picture& picture)
    {
        const std::string path = (mFolder / file).string();
        if (!engine.run(
                frames, [&](HGE*) { scene.render(); }, path,
                [&](HGE*) {
                    scene.logic();
                    scene.update(dt);
                }))
            return false;
        if (!loadPicture(path, picture))
            return false;
        std::filesystem::copy_file(path, mPrevious / kept, std::filesystem::copy_options::overwrite_existing);
        return true;
    }

    // What the scene left in the singletons, once it has been left.
    static void releaseSceneData()
    {
        ExplosionCreator::forget();
        LevelWorld::destroy();
        ObjectFactory::destroy();
        delete Stream::instance();
        ResourceManager::release();
    }
};

// The scenes' backdrop (6, 10, 22), give or take.
inline bool isBackground(const std::array<int, 3>& rgb)
{
    return rgb[0] < 20 && rgb[1] < 24 && rgb[2] < 36;
}

// A flame's orange: strong red, little blue.
inline bool isFlame(const std::array<int, 3>& rgb)
{
    return rgb[0] > 200 && rgb[2] < 120;
}

}  // namespace windowtest
