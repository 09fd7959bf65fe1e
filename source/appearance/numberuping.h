#pragma once

// The "+N" of a picked-up reward: the number rises from where the reward
// was, ever slower, then bursts into sparks. It ends when the last spark has
// died.

#include "modifier/appearance.h"

#include <string>

class AbstractEntity;
class MyFont;
class hgeParticleSystem;

class NumberUping : public Appearance
{
public:
    // source: where the counter starts; value: the reward shown.
    NumberUping(const AbstractEntity& source, int value);
    NumberUping(const NumberUping&) = delete;
    NumberUping& operator=(const NumberUping&) = delete;
    ~NumberUping() override;

    void update(float dt) override;
    void render() override;
    // Starts the burst once the rise has slowed down enough.
    void apply() override;
    bool isFinished() override;
    void start() override {}

    float getY() const { return mY; }
    int getValue() const { return mValue; }
    bool isBursting() const { return mParticles != nullptr; }
    const std::string& getText() const { return mText; }

private:
    MyFont* mFont;
    int mValue;
    float mX;
    float mY;
    hgeParticleSystem* mParticles = nullptr;
    float mSpeed = 400.0f;
    float mLevel = 100.0f;
    float mPreviousLevel = 101.0f;
    // Built once: the text is drawn every frame.
    std::string mText;
    // The burst has been updated since it was fired: before that it has no
    // particles yet and must not count as burnt out.
    bool mBurstStarted = false;
};
