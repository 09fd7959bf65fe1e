#pragma once

#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <string_view>

#include "helper/datanumber.h"
#include "helper/platformcreator.h"

namespace pugi {
class xml_document;
class xml_node;
}

class EnemyDescription;

// The description files a level will build from while it runs, each read
// and checked once when the level loads and kept while it runs: a broken one
// ends the program at the start, naming the file, and what arrives later is
// built from the document kept here, without touching the disk. These are
// the installation files the level names and the files its waves, director
// steps, bosses, installations and bonuses read (PlatformCreator's tables):
// installation files, enemy part files, curves, engines and the planet's
// formation shapes, down to the children's children. The documents are
// shared by everything built from them and never changed.
class LevelFiles
{
public:
    LevelFiles();
    ~LevelFiles();
    LevelFiles(const LevelFiles&) = delete;
    LevelFiles& operator=(const LevelFiles&) = delete;

    // The document of data\config\platforms\<file>, read on the first call
    // with the files of the children its installation builds.
    const pugi::xml_document& read(const std::string& file);
    // Reads the files a wave element of the level file reads while it runs
    // (curves under curveFolder, data\config\curve\<curveFolder>), with its
    // director steps and follow-up waves. A name that is no enemy type ends
    // the program naming it and source.
    void readWave(const pugi::xml_node& wave, const std::string& curveFolder, std::string_view source);
    // The same for a random enemy's template (its type in mName).
    void readWave(const EnemyDescription& wave, std::string_view source);
    // Reads the files of the installations a wave of that name builds while
    // it runs, of the enemy part files it is built from, and of the waves it
    // starts.
    void readBuiltBy(std::string_view wave);
    // Reads the files of what a bonus of that name drops.
    void readBonus(std::string_view name);

    // A document as a builder takes it: the running level's, read and
    // checked when it loaded (its number problems said then, so they are not
    // said again while this lives), or, with no level running, the file read
    // now.
    class Document
    {
    public:
        const pugi::xml_document& operator*() const { return *mDocument; }
        const pugi::xml_document* operator->() const { return mDocument; }

    private:
        friend class LevelFiles;
        const pugi::xml_document* mDocument = nullptr;
        std::unique_ptr<pugi::xml_document> mRead;
        std::unique_ptr<DataNumber::AlreadyReported> mSaid;
    };
    // data\config\enemy\<file>
    static Document enemy(const std::string& file);
    // data\config\curve\<name>.xml
    static Document curve(const std::string& name);
    // data\config\engine\<name>
    static Document engine(const std::string& name);
    // A list of formation shapes by its path.
    static Document shapes(const std::string& path);

private:
    enum class Kind
    {
        Enemy,
        Curve,
        Engine,
        Shapes,
    };
    static std::string pathOf(Kind kind, const std::string& name);
    static Document take(Kind kind, const std::string& name);
    // The kept document of that kind and name, read and checked on the
    // first call.
    const pugi::xml_document& readKind(Kind kind, const std::string& name);
    void readBuiltBy(const PlatformCreator::WaveChildren& children);
    void readChildren(std::span<const PlatformCreator::ChildFile> children);
    void readParts(std::span<const char* const> files);
    // What the wave's enemies read from its own attributes.
    void readNamedBy(unsigned reads, const std::string& curve, const std::string& curveEx, const std::string& sprite,
                     const std::string& engine, const std::string& shape);

    // By path: installation files under data\config\platforms\<file>.
    std::map<std::string, std::unique_ptr<pugi::xml_document>, std::less<>> mDocuments;
    // The waves whose children have been read.
    std::set<std::string, std::less<>> mWaves;
};
