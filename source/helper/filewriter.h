#pragma once

// Replaces whole files so that a failure can never leave half a file behind:
// the bytes go to a temporary file of its own in the same folder (a unique
// name, so two writers never share one, locked while it is written), which
// is flushed to disk and then renamed over the target. The target holds either its old or
// its new bytes.

#include <cstddef>
#include <string>
#include <string_view>

class FileWriter
{
public:
    virtual ~FileWriter() = default;

    // False when anything failed; the target is then untouched, the temporary
    // file removed and error says what went wrong.
    bool replace(const std::string& path, std::string_view bytes, std::string& error);

    // Removes the temporary files of path that writers killed midway left
    // (a crash or kill -9 between creating and renaming one). A live
    // writer's file is never removed: it stays locked until renamed, and
    // only a file whose lock can be had is taken.
    static void removeLeftovers(const std::string& path);

    // The writer file savers use. Tests install one that fails on purpose;
    // installing null restores the normal one. Returns the previous writer.
    static FileWriter& current();
    static FileWriter* install(FileWriter* writer);

protected:
    // One write(2): the number of bytes written, or -1 with errno set.
    virtual long writeSome(int fd, const char* data, std::size_t size);
    // fsync(2) of the written file: false with errno set.
    virtual bool flush(int fd);
};
