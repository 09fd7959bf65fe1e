#pragma once

#include "modifier/modifiable.h"
#include "platform/abstractplatform.h"

#include "entity/entityrenderable.h"

#include <array>
#include <memory>

class hgeSprite;

// A grounded helicopter whose rotor keeps turning while it scrolls: four
// blades 45 degrees apart under a hub cover at a fixed point of its body.
// The installation's size is the blade picture's; its own angle is the
// first blade's (the heading stays straight down).
class PlatformHelicopter : public AbstractPlatform, public Modifiable
{
public:
    PlatformHelicopter();
    ~PlatformHelicopter() override;

    void update(float dt) override;
    void render() override;
    void process() override;
    void updateScreenState() override;
    bool isUserProtected() override;
    // The picture is kept; the size stays the blades'.
    void setSprite(hgeSprite* sprite) override;
    void onAction(const std::string&) override {}

    hgeSprite* getRotor() const { return mRotor.get(); }
    float bladeAngle(int index) const { return index == 0 ? mAngle : mBladeAngles[index - 1]; }

protected:
    struct NoLooks {};
    explicit PlatformHelicopter(NoLooks);
    // Copies of the named blade and cover pictures; the size follows the
    // blade's image.
    void setLooks(const char* rotor, const char* cover);
    void turnBlades(float degrees, bool all);
    void renderRotor(float x, float y, int blades);

    std::unique_ptr<hgeSprite> mRotor;
    std::unique_ptr<hgeSprite> mCover;
    std::array<float, 3> mBladeAngles{45.0f, 90.0f, 135.0f};
};

// A smaller rotor of two blades at right angles, turning fast, centred on
// the installation's position.
class HelicopterFlame : public PlatformHelicopter, public EntityRenderable
{
public:
    HelicopterFlame();
    ~HelicopterFlame() override;

    void update(float dt) override;
    void render() override;
    void process() override;
};
