#pragma once

class hgeSprite;

// The status picture in the HUD's top-left corner.
struct StatusFrame
{
    // The registered "state-usual", not owned.
    hgeSprite* mSprite = nullptr;
    float mX = 18.0f;
    float mY = 18.0f;
    float mShakeX = 0.0f;
    float mShakeY = 0.0f;
};
