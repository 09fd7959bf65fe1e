#pragma once

#include "explosion/abstractdebris.h"
#include "hge/hgesprite.h"

// A puff of smoke that grows while it fades.
class Smoke : public AbstractDebris
{
public:
    // Every puff's picture.
    static constexpr const char* kSprite = "smoke-explosion";

    Smoke(float x, float y, float scale);

    void update(float dt);
    void render();
    void process();
    bool isFinished() const { return mAlpha <= 0.0f; }

    const hgeSprite* getSprite() const { return &mSprite; }

    float mAlpha = 180.0f;
    // Alpha units per second.
    float mFade = 120.0f;
    // Scale units per second.
    float mGrowth = 2.1f;

private:
    // Its own copy: the colour changes with the fade.
    hgeSprite mSprite;
};
