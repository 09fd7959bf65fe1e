// A sprite that steps through frames laid out on its texture.
#pragma once

#include "hge/hgesprite.h"

// Mode bits.
#define HGEANIM_FWD 0
#define HGEANIM_REV 1
#define HGEANIM_PINGPONG 2
#define HGEANIM_NOPINGPONG 0
#define HGEANIM_LOOP 4
#define HGEANIM_NOLOOP 0

class hgeAnimation : public hgeSprite {
public:
    // Frames of w x h run left to right from (x, y) and continue one row
    // lower from the texture's left edge when a row is full.
    hgeAnimation(HTEXTURE texture, int frames, float fps, float x, float y, float w, float h);
    hgeAnimation(const hgeAnimation& other) = default;
    hgeAnimation& operator=(const hgeAnimation& other) = default;

    // Rewinds; the next Update only starts the clock.
    void Play();
    void Stop() { mPlaying = false; }
    void Resume() { mPlaying = true; }
    void Update(float dt);
    bool IsPlaying() const { return mPlaying; }

    void SetTexture(HTEXTURE texture);
    void SetTextureRect(float x, float y, float w, float h);
    // Rewinds to the first frame of the direction, keeping the playing flag.
    void SetMode(int mode);
    // Not above 0 (or NaN): the frame stands still.
    void SetSpeed(float fps) { mSpeed = fps > 0.0f ? 1.0f / fps : 0.0f; }
    // Any number: it wraps into 0..frames-1 (-1 is the last frame).
    void SetFrame(int n);
    void SetFrames(int frames) { mFrames = frames; }

    int GetMode() const { return mMode; }
    float GetSpeed() const { return mSpeed > 0.0f ? 1.0f / mSpeed : 0.0f; }
    int GetFrame() const { return mCurFrame; }
    int GetFrames() const { return mFrames; }

private:
    // Steps after which a looping animation shows its frames again.
    long long cycleLength() const;
    // One frame on in the mode's direction, without placing the quad.
    void stepFrame();

    int mOrigWidth;
    bool mPlaying = false;
    float mSpeed;
    float mSinceLastFrame = -1.0f;
    int mMode = HGEANIM_FWD | HGEANIM_LOOP;
    int mDelta = 1;
    int mFrames;
    int mCurFrame = 0;
};
