#pragma once

#include "explosion/abstractdebris.h"

#include <hge.h>

// A shard: a few pixels cut from the destroyed object's texture that spin
// away from the centre, slow down and fade over the second half of their
// flight. It keeps only where its rectangle lies in the texture; the
// explosion draws all its shards in one batch.
class Debris02 : public AbstractDebris
{
public:
    // speed: pixels per second; the heading is random.
    Debris02(HTEXTURE texture, float x, float y, float distanceMin, float distanceMax, float speed);

    void update(float dt);
    void process();
    bool isFinished() const { return mAlpha <= 0.0f || cannotMove(mInitialSpeed); }
    // The quad as drawn, turned by its spin, in the colour of the last
    // process.
    void quad(hgeVertex* corners) const;

    HTEXTURE getTexture() const { return mTexture; }
    // The cut rectangle in texture pixels.
    void getTextureRect(float* x, float* y, float* w, float* h) const;

    float mAlpha = 255.0f;
    // Alpha units per second; below 0 until the fade starts.
    float mFadeRate = -1.0f;
    float mInitialSpeed = 0.0f;
    // Degrees per second.
    float mSpinSpeed = 0.0f;
    float mSpinAngle = 0.0f;

protected:
    // For strips: the heading is given and the piece is cut by the subclass.
    Debris02(float x, float y, float speed, float angle);

    // A width x height rectangle from around the middle of the texture's
    // image; a width of 0 cuts a random square of 1 to 5 pixels.
    void cut(HTEXTURE texture, float width, float height, const Debris::Engine& hge);
    // The corners around (mX, mY), turned by `radians` about the middle.
    void quadTurnedBy(hgeVertex* corners, float radians) const;

private:
    HTEXTURE mTexture = 0;
    float mCutX = 0.0f;
    float mCutY = 0.0f;
    float mWidth = 0.0f;
    float mHeight = 0.0f;
    // Texture coordinates of the rectangle's corners.
    float mU1 = 0.0f;
    float mV1 = 0.0f;
    float mU2 = 0.0f;
    float mV2 = 0.0f;
    DWORD mColour = 0xFFFFFFFFu;
};
