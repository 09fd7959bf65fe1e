// Runs every input of the seed corpus (and of any crash file added to it)
// through the fuzz entries once: the default test run's guard that what the
// fuzzers once found stays fixed.
//
//   fuzz_replay <corpus-folder>            every <corpus-folder>/<target>/*
//   fuzz_replay <target> <file>...         single inputs
//   fuzz_replay --loads <file>...          installation files that must load
//                                          (the shipped ones): a fatal report
//                                          fails the replay

#include "entries.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

namespace {

bool run(const fuzz::Target& target, const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        std::cerr << "cannot read " << file << "\n";
        return false;
    }
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    target.entry(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    return true;
}

const fuzz::Target* find(const std::string& name)
{
    for (const auto& target : fuzz::targets()) {
        if (name == target.name)
            return &target;
    }
    return nullptr;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::cerr << "usage: fuzz_replay <corpus-folder> | <target> <file>...\n";
        return 2;
    }
    if (std::string(argv[1]) == "--loads") {
        const fuzz::Target* target = find("platformFiles");
        int refused = 0;
        for (int i = 2; i < argc; ++i) {
            if (!run(*target, argv[i]))
                return 1;
            if (fuzz::platformFileRefused()) {
                std::cerr << argv[i] << " was refused\n";
                ++refused;
            }
        }
        std::cout << "installation files that load: " << argc - 2 - refused << " of " << argc - 2 << "\n";
        return refused == 0 ? 0 : 1;
    }
    if (argc > 2) {
        const fuzz::Target* target = find(argv[1]);
        if (!target) {
            std::cerr << "no target " << argv[1] << "\n";
            return 2;
        }
        for (int i = 2; i < argc; ++i) {
            if (!run(*target, argv[i]))
                return 1;
        }
        return 0;
    }
    const std::filesystem::path corpus = argv[1];
    for (const auto& target : fuzz::targets()) {
        const auto folder = corpus / target.name;
        std::vector<std::filesystem::path> files;
        if (std::filesystem::is_directory(folder)) {
            for (const auto& item : std::filesystem::directory_iterator(folder)) {
                if (item.is_regular_file())
                    files.push_back(item.path());
            }
        }
        if (files.empty()) {
            std::cerr << "no inputs for " << target.name << " in " << folder << "\n";
            return 1;
        }
        std::sort(files.begin(), files.end());
        for (const auto& file : files) {
            if (!run(target, file))
                return 1;
        }
        std::cout << target.name << ": " << files.size() << " inputs\n";
    }
    return 0;
}
