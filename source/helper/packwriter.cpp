/*
 * Collects compressed blocks under their keys and lays them out as one pack in memory. Both
 * addFile forms compress their input and pass it on to addBlock, which checks the key; build()
 * then computes the offsets from the block sizes, and writeTo() saves its result.
 */
#include "helper/packwriter.h"

#include "helper/packformat.h"

#include <algorithm>
#include <fstream>

bool PackWriter::addFile(const std::string& key, const unsigned char* data, std::size_t size,
                         QuickLz::BlockMode mode, QuickLz::HeaderMode header)
{
    std::vector<unsigned char> block = QuickLz::compress(data, size, mode, header);
    if (block.empty())
        return false;
    return addBlock(key, std::move(block));
}

bool PackWriter::addFile(const std::string& key, const std::string& bytes, QuickLz::BlockMode mode,
                         QuickLz::HeaderMode header)
{
    return addFile(key, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), mode, header);
}

bool PackWriter::addBlock(const std::string& key, std::vector<unsigned char> block)
{
    unsigned char probe[PackFormat::kEntrySize];
    // A trial encoding with size and offset 0: only the name can make it fail. Keys that pass are
    // known to encode, which is why build() does not look at encodeEntry's result. The size limit
    // is that of the entry's 32-bit field.
    if (!PackFormat::encodeEntry(PackFormat::Entry{key, 0, 0}, probe) || block.size() > 0xFFFFFFFFu)
        return false;
    mItems.push_back(Item{key, std::move(block)});
    return true;
}

std::size_t PackWriter::getCount() const { return mItems.size(); }

const std::vector<unsigned char>& PackWriter::getBlock(std::size_t index) const
{
    return mItems.at(index).block;
}

std::vector<unsigned char> PackWriter::build() const
{
    std::size_t total = PackFormat::kFileHeaderSize + mItems.size() * PackFormat::kEntrySize;
    for (const auto& item : mItems)
        total += item.block.size();
    // Offsets are 32-bit: a bigger pack cannot be written.
    if (total > 0xFFFFFFFFu)
        return {};
    std::vector<unsigned char> pack(total);
    PackFormat::writeU32(pack.data(), static_cast<std::uint32_t>(PackFormat::kVersion));
    PackFormat::writeU32(pack.data() + 4, static_cast<std::uint32_t>(mItems.size()));
    // Blocks start right after the directory. With two blocks of 50 and 70 bytes the directory
    // ends at 8 + 2 * 108 = 224, so the offsets are 224 and 274 and the pack is 344 bytes long.
    std::size_t offset = PackFormat::kFileHeaderSize + mItems.size() * PackFormat::kEntrySize;
    unsigned char* entry = pack.data() + PackFormat::kFileHeaderSize;
    for (const auto& item : mItems) {
        PackFormat::encodeEntry(PackFormat::Entry{item.key, static_cast<std::uint32_t>(item.block.size()),
                                                  static_cast<std::uint32_t>(offset)},
                                entry);
        std::copy(item.block.begin(), item.block.end(), pack.begin() + static_cast<std::ptrdiff_t>(offset));
        offset += item.block.size();
        entry += PackFormat::kEntrySize;
    }
    return pack;
}

bool PackWriter::writeTo(const std::string& path) const
{
    const std::vector<unsigned char> pack = build();
    // Tested before the file is opened, because opening truncates it: a pack too big to build
    // leaves an existing file as it was.
    if (pack.empty())
        return false;
    std::ofstream out(path, std::ios::out | std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(pack.data()), static_cast<std::streamsize>(pack.size()));
    return static_cast<bool>(out);
}
