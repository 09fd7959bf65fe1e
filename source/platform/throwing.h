#pragma once

// What the throwing installations share: stones thrown into the level as
// enemies of their own, and the spray of harmless debris that fades while it
// flies. The thresher and the laser radar differ only in the stone's
// toughness and in where and when they throw.

#include <cstddef>
#include <memory>
#include <vector>

class AbstractPlatform;
class Entity;
class Modifiable;

namespace Throwing {

// A thrown stone: its look (an animation key), health and speed range.
struct StoneKind
{
    const char* sprite = "stone16";
    float health = 10.0f;
    float minSpeed = 80.0f;
    float maxSpeed = 350.0f;
};

inline constexpr StoneKind kLightStone{"stone16", 10.0f, 80.0f, 350.0f};
inline constexpr StoneKind kHeavyStone{"stone16", 15.0f, 80.0f, 350.0f};

// One stone from (x + dx, y + dy) of the platform along angle degrees: it
// grows out of nothing in a tenth of a second, spins for ever and flies on
// until it leaves the screen. It joins the platform's enemy list (nothing
// happens without one).
void throwStone(AbstractPlatform& platform, const StoneKind& kind, float dx, float dy, float angle);

// The event that brings the next debris piece, and its pace.
inline constexpr const char* kDebrisEvent = "throw-debris";
inline constexpr float kDebrisInterval = 0.08f;

// The debris pieces of one thrower, owned here. A piece flies off at 200 px/s
// in any direction, spinning, and fades out; once its fade is over only its
// endless move and spin are left, and removeFaded deletes it.
class DebrisSpray
{
public:
    DebrisSpray();
    ~DebrisSpray();
    DebrisSpray(const DebrisSpray&) = delete;
    DebrisSpray& operator=(const DebrisSpray&) = delete;

    // One piece of "stone14" at (x, y) from the platform's position, and
    // the next throw (kDebrisEvent to the platform) armed on timers.
    void throwPiece(AbstractPlatform& platform, Modifiable& timers, float x, float y);
    // The pieces are drawn from (x, y): for throwers whose debris moves with
    // them.
    void follow(float x, float y);
    void update(float dt);
    // Commits and runs each piece's modifiers.
    void process();
    void removeFaded();
    void render();
    void clear();

    std::size_t size() const { return mPieces.size(); }
    const std::vector<std::unique_ptr<Entity>>& pieces() const { return mPieces; }

private:
    std::vector<std::unique_ptr<Entity>> mPieces;
};

}  // namespace Throwing
