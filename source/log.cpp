#include "log.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>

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

// Created before main in this order and destroyed in reverse, so the stream
// outlives every report made while the program runs.
const std::string gFileName = makeLogFileName("zarvo");
std::ofstream* gStream = new std::ofstream(gFileName, std::ios::out | std::ios::trunc);
struct StreamCloser {
    ~StreamCloser()
    {
        delete gStream;
        gStream = nullptr;
    }
} gStreamCloser;

// A log that did not open loses every report: standard error says so once,
// then takes the warnings (fatal reports go there anyway).
bool gLostTold = false;

bool logLost()
{
    if (gStream && *gStream)
        return false;
    if (!gLostTold) {
        gLostTold = true;
        std::fprintf(stderr, "%s can not be written: warnings go to the terminal instead\n", gFileName.c_str());
    }
    return true;
}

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
    if (logLost()) {
        if (isWarning(message))
            toTerminal(file, line, message);
        return;
    }
    *gStream << sourceName(file) << " [" << line << "] : " << message << std::endl;
}

void writeShown(const char* file, int line, const std::string& message)
{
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
    delete gStream;
    gStream = new std::ofstream(path, std::ios::out | std::ios::trunc);
    gLostTold = false;
}

}  // namespace zlog
