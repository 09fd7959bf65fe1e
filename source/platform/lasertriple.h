#pragma once

#include "modifier/modifiable.h"
#include "platform/abstractplatform.h"

#include <cstddef>
#include <memory>

class Entity;

// Three laser beams (the named animations "laser-triple-anim1" to "-anim3",
// deadly through the fly zone "laser") between two turning side emitters,
// the parts "left-side" and "right-side". A side that falls below half
// health starts to burn; a destroyed side's fire dies down, and once both
// are gone the beams go out and the way is open.
class LaserTriple : public AbstractPlatform, public Modifiable
{
public:
    LaserTriple();
    ~LaserTriple() override;

    void update(float dt) override;
    void render() override;
    void process() override;
    void onAction(const std::string& name) override;

    // 0 is the left side's fire, 1 the right's; null before "init".
    Entity* getEffect(int side) const { return mEffects[side].get(); }

private:
    // What tells one side from the other.
    struct Side
    {
        const char* part;
        const char* other;
        const char* event;
        float effectX;
    };
    static const Side kSides[2];

    void shutDownLasers();
    // The side's fire lights the first time its health is seen below half.
    void lightFire(int side);

    std::unique_ptr<Entity> mEffects[2];
    // The sides' parts, looked up again only after a part has left.
    const AbstractPart* mSideParts[2] = {};
    std::size_t mSidesFoundAt = static_cast<std::size_t>(-1);
};
