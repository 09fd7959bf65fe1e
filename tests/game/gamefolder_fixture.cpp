/*
 * Gives a test its own data folder, log and headless engine, and undoes all of it afterwards.
 * SetUp ends any engine an earlier test left behind, then puts the folder, log and fatal handler
 * in place before it opens the scene, so that code run by the scene already finds them. TearDown
 * goes the other way: the game's singletons go while the engine is still referenced, then the
 * engine, then the log and folder. The current directory, the log and the fatal handler belong to
 * the whole process, so only one GameFolder should be alive at a time.
 */
#include "gamefolder_fixture.h"
#include "headless_scene.h"

#include "cursor.h"
#include "fpscounter.h"
#include "game.h"
#include "helper/explosioncreator.h"
#include "helper/packer.h"
#include "helper/stream.h"
#include "levelworld.h"
#include "log.h"
#include "objectfactory.h"
#include "resourcemanager.h"

#include <stb_image_write.h>
#include <unistd.h>

#include <fstream>

namespace gamefolder {

namespace {

const char* const kFonts[] = {
    "neuropol-5",  "neuropol-10", "neuropol-13", "neuropol-13-bold", "neuropol-14",
    "neuropol-15", "neuropol-16", "neuropol-17", "neuropol-18",      "neuropol-20",
    "neuropol-21", "neuropol-22", "neuropol-24", "neuropol-27",      "neuropol-28",
    "neuropol-30", "neuropol-32", "neuropol-36", "neuropol-38",      "neuropol-40",
};

// On POSIX a backslash is an ordinary file name character, so without the replacement
// "data\fonts\a.png" would name one oddly named file in the folder's root instead of a.png in
// data/fonts.
std::filesystem::path fromDataPath(const std::string& dataPath)
{
    std::string path = dataPath;
    for (char& c : path) {
        if (c == '\\')
            c = '/';
    }
    return path;
}

// SetUp installs this as the log's fatal handler. The exception unwinds through the reporting code
// up to fatalMessage, so objects held there by raw pointers stay alive; endLeftoverEngine deals
// with the engine references they keep.
[[noreturn]] void throwFatal(int code)
{
    throw FatalError{code};
}

}  // namespace

// Red is the top byte and alpha the lowest: 0xFF000080 gives the bytes 255, 0, 0, 128, which is
// half-transparent red.
std::vector<unsigned char> makePng(int width, int height, std::uint32_t rgba)
{
    std::vector<unsigned char> pixels(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    for (size_t i = 0; i < pixels.size(); i += 4) {
        pixels[i] = static_cast<unsigned char>(rgba >> 24);
        pixels[i + 1] = static_cast<unsigned char>(rgba >> 16);
        pixels[i + 2] = static_cast<unsigned char>(rgba >> 8);
        pixels[i + 3] = static_cast<unsigned char>(rgba);
    }
    std::vector<unsigned char> png;
    // The encoder hands its output to the callback, which appends, so the result is right however
    // many pieces arrive.
    stbi_write_png_to_func(
        [](void* context, void* data, int size) {
            auto* out = static_cast<std::vector<unsigned char>*>(context);
            const auto* bytes = static_cast<const unsigned char*>(data);
            out->insert(out->end(), bytes, bytes + size);
        },
        &png, width, height, 4, pixels.data(), width * 4);
    return png;
}

// A probe either creates an engine or adds a reference to the living one, and the creation counter
// tells which. With two leaked references, two rounds drop one each, the third probe is fresh and
// the result is true. Never call this while a test still uses its engine, as it takes that
// reference too.
bool endLeftoverEngine()
{
    // The probe must not open a window: these tests run without a display.
    hgetest::selectBackend(hgetest::Backend::Headless);
    bool leftover = false;
    for (;;) {
        const int made = hgetest::enginesCreated();
        HGE* probe = hgeCreate(HGE_VERSION);
        const bool fresh = hgetest::enginesCreated() != made;
        probe->Release();
        if (fresh)
            return leftover;
        // Give up the reference the holder will never give back.
        leftover = true;
        probe->Release();
    }
}

// The old directory is read before the change so the destructor can return to it. The process id
// keeps test processes running side by side apart, and slashes, which parameterised test names
// contain, would otherwise create nested folders.
GameFolder::GameFolder(const std::string& name) : mPrevious(std::filesystem::current_path())
{
    std::string clean = name;
    for (char& c : clean) {
        if (c == '/')
            c = '_';
    }
    mPath = std::filesystem::temp_directory_path() / ("zarvo-game-" + clean + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(mPath);
    std::filesystem::create_directories(mPath);
    std::filesystem::current_path(mPath);
    copyFixture("hge/glyphs.png", "data\\fonts\\glyphs.png");
    // The game's fonts parse whole (a line that does not is a warning); the
    // engine's font tests read the fixture with its broken lines.
    for (const char* font : kFonts)
        copyFixture("hge/game-glyphs.fnt", std::string("data\\fonts\\") + font + ".fnt");
}

// The error_code overloads keep a failed clean-up from throwing out of a destructor. The directory
// is left before it is removed.
GameFolder::~GameFolder()
{
    std::error_code error;
    std::filesystem::current_path(mPrevious, error);
    std::filesystem::remove_all(mPath, error);
}

void GameFolder::writeBytes(const std::string& dataPath, const std::vector<unsigned char>& bytes) const
{
    const std::filesystem::path path = mPath / fromDataPath(dataPath);
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void GameFolder::writeText(const std::string& dataPath, const std::string& text) const
{
    writeBytes(dataPath, std::vector<unsigned char>(text.begin(), text.end()));
}

void GameFolder::writePng(const std::string& dataPath, int width, int height, std::uint32_t rgba) const
{
    writeBytes(dataPath, makePng(width, height, rgba));
}

void GameFolder::copyFixture(const std::string& fixture, const std::string& dataPath) const
{
    const std::filesystem::path path = mPath / fromDataPath(dataPath);
    std::filesystem::create_directories(path.parent_path());
    std::filesystem::copy_file(std::string(ZARVO_TEST_DATA) + fixture, path,
                               std::filesystem::copy_options::overwrite_existing);
}

void GameFolder::remove(const std::string& dataPath) const
{
    std::filesystem::remove(mPath / fromDataPath(dataPath));
}

}  // namespace gamefolder

void GameFolderTest::SetUp()
{
    // Each test starts on a fresh engine: frame counts, input and textures
    // must not come from an earlier test of the same process.
    EXPECT_FALSE(gamefolder::endLeftoverEngine()) << gamefolder::kLeftoverEngine;
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    mFolder = std::make_unique<gamefolder::GameFolder>(std::string(info->test_suite_name()) + "-" + info->name());
    zlog::reopen((mFolder->path() / "test.log").string());
    mPreviousHandler = zlog::setFatalHandler(&gamefolder::throwFatal);
    delete Packer::instance();
    Packer::instance()->setPackName("resources.pak");

    // A fatal failure here returns from SetUp and skips the test body, but TearDown still runs,
    // possibly with mHge null; hence its check.
    ASSERT_NO_FATAL_FAILURE(headless::openScene(mHge));
}

void GameFolderTest::TearDown()
{
    Game::destroy();
    delete Stream::instance();
    Cursor::destroy();
    FpsCounter::destroy();
    LevelWorld::destroy();
    ExplosionCreator::forget();
    ObjectFactory::destroy();
    ResourceManager::release();
    delete Packer::instance();
    if (mHge) {
        mHge->Gfx_EndScene();
        mHge->Release();
        mHge = nullptr;
    }
    hgetest::setFrameLimit(-1);
    hgetest::setFrameTime(-1.0f);
    zlog::setFatalHandler(mPreviousHandler);
    // Moving the log elsewhere closes test.log before the folder that holds it is deleted.
    zlog::reopen("/dev/null");
    mFolder.reset();
}

std::vector<std::string> GameFolderTest::logLines() const
{
    std::vector<std::string> lines;
    std::ifstream in(mFolder->path() / "test.log");
    std::string line;
    while (std::getline(in, line))
        lines.push_back(line);
    return lines;
}

std::vector<std::string> GameFolderTest::logMessages() const
{
    std::vector<std::string> messages;
    for (const std::string& line : logLines()) {
        // Splits at the first marker, so a message that contains "] : " itself stays whole. "a.cpp
        // [12] : no file" gives "no file"; a line without the marker is kept as it is.
        const auto at = line.find("] : ");
        messages.push_back(at == std::string::npos ? line : line.substr(at + 4));
    }
    return messages;
}

void GameFolderTest::newScene()
{
    headless::newScene(mHge);
}
