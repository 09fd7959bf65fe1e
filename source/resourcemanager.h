#pragma once

#include "weapondescription.h"

#include <hge.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace pugi {
class xml_node;
}

class HGEImageFont;
class MyFont;
class hgeAnimation;
class hgeParticleSystem;
class hgeSprite;
struct AnimationResource;

// The shared graphics and texts of the whole program, by name. Resource
// description files (XML) list sprites, strings, animations, particle
// systems, weapons and rocket launchers: load registers what a file lists and
// unload frees it again. Fonts and the "pixel" sprite exist from the first
// use on. Images and particle files come from the loose file under the
// current directory when it exists, otherwise from the resource pack.
//
// A lookup hands out the registered object (still owned here, valid until
// its file is unloaded) or, with copy set, a new object the caller owns.
class ResourceManager
{
public:
    // The singleton; the first call creates it with the fonts and "pixel".
    static ResourceManager* instance();
    // Frees the fonts, "pixel" and whatever is still registered, then the
    // manager itself. Nothing happens when it was never created.
    static void release();

    ResourceManager(const ResourceManager&) = delete;
    ResourceManager& operator=(const ResourceManager&) = delete;

    // path: a description file relative to the current directory, such as
    // "data\config\items-resource.xml" (loose file, else the pack).
    void load(const std::string& path);
    // Frees what that file registered; names another file registered, or
    // that are not registered at all, are left alone.
    void unload(const std::string& path);

    // With copy a missing sprite is always fatal; without copy only when
    // mustExist is set, otherwise it gives null.
    hgeSprite* getSprite(std::string_view name, bool copy = false, bool mustExist = true);
    hgeAnimation* getAnimation(std::string_view name, bool copy = false, bool mustExist = true);
    // Always fatal when missing.
    AnimationResource* getAnimationResource(std::string_view name);
    hgeParticleSystem* getParticle(std::string_view name, bool copy = false, bool mustExist = true);
    // With mustExist a missing or empty text is fatal; otherwise "".
    std::string getString(std::string_view name, bool mustExist = true);
    MyFont* getFont(std::string_view key);
    HGEImageFont* getGuiFont(std::string_view key);
    WeaponDescription* getWeapon(std::string_view name);
    // The description file that registered the weapon ("" for none): what a
    // fatal line about the weapon's data names.
    std::string getWeaponFile(std::string_view name) const;
    // The missiles of "launcher-01" to "launcher-05" for the item ids 34 to
    // 38; null for other ids or a launcher that is not registered.
    MissileList* getLauncher(int itemId);

    // Plays a sound effect once through the sound manager.
    void playSound(const std::string& name);

    // A new sprite over a whole image file loaded as the path says (no pack),
    // not registered; the caller owns the sprite and its texture. An image
    // that does not load gives an empty sprite that draws nothing.
    hgeSprite* loadSpriteFromFile(const std::string& path);

private:
    class SharedTexture;
    class TextureList;
    using TextureRef = std::shared_ptr<SharedTexture>;

    // Every registration remembers the description file it came from, so
    // that unloading one file never takes what another file registered.
    struct SpriteEntry
    {
        std::unique_ptr<hgeSprite> sprite;
        // The sprites cut from one sheet share it; the last one frees it.
        TextureRef texture;
        std::string file;
    };
    struct AnimationEntry
    {
        std::unique_ptr<AnimationResource> resource;
        TextureRef texture;
        std::string file;
    };
    struct ParticleEntry
    {
        std::unique_ptr<hgeParticleSystem> system;
        std::string file;
    };
    struct StringEntry
    {
        std::string text;
        std::string file;
    };
    struct WeaponEntry
    {
        std::unique_ptr<WeaponDescription> description;
        std::string file;
    };
    struct LauncherEntry
    {
        MissileList missiles;
        std::string file;
    };

    template <class Entry>
    using Registry = std::map<std::string, Entry, std::less<>>;

    ResourceManager();
    ~ResourceManager();

    void loadPixel();
    void loadFonts();

    TextureRef makeTexture(HTEXTURE texture);
    // Every image a description file's sprites and animations name, loaded
    // in one call, in the order loadSprites and loadAnimations take them.
    void loadTextures(const pugi::xml_node& root, const std::string& file, TextureList& textures);

    void loadSprites(const pugi::xml_node& section, const std::string& file, TextureList& textures);
    void loadSpriteSheet(const pugi::xml_node& sprite, const std::string& file, HTEXTURE texture);
    void loadStrings(const pugi::xml_node& section, const std::string& file);
    void loadAnimations(const pugi::xml_node& section, const std::string& file, TextureList& textures);
    void loadParticles(const pugi::xml_node& section, const std::string& file);
    void loadWeapons(const pugi::xml_node& section, const std::string& file);
    void loadRockets(const pugi::xml_node& section, const std::string& file);

    void unloadParticles(const pugi::xml_node& section, const std::string& file);
    void unloadSprites(const pugi::xml_node& section, const std::string& file);
    void unloadStrings(const pugi::xml_node& section, const std::string& file);
    void unloadAnimations(const pugi::xml_node& section, const std::string& file);
    void unloadWeapons(const pugi::xml_node& section, const std::string& file);
    void unloadRockets(const pugi::xml_node& section, const std::string& file);

    // Frees every registration; particle systems go before the sprites
    // they draw with.
    void clearAll();

    // The current directory with a trailing separator, prefixed to every
    // loose-file path.
    std::string mBasePath;
    HGE* mHge;
    Registry<SpriteEntry> mSprites;
    Registry<AnimationEntry> mAnimations;
    Registry<std::unique_ptr<MyFont>> mFonts;
    Registry<StringEntry> mStrings;
    Registry<std::unique_ptr<HGEImageFont>> mGuiFonts;
    Registry<ParticleEntry> mParticles;
    Registry<WeaponEntry> mWeapons;
    Registry<LauncherEntry> mLaunchers;
    // Sprites that a later load replaced under their name: users may still
    // hold them, so they live until their own file is unloaded.
    std::multimap<std::string, SpriteEntry, std::less<>> mReplacedSprites;
};
