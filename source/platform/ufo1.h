#pragma once

#include "entity/entityrenderable.h"
#include "modifier/modifiable.h"
#include "platform/abstractplatform.h"

#include <span>

// A grounded saucer: a turning disk, a ring of pulsing blue lights and a lid
// that opens every few seconds to let smoke out. This one also has a rotor,
// a window, an antenna and two red lights; Ufo2 is its mirror.
class Ufo1 : public AbstractPlatform, public Modifiable, public EntityRenderable
{
public:
    // What differs between the two saucers.
    struct Side
    {
        // Rotor, window, antenna and the red lights.
        bool rotor;
        std::span<const PathPoint> lights;
        PathPoint smoke;
        // The lid's swing when it opens; it closes the other way.
        int lidOpens;
    };

    Ufo1();

    void update(float dt) override;
    void render() override;
    void process() override;
    void onAction(const std::string& name) override;

    void swingLid(int direction, const char* event);
    void addPartGlow(const char* part);
    void addBlueLight(float x, float y);

    static const PlatformRenderRule kRender;

protected:
    explicit Ufo1(const Side& side);

private:
    const Side& mSide;
};

class Ufo2 : public Ufo1
{
public:
    Ufo2();
};
