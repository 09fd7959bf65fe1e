#pragma once

#include "explosion/abstractdebris.h"

#include <memory>

class hgeSprite;

// A puff of smoke that grows while it fades.
class Smoke : public AbstractDebris
{
public:
    Smoke(float x, float y, float scale);
    ~Smoke() override;

    void update(float dt) override;
    void render() override;
    void process() override;
    bool isFinished() override { return mAlpha <= 0.0f; }

    hgeSprite* getSprite() const { return mSprite.get(); }

    float mAlpha = 180.0f;
    // Alpha units per second.
    float mFade = 120.0f;
    // Scale units per second.
    float mGrowth = 2.1f;

private:
    std::unique_ptr<hgeSprite> mSprite;
};
