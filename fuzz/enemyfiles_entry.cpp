// The enemy data files under fuzzing: the first byte chooses the reader, the
// rest is the file. Fatal reports are expected (missing elements, files that
// do not parse); crashes, hangs and leaks are not.

#include "entries.h"
#include "workfolder.h"

#include "enemy/behaviour/curvepath.h"
#include "enemy/enginedescription.h"
#include "entity/abstractentity.h"
#include "helper/enemypartrecord.h"
#include "helper/utilsgeometry.h"
#include "helper/utilsshape.h"
#include "helper/utilsxml.h"
#include "log.h"

#include <hgetest.h>
#include <pugixml.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace fuzz {

namespace {

struct EnemyFileFatal
{
};

[[noreturn]] void throwEnemyFileFatal(int) { throw EnemyFileFatal{}; }

// The readers open data paths below the current directory: each input is
// written into a folder of this process's own, made current while it runs.
class DataFolder
{
public:
    DataFolder() : mPrevious(std::filesystem::current_path())
    {
        static const WorkFolder folder(
            "enemy", {"data/config/curve", "data/config/shapes", "data/config/engine", "data/config/enemy"});
        std::filesystem::current_path(folder.path());
        mPreviousHandler = zlog::setFatalHandler(&throwEnemyFileFatal);
    }
    ~DataFolder()
    {
        zlog::setFatalHandler(mPreviousHandler);
        std::filesystem::current_path(mPrevious);
    }
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    static void write(const std::string& path, const std::uint8_t* data, std::size_t size)
    {
        std::ofstream(path, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }

private:
    std::filesystem::path mPrevious;
    zlog::FatalHandler mPreviousHandler;
};

void readCurve()
{
    bool cycle = false;
    bool rotate = false;
    const auto groups = Utils::loadCurve("fuzz", cycle, rotate);
    // Every group is sampled as the curve behaviours do.
    const auto samples = Utils::sampleCurves(groups);
    if (samples.size() != groups.size() * 16)
        std::abort();
    // And flown, as an enemy flies it into a formation.
    static const bool headless = [] {
        hgetest::selectBackend(hgetest::Backend::Headless);
        return true;
    }();
    (void)headless;
    AbstractEntity owner;
    owner.mWidth = 40;
    owner.mHeight = 30;
    owner.mSpeed = 300;
    CurvePath path(owner, false, groups);
    path.setCycle(cycle);
    path.setRotate(rotate);
    path.setFormation("V", PathPoint{512, 200, 0});
    for (int i = 0; i < 300; ++i) {
        path.update(0.02f);
        path.apply();
    }
}

void readShape()
{
    for (const char* name : {"stuff", "V", ""}) {
        const Utils::FormationShape shape = Utils::loadShape(name);
        (void)shape;
    }
}

void readParts()
{
    const std::string path = "data\\config\\enemy\\fuzz.xml";
    const auto document = Utils::loadXmlDocument(path);
    for (const EnemyPartRecord& part : EnemyPartRecord::readAll(*document, path)) {
        if (part.partName().empty() && part.id)
            (void)part.isGun();
    }
}

}  // namespace

int enemyFiles(const std::uint8_t* data, std::size_t size)
{
    static const bool quiet = [] {
        zlog::reopen("/dev/null");
        return true;
    }();
    (void)quiet;
    if (size == 0)
        return 0;
    DataFolder folder;
    const std::uint8_t kind = data[0] % 4;
    ++data;
    --size;
    try {
        switch (kind) {
        case 0:
            DataFolder::write("data/config/enemy/fuzz.xml", data, size);
            readParts();
            break;
        case 1:
            DataFolder::write("data/config/curve/fuzz.xml", data, size);
            readCurve();
            break;
        case 2:
            DataFolder::write("data/config/shapes/shape-list-0.xml", data, size);
            readShape();
            break;
        default:
            DataFolder::write("data/config/engine/fuzz.xml", data, size);
            (void)EngineDescription::load("fuzz");
            break;
        }
    } catch (const EnemyFileFatal&) {
    }
    return 0;
}

}  // namespace fuzz
