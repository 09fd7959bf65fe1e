#pragma once

#include "modifier/modifiable.h"
#include "platform/abstractplatform.h"

#include <memory>

class Entity;

// A laser border (fly zone "laser-border", named animation "laser") between
// two emitters. Any event but "init" and the fire events shuts the border
// down; a side's turn-off also brings out an aiming gun in place of the
// other side's cover.
class Turret3 : public AbstractPlatform, public Modifiable
{
public:
    Turret3();
    ~Turret3() override;

    void update(float dt) override;
    void render() override;
    void process() override;
    void onAction(const std::string& name) override;

    Entity* getEmitter(int side) const { return side == 0 ? mLeftEmitter.get() : mRightEmitter.get(); }

private:
    // A turned-off side: the cover that goes and the gun that comes out.
    struct Side
    {
        const char* event;
        const char* hide;
        const char* show;
        float angle;
    };
    static const Side kSides[2];

    void swapGun(const Side& side);

    std::unique_ptr<Entity> mLeftEmitter;
    std::unique_ptr<Entity> mRightEmitter;
};
