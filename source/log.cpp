#include "log.h"

#include "helper/filelock.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace zlog {

std::string makeLogFileName(const std::string& product)
{
    std::string name;
    for (unsigned char c : product) {
        if (std::isgraph(c))
            name += static_cast<char>(c);
        else if (c == ' ')
            name += '_';
    }
    if (name.size() < 2)
        return "_logger.log";
    return name + ".log";
}

namespace {

// More games than anybody starts in one folder at once.
constexpr int kMostLogs = 99;

// The lock this game holds on its log file, and the file's name.
int gLockFd = -1;
std::string gOpenName;
std::ofstream* gStream = nullptr;

void releaseLog()
{
    if (gLockFd >= 0)
        ::close(gLockFd);
    gLockFd = -1;
}

// "zarvo.log", 3 -> "zarvo-3.log".
std::string numberedName(const std::string& name, int n)
{
    const std::size_t dot = name.rfind('.');
    const std::string stem = dot == std::string::npos ? name : name.substr(0, dot);
    const std::string extension = dot == std::string::npos ? std::string() : name.substr(dot);
    return stem + "-" + std::to_string(n) + extension;
}

// Created before main and destroyed after it, so the stream outlives every
// report made while the program runs. The log itself is opened by the game
// when it starts, not here: every program that links the game (tests,
// benchmarks, fuzz entries) would take the game's log and its lock.
const std::string gFileName = makeLogFileName("zarvo");
struct StreamCloser {
    ~StreamCloser()
    {
        delete gStream;
        gStream = nullptr;
        releaseLog();
    }
} gStreamCloser;

// A log that did not open loses every report: standard error says so once,
// and why, then takes the warnings (fatal reports go there anyway). A
// program that opens none sends its warnings there too.
bool gLostTold = false;
std::string gLostReason;

bool logLost()
{
    if (gStream && *gStream)
        return false;
    // A program that opened no log has none to lose.
    if (gStream && !gLostTold) {
        gLostTold = true;
        std::fprintf(stderr, "%s can not be written%s: warnings go to the terminal instead\n", gOpenName.c_str(),
                     gLostReason.empty() ? "" : (" (" + gLostReason + ")").c_str());
    }
    return true;
}

// What is reported while start() looks for the game's log (the lock's own
// warnings): kept, and written first into the log once it is open.
struct EarlyLine {
    const char* file;
    int line;
    std::string message;
    bool shown;
};
bool gOpening = false;
std::vector<EarlyLine> gEarly;

bool isWarning(const std::string& message)
{
    return message.rfind("WARNING: ", 0) == 0;
}

void toTerminal(const char* file, int line, const std::string& message)
{
    std::fprintf(stderr, "%s [%d] : %s\n", sourceName(file).c_str(), line, message.c_str());
}

void defaultFatal(int code) { std::exit(code); }
std::string gFatalAdvice;
std::string gReason;
FatalHandler gFatalHandler = defaultFatal;

}  // namespace

const std::string& fileName() { return gFileName; }

const std::string& openFileName() { return gOpenName; }

std::string start(const std::string& name)
{
    delete gStream;
    gStream = nullptr;
    releaseLog();
    gLostTold = false;
    gLostReason.clear();
    gOpening = true;
    for (int n = 1; n <= kMostLogs; ++n) {
        const std::string candidate = n == 1 ? name : numberedName(name, n);
        gOpenName = candidate;
        const int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
        // A folder the game can not write in: the log is lost, as it says.
        if (fd < 0) {
            gLostReason = std::strerror(errno);
            break;
        }
        // Without locks on this file system the log is written without one,
        // as every file of the game is (take() says so, into the log).
        const FileLock::Outcome outcome = FileLock::take(fd, LOCK_EX | LOCK_NB, candidate);
        if (outcome == FileLock::Outcome::Busy) {
            ::close(fd);
            continue;
        }
        if (outcome == FileLock::Outcome::Held) {
            gLockFd = fd;
        } else {
            const int reason = errno;
            ::close(fd);
            // The file can be written and no game is known to hold it: a log
            // without a lock beats none.
            if (outcome == FileLock::Outcome::Failed)
                LOG_SHOWN_WARNING("can not lock " << candidate << " (" << std::strerror(reason)
                                                  << "): this game logs there without a lock, so a second game "
                                                     "started in this folder may write into the same file");
        }
        // Each game starts an empty log; the lock says no game writes there.
        gStream = new std::ofstream(candidate, std::ios::out | std::ios::trunc);
        if (n > 1)
            std::fprintf(stderr, "%s is in use by another game in this folder: this game logs to %s\n", name.c_str(),
                         candidate.c_str());
        break;
    }
    // Never another game's log: without one of its own the log is lost.
    if (!gStream) {
        gStream = new std::ofstream();
        // A stream never opened counts as good: it must say it is lost.
        gStream->setstate(std::ios::failbit);
        if (gLostReason.empty())
            gLostReason = "every log name is in use by another game";
    }
    gOpening = false;
    std::vector<EarlyLine> early;
    early.swap(gEarly);
    for (const EarlyLine& line : early) {
        // A shown line is on the terminal already, which is all a lost log
        // would add.
        if (line.shown && logLost())
            continue;
        write(line.file, line.line, line.message);
    }
    return gOpenName;
}

std::string sourceName(const char* file)
{
    std::string path = file ? file : "";
    // The game's files sit below a folder "source/": the name is the path
    // below its last such folder, whether the compiler (or its cache) was
    // handed an absolute or a relative path. Anything else (tests, tools)
    // is named by its file name alone.
    const auto root = path.rfind("source/");
    if (root != std::string::npos && (root == 0 || path[root - 1] == '/')) {
        path.erase(0, root + 7);
    } else {
        const auto cut = path.find_last_of('/');
        if (cut != std::string::npos)
            path.erase(0, cut + 1);
    }
    const auto slash = path.find_last_of('/');
    const auto dot = path.find_last_of('.');
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash))
        path.erase(dot);
    for (char& c : path) {
        if (c == '/')
            c = '\\';
    }
    return path;
}

void writeRaw(const std::string& text)
{
    if (logLost())
        return;
    *gStream << text << std::endl;
}

void write(const char* file, int line, const std::string& message)
{
    if (gOpening) {
        gEarly.push_back({file, line, message, false});
        return;
    }
    if (logLost()) {
        if (isWarning(message))
            toTerminal(file, line, message);
        return;
    }
    *gStream << sourceName(file) << " [" << line << "] : " << message << std::endl;
}

void writeShown(const char* file, int line, const std::string& message)
{
    if (gOpening) {
        gEarly.push_back({file, line, message, true});
        toTerminal(file, line, message);
        return;
    }
    write(file, line, message);
    // A lost log has sent it to the terminal already.
    if (!logLost())
        toTerminal(file, line, message);
}

void writeFatalReason(const char* file, int line, const std::string& message)
{
    // The first line of a report names what went wrong; the advice repeats it.
    if (gReason.empty())
        gReason = message;
    if (!logLost())
        write(file, line, message);
    // Also where the player started the game: the log is easy to miss.
    toTerminal(file, line, message);
}

void fatal(const char* file, int line, const std::string& message)
{
    writeFatalReason(file, line, message);
    // The advice ends the log and the terminal alike, with what was missed,
    // so that the last line a newcomer reads tells both.
    if (!gFatalAdvice.empty()) {
        const bool stops = !gReason.empty() && (gReason.back() == '.' || gReason.back() == ':');
        const std::string last = gReason + (stops ? " " : ". ") + gFatalAdvice;
        if (!logLost())
            write(file, line, last);
        toTerminal(file, line, last);
    }
    gReason.clear();
    gFatalHandler(1);
    // A handler that returns must not let the caller go on.
    std::exit(1);
}

void setFatalAdvice(const std::string& advice) { gFatalAdvice = advice; }

FatalHandler setFatalHandler(FatalHandler handler)
{
    FatalHandler previous = gFatalHandler;
    gFatalHandler = handler ? handler : defaultFatal;
    return previous;
}

void reopen(const std::string& path)
{
    // The file left is free for another game.
    releaseLog();
    delete gStream;
    gStream = new std::ofstream(path, std::ios::out | std::ios::trunc);
    gOpenName = path;
    gLostTold = false;
    gLostReason = *gStream ? std::string() : std::strerror(errno);
}

}  // namespace zlog
