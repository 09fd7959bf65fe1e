#include "helper/explosioncreator.h"

#include "entity/abstractentity.h"
#include "explosion/explosion.h"
#include "explosion/explosionrequest.h"
#include "helper/stream.h"
#include "helper/utilsxml.h"
#include "levelworld.h"
#include "helper/datanumber.h"
#include "explosion/smoke.h"
#include "log.h"
#include "resourcemanager.h"

#include <pugixml.hpp>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr const char* kListPath = "data\\config\\explosion-list.xml";
// More pieces than anybody can see; a larger count in the file is a data
// error that would otherwise exhaust memory.
constexpr int kMaxPieces = 1000;

// A child that throws pieces outward: shards, strips or emitters.
struct Spray
{
    std::string name;
    int size = 0;
    float speedMin = 0.0f;
    float speedMax = 0.0f;
    float distanceMin = 0.0f;
    float distanceMax = 0.0f;
};

struct WaveDescription
{
    std::string name;
    std::optional<float> speedAlpha;
    std::optional<float> speedScale;
    std::optional<float> fromAlpha;
};

struct BlastDescription
{
    std::string name;
    float scale = 0.0f;
};

// One named explosion of the file; absent children are empty.
struct ExplosionDescription
{
    std::optional<Spray> smallFragments;
    std::optional<float> smokeScale;
    std::optional<WaveDescription> wave;
    std::optional<BlastDescription> blast;
    std::optional<Spray> centerFragments;
    std::optional<Spray> particle;
};

using DescriptionTable = std::map<std::string, ExplosionDescription, std::less<>>;

std::unique_ptr<DescriptionTable>& cachedTable()
{
    static std::unique_ptr<DescriptionTable> table;
    return table;
}

// "nan" or "inf" would move a piece that never ends, and its explosion
// with it: junk is 0, with a warning.
float readFloat(const pugi::xml_node& node, const char* name)
{
    return DataNumber::readAny(node, name);
}

std::optional<float> readOptionalFloat(const pugi::xml_node& node, const char* name)
{
    const pugi::xml_attribute attribute = node.attribute(name);
    if (!attribute)
        return std::nullopt;
    return readFloat(node, name);
}

// Clamped while still the wide number: a size far below 0 or above the cap
// must not wrap into a huge count when it is narrowed.
int readCount(const pugi::xml_node& node, const std::string& explosion)
{
    const char* text = node.attribute("size").value();
    const std::optional<double> size = DataNumber::parse(text);
    if (!size) {
        if (*text)
            LOG_WARNING(kListPath << ": explosion " << DataNumber::quoted(explosion) << ", " << node.name()
                                  << " size " << DataNumber::quoted(text) << " is not a number; 0 used");
        return 0;
    }
    if (*size > kMaxPieces || *size < 0.0) {
        const int kept = DataNumber::clampToInt(*size, 0, kMaxPieces);
        LOG_WARNING(kListPath << ": explosion " << DataNumber::quoted(explosion) << ", " << node.name() << " size "
                              << DataNumber::quoted(node.attribute("size").value()) << " is outside 0 to "
                              << kMaxPieces << "; " << kept << " used");
        return kept;
    }
    return static_cast<int>(*size);
}

std::optional<Spray> readSpray(const pugi::xml_node& description, const char* child, const std::string& explosion)
{
    const pugi::xml_node node = description.child(child);
    if (!node)
        return std::nullopt;
    Spray spray;
    spray.name = node.attribute("name").value();
    spray.size = readCount(node, explosion);
    spray.speedMin = readFloat(node, "speedMin");
    spray.speedMax = readFloat(node, "speedMax");
    spray.distanceMin = readFloat(node, "distanceMin");
    spray.distanceMax = readFloat(node, "distanceMax");
    return spray;
}

ExplosionDescription readDescription(const pugi::xml_node& node, const std::string& name)
{
    ExplosionDescription description;
    description.smallFragments = readSpray(node, "smallfragments", name);
    if (const pugi::xml_node smoke = node.child("smoke"))
        description.smokeScale = readFloat(smoke, "scale");
    if (const pugi::xml_node wave = node.child("wave")) {
        description.wave = WaveDescription{wave.attribute("name").value(), readOptionalFloat(wave, "speedAlpha"),
                                           readOptionalFloat(wave, "speedScale"),
                                           readOptionalFloat(wave, "fromAlpha")};
    }
    if (const pugi::xml_node blast = node.child("blast"))
        description.blast = BlastDescription{blast.attribute("name").value(), readFloat(blast, "scale")};
    description.centerFragments = readSpray(node, "centerfragments", name);
    description.particle = readSpray(node, "particle", name);
    return description;
}

// The looks an explosion names are looked up when the list is read, so that
// a misspelt one is refused naming the file and the explosion, not at the
// first death that uses it in the middle of a mission.
void checkLooks(const ExplosionDescription& description)
{
    ResourceManager* resources = ResourceManager::instance();
    // A name left out is refused as the lookup would, with the explosion.
    const auto named = [](const std::string& name, const char* kind) {
        if (name.empty())
            LOG_FATAL("Can't find " << kind << " \"\"" << DataNumber::origin());
    };
    if (description.smokeScale)
        resources->getSprite(Smoke::kSprite, false, true);
    if (description.wave) {
        named(description.wave->name, "sprite resource");
        resources->getSprite(description.wave->name, false, true);
    }
    // A blast is an animation or, failing that, a particle system.
    if (description.blast && !resources->getAnimation(description.blast->name, false, false)) {
        named(description.blast->name, "animation or particle system");
        resources->getParticle(description.blast->name, false, true);
    }
    if (description.particle) {
        named(description.particle->name, "particle system");
        resources->getParticle(description.particle->name, false, true);
    }
}

const DescriptionTable& table()
{
    auto& cached = cachedTable();
    if (!cached) {
        const auto document = Utils::loadXmlDocument(kListPath);
        const DataNumber::FileScope numbersOf(kListPath);
        auto loaded = std::make_unique<DescriptionTable>();
        for (const pugi::xml_node node : document->child("root").children()) {
            if (node.type() != pugi::node_element)
                continue;
            const std::string name = node.attribute("name").value();
            // The first description of a name is the one a lookup finds.
            if (loaded->contains(name))
                continue;
            const DataNumber::SourceScope entry({kListPath, "explosion", name});
            ExplosionDescription description = readDescription(node, name);
            checkLooks(description);
            loaded->emplace(name, std::move(description));
        }
        cached = std::move(loaded);
    }
    return *cached;
}

// The angle windows of n emitters spread evenly around the blast.
struct Window
{
    float from;
    float to;
};

const std::vector<Window>& emitterWindows(int n)
{
    static const std::vector<Window> none;
    static const std::vector<Window> windows[] = {
        {{0.0f, 90.0f}, {180.0f, 270.0f}},
        {{10.0f, 110.0f}, {130.0f, 230.0f}, {250.0f, 350.0f}},
        {{10.0f, 80.0f}, {100.0f, 170.0f}, {190.0f, 260.0f}, {280.0f, 350.0f}},
        {{10.0f, 62.0f}, {82.0f, 134.0f}, {154.0f, 206.0f}, {226.0f, 278.0f}, {298.0f, 350.0f}},
    };
    return n >= 2 && n <= 5 ? windows[n - 2] : none;
}

void addPieces(Explosion& explosion, const ExplosionDescription& description, HTEXTURE texture, HGE* hge)
{
    const float x = explosion.mX;
    const float y = explosion.mY;
    // Without a texture there is nothing to cut shards and strips from.
    const int shards = description.smallFragments && texture ? description.smallFragments->size : 0;
    const int strips = description.centerFragments && texture ? description.centerFragments->size * 4 : 0;
    explosion.reserve(static_cast<std::size_t>(shards), static_cast<std::size_t>(strips));
    if (shards > 0) {
        const Spray& spray = *description.smallFragments;
        for (int i = 0; i < spray.size; ++i) {
            const float speed = hge->Random_Float(spray.speedMin, spray.speedMax);
            explosion.add(Debris02(texture, x, y, spray.distanceMin, spray.distanceMax, speed));
        }
    }
    if (description.smokeScale)
        explosion.add(Smoke(x, y, *description.smokeScale));
    if (description.wave) {
        Wave wave(description.wave->name, x, y);
        if (description.wave->speedAlpha)
            wave.mFade = *description.wave->speedAlpha;
        if (description.wave->speedScale)
            wave.mGrowth = *description.wave->speedScale;
        if (description.wave->fromAlpha)
            wave.mAlpha = *description.wave->fromAlpha;
        explosion.add(std::move(wave));
    }
    if (description.blast)
        explosion.add(Blast01(description.blast->name, x, y, description.blast->scale));
    if (strips > 0) {
        static const Window quarters[] = {{10.0f, 80.0f}, {100.0f, 170.0f}, {190.0f, 260.0f}, {280.0f, 350.0f}};
        const Spray& spray = *description.centerFragments;
        for (int i = 0; i < spray.size; ++i) {
            for (const Window& window : quarters) {
                const float angle = hge->Random_Float(window.from, window.to);
                const float speed = hge->Random_Float(spray.speedMin, spray.speedMax);
                explosion.add(Debris03(texture, x, y, spray.distanceMin, spray.distanceMax, speed, angle));
            }
        }
    }
    if (description.particle) {
        const Spray& spray = *description.particle;
        const int n = hge->Random_Int(spray.size - 1, spray.size);
        explosion.reserveEmitters(emitterWindows(n).size());
        for (const Window& window : emitterWindows(n)) {
            const float angle = hge->Random_Float(window.from, window.to);
            const float speed = hge->Random_Float(spray.speedMin, spray.speedMax);
            explosion.add(Debris01(spray.name, x, y, spray.distanceMin, spray.distanceMax, speed, angle));
        }
    }
}

}  // namespace

ExplosionList ExplosionCreator::create(const ExplosionRequest& request)
{
    Stream::instance()->playEffect(request.name, false, false, false, true);
    const DescriptionTable& descriptions = table();
    const auto found = descriptions.find(request.name);
    if (found == descriptions.end()) {
        const DataNumber::SourceScope askedBy(request.origin);
        LOG_FATAL("Can not find explosion " << DataNumber::named(request.name));
    }
    // The looks the pieces ask for are named by the list's entry.
    const DataNumber::SourceScope entry({kListPath, "explosion", request.name});

    // Owned here until all are built: a missing resource unwinds from the
    // middle of the work.
    std::vector<std::unique_ptr<Explosion>> built;
    built.reserve(request.points.size());
    HGE* hge = hgeCreate(HGE_VERSION);
    const std::unique_ptr<HGE, void (*)(HGE*)> release(hge, [](HGE* engine) { engine->Release(); });
    for (const ExplosionPoint& point : request.points) {
        const bool absolute = point.placement < -1.0f;
        built.push_back(std::make_unique<Explosion>(absolute ? point.x : request.x + point.x,
                                                    absolute ? point.y : request.y + point.y));
        addPieces(*built.back(), found->second, request.texture, hge);
    }
    ExplosionList explosions;
    for (auto& explosion : built)
        explosions.push_back(explosion.release());
    return explosions;
}

void ExplosionCreator::createDamageExplosion(const AbstractEntity& shot, HTEXTURE texture)
{
    ExplosionRequest request;
    request.name = "enemy-damaged-explosion";
    request.texture = texture;
    request.points.push_back(ExplosionPoint{shot.mX, shot.mY, 0.0f});
    const ExplosionList explosions = create(request);
    // Without a running level the context frees them.
    LevelWorld::instance()->addExplosions(explosions);
}

bool ExplosionCreator::knows(const std::string& name)
{
    return table().count(name) != 0;
}

void ExplosionCreator::forget()
{
    cachedTable().reset();
}
