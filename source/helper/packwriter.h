#pragma once

// Builds a resource pack in memory: the packing tool's writer, also used by
// the tests to make packs of every kind.

#include "helper/quicklz.h"

#include <cstddef>
#include <string>
#include <vector>

class PackWriter
{
public:
    // Adds a file under its key (backslashes, exact case). False when the
    // key cannot be stored or the block cannot be made as asked; nothing is
    // added then.
    bool addFile(const std::string& key, const unsigned char* data, std::size_t size,
                 QuickLz::BlockMode mode = QuickLz::BlockMode::Automatic,
                 QuickLz::HeaderMode header = QuickLz::HeaderMode::Automatic);
    bool addFile(const std::string& key, const std::string& bytes,
                 QuickLz::BlockMode mode = QuickLz::BlockMode::Automatic,
                 QuickLz::HeaderMode header = QuickLz::HeaderMode::Automatic);
    // Adds a ready-made block as it is.
    bool addBlock(const std::string& key, std::vector<unsigned char> block);

    std::size_t getCount() const;
    // The block stored for the i-th added file.
    const std::vector<unsigned char>& getBlock(std::size_t index) const;

    // The whole pack: header, directory, then the blocks in the order added;
    // empty when it would pass the 4 GiB that 32-bit offsets reach.
    std::vector<unsigned char> build() const;
    bool writeTo(const std::string& path) const;

private:
    struct Item
    {
        std::string key;
        std::vector<unsigned char> block;
    };
    std::vector<Item> mItems;
};
