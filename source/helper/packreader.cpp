/*
 * Reads a pack's directory and restores single blocks from a stream, returning an error code
 * instead of reporting anything itself. Both readers measure the stream first and compare the
 * sizes the file claims with that length before allocating for them. A block then passes three
 * stages: its place in the file, its QuickLZ header against the directory entry, and the
 * decompression itself.
 */
#include "helper/packreader.h"

#include "helper/quicklz.h"

namespace PackReader {

namespace {

// A compressed block never restores to more than 85 times its payload (a
// three-byte match yields at most 255 bytes), so a header that claims more
// is damaged; checking it keeps a lying header from asking for gigabytes.
constexpr std::uint64_t kMaxExpansion = 85;

bool readBytes(std::istream& in, unsigned char* out, std::size_t count)
{
    in.read(reinterpret_cast<char*>(out), static_cast<std::streamsize>(count));
    return in && static_cast<std::size_t>(in.gcount()) == count;
}

}  // namespace

const char* describe(Error error)
{
    switch (error) {
    case Error::None: return "";
    case Error::FileTruncated: return "ERROR: Resource file is truncated.";
    case Error::WrongVersion: return "Wrong version resource file";
    case Error::DirectoryTruncated: return "ERROR: Resource directory is truncated.";
    case Error::NameNotTerminated: return "ERROR: Resource name is not terminated.";
    case Error::EmptyEntry: return "ERROR: Resource can not be empty.";
    case Error::Outside: return "ERROR: Resource lies outside the resource file.";
    case Error::Unreadable: return "ERROR: Resource can not be read.";
    case Error::HeaderMismatch: return "ERROR: Resource block header does not match its entry.";
    case Error::Damaged: return "ERROR: Resource data is damaged.";
    }
    return "";
}

std::uint64_t streamLength(std::istream& in)
{
    // Error bits left by an earlier read would make the seek fail, so they are dropped first. The
    // stream ends up at its start, which is where readDirectory goes on reading; a stream that
    // cannot tell its position counts as length 0.
    in.clear();
    in.seekg(0, std::ios::end);
    const auto end = in.tellg();
    in.seekg(0, std::ios::beg);
    return end < 0 ? 0 : static_cast<std::uint64_t>(end);
}

Error readDirectory(std::istream& in, std::vector<PackFormat::Entry>& entries, std::int64_t& failedEntry)
{
    failedEntry = -1;
    const std::uint64_t length = streamLength(in);
    unsigned char header[PackFormat::kFileHeaderSize];
    if (length < PackFormat::kFileHeaderSize || !readBytes(in, header, sizeof(header)))
        return Error::FileTruncated;
    if (PackFormat::readI32(header) != PackFormat::kVersion)
        return Error::WrongVersion;
    const std::int32_t count = PackFormat::readI32(header + 4);
    // A count of zero or less is an empty directory, not an error.
    if (count <= 0)
        return Error::None;
    // Checked before anything is read or reserved: a damaged count must not
    // decide how much memory is taken.
    const std::uint64_t room = (length - PackFormat::kFileHeaderSize) / PackFormat::kEntrySize;
    // In a 1,000-byte file (1000 - 8) / 108 leaves room for 9 entries. A count of 12 is refused
    // and reports index 9, the first entry that does not fit whole.
    if (static_cast<std::uint64_t>(count) > room) {
        failedEntry = static_cast<std::int64_t>(room);
        return Error::DirectoryTruncated;
    }
    entries.reserve(entries.size() + static_cast<std::size_t>(count));
    unsigned char raw[PackFormat::kEntrySize];
    for (std::int32_t i = 0; i < count; ++i) {
        // Set before the entry is read, so that either early return below names the right one;
        // success puts it back to -1.
        failedEntry = i;
        if (!readBytes(in, raw, sizeof(raw)))
            return Error::DirectoryTruncated;
        PackFormat::Entry entry;
        if (!PackFormat::decodeEntry(raw, entry))
            return Error::NameNotTerminated;
        entries.push_back(std::move(entry));
    }
    failedEntry = -1;
    return Error::None;
}

Error readBlock(std::istream& in, const PackFormat::Entry& entry, std::unique_ptr<char[]>& data,
                std::uint32_t& size)
{
    if (entry.size == 0)
        return Error::EmptyEntry;
    const std::uint64_t length = streamLength(in);
    // Added in 64 bits: offset 0xFFFFFFF0 with size 0x20 would wrap to 0x10 in 32 bits and seem to
    // lie inside the file.
    if (std::uint64_t(entry.offset) + entry.size > length)
        return Error::Outside;
    auto block = std::make_unique<unsigned char[]>(entry.size);
    in.seekg(static_cast<std::streamoff>(entry.offset));
    if (!readBytes(in, block.get(), entry.size))
        return Error::Unreadable;

    QuickLz::BlockHeader header;
    if (!QuickLz::readHeader(block.get(), entry.size, header) || header.blockSize != entry.size)
        return Error::HeaderMismatch;
    const std::uint64_t payload = entry.size - header.headerSize;
    // A compressed payload of 10 bytes may claim up to 850 restored bytes, while an uncompressed
    // one must claim exactly its own length.
    if (header.compressed ? header.decompressedSize > payload * kMaxExpansion
                          : header.decompressedSize != payload)
        return Error::HeaderMismatch;

    std::unique_ptr<char[]> out(new char[header.decompressedSize]);
    if (!QuickLz::decompress(block.get(), entry.size, reinterpret_cast<unsigned char*>(out.get()),
                             header.decompressedSize))
        return Error::Damaged;
    // The outputs are written only here, so after an error the caller's buffer and size are as
    // they were.
    data = std::move(out);
    size = header.decompressedSize;
    return Error::None;
}

}  // namespace PackReader
