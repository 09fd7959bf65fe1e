#pragma once

#include "modifier/modifier.h"

class hgeSprite;

// Fades a sprite (or an animation) in (direction > 0) or out. Reports with
// onAction and then onFadeFinished.
class AlphaModifier : public Modifier
{
public:
    // fromCurrentAlpha starts at the sprite's present alpha; otherwise the
    // sprite is set at once to opaque (fading out) or transparent.
    AlphaModifier(hgeSprite* sprite, float speed, int direction, bool fromCurrentAlpha);

    void update(float dt) override;
    void apply() override;
    bool isFinished() override;
    void restart() override;
    std::string_view getName() const override { return "alphamodifier"; }

    float getAlpha() const { return mAlpha; }

protected:
    // White with the alpha truncated to a whole step.
    static unsigned int whiteWithAlpha(float alpha);
    // Moves the alpha by one step, held within 0..255.
    void step(float dt);

    hgeSprite* mSprite;
    float mAlpha;
    float mSpeed;
    int mDirection;
};
