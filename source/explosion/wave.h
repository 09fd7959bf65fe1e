#pragma once

#include "explosion/abstractdebris.h"
#include "hge/hgesprite.h"

#include <string>

// A shock-wave ring that grows fast and fades.
class Wave : public AbstractDebris
{
public:
    Wave(const std::string& spriteName, float x, float y);

    void update(float dt);
    void render();
    void process();
    // A wave that cannot fade (a fade speed of 0 or less from the
    // explosion list) would keep its explosion, and the mission, running.
    bool isFinished() const { return mAlpha <= 0.0f || mFade <= 0.0f; }

    const hgeSprite* getSprite() const { return &mSprite; }

    float mAlpha = 195.0f;
    // Alpha units per second.
    float mFade = 650.0f;
    // Scale units per second.
    float mGrowth = 6.0f;

private:
    // Its own copy: the colour changes with the fade.
    hgeSprite mSprite;
};
