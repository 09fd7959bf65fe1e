#pragma once

#include "modifier/modifier.h"

class hgeSprite;

// Fades a sprite between two alpha levels: up to the maximum (direction > 0)
// or down to the minimum.
class AlphaLimitModifier : public Modifier
{
public:
    AlphaLimitModifier(int direction, hgeSprite* sprite, float speed, float minAlpha,
                       float maxAlpha);

    void update(float dt) override;
    void apply() override;
    bool isFinished() override;
    void restart() override;
    std::string_view getName() const override { return "alphalimitmodifier"; }

    float getAlpha() const { return mAlpha; }

private:
    hgeSprite* mSprite;
    float mAlpha;
    float mSpeed;
    float mMinAlpha;
    float mMaxAlpha;
    int mDirection;
};
