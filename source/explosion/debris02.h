#pragma once

#include "explosion/abstractdebris.h"

#include <hge.h>

#include <cstdint>

// A shard: a few pixels cut from the destroyed object's texture that spin
// away from the centre, slow down and fade over the second half of their
// flight. It keeps only where its rectangle lies in the texture; the
// explosion draws all its shards in one batch. A shard is one cache line:
// an explosion has dozens, each read three times a frame.
class alignas(64) Debris02 : public DebrisFlight
{
public:
    // speed: pixels per second; the heading is random.
    Debris02(HTEXTURE texture, float x, float y, float distanceMin, float distanceMax, float speed);

    void update(float dt);
    void process();
    bool isFinished() const { return mAlpha <= 0.0f || cannotMove(mInitialSpeed); }

    // The size of a texture's image in memory, over which texture
    // coordinates run (1 x 1 for no texture); the explosion asks once for
    // all the shards of one texture.
    struct TextureSize {
        float width;
        float height;
    };
    static TextureSize textureSize(HGE* hge, HTEXTURE texture);
    // The quad as drawn, turned by its spin, in the colour of the last
    // process; `size` is textureSize(getTexture()).
    void quad(hgeVertex* corners, TextureSize size) const;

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
    void quadTurnedBy(hgeVertex* corners, float radians, TextureSize size) const;

private:
    HTEXTURE mTexture = 0;
    float mCutX = 0.0f;
    float mCutY = 0.0f;
    // Shards and strips are a few whole pixels: 1 to 5 square, 12 x 3.
    std::uint8_t mWidth = 0;
    std::uint8_t mHeight = 0;
    // The alpha byte of the colour the last process gave it.
    std::uint8_t mShownAlpha = 255;
};

static_assert(sizeof(Debris02) == 64, "a shard is one cache line");
