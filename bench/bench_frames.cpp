// bench_frames [game-folder [packed-folder]]
//
// The opening screens on the headless back-end:
//  - the mean CPU time of one frame (logic, update and render into the
//    recording back-end) over 10,000 frames of 4 ms: both logos pass by
//    their timers, then the first comics page stays;
//  - the start-up time from process start to the end of the first frame,
//    from loose files and from resources.pak alone (a child process per
//    run, the median of several), with the number of font description
//    files read on the way (each font file once, however many font
//    objects show it);
//  - the time of loading mission 1's resource file, its images through the
//    resource manager and its sounds through the sound manager, median of
//    several loads (each unloaded again).
// Defaults: the build's game folder and its packed twin (targets gamedata
// and gamepack). The figures mean something in a Release build.
#include "benchrun.h"
#include "application.h"
#include "hge/hgefontface.h"
#include "helper/stream.h"
#include "log.h"
#include "resourcemanager.h"

#include <hge.h>
#include <hgetest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

namespace {

const int kFrames = bench::count(10000, 20);
const int kStartupRuns = bench::count(7, 1);

double monotonicSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

double cpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

bool enterFolder(const std::string& folder)
{
    std::error_code error;
    std::filesystem::current_path(folder, error);
    if (error) {
        std::fprintf(stderr, "bench_frames: cannot enter %s: %s\n", folder.c_str(), error.message().c_str());
        return false;
    }
    return true;
}

const int kLoadRuns = bench::count(7, 1);

// What entering mission 1 spends on its resource file, the largest of the
// state changes' loads.
void measureMissionLoad()
{
    const std::string file = "data\\config\\levels\\level-01-resource.xml";
    std::vector<double> images, sounds, both;
    for (int i = 0; i < kLoadRuns; ++i) {
        const double start = monotonicSeconds();
        ResourceManager::instance()->load(file);
        const double loaded = monotonicSeconds();
        Stream::instance()->load(file);
        const double end = monotonicSeconds();
        images.push_back(loaded - start);
        sounds.push_back(end - loaded);
        both.push_back(end - start);
        Stream::instance()->unload(file);
        ResourceManager::instance()->unload(file);
    }
    const auto median = [](std::vector<double>& runs) {
        std::sort(runs.begin(), runs.end());
        return runs[runs.size() / 2] * 1e3;
    };
    std::printf("mission 1's resource file loaded: median %.1f ms (images %.1f ms, sounds %.1f ms, %d runs)\n",
                median(both), median(images), median(sounds), kLoadRuns);
}

int measureFrames(const std::string& folder)
{
    if (!enterFolder(folder)) {
        return 1;
    }
    zlog::reopen("/dev/null");
    hgetest::selectBackend(hgetest::Backend::Headless);
    hgetest::setFrameTime(0.004f);
    Application application("");
    if (!application.startUp()) {
        std::fprintf(stderr, "bench_frames: the engine did not start\n");
        return 1;
    }
    measureMissionLoad();
    hgetest::setFrameLimit(kFrames);
    const double start = cpuSeconds();
    application.loop();
    const double spent = cpuSeconds() - start;
    const int frames = hgetest::framesRun();
    application.shutDown();
    std::printf("opening screens, %d frames: %.2f us of CPU per frame (%.1f%% of a 4 ms frame)\n", frames,
                spent / frames * 1e6, spent / frames / 0.004 * 100.0);
    return 0;
}

// The child's side: the time at which its first frame has been drawn.
double gFirstFrameAt = 0.0;

bool firstFrameOnly()
{
    Application::frameFunc();
    gFirstFrameAt = monotonicSeconds();
    return true;
}

int firstFrame(const std::string& folder)
{
    if (!enterFolder(folder)) {
        return 1;
    }
    zlog::reopen("/dev/null");
    hgetest::selectBackend(hgetest::Backend::Headless);
    Application application("");
    if (!application.startUp()) {
        return 1;
    }
    HGE* hge = hgeCreate(HGE_VERSION);
    hge->System_SetState(HGE_FRAMEFUNC, &firstFrameOnly);
    hge->Release();
    application.loop();
    application.shutDown();
    std::printf("%.9f %d\n", gFirstFrameAt, hgeFontFace::filesRead());
    return gFirstFrameAt > 0.0 ? 0 : 1;
}

// Seconds from the child's start to its first frame, or a negative value;
// the font files the child read.
double startupOnce(const char* self, const std::string& folder, int& fontFilesRead)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        return -1.0;
    }
    const double start = monotonicSeconds();
    const pid_t child = fork();
    if (child == 0) {
        dup2(pipeEnds[1], STDOUT_FILENO);
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        execl(self, self, "--first-frame", folder.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(pipeEnds[1]);
    std::string text;
    char buffer[64];
    for (ssize_t got; (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) {
        text.append(buffer, size_t(got));
    }
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || text.empty()) {
        return -1.0;
    }
    char* rest = nullptr;
    const double firstFrame = std::strtod(text.c_str(), &rest);
    fontFilesRead = int(std::strtol(rest, nullptr, 10));
    return firstFrame - start;
}

void measureStartup(const char* self, const std::string& label, const std::string& folder)
{
    std::vector<double> runs;
    int fontFilesRead = 0;
    for (int i = 0; i < kStartupRuns; ++i) {
        const double seconds = startupOnce(self, folder, fontFilesRead);
        if (seconds < 0.0) {
            std::printf("start-up to first frame, %s: failed in %s\n", label.c_str(), folder.c_str());
            return;
        }
        runs.push_back(seconds);
    }
    std::sort(runs.begin(), runs.end());
    std::printf("start-up to first frame, %s: median %.1f ms (best %.1f, worst %.1f, %d runs); "
                "font files read: %d\n",
                label.c_str(), runs[runs.size() / 2] * 1e3, runs.front() * 1e3, runs.back() * 1e3,
                kStartupRuns, fontFilesRead);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::string(argv[1]) == "--first-frame") {
        return firstFrame(argv[2]);
    }
    const std::string loose = argc > 1 ? argv[1] : ZARVO_GAME_DIR;
    const std::string packed = argc > 2 ? argv[2] : ZARVO_PACKED_DIR;
    const std::string self = std::filesystem::absolute(argv[0]).string();

    measureStartup(self.c_str(), "loose files", loose);
    if (std::filesystem::exists(std::filesystem::path(packed) / "resources.pak")) {
        measureStartup(self.c_str(), "resources.pak", packed);
    } else {
        std::printf("start-up to first frame, resources.pak: no pack in %s (build the gamepack target)\n",
                    packed.c_str());
    }
    return measureFrames(loose);
}
