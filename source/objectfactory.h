#pragma once

#include <map>
#include <string>
#include <string_view>

class AbstractEnemy;
class AbstractPart;
class AbstractPlatform;
class AbstractWeapon;

// Turns the type names of level, enemy, installation and weapon files
// ("distract-ship-red", "gun-turret8", "shot7") into new objects of the right
// class. Four separate maps, one per family; a creator takes no arguments and
// returns a new default-constructed object that the caller owns and then
// configures. The registry knows no class itself: the level code's
// registration functions fill the maps when the registry is first used.
class ObjectFactory
{
public:
    using MakePlatform = AbstractPlatform* (*)();
    using MakeEnemy = AbstractEnemy* (*)();
    using MakeGun = AbstractPart* (*)();
    using MakeShot = AbstractWeapon* (*)();
    template <class Make>
    using CreatorMap = std::map<std::string, Make, std::less<>>;

    // The registry, created and filled on the first call.
    static ObjectFactory* instance();
    // Deletes the registry when it was created.
    static void destroy();
    // How many registries instance() has made so far: a registry nobody
    // asked for (one made only to be deleted at shutdown) shows here.
    static int getInstancesMade();

    // Four empty maps; instance() fills them.
    ObjectFactory() = default;
    ObjectFactory(const ObjectFactory&) = delete;
    ObjectFactory& operator=(const ObjectFactory&) = delete;
    ~ObjectFactory();

    // A later registration of a name replaces the earlier one.
    void addPlatform(const std::string& name, MakePlatform make) { mPlatforms.insert_or_assign(name, make); }
    void addEnemy(const std::string& name, MakeEnemy make) { mEnemies.insert_or_assign(name, make); }
    void addGun(const std::string& name, MakeGun make) { mGuns.insert_or_assign(name, make); }
    void addShot(const std::string& name, MakeShot make) { mShots.insert_or_assign(name, make); }

    // The creator registered under the name, or null; nothing is added.
    MakePlatform findPlatform(std::string_view name) const { return find(mPlatforms, name); }
    MakeEnemy findEnemy(std::string_view name) const { return find(mEnemies, name); }
    MakeGun findGun(std::string_view name) const { return find(mGuns, name); }
    MakeShot findShot(std::string_view name) const { return find(mShots, name); }

    const CreatorMap<MakePlatform>& getPlatforms() const { return mPlatforms; }
    const CreatorMap<MakeEnemy>& getEnemies() const { return mEnemies; }
    const CreatorMap<MakeGun>& getGuns() const { return mGuns; }
    const CreatorMap<MakeShot>& getShots() const { return mShots; }

    // The tables of type names, each in its own file beside the classes it
    // names. instance() calls them once, in this order.
    void registerPlatforms();
    void registerEnemies();
    void registerGuns();
    void registerShots();

private:
    template <class Make>
    static Make find(const CreatorMap<Make>& map, std::string_view name)
    {
        const auto found = map.find(name);
        return found == map.end() ? nullptr : found->second;
    }

    CreatorMap<MakePlatform> mPlatforms;
    CreatorMap<MakeEnemy> mEnemies;
    CreatorMap<MakeGun> mGuns;
    CreatorMap<MakeShot> mShots;
};
