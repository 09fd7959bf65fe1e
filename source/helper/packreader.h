#pragma once

// Reading a resource pack from an open stream, with every size and offset
// checked against the stream's length before it is used. The game's Packer
// turns a failure into its fatal report; the packing tool prints it.

#include "helper/packformat.h"

#include <cstdint>
#include <istream>
#include <memory>
#include <vector>

namespace PackReader {

enum class Error
{
    None,
    FileTruncated,        // shorter than the file header
    WrongVersion,
    DirectoryTruncated,   // the directory runs past the end of the file
    NameNotTerminated,    // a stored name fills its whole field
    EmptyEntry,           // size 0 (or not in the directory)
    Outside,              // offset + size past the end of the file
    Unreadable,
    HeaderMismatch,       // the block header disagrees with the entry
    Damaged,              // the block does not restore
};

// The log text of an error, such as "ERROR: Resource data is damaged.".
const char* describe(Error error);

std::uint64_t streamLength(std::istream& in);

// Reads the directory of the pack from its start. On failure the index of
// the entry concerned (or -1 for the file header) goes to failedEntry.
Error readDirectory(std::istream& in, std::vector<PackFormat::Entry>& entries, std::int64_t& failedEntry);

// Reads and restores the block of one entry into a new buffer.
Error readBlock(std::istream& in, const PackFormat::Entry& entry, std::unique_ptr<char[]>& data,
                std::uint32_t& size);

}  // namespace PackReader
