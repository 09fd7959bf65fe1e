#pragma once

#include "appearance/effect.h"

// The sprite fades out from opaque; the listener hears "fadeouteffect".
class FadeOutEffect : public Effect
{
public:
    FadeOutEffect(hgeSprite* sprite, Listener* listener);

    void update(float dt) override;
    bool isFinished() override { return mAlpha <= 0.0f; }
    void reset(hgeSprite* sprite) override;

protected:
    const std::string& endName() const override;
};
