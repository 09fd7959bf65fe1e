#pragma once

#include "weapon/abstractweapon.h"

#include <memory>

class hgeAnimation;

// The fulgurator's discharge: a one-shot animation fixed to the ship. It
// keeps its barrel's offset from the ship and stands at the mouse position
// plus that offset, where it is drawn and where hit tests meet it; it plays
// its frames once at the description's rate and then ends.
class Fulgurator01 : public AbstractWeapon
{
public:
    // x, y: the barrel's offset from the ship, angle: the barrel's heading.
    Fulgurator01(float x, float y, float angle);
    ~Fulgurator01() override;

    void update(float dt) override;
    void render() override;
    void process() override;
    // Frames per second; a rate that is not positive keeps the
    // animation's own.
    void setSpeed(float framesPerSecond) override;
    std::string_view getClassName() const override { return "Fulgurator01"; }

    hgeAnimation* getAnimation() const { return mAnimation.get(); }
    float mBarrelX;
    float mBarrelY;

private:
    void followShip();

    std::unique_ptr<hgeAnimation> mAnimation;
};
