#pragma once

#include "explosion/abstractdebris.h"

#include <memory>
#include <string>

class hgeSprite;

// A shock-wave ring that grows fast and fades.
class Wave : public AbstractDebris
{
public:
    Wave(const std::string& spriteName, float x, float y);
    ~Wave() override;

    void update(float dt) override;
    void render() override;
    void process() override;
    // A wave that cannot fade (a fade speed of 0 or less from the
    // explosion list) would keep its explosion, and the mission, running.
    bool isFinished() override { return mAlpha <= 0.0f || mFade <= 0.0f; }

    hgeSprite* getSprite() const { return mSprite.get(); }

    float mAlpha = 195.0f;
    // Alpha units per second.
    float mFade = 650.0f;
    // Scale units per second.
    float mGrowth = 6.0f;

private:
    std::unique_ptr<hgeSprite> mSprite;
};
