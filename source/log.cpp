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

void defaultFatal(int code) { std::exit(code); }
std::string gFatalAdvice;
FatalHandler gFatalHandler = defaultFatal;

}  // namespace

const std::string& fileName() { return gFileName; }

std::string sourceName(const char* file)
{
    std::string path = file ? file : "";
#ifdef ZARVO_SOURCE_ROOT
    const std::string root = ZARVO_SOURCE_ROOT;
    // A compiler cache may hand the compiler relative paths
    // ("../../source/helper/stream.cpp"): those match by the root's last
    // folder instead.
    std::string relative = path;
    while (relative.compare(0, 3, "../") == 0 || relative.compare(0, 2, "./") == 0)
        relative.erase(0, relative.find('/') + 1);
    const std::string rootTail = root.substr(root.find_last_of('/', root.size() - 2) + 1);
    if (path.compare(0, root.size(), root) == 0) {
        path.erase(0, root.size());
    } else if (!relative.empty() && relative[0] != '/' &&
               relative.compare(0, rootTail.size(), rootTail) == 0) {
        path = relative.substr(rootTail.size());
    } else {
        // Outside the game's tree (tests, tools): the file name alone.
        const auto cut = path.find_last_of('/');
        if (cut != std::string::npos)
            path.erase(0, cut + 1);
    }
#endif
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
    if (!gStream)
        return;
    *gStream << text << std::endl;
}

void write(const char* file, int line, const std::string& message)
{
    if (!gStream)
        return;
    *gStream << sourceName(file) << " [" << line << "] : " << message << std::endl;
}

void writeFatalReason(const char* file, int line, const std::string& message)
{
    write(file, line, message);
    // Also where the player started the game: the log is easy to miss.
    std::fprintf(stderr, "%s [%d] : %s\n", sourceName(file).c_str(), line, message.c_str());
}

void fatal(const char* file, int line, const std::string& message)
{
    writeFatalReason(file, line, message);
    if (!gFatalAdvice.empty())
        std::fprintf(stderr, "%s\n", gFatalAdvice.c_str());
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
}

}  // namespace zlog
