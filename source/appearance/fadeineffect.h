/*
 * Declares the rising sprite fade, which counts as finished at full alpha and can be reset for
 * another sprite.
 */
#pragma once

#include "appearance/effect.h"

// The sprite fades in from transparent.
class FadeInEffect : public Effect
{
public:
    explicit FadeInEffect(hgeSprite* sprite);

    void update(float dt) override;
    bool isFinished() override { return mAlpha >= 255.0f; }
    void reset(hgeSprite* sprite) override;

protected:
    const std::string& endName() const override;
};
