// soundtool <source.txt> <out-dir>
//
// Source: blocks that start with "sound <path> <seconds>" (the output file,
// relative to out-dir, folders created; ".wav" gives 16-bit PCM, ".ogg" OGG
// Vorbis, both mono 44100 Hz) followed by layer lines "<kind> key=value ...";
// a value with blanks goes between double quotes; '#' starts a comment.
// Layers (times in seconds, frequencies in Hz, amplitudes 0..1):
//   tone   wave=sine|square|saw|triangle from= to= amp= at= len= attack= release= decay=
//   noise  amp= at= len= attack= release= decay= cutoff= cutoff-end= filter=lowpass|highpass seed=
//   notes  wave= bpm= steps-per-beat= amp= decay= seq="A2 - . C3 ..."  (repeats over the sound)
//   drums  bpm= steps-per-beat= amp= seq="k.h.s.h."                   (k kick, s snare, h hat)
// The mix is scaled down when it would clip. Output depends only on the source.
#include "soundwriter.h"
#include "synth.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {

// Splits "kind a=1 b="x y"" into the kind and its parameters.
bool parseLayer(const std::string& line, std::string& kind, Synth::Params& params, std::string& error)
{
    size_t at = 0;
    auto skipBlanks = [&] {
        while (at < line.size() && (line[at] == ' ' || line[at] == '\t')) {
            ++at;
        }
    };
    auto word = [&](const char* stops) {
        size_t start = at;
        while (at < line.size() && !std::strchr(stops, line[at])) {
            ++at;
        }
        return line.substr(start, at - start);
    };
    skipBlanks();
    kind = word(" \t");
    for (skipBlanks(); at < line.size(); skipBlanks()) {
        std::string key = word("= \t");
        if (at >= line.size() || line[at] != '=') {
            error = "expected key=value at '" + key + "'";
            return false;
        }
        ++at;
        std::string value;
        if (at < line.size() && line[at] == '"') {
            ++at;
            value = word("\"");
            if (at >= line.size()) {
                error = "unterminated quote";
                return false;
            }
            ++at;
        } else {
            value = word(" \t");
        }
        params[key] = value;
    }
    return true;
}

struct Pending {
    std::filesystem::path path;
    std::unique_ptr<Synth> synth;
};

bool write(const Pending& sound)
{
    std::error_code error;
    std::filesystem::create_directories(sound.path.parent_path(), error);
    const std::vector<float>& samples = sound.synth->finish();
    if (sound.path.extension() == ".ogg") {
        return writeOgg(sound.path.string(), samples, Synth::kRate, 0.2f);
    }
    return writeWav(sound.path.string(), samples, Synth::kRate);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: soundtool <source.txt> <out-dir>\n");
        return 2;
    }
    std::ifstream source(argv[1]);
    if (!source) {
        std::fprintf(stderr, "soundtool: cannot read %s\n", argv[1]);
        return 1;
    }
    const std::filesystem::path outDir = argv[2];
    Pending current;
    std::string line;
    int lineNumber = 0;
    auto fail = [&](const std::string& message) {
        std::fprintf(stderr, "%s:%d: %s\n", argv[1], lineNumber, message.c_str());
        return 1;
    };
    while (std::getline(source, line)) {
        ++lineNumber;
        if (size_t hash = line.find('#'); hash != std::string::npos && line.find('"') > hash) {
            line.resize(hash);
        }
        std::string kind;
        Synth::Params params;
        std::string error;
        if (line.find_first_not_of(" \t\r") == std::string::npos) {
            continue;
        }
        if (line.compare(0, 6, "sound ") == 0) {
            if (current.synth && !write(current)) {
                return fail("cannot write " + current.path.string());
            }
            char path[512];
            double seconds = 0.0;
            if (std::sscanf(line.c_str(), "sound %511s %lf", path, &seconds) != 2 || seconds <= 0.0 ||
                seconds > 600.0) {
                return fail("expected: sound <path> <seconds>");
            }
            current.path = outDir / path;
            current.synth = std::make_unique<Synth>(seconds);
            continue;
        }
        if (!current.synth) {
            return fail("layer before the first sound line");
        }
        if (!parseLayer(line, kind, params, error) || !current.synth->addLayer(kind, params, error)) {
            return fail(error);
        }
    }
    if (current.synth && !write(current)) {
        return fail("cannot write " + current.path.string());
    }
    return 0;
}
