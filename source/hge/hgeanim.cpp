#include "hge/hgeanim.h"

#include <cmath>

namespace {

int roundToInt(float value)
{
    return int(std::lrint(value));
}

}  // namespace

hgeAnimation::hgeAnimation(HTEXTURE texture, int frames, float fps, float x, float y, float w, float h)
    : hgeSprite(texture, x, y, w, h),
      mOrigWidth(mHge->Texture_GetWidth(texture, true)),
      mSpeed(fps > 0.0f ? 1.0f / fps : 0.0f),
      mFrames(frames)
{
    SetFrame(0);
}

void hgeAnimation::Play()
{
    mPlaying = true;
    mSinceLastFrame = -1.0f;
    SetMode(mMode);
}

void hgeAnimation::SetMode(int mode)
{
    mMode = mode;
    if (mode & HGEANIM_REV) {
        mDelta = -1;
        SetFrame(mFrames - 1);
    } else {
        mDelta = 1;
        SetFrame(0);
    }
}

void hgeAnimation::Update(float dt)
{
    if (!mPlaying) return;
    if (mSinceLastFrame == -1.0f)
        mSinceLastFrame = 0.0f;
    else
        mSinceLastFrame += dt;

    // A zero frame period would never let the loop end.
    while (mSpeed > 0.0f && mSinceLastFrame >= mSpeed) {
        const float left = mSinceLastFrame - mSpeed;
        // A period too small to change the clock (a huge fps) steps one
        // frame and drops the rest instead of looping for good.
        mSinceLastFrame = left < mSinceLastFrame ? left : 0.0f;
        if (mCurFrame + mDelta == mFrames) {
            switch (mMode) {
            case HGEANIM_FWD:
            case HGEANIM_REV | HGEANIM_PINGPONG:
                mPlaying = false;
                break;
            case HGEANIM_FWD | HGEANIM_PINGPONG:
            case HGEANIM_FWD | HGEANIM_PINGPONG | HGEANIM_LOOP:
            case HGEANIM_REV | HGEANIM_PINGPONG | HGEANIM_LOOP:
                mDelta = -mDelta;
                break;
            }
        } else if (mCurFrame + mDelta < 0) {
            switch (mMode) {
            case HGEANIM_REV:
            case HGEANIM_FWD | HGEANIM_PINGPONG:
                mPlaying = false;
                break;
            case HGEANIM_REV | HGEANIM_PINGPONG:
            case HGEANIM_FWD | HGEANIM_PINGPONG | HGEANIM_LOOP:
            case HGEANIM_REV | HGEANIM_PINGPONG | HGEANIM_LOOP:
                mDelta = -mDelta;
                break;
            }
        }
        if (mPlaying) SetFrame(mCurFrame + mDelta);
    }
}

void hgeAnimation::SetTexture(HTEXTURE texture)
{
    hgeSprite::SetTexture(texture);
    mOrigWidth = mHge->Texture_GetWidth(texture, true);
}

void hgeAnimation::SetTextureRect(float x, float y, float w, float h)
{
    hgeSprite::SetTextureRect(x, y, w, h, true);
    SetFrame(mCurFrame);
}

void hgeAnimation::SetFrame(int n)
{
    if (mFrames <= 0) {
        mCurFrame = 0;
        setQuadRegion(mTx, mTy, mWidth, mHeight);
        return;
    }
    // Degenerate sizes count as one pixel and one column rather than
    // dividing by zero.
    int frameWidth = roundToInt(mWidth);
    if (frameWidth < 1) frameWidth = 1;
    int columns = mOrigWidth / frameWidth;
    if (columns < 1) columns = 1;

    n %= mFrames;
    if (n < 0) n += mFrames;
    mCurFrame = n;

    float tx = mTx + float(n) * mWidth;
    float ty = mTy;
    if (tx > float(mOrigWidth) - mWidth) {
        n -= roundToInt(float(mOrigWidth) - mTx) / frameWidth;
        tx = mWidth * float(n % columns);
        ty += float(n / columns + 1) * mHeight;
    }
    setQuadRegion(tx, ty, mWidth, mHeight);
}
