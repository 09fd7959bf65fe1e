#include "hge/hgeanim.h"

#include <algorithm>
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
    // A zero frame period would never let the clock run down.
    if (!(mSpeed > 0.0f) || !(mSinceLastFrame >= mSpeed)) return;

    // Every period that passed is one frame, all stepped at once; the rest
    // of the time counts toward the next. A huge fps would otherwise cost
    // millions of steps a frame.
    const double period = mSpeed;
    double periods = std::floor(double(mSinceLastFrame) / period);
    double left = double(mSinceLastFrame) - periods * period;
    if (!std::isfinite(periods) || !std::isfinite(left)) {
        // An endless frame time steps nothing and starts the clock afresh.
        periods = 0.0;
        left = 0.0;
    }
    mSinceLastFrame = float(std::clamp(left, 0.0, period));
    if (mFrames <= 0) return;

    // Beyond a few rounds the frames only repeat: a looping animation steps
    // what is left after whole rounds, one that stops has stopped by then.
    const long long round = cycleLength();
    long long steps = periods < double(4 * round) ? (long long)periods : 0;
    if (steps == 0 && periods > 0.0)
        steps = (mMode & HGEANIM_LOOP) ? round + (long long)std::fmod(periods, double(round)) : 2 * round;
    const int before = mCurFrame;
    for (long long i = 0; i < steps && mPlaying; ++i) stepFrame();
    if (mCurFrame != before || mPlaying) SetFrame(mCurFrame);
}

long long hgeAnimation::cycleLength() const
{
    // Ping-pong visits the inner frames twice a round; a single frame still
    // turns its direction each step.
    if (mMode & HGEANIM_PINGPONG) return mFrames > 1 ? 2LL * (mFrames - 1) : 2;
    return mFrames;
}

void hgeAnimation::stepFrame()
{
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
    if (!mPlaying) return;
    int next = (mCurFrame + mDelta) % mFrames;
    if (next < 0) next += mFrames;
    mCurFrame = next;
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
