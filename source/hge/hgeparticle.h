// Particle emitters: smoke trails, flames, sparks, bursts. Each system draws
// all its particles with one shared sprite that it does not own.
#pragma once

#include <cstddef>
#include <vector>

#include <hge.h>

#include "hge/hgecolor.h"
#include "hge/hgerect.h"
#include "hge/hgesprite.h"
#include "hge/hgevector.h"

// The most particles one system keeps alive; a description that would need
// more loses the excess.
#define MAX_PARTICLES 500

// What every particle moves, grows and ages by: half a cache line. A
// system updates and draws thousands of them a frame, and their memory, not
// the arithmetic, is what that costs.
struct hgeParticle {
    hgeVector vecLocation;
    hgeVector vecVelocity;
    float fSize;
    float fSizeDelta;
    float fAge;
    float fTerminalAge;
};

// A particle's own colour and its step, kept beside the particles, index
// for index, only by systems whose particles do not all go one way from
// the description's start colour to its end colour: a description with
// colour or alpha variation, or one whose colours changed while particles
// were alive. Without them a particle's colour follows from its age.
struct hgeParticleColour {
    hgeColorRGB colColor;
    hgeColorRGB colColorDelta;
};

// What only some descriptions give their particles (gravity, radial and
// tangential acceleration, spin): kept beside the particles, index for
// index, only by systems whose description has any of them.
struct hgeParticleMotion {
    float fGravity;
    float fRadialAccel;
    float fTangentialAccel;

    float fSpin;
    float fSpinDelta;
};

// The emitter description, as stored in a 128-byte particle file.
struct hgeParticleSystemInfo {
    // Size of the description in a particle file.
    static constexpr std::size_t kFileSize = 128;

    hgeSprite* sprite = nullptr;  // not owned
    int nEmission = 0;            // particles per second
    float fLifetime = 0.0f;       // seconds after Fire; -1 = endless

    float fParticleLifeMin = 0.0f;
    float fParticleLifeMax = 0.0f;

    float fDirection = 0.0f;  // radians, 0 straight up
    float fSpread = 0.0f;
    bool bRelative = false;  // add the emitter's direction of motion

    float fSpeedMin = 0.0f;
    float fSpeedMax = 0.0f;

    float fGravityMin = 0.0f;
    float fGravityMax = 0.0f;

    float fRadialAccelMin = 0.0f;
    float fRadialAccelMax = 0.0f;

    float fTangentialAccelMin = 0.0f;
    float fTangentialAccelMax = 0.0f;

    float fSizeStart = 0.0f;
    float fSizeEnd = 0.0f;
    float fSizeVar = 0.0f;

    float fSpinStart = 0.0f;
    float fSpinEnd = 0.0f;
    float fSpinVar = 0.0f;

    hgeColorRGB colColorStart;  // r below 0: keep the sprite's colour, animate alpha only
    hgeColorRGB colColorEnd;
    float fColorVar = 0.0f;
    float fAlphaVar = 0.0f;

    // The particles a system of this description holds at once at most, by
    // its emission, its particles' life and its own lifetime (not capped).
    float ParticlesNeeded() const;

    // Reads the fields of a particle file (little-endian, the leading pointer
    // word skipped); the sprite is left as it is. False, with nothing
    // changed, when fewer than kFileSize bytes are given.
    bool Read(const void* data, std::size_t size);
};

class hgeParticleSystem {
public:
    hgeParticleSystemInfo info;

    // From a particle file (through the engine's resource loader). When the
    // file is missing or too short the system stays empty and IsValid() is
    // false.
    hgeParticleSystem(const char* filename, hgeSprite* sprite);
    // From a description whose sprite the caller has set.
    explicit hgeParticleSystem(const hgeParticleSystemInfo* description);
    // From the raw bytes of a particle file (taken from the pack).
    hgeParticleSystem(const void* data, std::size_t size, hgeSprite* sprite);
    hgeParticleSystem(const hgeParticleSystem& other);
    hgeParticleSystem& operator=(const hgeParticleSystem& other);
    // Moving takes the particles' storage along: pieces that hold a system
    // by value move in their arrays without copying particles.
    hgeParticleSystem(hgeParticleSystem&& other) noexcept;
    hgeParticleSystem& operator=(hgeParticleSystem&& other) noexcept;
    ~hgeParticleSystem();

    bool IsValid() const { return mValid; }

    void Render();
    void FireAt(float x, float y);
    void Fire();
    void Stop(bool killParticles = false);
    void Update(float dt);
    // moveParticles carries the live particles along with the emitter.
    void MoveTo(float x, float y, bool moveParticles = false);
    void Transpose(float x, float y);
    void SetScale(float scale) { mScale = scale; }
    void TrackBoundingBox(bool track) { mUpdateBoundingBox = track; }

    int GetParticlesAlive() const { return mParticlesAlive; }
    // Particles the system has room for without growing.
    int GetCapacity() const { return int(mParticles.size()); }
    // -2 stopped, -1 running endlessly, otherwise seconds since Fire.
    float GetAge() const { return mAge; }
    void GetPosition(float* x, float* y) const;
    void GetTransposition(float* x, float* y) const;
    float GetScale() const { return mScale; }
    // The tracked box scaled by the system's scale.
    hgeRect* GetBoundingBox(hgeRect* rect) const;

private:
    void copyState(const hgeParticleSystem& other);
    // Everything but the particles and the engine handle.
    void copyScalars(const hgeParticleSystem& other);
    // Room for what the description needs, within the cap.
    void sizeStorage();
    // Whether the description gives its particles gravity, acceleration or
    // spin; the motion records are then kept (and made for the live
    // particles when a changed description starts to need them).
    bool HasMotion() const;
    bool KeepsMotion() const;
    void matchMotion();
    // Before emitting: whether the description draws every particle the
    // same colours; when it does not, or its colours are not those of the
    // live particles, each particle gets a colour record from then on.
    bool HasOneColourRamp() const;
    void matchColours();

    HGE* mHge;
    bool mValid = true;

    float mAge = -2.0f;
    float mEmissionResidue = 0.0f;

    hgeVector mPrevLocation;
    hgeVector mLocation;
    float mTx = 0.0f, mTy = 0.0f;
    float mScale = 1.0f;

    int mParticlesAlive = 0;
    hgeRect mBoundingBox;
    bool mUpdateBoundingBox = false;

    // Sized from the description when the system is made, so that emitting
    // does not allocate; it grows (up to the cap) only when a changed
    // description emits more. Only the first mParticlesAlive entries are
    // meaningful.
    std::vector<hgeParticle> mParticles;
    // Beside mParticles, as long as it, while the description moves its
    // particles by more than speed (HasMotion); empty otherwise.
    std::vector<hgeParticleMotion> mMotion;
    // Beside mParticles, as long as it, once a particle needed a colour of
    // its own (matchColours); empty otherwise, when every live particle
    // goes from mRampStart to mRampEnd.
    std::vector<hgeParticleColour> mColours;
    hgeColorRGB mRampStart;
    hgeColorRGB mRampEnd;
};
