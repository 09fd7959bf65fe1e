// Shared data files under fuzzing: the first byte picks explosion-list.xml
// (each explosion it names is built and run for a few frames) or a resource
// file (loaded into the resource manager, then released). Fatal reports are
// expected (unknown names, files that do not parse); crashes, hangs, leaks
// and undefined behaviour are not.

#include "entries.h"

#include "explosion/explosion.h"
#include "explosion/explosionrequest.h"
#include "helper/explosioncreator.h"
#include "log.h"
#include "resourcemanager.h"

#include <hge.h>
#include <hgetest.h>
#include <pugixml.hpp>
#include <unistd.h>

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

void writeFile(const std::filesystem::path& path, const void* data, std::size_t size)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
}

// Once per process: a folder with a small image and particle file the inputs
// may name, and the engine.
const std::filesystem::path& prepare()
{
    static const std::filesystem::path folder = [] {
        const auto path = std::filesystem::temp_directory_path() / ("zarvo-fuzz-data-" + std::to_string(::getpid()));
        for (const char* sub : {"data/config", "data/art"})
            std::filesystem::create_directories(path / sub);
        static const unsigned char png[] = {
            0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00,
            0x00, 0x04, 0x00, 0x00, 0x00, 0x04, 0x08, 0x06, 0x00, 0x00, 0x00, 0xa9, 0xf1, 0x9e, 0x7e, 0x00, 0x00, 0x00,
            0x0f, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8, 0x8f, 0x06, 0x18, 0x48, 0x17, 0x00, 0x00, 0x78, 0x3c,
            0x3f, 0xc1, 0x58, 0xee, 0x29, 0xa8, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
        writeFile(path / "data/art/p.png", png, sizeof(png));
        unsigned char psi[128] = {};
        psi[4] = 0x40;
        writeFile(path / "data/art/p.psi", psi, sizeof(psi));
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(prepare(), ignored);
        });
        zlog::reopen("/dev/null");
        hgetest::selectBackend(hgetest::Backend::Headless);
        HGE* hge = hgeCreate(HGE_VERSION);
        hge->System_SetState(HGE_USESOUND, false);
        hge->System_Initiate();
        return path;
    }();
    return folder;
}

// The art an explosion list may name: the sprite "ring", the animation
// "blast" and the particle system "sparks".
const char* const kArt = R"(<root>
  <sprites><sprite name="ring" file="data\art\p.png"/><sprite name="dot" file="data\art\p.png"/></sprites>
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

}  // namespace

int dataFiles(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::filesystem::path& folder = prepare();
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(folder);
    const zlog::FatalHandler handler = zlog::setFatalHandler(&throwDataFileFatal);
    const std::uint8_t kind = data[0] % 2;
    try {
        if (kind == 0) {
            runExplosions(data + 1, size - 1);
        } else {
            writeFile("data/config/fuzz.xml", data + 1, size - 1);
            ResourceManager::instance()->load("data\\config\\fuzz.xml");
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
