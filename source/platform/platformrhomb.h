#pragma once

#include "modifier/modifiable.h"
#include "platform/abstractplatform.h"

#include <array>
#include <memory>

class hgeParticleSystem;
class hgeSprite;

// A rhomb with a ring of eight lamps and a glow at its centre: the lamps
// light one by one, the whole ring blinks three times, goes dark, and the
// cycle starts again.
class PlatformRhomb : public AbstractPlatform, public Modifiable
{
public:
    struct Lamp
    {
        float x;
        float y;
        bool lit = false;
        float timer = 0.0f;
        std::unique_ptr<hgeSprite> sprite;
    };

    PlatformRhomb();
    ~PlatformRhomb() override;

    void update(float dt) override;
    void render() override;
    void process() override;
    void setPosition(float x, float y) override;
    void onAction(const std::string& name) override;

    void resetLamps();
    bool allLampsLit() const;
    const std::array<Lamp, 8>& lamps() const { return mLamps; }
    hgeParticleSystem* particles() const { return mParticles.get(); }

private:
    std::unique_ptr<hgeSprite> mOverlay;
    std::unique_ptr<hgeParticleSystem> mParticles;
    int mBlinks = 0;
    std::array<Lamp, 8> mLamps;
    float mLampDelay = 0.2f;
};
