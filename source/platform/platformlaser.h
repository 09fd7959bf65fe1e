#pragma once

#include "modifier/modifiable.h"
#include "platform/abstractplatform.h"

#include <array>
#include <memory>

class Entity;
class PartSprite;

// Two horizontal laser beams, each between two emitters, with a generator at
// each end. The beams are the named animations "laser-left" (upper) and
// "laser-right" (lower), which the installation draws itself, under its
// body; their deadly areas are fly zones of its parts. "turn-off-left" or
// "turn-off-right" fades a beam, opens its generator's and beam's zones,
// stops its emitters and throws a piece of generator debris off to its side.
class PlatformLaser : public AbstractPlatform, public Modifiable
{
public:
    PlatformLaser();
    ~PlatformLaser() override;

    void update(float dt) override;
    void render() override;
    void process() override;
    void onAction(const std::string& name) override;

    // 0 is the upper (left) side, 1 the lower (right).
    PlatformAnimation* getLaser(int side) const { return mLasers[side].get(); }
    PartSprite* getDebris(int side) const { return mDebris[side].get(); }
    Entity* getEmitter(int index) const { return mEmitters[index].get(); }

private:
    // What tells one side from the other.
    struct Side
    {
        const char* laser;
        const char* event;
        const char* generatorZone;
        const char* laserZone;
        // Where its debris flies.
        float heading;
        // Its two emitters in mEmitters.
        int emitters[2];
    };
    static const Side kSides[2];

    void turnOff(int side);

    std::array<std::unique_ptr<PartSprite>, 2> mDebris;
    std::array<std::unique_ptr<PlatformAnimation>, 2> mLasers;
    std::array<std::unique_ptr<Entity>, 4> mEmitters;
};
