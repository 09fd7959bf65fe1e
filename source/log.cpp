#include "log.h"

#include <cctype>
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
FatalHandler gFatalHandler = defaultFatal;

}  // namespace

const std::string& fileName() { return gFileName; }

std::string sourceName(const char* file)
{
    std::string path = file ? file : "";
#ifdef ZARVO_SOURCE_ROOT
    const std::string root = ZARVO_SOURCE_ROOT;
    // A compiler cache that shares objects between checkouts (ccache with
    // base_dir) hands the compiler relative paths: "../../source/helper/x.cpp".
    std::string relative = path;
    while (relative.compare(0, 3, "../") == 0 || relative.compare(0, 2, "./") == 0)
        relative.erase(0, relative[0] == '.' && relative[1] == '/' ? 2 : 3);
    if (path.compare(0, root.size(), root) == 0) {
        path.erase(0, root.size());
    } else if (relative != path && relative.compare(0, 7, "source/") == 0) {
        path = relative.substr(7);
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

void fatal(const char* file, int line, const std::string& message)
{
    write(file, line, message);
    gFatalHandler(1);
    // A handler that returns must not let the caller go on.
    std::exit(1);
}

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
