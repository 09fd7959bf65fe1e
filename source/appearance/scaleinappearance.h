#pragma once

// The armour bar's repair flash: the picture grows and fades away.

#include "modifier/appearance.h"

class hgeSprite;

class ScaleInAppearance : public Appearance
{
public:
    // The sprite stays the caller's.
    ScaleInAppearance(hgeSprite* sprite, float x, float y, float scale = 1.0f, float alpha = 255.0f);

    void update(float dt) override;
    void render() override;
    // The sprite's alpha.
    void apply() override;
    bool isFinished() override { return mAlpha <= 0.0f; }
    void start() override {}

    float getScale() const { return mScale; }
    float getAlpha() const { return mAlpha; }

private:
    hgeSprite* mSprite;
    float mX;
    float mY;
    float mScale;
    float mAlpha;
};
