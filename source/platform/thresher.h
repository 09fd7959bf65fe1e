#pragma once

#include "helper/pathpoint.h"
#include "modifier/modifiable.h"
#include "platform/abstractplatform.h"
#include "platform/throwing.h"

#include <array>
#include <memory>
#include <vector>

class Entity;

// A helicopter-like installation whose four-winged rotor hurls stones across
// the screen and sprays debris from its fire. "body-explode" breaks the rotor
// into four wings that fly off and explode where they land; the throwing
// ends, the smoke and the fire die down and the light fades. Its fly zones
// are tested where the mouse leads the ship and spare it only in god mode,
// except the rotor's "body" zone, which the gold shield breaks through (the
// body part goes) and the invisibility shield slips past.
//
// The plain and the mirrored thresher run one script over a variant record:
// where their effects stand and which streams of stones they throw.
class Thresher : public AbstractPlatform, public Modifiable
{
public:
    // A particle effect of the variant and where it stands.
    struct Effect
    {
        const char* particles;
        PathPoint at;
    };
    // One stream of stones: its event re-arms itself after the interval
    // (times the game's difficulty when perDifficulty; a negative difficulty
    // counts as 1), each throw from the point along a random angle in
    // [fromAngle, toAngle].
    struct StoneStream
    {
        const char* event;
        PathPoint from;
        float fromAngle;
        float toAngle;
        float interval;
        bool perDifficulty;
    };
    struct Variant
    {
        // Left, right and engine smoke.
        std::array<Effect, 3> smoke;
        Effect fire;
        PathPoint rotorAt;
        PathPoint lightAt;
        float lightAngle;
        float lightScale;
        float bodyAngle;
        // Streams without an event are unused.
        std::array<StoneStream, 2> streams;
    };
    static const Variant kPlain;
    static const Variant kMirrored;

    Thresher();
    ~Thresher() override;

    void update(float dt) override;
    void render() override;
    void process() override;
    bool isUserProtected() override;
    void onAction(const std::string& name) override;

    // One stone from (x + dx, y + dy) along angle; none once the rotor broke.
    void throwStone(float dx, float dy, float angle);
    // One debris piece at the fire and the next one armed; the spray ends
    // for good once the rotor broke.
    void throwDebris();
    // The rotor goes into four flying wings; nothing once it is gone.
    void breakRotor();

    Entity* getRotor() const { return mRotor.get(); }
    Entity* getLight() const { return mLight.get(); }
    Entity* getFire() const { return mFire.get(); }
    Entity* getSmoke(int index) const { return mSmoke[index].get(); }
    const std::vector<std::unique_ptr<Entity>>& getWings() const { return mWings; }
    const Throwing::DebrisSpray& getDebris() const { return mDebris; }

protected:
    explicit Thresher(const Variant& variant);

private:
    // The far-above limit of these installations: they keep their effects
    // running higher up than others.
    static constexpr float kFarAbove = 150.0f;

    void init();
    void processWings();
    const StoneStream* findStream(const std::string& event) const;

    const Variant& mVariant;
    std::vector<std::unique_ptr<Entity>> mWings;
    Throwing::DebrisSpray mDebris;
    std::unique_ptr<Entity> mFire;
    std::unique_ptr<Entity> mLight;
    std::array<std::unique_ptr<Entity>, 3> mSmoke;
    std::unique_ptr<Entity> mRotor;
};
