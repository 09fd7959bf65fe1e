// The program's log file: one line per report, "<source> [<line>] : <message>",
// flushed at once. A fatal report also goes to standard error and ends the
// process with exit code 1. When the log can not be written (a read-only
// folder) standard error says so once and gets the warnings instead.
#pragma once

#include <sstream>
#include <string>

namespace zlog {

// "zarvo" -> "zarvo.log": graphic characters kept, blanks become '_', the rest
// dropped; a name shorter than two characters gives "_logger.log".
std::string makeLogFileName(const std::string& product);

// The log's file name, fixed at start-up.
const std::string& fileName();

// Opens this game's log: the file of that name, emptied, unless another
// game started in the same folder still holds it; then the first of
// "<name>-2", "<name>-3", ... that no game holds, said once on the
// terminal. Each game keeps its log until it ends, so two games never
// write into, or empty, the same file. Where the lock can not be had for
// another reason (a file system without locks, a lock that fails) the log
// is written without one, and its first line says why. Only a folder the
// game can not write in leaves it without a log, which the terminal then
// says, with the reason. The game calls it as it starts, with fileName(); a
// program that never does (a test, a benchmark) keeps no log and its
// warnings go to standard error. Gives the name of the file opened.
std::string start(const std::string& name);
// The file the log writes to now.
const std::string& openFileName();

// The reporting file as the log names it: its path below source/ without the
// extension and with backslashes ("helper\packer").
std::string sourceName(const char* file);

// A line without the source prefix (the banner).
void writeRaw(const std::string& text);
void write(const char* file, int line, const std::string& message);
// A report the player must see although they never open the log (a pilot
// that was not saved): to the log and to standard error.
void writeShown(const char* file, int line, const std::string& message);
// The first line of a fatal report of two lines (the reason, before the
// detail that ends the process): to the log and to standard error.
void writeFatalReason(const char* file, int line, const std::string& message);
[[noreturn]] void fatal(const char* file, int line, const std::string& message);

// A line the terminal gets after a fatal report, saying what to do (empty:
// none). The entry point sets it while it loads the game's data.
void setFatalAdvice(const std::string& advice);

// What a fatal report does after writing its line: exit(code) unless a test
// replaces it (for instance with a function that throws).
using FatalHandler = void (*)(int code);
FatalHandler setFatalHandler(FatalHandler handler);

// Points the log at another file (tests); the previous stream is closed.
void reopen(const std::string& path);

}  // namespace zlog

#define ZLOG_TEXT(expr) (static_cast<std::ostringstream&&>(std::ostringstream() << expr).str())
// Usage: LOG_INFO("Can't find resource " << name);
#define LOG_INFO(expr) ::zlog::write(__FILE__, __LINE__, ZLOG_TEXT(expr))
#define LOG_WARNING(expr) ::zlog::write(__FILE__, __LINE__, ZLOG_TEXT("WARNING: " << expr))
#define LOG_SHOWN_WARNING(expr) ::zlog::writeShown(__FILE__, __LINE__, ZLOG_TEXT("WARNING: " << expr))
#define LOG_FATAL_REASON(expr) ::zlog::writeFatalReason(__FILE__, __LINE__, ZLOG_TEXT(expr))
#define LOG_FATAL(expr) ::zlog::fatal(__FILE__, __LINE__, ZLOG_TEXT(expr))
