#pragma once

#include "modifier/appearance.h"

#include <memory>

class hgeDistortionMesh;
class hgeSprite;

// The end credits' picture: it fades in, tinted, in the middle of the screen
// under a grid that wobbles gently. It never finishes; its state deletes it.
class AboutAppearance : public Appearance
{
public:
    static constexpr int kColumns = 16;
    static constexpr int kRows = 16;

    // Draws the shared sprite "about" (which must exist).
    AboutAppearance();
    ~AboutAppearance() override;

    void update(float dt) override;
    void render() override;
    void apply() override {}
    bool isFinished() override { return false; }
    void start() override {}

    float getAlpha() const { return mAlpha; }
    float getX() const { return mX; }
    float getY() const { return mY; }
    const hgeDistortionMesh& getMesh() const { return *mMesh; }

    // The wobble is shared by every credits picture of the run; tests start
    // it afresh.
    static float getWobbleTime() { return sWobbleTime; }
    static void resetWobble();

private:
    void colourInside();
    void wobble();

    std::unique_ptr<hgeDistortionMesh> mMesh;
    hgeSprite* mPicture;
    float mX = 0.0f;
    float mY = 0.0f;
    float mAlpha = 0.0f;
    float mAlphaRate = 30.0f;

    static float sWobbleTime;
    static float sWobbleTimer;
};
