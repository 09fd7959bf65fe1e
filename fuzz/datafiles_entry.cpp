// Shared data files under fuzzing: the first byte picks explosion-list.xml
// (each explosion it names is built and run for a few frames), a resource
// file (loaded into the resource manager, then released) or a level file
// (its checkpoints, installations, bonuses and waves read as the level
// reads them, sequence members and their children included). Fatal reports are
// expected (unknown names, files that do not parse); crashes, hangs, leaks
// and undefined behaviour are not.

#include "entries.h"
#include "workfolder.h"

#include "enemy/enemydescription.h"
#include "explosion/explosion.h"
#include "explosion/explosionrequest.h"
#include "helper/datanumber.h"
#include "helper/explosioncreator.h"
#include "helper/property.h"
#include "helper/utilslevel.h"
#include "log.h"
#include "resourcemanager.h"

#include <hge.h>
#include <hgetest.h>
#include <pugixml.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fuzz {

namespace {

struct DataFileFatal
{
};

[[noreturn]] void throwDataFileFatal(int) { throw DataFileFatal{}; }

// Once per process: a folder with a small image and particle file the inputs
// may name, the sizes of the art (the blast animation centres itself by
// its property), and the engine.
const std::filesystem::path& prepare()
{
    static const WorkFolder folder("data", {"data/config", "data/art"});
    static const bool prepared = [] {
        const std::filesystem::path& path = folder.path();
        writeWhitePng(path / "data/art/p.png");
        unsigned char psi[128] = {};
        psi[4] = 0x40;
        writeFile(path / "data/art/p.psi", psi, sizeof(psi));
        writeText(path / "data/config/property.xml", R"(<root><item name="blast" value="4"/></root>)");
        zlog::reopen("/dev/null");
        hgetest::selectBackend(hgetest::Backend::Headless);
        HGE* hge = hgeCreate(HGE_VERSION);
        hge->System_SetState(HGE_USESOUND, false);
        hge->System_Initiate();
        const auto previous = std::filesystem::current_path();
        std::filesystem::current_path(path);
        Property::load("data\\config\\property.xml");
        std::filesystem::current_path(previous);
        return true;
    }();
    (void)prepared;
    return folder.path();
}

// The art an explosion list may name: the sprite "ring", the animation
// "blast" and the particle system "sparks"; the smoke's own sprite.
const char* const kArt = R"(<root>
  <sprites><sprite name="ring" file="data\art\p.png"/><sprite name="dot" file="data\art\p.png"/>
    <sprite name="smoke-explosion" file="data\art\p.png"/></sprites>
  <animations><animation name="blast" file="data\art\p.png" frames="2" width="2" height="4" fps="10"/></animations>
  <particles><particle name="sparks" file="data\art\p.psi" sprite="dot"/></particles>
</root>)";

void runExplosions(const std::uint8_t* data, std::size_t size)
{
    writeFile("data/config/explosion-list.xml", data, size);
    writeFile("data/config/art.xml", kArt, std::char_traits<char>::length(kArt));
    ResourceManager::instance()->load("data\\config\\art.xml");
    ExplosionCreator::forget();
    pugi::xml_document document;
    document.load_buffer(data, size);
    std::vector<std::string> names;
    for (const pugi::xml_node& node : document.child("root").children()) {
        if (names.size() < 8)
            names.emplace_back(node.attribute("name").value());
    }
    HGE* hge = hgeCreate(HGE_VERSION);
    const HTEXTURE texture = hge->Texture_Load("data/art/p.png");
    for (const std::string& name : names) {
        ExplosionRequest request;
        request.name = name;
        request.x = 100.0f;
        request.y = 100.0f;
        request.texture = texture;
        request.points.push_back({});
        ExplosionList made;
        try {
            made = ExplosionCreator::create(request);
            for (int frame = 0; frame < 20; ++frame) {
                for (Explosion* explosion : made) {
                    explosion->apply();
                    explosion->update(0.05f);
                }
            }
        } catch (const DataFileFatal&) {
        }
        for (Explosion* explosion : made)
            delete explosion;
    }
    hge->Texture_Free(texture);
    hge->Release();
}

void readLevel(const std::uint8_t* data, std::size_t size)
{
    pugi::xml_document document;
    if (!document.load_buffer(data, size))
        return;
    const DataNumber::FileScope numbersOf("data\\config\\levels\\fuzz.xml");
    const pugi::xml_node root = document.child("root");
    for (const pugi::xml_node& value : root.child("checkpoint").children("value"))
        (void)DataNumber::clampToInt(Utils::readNumber(value, "seconds"));
    for (const char* kind : {"platform", "bonus"}) {
        for (const pugi::xml_node& element : root.children(kind)) {
            (void)Utils::readNumber(element, "delay");
            (void)Utils::readNumber(element, "x");
            (void)DataNumber::readAnyInt(element, "quantity", 1);
        }
    }
    for (const pugi::xml_node& element : root.children("enemy")) {
        std::unique_ptr<EnemyDescription> wave = Utils::readEnemyDescription(element);
        for (const pugi::xml_node& step : element.children("enemy")) {
            std::unique_ptr<EnemyDescription> member = Utils::readEnemyDescription(step);
            if (const pugi::xml_node child = step.child("child"))
                member = Utils::readEnemyDescription(child);
        }
    }
}

}  // namespace

int dataFiles(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::filesystem::path& folder = prepare();
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(folder);
    const zlog::FatalHandler handler = zlog::setFatalHandler(&throwDataFileFatal);
    const std::uint8_t kind = data[0] % 3;
    try {
        if (kind == 0) {
            runExplosions(data + 1, size - 1);
        } else if (kind == 1) {
            writeFile("data/config/fuzz.xml", data + 1, size - 1);
            ResourceManager::instance()->load("data\\config\\fuzz.xml");
        } else {
            readLevel(data + 1, size - 1);
        }
    } catch (const DataFileFatal&) {
    }
    ExplosionCreator::forget();
    ResourceManager::release();
    zlog::setFatalHandler(handler);
    std::filesystem::current_path(previous);
    return 0;
}

}  // namespace fuzz
