#include "entries.h"
#include "workfolder.h"

#include "helper/myfont.h"
#include "helper/packer.h"
#include "helper/quicklz.h"
#include "hge/hgefont.h"
#include "hge/hgeparticle.h"
#include "hge/hgesprite.h"
#include "log.h"

#include <hge.h>
#include <hgetest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace fuzz {

namespace {

struct FatalReport
{
};

[[noreturn]] void throwFatal(int) { throw FatalReport{}; }

// Once per process: no log file growing with every input, and fatal reports
// as exceptions so one input's "end of program" does not end the run.
void prepare()
{
    static const bool prepared = [] {
        zlog::reopen("/dev/null");
        zlog::setFatalHandler(&throwFatal);
        return true;
    }();
    (void)prepared;
}

// The engine, headless, for the whole process.
HGE* engine()
{
    static HGE* hge = [] {
        hgetest::selectBackend(hgetest::Backend::Headless);
        return hgeCreate(HGE_VERSION);
    }();
    return hge;
}

// A folder of this process's own with a 4 x 4 white image "f.png" that font
// descriptions can name.
const std::filesystem::path& workFolder()
{
    static const WorkFolder folder("font");
    static const bool filled = (writeWhitePng(folder.path() / "f.png"), true);
    (void)filled;
    return folder.path();
}

}  // namespace

int pack(const std::uint8_t* data, std::size_t size)
{
    prepare();
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    Packer packer;
    packer.setPackName("fuzz.pak");
    try {
        packer.readDirectory(in);
    } catch (const FatalReport&) {
        return 0;
    }
    for (const auto& name : packer.getNames()) {
        try {
            std::uint32_t length = 0;
            std::unique_ptr<char[]> file(packer.readFile(in, name, length));
        } catch (const FatalReport&) {
        }
    }
    return 0;
}

int block(const std::uint8_t* data, std::size_t size)
{
    QuickLz::BlockHeader header;
    // The pack reader allows no more than 85 bytes out per byte in.
    if (QuickLz::readHeader(data, size, header) && header.decompressedSize <= size * 85 + 64) {
        std::vector<unsigned char> out(header.decompressedSize);
        QuickLz::decompress(data, size, out.data(), out.size());
    }
    // Whatever the bytes, each block made of them restores them exactly.
    for (auto mode : {QuickLz::BlockMode::Automatic, QuickLz::BlockMode::Compressed}) {
        const auto made = QuickLz::compress(data, size, mode, QuickLz::HeaderMode::Long);
        if (made.empty())
            continue;
        std::vector<unsigned char> back(size);
        if (!QuickLz::decompress(made.data(), made.size(), back.data(), back.size()) ||
            !std::equal(back.begin(), back.end(), data))
            std::abort();
    }
    return 0;
}

int particle(const std::uint8_t* data, std::size_t size)
{
    prepare();
    engine();
    hgeSprite sprite(0, 0, 0, 16, 16);
    hgeParticleSystem system(data, size, &sprite);
    if (!system.IsValid())
        return 0;
    system.TrackBoundingBox(true);
    system.FireAt(512, 384);
    for (int i = 0; i < 40; ++i) {
        system.Update(0.05f);
        if (i == 20)
            system.MoveTo(100, 100, true);
    }
    hgeRect box;
    system.GetBoundingBox(&box);
    system.Stop(true);
    return 0;
}

int font(const std::uint8_t* data, std::size_t size)
{
    prepare();
    engine();
    const auto path = workFolder() / "fuzz.fnt";
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), size);
    const char* sample = "Zarvo 0.9\n\xC0\xE1\xE2 ?";
    {
        hgeFont font(path.c_str());
        font.GetStringWidth(sample);
        font.GetStringWidth(sample, false);
    }
    {
        MyFont font(path.string());
        font.getStringWidth(sample);
        font.getStringWidth(sample, false);
    }
    return 0;
}

const std::vector<Target>& targets()
{
    static const std::vector<Target> all = {
        {"pack", &pack}, {"block", &block}, {"particle", &particle}, {"font", &font},
        {"profile", &profile}, {"enemyFiles", &enemyFiles}, {"platformFiles", &platformFiles},
        {"dataFiles", &dataFiles}};
    return all;
}

}  // namespace fuzz
