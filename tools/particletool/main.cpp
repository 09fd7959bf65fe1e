// particletool <source.txt> <out-dir>
//
// Source: blocks that start with "particle <path>" (the output file, relative
// to out-dir, folders created) followed by "<key> <values...>" lines; '#'
// starts a comment. Keys and their values:
//   emission N            particles per second
//   lifetime S            seconds the emitter runs after firing, -1 endless
//   life MIN [MAX]        particle life in seconds
//   direction A           A in radians, or with a "deg" suffix in degrees;
//   spread A              0 points up the screen
//   relative 0|1          add the emitter's direction of motion
//   speed, gravity, radial, tangential MIN [MAX]
//   size START END VARIATION, spin START END VARIATION
//   color-start R G B [A], color-end R G B [A]   0..1; R -1 keeps the sprite colour
//   color-variation V, alpha-variation V
// Unset fields keep their defaults (see particledescription.h).
#include "particledescription.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

bool parseNumber(const std::string& word, float& value)
{
    std::string text = word;
    bool degrees = false;
    if (text.size() > 3 && text.compare(text.size() - 3, 3, "deg") == 0) {
        degrees = true;
        text.resize(text.size() - 3);
    }
    char* end = nullptr;
    double parsed = std::strtod(text.c_str(), &end);
    if (text.empty() || *end != '\0') {
        return false;
    }
    value = static_cast<float>(degrees ? parsed * 3.14159265358979323846 / 180.0 : parsed);
    return true;
}

struct Entry {
    std::string path;
    ParticleDescription description;
};

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: particletool <source.txt> <out-dir>\n");
        return 2;
    }
    std::ifstream source(argv[1]);
    if (!source) {
        std::fprintf(stderr, "particletool: cannot read %s\n", argv[1]);
        return 1;
    }
    std::vector<Entry> entries;
    std::string line;
    int lineNumber = 0;
    while (std::getline(source, line)) {
        ++lineNumber;
        if (size_t hash = line.find('#'); hash != std::string::npos) {
            line.resize(hash);
        }
        std::istringstream words(line);
        std::string key;
        if (!(words >> key)) {
            continue;
        }
        if (key == "particle") {
            Entry entry;
            if (!(words >> entry.path)) {
                std::fprintf(stderr, "%s:%d: particle needs a file name\n", argv[1], lineNumber);
                return 1;
            }
            entries.push_back(std::move(entry));
            continue;
        }
        if (entries.empty()) {
            std::fprintf(stderr, "%s:%d: '%s' before the first particle line\n", argv[1], lineNumber, key.c_str());
            return 1;
        }
        float values[8];
        int count = 0;
        std::string word;
        bool good = true;
        while (words >> word) {
            if (count == 8 || !parseNumber(word, values[count])) {
                good = false;
                break;
            }
            ++count;
        }
        if (!good || !entries.back().description.set(key, values, count)) {
            std::fprintf(stderr, "%s:%d: bad line '%s'\n", argv[1], lineNumber, line.c_str());
            return 1;
        }
    }

    const std::filesystem::path outDir = argv[2];
    for (const Entry& entry : entries) {
        const std::filesystem::path target = outDir / entry.path;
        std::error_code error;
        std::filesystem::create_directories(target.parent_path(), error);
        std::ofstream out(target, std::ios::binary);
        const auto bytes = entry.description.toBytes();
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            std::fprintf(stderr, "particletool: cannot write %s\n", target.string().c_str());
            return 1;
        }
    }
    return 0;
}
