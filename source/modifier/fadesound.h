#pragma once

#include <hge.h>

#include "modifier/alphamodifier.h"

// Fades a sound channel's volume up to the effects volume of the moment it
// was made (direction >= 0) or down to silence.
class FadeSound : public AlphaModifier
{
public:
    FadeSound(HCHANNEL channel, float speed, int direction);
    ~FadeSound() override;

    void update(float dt) override;
    void apply() override;
    bool isFinished() override;
    void restart() override;
    std::string_view getName() const override { return "fadesound"; }

    int getVolume() const { return static_cast<int>(mAlpha); }
    int getMaximum() const { return mMaximum; }

private:
    HGE* mHge;
    HCHANNEL mChannel;
    int mMaximum;
};
