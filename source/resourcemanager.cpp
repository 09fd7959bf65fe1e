/*
 * Loads the sprites, texts, animations, particle systems, weapons and launchers that an XML
 * description file lists, and hands them out by name. load() registers sprites before particles
 * and weapons before launchers, because the later ones look up the earlier. Textures are loaded in
 * one batch first, and the sprite and animation loaders then take the handles in the order in
 * which they were queued. An entry remembers the file that made it, so unload() reads that file
 * again and removes just the entries it still owns. Fonts and the plain "pixel" sprite are made in
 * the constructor and belong to no description file.
 */
#include "resourcemanager.h"

#include "animationresource.h"
#include "helper/enum.h"
#include "helper/hgeimagefont.h"
#include "helper/myfont.h"
#include "helper/packer.h"
#include "helper/stream.h"
#include "helper/utilstext.h"
#include "helper/utilsxml.h"
#include "hge/hgeanim.h"
#include "hge/hgeparticle.h"
#include "hge/hgesprite.h"
#include "helper/datanumber.h"
#include "log.h"
#include "pixelimage.h"

#include <hgepath.h>

#include <pugixml.hpp>

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Null until the first instance() and again after release(). Neither function takes a lock, so two
// threads must not race for the first call.
ResourceManager* gInstance = nullptr;

// Four times the frame rate: no animation of the game's comes near it.
constexpr double kMaxAnimationFps = 1000.0;

// The stem of each file is the key for both font lookups: "neuropol-13-bold.fnt" is found as
// "neuropol-13-bold". Removing a file here makes getFont() and getGuiFont() return null for its
// key.
const char* const kFontFiles[] = {
    "neuropol-5.fnt",  "neuropol-10.fnt", "neuropol-13.fnt", "neuropol-13-bold.fnt",
    "neuropol-14.fnt", "neuropol-15.fnt", "neuropol-16.fnt", "neuropol-17.fnt",
    "neuropol-18.fnt", "neuropol-20.fnt", "neuropol-21.fnt", "neuropol-22.fnt",
    "neuropol-24.fnt", "neuropol-27.fnt", "neuropol-28.fnt", "neuropol-30.fnt",
    "neuropol-32.fnt", "neuropol-36.fnt", "neuropol-38.fnt", "neuropol-40.fnt",
};

// Indexed by item id minus ITEM_LAUNCHER_01, so the order here must follow the ids, and these must
// run on without gaps: the third id gives index 2, "launcher-03".
const char* const kLaunchers[] = {
    "launcher-01", "launcher-02", "launcher-03", "launcher-04", "launcher-05",
};

float readFloat(const pugi::xml_node& node, const char* name)
{
    return DataNumber::readAny(node, name);
}

// The registration name of a sprite, animation or particle element: its own
// name, else the stem of its file.
std::string elementName(const pugi::xml_node& element)
{
    std::string name = element.attribute("name").value();
    // Loading and unloading both derive the name here, so an element without a name is found again
    // under the same stem: one whose file is "ship.png" is registered and removed as "ship".
    if (name.empty())
        name = Utils::getFileStem(element.attribute("file").value());
    return name;
}

// Removes the registration of that name when the given file made it.
template <class Map>
void eraseOwned(Map& map, const std::string& name, const std::string& file)
{
    const auto found = map.find(name);
    // A name alone does not prove ownership. When files A and B both list the text "title" and A
    // came first, the entry is A's, and unloading B must leave it alone.
    if (found != map.end() && found->second.file == file)
        map.erase(found);
}

}  // namespace

// A texture that the manager loaded; freed when its last sprite goes.
class ResourceManager::SharedTexture
{
public:
    // Takes over the handle; 0 is allowed and frees nothing. The engine pointer is only borrowed,
    // so the last owner must be gone before the manager releases the engine.
    SharedTexture(HGE* hge, HTEXTURE texture) : mHge(hge), mTexture(texture) {}
    // A copy would free the same handle a second time; sprites share one object through a
    // TextureRef instead.
    SharedTexture(const SharedTexture&) = delete;
    SharedTexture& operator=(const SharedTexture&) = delete;
    ~SharedTexture()
    {
        if (mTexture)
            mHge->Texture_Free(mTexture);
    }

    HTEXTURE get() const { return mTexture; }

private:
    HGE* mHge;
    HTEXTURE mTexture;
};

// The textures of one description file, loaded before its elements are read
// and handed out in the same order; those a fatal line left untaken are freed.
class ResourceManager::TextureList
{
public:
    explicit TextureList(HGE* hge) : mHge(hge) {}
    TextureList(const TextureList&) = delete;
    TextureList& operator=(const TextureList&) = delete;
    ~TextureList()
    {
        // Handles before mNext have passed to whoever took them and must not be freed here. Slots
        // of failed loads hold 0 and are skipped.
        for (std::size_t i = mNext; i < mTextures.size(); ++i) {
            if (mTextures[i])
                mHge->Texture_Free(mTextures[i]);
        }
    }

    std::vector<HTEXTURE>& handles() { return mTextures; }
    // The position moves on even over a 0, so a failed load stays with its own element and does
    // not shift the rest. The handles {7, 0, 9} come out as 7, 0, 9, and after that each call
    // gives 0.
    HTEXTURE take() { return mNext < mTextures.size() ? mTextures[mNext++] : 0; }

private:
    HGE* mHge;
    std::vector<HTEXTURE> mTextures;
    std::size_t mNext = 0;
};

ResourceManager* ResourceManager::instance()
{
    // The first call loads all the fonts, so it is a slow one. If the constructor throws, the
    // pointer stays null and the next call tries again.
    if (!gInstance)
        gInstance = new ResourceManager();
    return gInstance;
}

void ResourceManager::release()
{
    delete gInstance;
    // With the pointer cleared, a later instance() builds a new manager instead of returning the
    // deleted one. Whatever the old manager lent out is invalid from here on.
    gInstance = nullptr;
}

ResourceManager::ResourceManager() : mBasePath(Utils::getCurrentDirectory()), mHge(hgeCreate(HGE_VERSION))
{
    // C++ runs no destructor for an object whose constructor threw, and the members would be
    // destroyed only after this body, when the engine reference is already given back. So the
    // handler empties them by hand before Release().
    try {
        loadPixel();
        loadFonts();
    } catch (...) {
        // A fatal report unwinds in tests: give back what the destructor would.
        mGuiFonts.clear();
        mFonts.clear();
        clearAll();
        mHge->Release();
        throw;
    }
}

ResourceManager::~ResourceManager()
{
    // The containers are emptied here rather than by their own destructors, which run after this
    // body: freeing a texture needs the engine, and Release() gives it up.
    mGuiFonts.clear();
    mFonts.clear();
    // Files still loaded at shutdown give their resources back here too.
    clearAll();
    mHge->Release();
}

void ResourceManager::clearAll()
{
    // Particle systems go before both sprite containers because they draw through pointers to
    // registered sprites, and such a sprite may have moved to the replaced ones since. Launchers
    // hold their own weapon descriptions, so their place in the order is free.
    mParticles.clear();
    mLaunchers.clear();
    mWeapons.clear();
    mStrings.clear();
    mAnimations.clear();
    mSprites.clear();
    mReplacedSprites.clear();
}

void ResourceManager::loadPixel()
{
    // With a size given, Texture_Load takes the pointer for the image's bytes in memory and not
    // for a path, hence the cast.
    const HTEXTURE texture = mHge->Texture_Load(reinterpret_cast<const char*>(PixelImage::data()),
                                                static_cast<DWORD>(PixelImage::size()));
    SpriteEntry entry;
    entry.texture = makeTexture(texture);
    entry.sprite = std::make_unique<hgeSprite>(texture, 0.0f, 0.0f, 1.0f, 1.0f);
    // The entry's file stays empty, so unloading a description file by its path does not match it
    // and the sprite remains.
    mSprites.emplace("pixel", std::move(entry));
}

namespace {

// A font cut short or with junk lines still draws what it has; what it
// lacks is counted, whether its lines are there and do not parse or are
// not there at all.
void reportMissingGlyphs(const std::string& path, const MyFont& font)
{
    const int bad = font.badGlyphLines();
    const int missing = font.missingCharacters();
    if (bad == 0 && missing == 0)
        return;
    std::ostringstream lines;
    if (bad > 0)
        lines << bad << (bad == 1 ? " glyph line does" : " glyph lines do") << " not parse";
    // The parse errors are the main message only when no character is missing. One bad line and
    // nothing missing gives "1 glyph line does not parse"; two bad lines and five missing
    // characters give the count of five first, with the two lines in brackets.
    if (missing == 0) {
        LOG_WARNING(path << ": " << lines.str());
        return;
    }
    LOG_WARNING(path << ": " << missing << " of its " << MyFont::kTextCharacters << " characters have no glyph"
                     << (bad > 0 ? " (" + lines.str() + ")" : std::string())
                     << "; texts show them as \"?\" or not at all");
}

}  // namespace

void ResourceManager::loadFonts()
{
    for (const char* file : kFontFiles) {
        const std::string path = mBasePath + "data\\fonts\\" + file;
        const std::string key = Utils::getFileStem(file);
        // Each file is read into two separate objects under the same key, an HGEImageFont for
        // getGuiFont() and a MyFont for getFont().
        if (!mGuiFonts.contains(key))
            mGuiFonts.emplace(key, std::make_unique<HGEImageFont>(path));
        if (!mFonts.contains(key)) {
            auto font = std::make_unique<MyFont>(path);
            // A font that shows nothing would leave every text of the game
            // blank without a word.
            if (const std::string problem = font->problem(); !problem.empty())
                LOG_FATAL("Could not load font " << path << ": " << problem);
            // Reached only by a font that reported no problem, so gaps in its characters are worth
            // a warning but do not stop the game.
            reportMissingGlyphs(path, *font);
            mFonts.emplace(key, std::move(font));
        }
    }
}

ResourceManager::TextureRef ResourceManager::makeTexture(HTEXTURE texture)
{
    // Call this once for a handle and copy the result for further sprites. Two calls for the same
    // handle would make two owners, and both would free it.
    return std::make_shared<SharedTexture>(mHge, texture);
}

// ---------------------------------------------------------------- loading

void ResourceManager::load(const std::string& path)
{
    const auto document = Utils::loadXmlDocument(path);
    const DataNumber::FileScope numbersOf(path);
    const pugi::xml_node root = document->child("root");
    // Being local, the list also frees its untaken handles when a loader below throws.
    TextureList textures(mHge);
    // Queues the sprite elements first and the animations after them, so loadSprites must run
    // before loadAnimations. With three sprite elements and two animations, the sprites take
    // handles 0 to 2 and the animations 3 and 4; the other sections take none.
    loadTextures(root, path, textures);
    loadSprites(root.child("sprites"), path, textures);
    loadStrings(root.child("strings"), path);
    loadAnimations(root.child("animations"), path, textures);
    loadParticles(root.child("particles"), path);
    loadWeapons(root.child("weapons"), path);
    loadRockets(root.child("rockets"), path);
}

void ResourceManager::loadTextures(const pugi::xml_node& root, const std::string& file, TextureList& textures)
{
    // One source per element: the loose file when it is there, else the
    // pack's bytes (read here, so that the workers only decode); sheets come
    // from the disk only. A source that names nothing gives texture 0.
    struct Source
    {
        std::string path;
        std::unique_ptr<char[]> packed;
        std::uint32_t size = 0;
    };
    std::vector<Source> sources;
    const auto addImage = [&](const pugi::xml_node& element, const char* kind) {
        const std::string image = element.attribute("file").value();
        const DataNumber::SourceScope at({file, kind, element.attribute("name").value()});
        // The reference points into the vector and holds only until the next element is added, so
        // it must not be kept beyond this call.
        Source& source = sources.emplace_back();
        source.path = mBasePath + image;
        if (hgeFileExists(source.path))
            return;
        // An empty path marks a source that is not on the disk. If the pack does not have the
        // image either, both fields are empty and the item below gets a null pointer, which ends
        // as texture 0.
        source.path.clear();
        source.packed.reset(Packer::instance()->getFile(image, source.size));
    };
    for (pugi::xml_node sprite = root.child("sprites").child("sprite"); sprite;
         sprite = sprite.next_sibling("sprite")) {
        // A sheet adds one source however many rects it has, because loadSprites takes one handle
        // for the whole sheet.
        if (sprite.child("rect"))
            sources.push_back(Source{mBasePath + sprite.attribute("file").value(), nullptr, 0});
        else
            addImage(sprite, "sprite");
    }
    for (pugi::xml_node animation = root.child("animations").child("animation"); animation;
         animation = animation.next_sibling("animation"))
        addImage(animation, "animation");

    std::vector<hgeLoadItem> items;
    items.reserve(sources.size());
    // The items borrow the packed bytes and the path texts, so the sources must stay unchanged
    // until Texture_LoadList returns. An item with bytes carries their size, one with a path
    // carries 0.
    for (const Source& source : sources) {
        if (source.packed)
            items.push_back(hgeLoadItem{source.packed.get(), source.size});
        else
            items.push_back(hgeLoadItem{source.path.empty() ? nullptr : source.path.c_str(), 0});
    }
    // The result slots must exist before the call, which writes through the raw pointer. Their
    // positions match those of the sources, and take() relies on that.
    textures.handles().assign(items.size(), 0);
    mHge->Texture_LoadList(items.data(), static_cast<int>(items.size()), textures.handles().data());
}

void ResourceManager::loadSprites(const pugi::xml_node& section, const std::string& file, TextureList& textures)
{
    for (pugi::xml_node sprite = section.child("sprite"); sprite; sprite = sprite.next_sibling("sprite")) {
        if (sprite.child("rect")) {
            loadSpriteSheet(sprite, file, textures.take());
            continue;
        }
        const std::string image = sprite.attribute("file").value();
        const DataNumber::SourceScope at({file, "sprite", sprite.attribute("name").value()});
        // Taken before any check, so that each pass of the loop uses up exactly one handle and the
        // next element gets its own.
        const HTEXTURE texture = textures.take();
        if (!texture)
            LOG_FATAL("Could not load " << DataNumber::named(image));
        SpriteEntry entry;
        entry.texture = makeTexture(texture);
        // The true asks for the size of the original image; the texture itself may be larger where
        // the hardware wants padded sizes.
        entry.sprite = std::make_unique<hgeSprite>(texture, 0.0f, 0.0f,
                                                   static_cast<float>(mHge->Texture_GetWidth(texture, true)),
                                                   static_cast<float>(mHge->Texture_GetHeight(texture, true)));
        entry.file = file;

        std::string name = elementName(sprite);
        const auto found = mSprites.find(name);
        if (found != mSprites.end()) {
            // Replaced without a report; whoever holds the old one keeps a
            // valid sprite until that file is unloaded.
            mReplacedSprites.emplace(name, std::move(found->second));
            // Moving the old entry moves only its owning pointers, so the sprite's address does
            // not change and callers' pointers to it still hold.
            found->second = std::move(entry);
        } else {
            mSprites.emplace(std::move(name), std::move(entry));
        }
    }
}

void ResourceManager::loadSpriteSheet(const pugi::xml_node& sprite, const std::string& file, HTEXTURE texture)
{
    // Sheets are read from the disk only. A sheet that is not there leaves
    // its sprites empty, so that they draw nothing.
    const TextureRef shared = makeTexture(texture);
    for (pugi::xml_node rect = sprite.child("rect"); rect; rect = rect.next_sibling("rect")) {
        const std::string name = rect.attribute("name").value();
        // Unlike a single image, a rect never replaces a sprite: a name already taken, by this
        // sheet or by another file, is fatal. Its name is used as written, with no file stem to
        // fall back on.
        if (mSprites.contains(name))
            LOG_FATAL("Find duplicates " << DataNumber::named(name));
        const float width = texture ? readFloat(rect, "width") : 0.0f;
        const float height = texture ? readFloat(rect, "height") : 0.0f;
        SpriteEntry entry;
        entry.sprite = std::make_unique<hgeSprite>(texture, readFloat(rect, "x"), readFloat(rect, "y"), width, height);
        entry.texture = shared;
        entry.file = file;
        mSprites.emplace(name, std::move(entry));
    }
}

void ResourceManager::loadStrings(const pugi::xml_node& section, const std::string& file)
{
    for (pugi::xml_node text = section.child("string"); text; text = text.next_sibling("string")) {
        // The first text of a name stays.
        mStrings.try_emplace(text.attribute("name").value(), StringEntry{text.attribute("text").value(), file});
    }
}

void ResourceManager::loadAnimations(const pugi::xml_node& section, const std::string& file, TextureList& textures)
{
    for (pugi::xml_node animation = section.child("animation"); animation;
         animation = animation.next_sibling("animation")) {
        const std::string image = animation.attribute("file").value();
        const DataNumber::SourceScope at({file, "animation", animation.attribute("name").value()});
        const HTEXTURE texture = textures.take();
        if (!texture)
            LOG_FATAL("Could not open file " << DataNumber::named(image));
        AnimationEntry entry;
        entry.texture = makeTexture(texture);
        entry.file = file;

        std::string name = elementName(animation);
        // The check covers the animations of all loaded files, so loading a file a second time
        // without unloading it first ends here if it has animations.
        if (mAnimations.contains(name))
            LOG_FATAL("Find duplicates " << DataNumber::named(name));
        const int frames = DataNumber::readInt(animation, "frames", 0, 100000, 0, file);
        const float width = readFloat(animation, "width");
        const float height = readFloat(animation, "height");
        // A frame period of 0, below 0 or not a number would never let the
        // animation's clock run down; frames far faster than the screen's
        // are a typo (and beyond a float, no speed at all).
        const std::optional<double> fps = DataNumber::parse(animation.attribute("fps").value());
        // Both ends in numbers: 0.5 passes and shows each frame for two seconds, 1000 still
        // passes, and 0, -25 or 1001 are fatal.
        if (!fps || *fps <= 0.0 || *fps > kMaxAnimationFps)
            LOG_FATAL(file << ": animation " << DataNumber::quoted(name) << " fps "
                           << DataNumber::quoted(animation.attribute("fps").value())
                           << " must be a finite number above 0 and at most " << kMaxAnimationFps);
        // The frames are cut from the texture starting at its top left corner; width and height
        // are those of one frame, not of the whole image.
        auto frameSet = std::make_unique<hgeAnimation>(texture, frames, static_cast<float>(*fps), 0.0f, 0.0f,
                                                       width, height);
        entry.resource = std::make_unique<AnimationResource>(std::move(frameSet), width, height);
        mAnimations.emplace(std::move(name), std::move(entry));
    }
}

void ResourceManager::loadParticles(const pugi::xml_node& section, const std::string& file)
{
    for (pugi::xml_node particle = section.child("particle"); particle;
         particle = particle.next_sibling("particle")) {
        const DataNumber::SourceScope at({file, "particle", particle.attribute("name").value()});
        // This is the registered sprite and not a copy, so the settings below hold for everyone
        // who draws with it. A missing name is fatal, which is why the pointer is used unchecked.
        hgeSprite* sprite = getSprite(particle.attribute("sprite").value(), false, true);
        // Every system drawing with this sprite wants it this way.
        sprite->SetBlendMode(BLEND_COLORMUL | BLEND_ALPHAADD | BLEND_NOZWRITE);
        // The middle of a picture of 32 by 32 pixels.
        sprite->SetHotSpot(16.0f, 16.0f);

        std::string name = elementName(particle);
        const std::string source = particle.attribute("file").value();
        const std::string path = mBasePath + source;
        std::unique_ptr<hgeParticleSystem> system;
        if (hgeFileExists(path)) {
            if (mParticles.contains(name))
                LOG_FATAL("particle system with name = " << DataNumber::named(name) << " is exist in map");
            system = std::make_unique<hgeParticleSystem>(path.c_str(), sprite);
        } else {
            std::uint32_t size = 0;
            // The packed bytes live only until the end of this block, so the system must have read
            // what it needs by the time its constructor returns.
            std::unique_ptr<char[]> data(Packer::instance()->getFile(source, size));
            if (!data)
                LOG_FATAL("Could not open file " << DataNumber::named(source));
            system = std::make_unique<hgeParticleSystem>(data.get(), size, sprite);
        }
        // A description cut short would leave the emitter made of garbage.
        if (!system->IsValid())
            LOG_FATAL("Could not read particle system from " << DataNumber::named(source));
        // The system keeps its cap: the particles beyond it are not shown.
        if (const float needed = system->info.ParticlesNeeded(); needed > float(MAX_PARTICLES))
            LOG_WARNING("particle system " << name << " needs " << static_cast<long long>(needed)
                                           << " particles at once, more than " << MAX_PARTICLES
                                           << ": the rest are not shown");
        mParticles.try_emplace(std::move(name), ParticleEntry{std::move(system), file});
    }
}

void ResourceManager::loadWeapons(const pugi::xml_node& section, const std::string& file)
{
    for (pugi::xml_node weapon = section.child("weapon"); weapon; weapon = weapon.next_sibling("weapon")) {
        auto description = std::make_unique<WeaponDescription>();
        const std::string error = description->read(weapon);
        // read() reports success with an empty text and anything else as the reason for the
        // failure.
        if (!error.empty())
            LOG_FATAL(file << ": " << error);
        description->mFile = DataNumber::intern(file);
        // The first description of a name stays.
        const std::string name = description->mName;
        // The name was taken out beforehand because this call moves the description away while it
        // still needs the key. A later description of a known name is simply dropped.
        mWeapons.try_emplace(name, WeaponEntry{std::move(description), file});
    }
}

void ResourceManager::loadRockets(const pugi::xml_node& section, const std::string& file)
{
    for (pugi::xml_node launcher = section.child("launcher"); launcher;
         launcher = launcher.next_sibling("launcher")) {
        const std::string name = launcher.attribute("name").value();
        LauncherEntry entry;
        entry.file = file;
        for (pugi::xml_node missile = launcher.child("missile"); missile;
             missile = missile.next_sibling("missile")) {
            const std::string weapon = missile.attribute("name").value();
            // Searches the weapons of all loaded files, so a launcher may use a weapon from a file
            // loaded earlier, but not from one that comes later.
            const WeaponDescription* model = getWeapon(weapon);
            if (!model)
                LOG_FATAL("Can not find weapon " << DataNumber::key(weapon) << " of launcher " << DataNumber::key(name) << " in "
                                                   << file);
            // Each missile gets its own description, so that icon and quantity belong to this
            // launcher. Two launchers can carry the same weapon with 4 and 10 pieces, and the
            // registered model keeps its own values.
            auto copy = std::make_unique<WeaponDescription>(*model);
            copy->mIcon = missile.attribute("icon").value();
            copy->mQuantity = DataNumber::readInt(missile, "quantity", 0, INT_MAX, 0, file);
            entry.missiles.push_back(std::move(copy));
        }
        // A launcher name that is already registered keeps its first missile list.
        mLaunchers.try_emplace(name, std::move(entry));
    }
}

// -------------------------------------------------------------- unloading

void ResourceManager::unload(const std::string& path)
{
    // The elements are listed by reading the file again, so it must still be readable and name the
    // same things. The path must be spelled as it was for load(), since ownership is decided by
    // comparing that text.
    const auto document = Utils::loadXmlDocument(path);
    const DataNumber::FileScope numbersOf(path);
    const pugi::xml_node root = document->child("root");
    // Particles go before the sprites they point to; otherwise a system would for a moment hold a
    // pointer to a freed sprite.
    unloadParticles(root.child("particles"), path);
    unloadSprites(root.child("sprites"), path);
    unloadStrings(root.child("strings"), path);
    unloadAnimations(root.child("animations"), path);
    unloadWeapons(root.child("weapons"), path);
    unloadRockets(root.child("rockets"), path);
}

void ResourceManager::unloadParticles(const pugi::xml_node& section, const std::string& file)
{
    for (pugi::xml_node particle = section.child("particle"); particle;
         particle = particle.next_sibling("particle"))
        eraseOwned(mParticles, elementName(particle), file);
}

void ResourceManager::unloadSprites(const pugi::xml_node& section, const std::string& file)
{
    for (pugi::xml_node sprite = section.child("sprite"); sprite; sprite = sprite.next_sibling("sprite")) {
        const std::string name = elementName(sprite);
        if (name.empty())
            LOG_FATAL("name sprite is null in " << file);
        // A sheet's sprites go with it, so that loading its file again does
        // not find them as duplicates; the last one frees the sheet.
        for (pugi::xml_node rect = sprite.child("rect"); rect; rect = rect.next_sibling("rect"))
            eraseOwned(mSprites, rect.attribute("name").value(), file);
        // The sheet element has no entry of its own, only its rects do, so there is nothing more
        // to remove.
        if (sprite.child("rect"))
            continue;
        eraseOwned(mSprites, name, file);
        // This file's sprite may have been replaced since. If A and then B registered "ship", the
        // current entry is B's and A's waits here: unloading A leaves the current one and removes
        // the waiting one.
        const auto [first, last] = mReplacedSprites.equal_range(name);
        for (auto it = first; it != last;)
            it = it->second.file == file ? mReplacedSprites.erase(it) : std::next(it);
    }
}

void ResourceManager::unloadStrings(const pugi::xml_node& section, const std::string& file)
{
    for (pugi::xml_node text = section.child("string"); text; text = text.next_sibling("string"))
        eraseOwned(mStrings, text.attribute("name").value(), file);
}

void ResourceManager::unloadAnimations(const pugi::xml_node& section, const std::string& file)
{
    for (pugi::xml_node animation = section.child("animation"); animation;
         animation = animation.next_sibling("animation"))
        eraseOwned(mAnimations, elementName(animation), file);
}

void ResourceManager::unloadWeapons(const pugi::xml_node& section, const std::string& file)
{
    // Missiles already built from a weapon are separate descriptions and stay in their launchers.
    for (pugi::xml_node weapon = section.child("weapon"); weapon; weapon = weapon.next_sibling("weapon"))
        eraseOwned(mWeapons, weapon.attribute("name").value(), file);
}

void ResourceManager::unloadRockets(const pugi::xml_node& section, const std::string& file)
{
    // The missile list goes with its launcher, so pointers from getLauncher() to it must no longer
    // be used.
    for (pugi::xml_node launcher = section.child("launcher"); launcher;
         launcher = launcher.next_sibling("launcher"))
        eraseOwned(mLaunchers, launcher.attribute("name").value(), file);
}

// ---------------------------------------------------------------- lookups
// None of them adds an entry for a name it does not find.

hgeSprite* ResourceManager::getSprite(std::string_view name, bool copy, bool mustExist)
{
    const auto found = mSprites.find(name);
    // Asking for a copy makes the name compulsory, whatever mustExist says.
    if (copy) {
        if (found == mSprites.end())
            LOG_FATAL("Can't find resource " << DataNumber::named(name));
        // The caller owns the copy. It has no share in the entry's TextureRef, so it must not be
        // drawn once the registered sprites holding that texture are gone.
        return new hgeSprite(*found->second.sprite);
    }
    if (found == mSprites.end()) {
        if (mustExist)
            LOG_FATAL("Can't find sprite resource " << DataNumber::named(name));
        return nullptr;
    }
    // Lent, not given: the manager still owns the sprite, and changes to it are seen by all who
    // use it.
    return found->second.sprite.get();
}

hgeAnimation* ResourceManager::getAnimation(std::string_view name, bool copy, bool mustExist)
{
    const auto found = mAnimations.find(name);
    // Here mustExist also decides for copies: a missing name with mustExist false gives null
    // instead of a fatal report.
    if (found == mAnimations.end()) {
        if (mustExist)
            LOG_FATAL("Can't find animation resource " << DataNumber::named(name));
        return nullptr;
    }
    hgeAnimation* animation = found->second.resource->mAnimation.get();
    // The caller must delete a copy but never the registered animation.
    return copy ? new hgeAnimation(*animation) : animation;
}

AnimationResource* ResourceManager::getAnimationResource(std::string_view name)
{
    const auto found = mAnimations.find(name);
    if (found == mAnimations.end())
        LOG_FATAL("Can't find animation resource " << DataNumber::named(name));
    return found->second.resource.get();
}

hgeParticleSystem* ResourceManager::getParticle(std::string_view name, bool copy, bool mustExist)
{
    const auto found = mParticles.find(name);
    if (found == mParticles.end()) {
        if (mustExist)
            LOG_FATAL("Can not find particle: " << DataNumber::named(name));
        return nullptr;
    }
    hgeParticleSystem* system = found->second.system.get();
    return copy ? new hgeParticleSystem(*system) : system;
}

std::string ResourceManager::getString(std::string_view name, bool mustExist)
{
    const auto found = mStrings.find(name);
    // An empty text counts as missing, so a string registered with no text is fatal too when it
    // must exist.
    if (found == mStrings.end() || found->second.text.empty()) {
        if (mustExist)
            LOG_FATAL("Can not find string " << DataNumber::quoted(name) << DataNumber::origin());
        return std::string();
    }
    return found->second.text;
}

MyFont* ResourceManager::getFont(std::string_view key)
{
    const auto found = mFonts.find(key);
    return found == mFonts.end() ? nullptr : found->second.get();
}

HGEImageFont* ResourceManager::getGuiFont(std::string_view key)
{
    const auto found = mGuiFonts.find(key);
    return found == mGuiFonts.end() ? nullptr : found->second.get();
}

WeaponDescription* ResourceManager::getWeapon(std::string_view name)
{
    const auto found = mWeapons.find(name);
    // Points to the registered description itself. A change made through it also reaches launchers
    // loaded later, because loadRockets copies from here.
    return found == mWeapons.end() ? nullptr : found->second.description.get();
}

std::string ResourceManager::getWeaponFile(std::string_view name) const
{
    const auto found = mWeapons.find(name);
    return found == mWeapons.end() ? std::string() : found->second.file;
}

MissileList* ResourceManager::getLauncher(int itemId)
{
    // The range is checked before the id becomes an index. Null therefore means either an id that
    // is no launcher or a launcher that no loaded file describes.
    if (itemId < ITEM_LAUNCHER_01 || itemId > ITEM_LAUNCHER_05)
        return nullptr;
    const auto found = mLaunchers.find(std::string_view(kLaunchers[itemId - ITEM_LAUNCHER_01]));
    return found == mLaunchers.end() ? nullptr : &found->second.missiles;
}

void ResourceManager::playSound(const std::string& name)
{
    Stream::instance()->playEffect(name, false, false, false, true);
}

hgeSprite* ResourceManager::loadSpriteFromFile(const std::string& path)
{
    // The path is used as given, without the base path, and the pack is not searched. The sprite
    // is not registered: the caller owns it, and the manager keeps no record of its texture.
    const HTEXTURE texture = mHge->Texture_Load(path.c_str());
    if (!texture)
        LOG_WARNING("Could not load " << path);
    // Without a texture both sizes are 0: the sprite draws nothing.
    return new hgeSprite(texture, 0.0f, 0.0f, static_cast<float>(mHge->Texture_GetWidth(texture, true)),
                         static_cast<float>(mHge->Texture_GetHeight(texture, true)));
}
