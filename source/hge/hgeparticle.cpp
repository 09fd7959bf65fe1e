/*
 * Emits, moves and draws particles described by info. Update ages the system, moves or removes the
 * live particles, emits new ones and then remembers the location; Render turns what is left into
 * one batch of quads. The first mParticlesAlive entries of mParticles are live, and mMotion and
 * mColours are either empty or hold a record at the same index, so each move or resize must keep
 * them in step. mAge carries the state: -2 is stopped, -1 emits without end, and 0 or more counts
 * towards info.fLifetime.
 */
#include "hge/hgeparticle.h"

#include "hge/hgecorners.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>

namespace {

int roundToInt(float value)
{
    return int(std::lrint(value));
}

// Builds the word from the low byte up, so the result does not depend on the machine's byte order
// or on alignment: bytes 1, 2, 0, 0 give 1 + 2 * 256 = 513.
uint32_t readWord(const unsigned char* bytes, std::size_t offset)
{
    const unsigned char* p = bytes + offset;
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

float readFloat(const unsigned char* bytes, std::size_t offset)
{
    const uint32_t word = readWord(bytes, offset);
    float value;
    std::memcpy(&value, &word, sizeof value);
    return value;
}

hgeColorRGB readColor(const unsigned char* bytes, std::size_t offset)
{
    return {readFloat(bytes, offset), readFloat(bytes, offset + 4), readFloat(bytes, offset + 8),
            readFloat(bytes, offset + 12)};
}

// The colour of a particle going from `start` by `change` over its life.
// Age 0 is the start colour itself, also for a particle without life
// (drawn once before its first update ends it).
hgeColorRGB rampColour(const hgeColorRGB& start, const hgeColorRGB& change, const hgeParticle& p)
{
    if (!(p.fAge > 0.0f)) return start;
    // With a start of 1, a change of -1 and age 1 of 4, the channel is 1 - 0.25 = 0.75.
    return start + change * (p.fAge / p.fTerminalAge);
}

}  // namespace

bool hgeParticleSystemInfo::Read(const void* data, std::size_t size)
{
    // The check comes before the first write, so a failed read leaves the fields as they were.
    if (!data || size < kFileSize) return false;
    const auto* bytes = static_cast<const unsigned char*>(data);
    // Offset 0 held a 32-bit sprite pointer when the file was saved.
    nEmission = int32_t(readWord(bytes, 4));
    fLifetime = readFloat(bytes, 8);
    fParticleLifeMin = readFloat(bytes, 12);
    fParticleLifeMax = readFloat(bytes, 16);
    fDirection = readFloat(bytes, 20);
    fSpread = readFloat(bytes, 24);
    bRelative = bytes[28] != 0;
    fSpeedMin = readFloat(bytes, 32);
    fSpeedMax = readFloat(bytes, 36);
    fGravityMin = readFloat(bytes, 40);
    fGravityMax = readFloat(bytes, 44);
    fRadialAccelMin = readFloat(bytes, 48);
    fRadialAccelMax = readFloat(bytes, 52);
    fTangentialAccelMin = readFloat(bytes, 56);
    fTangentialAccelMax = readFloat(bytes, 60);
    fSizeStart = readFloat(bytes, 64);
    fSizeEnd = readFloat(bytes, 68);
    fSizeVar = readFloat(bytes, 72);
    fSpinStart = readFloat(bytes, 76);
    fSpinEnd = readFloat(bytes, 80);
    fSpinVar = readFloat(bytes, 84);
    colColorStart = readColor(bytes, 88);
    colColorEnd = readColor(bytes, 104);
    fColorVar = readFloat(bytes, 120);
    fAlphaVar = readFloat(bytes, 124);
    return true;
}

float hgeParticleSystemInfo::ParticlesNeeded() const
{
    if (!(nEmission > 0)) return 0.0f;
    // Life is drawn between the two bounds, in whichever order they are.
    float life = std::max(fParticleLifeMin, fParticleLifeMax);
    // A system that stops emitting never holds more than it emitted.
    if (fLifetime >= 0.0f) life = std::min(life, fLifetime);
    if (!(life > 0.0f)) return 1.0f;
    // 100 a second living 2 to 3 seconds need 300; with fLifetime 1 the system emits for one
    // second only and needs 100.
    return float(nEmission) * life;
}

hgeParticleSystem::hgeParticleSystem(const char* filename, hgeSprite* sprite)
    : mHge(hgeCreate(HGE_VERSION))
{
    DWORD size = 0;
    void* data = mHge->Resource_Load(filename, &size);
    mValid = info.Read(data, data ? size : 0);
    if (data) mHge->Resource_Free(data);
    if (mValid) info.sprite = sprite;
    sizeStorage();
}

hgeParticleSystem::hgeParticleSystem(const hgeParticleSystemInfo* description)
    : info(*description), mHge(hgeCreate(HGE_VERSION))
{
    sizeStorage();
}

hgeParticleSystem::hgeParticleSystem(const void* data, std::size_t size, hgeSprite* sprite)
    : mHge(hgeCreate(HGE_VERSION))
{
    mValid = info.Read(data, size);
    if (mValid) info.sprite = sprite;
    sizeStorage();
}

void hgeParticleSystem::sizeStorage()
{
    // A quarter more than the steady count and a few over: frames that
    // emit unevenly (the rounding, a long frame) stay within it; anything
    // beyond grows the storage once.
    const float needed = info.ParticlesNeeded() * 1.25f + 8.0f;
    // For 100 a second living 2 seconds this is 200 * 1.25 + 8 = 258. The comparison is made in
    // float, because a huge need would not fit the int.
    const int capacity = needed < float(MAX_PARTICLES) ? int(needed) : MAX_PARTICLES;
    if (int(mParticles.size()) < capacity) mParticles.resize(std::size_t(capacity));
    matchMotion();
}

bool hgeParticleSystem::HasMotion() const
{
    // fSpinVar needs no test: it scales the difference of the two spins, which is 0 when both are
    // 0.
    return info.fGravityMin != 0.0f || info.fGravityMax != 0.0f || info.fRadialAccelMin != 0.0f ||
           info.fRadialAccelMax != 0.0f || info.fTangentialAccelMin != 0.0f || info.fTangentialAccelMax != 0.0f ||
           info.fSpinStart != 0.0f || info.fSpinEnd != 0.0f;
}

bool hgeParticleSystem::KeepsMotion() const
{
    // Once made, the records stay: particles keep the motion they were
    // emitted with, whatever the description says later.
    return HasMotion() || !mMotion.empty();
}

void hgeParticleSystem::matchMotion()
{
    // Records made here belong to particles emitted without motion: zero
    // is what they had.
    if (KeepsMotion() && mMotion.size() < mParticles.size()) mMotion.resize(mParticles.size(), hgeParticleMotion{});
}

// True when all particles emitted now would start in the same colour, so Render can work the
// colour out from age instead of storing it per particle.
bool hgeParticleSystem::HasOneColourRamp() const
{
    // A variation over no difference draws the start colour itself.
    const hgeColorRGB& start = info.colColorStart;
    const hgeColorRGB& end = info.colColorEnd;
    return (end.r - start.r) * info.fColorVar == 0.0f && (end.g - start.g) * info.fColorVar == 0.0f &&
           (end.b - start.b) * info.fColorVar == 0.0f && (end.a - start.a) * info.fAlphaVar == 0.0f;
}

// Decides, before new particles are emitted, whether one shared ramp still serves. It does when
// the colours do not vary and either the ramp is unchanged or no live particle uses the old one;
// otherwise each particle gets a record. Once records exist they are only kept long enough.
void hgeParticleSystem::matchColours()
{
    if (!mColours.empty()) {
        if (mColours.size() < mParticles.size()) mColours.resize(mParticles.size());
        return;
    }
    const bool sameRamp = info.colColorStart == mRampStart && info.colColorEnd == mRampEnd;
    if (HasOneColourRamp() && (sameRamp || mParticlesAlive == 0)) {
        mRampStart = info.colColorStart;
        mRampEnd = info.colColorEnd;
        return;
    }
    // The live particles go on with the colours they had.
    mColours.resize(mParticles.size());
    const hgeColorRGB change = mRampEnd - mRampStart;
    for (int i = 0; i < mParticlesAlive; ++i) {
        mColours[i].colColor = rampColour(mRampStart, change, mParticles[i]);
        mColours[i].colColorDelta = change / mParticles[i].fTerminalAge;
    }
}

hgeParticleSystem::hgeParticleSystem(const hgeParticleSystem& other)
    : mHge(hgeCreate(HGE_VERSION))
{
    copyState(other);
}

hgeParticleSystem& hgeParticleSystem::operator=(const hgeParticleSystem& other)
{
    if (this != &other) copyState(other);
    return *this;
}

hgeParticleSystem::hgeParticleSystem(hgeParticleSystem&& other) noexcept
    : mHge(hgeCreate(HGE_VERSION))
{
    // Takes the live count before it is set to 0 in the source, whose arrays are gone after the
    // moves and must not be indexed.
    copyScalars(other);
    mParticles = std::move(other.mParticles);
    mMotion = std::move(other.mMotion);
    mColours = std::move(other.mColours);
    other.mParticlesAlive = 0;
}

hgeParticleSystem& hgeParticleSystem::operator=(hgeParticleSystem&& other) noexcept
{
    if (this != &other) {
        copyScalars(other);
        mParticles = std::move(other.mParticles);
        mMotion = std::move(other.mMotion);
        mColours = std::move(other.mColours);
        other.mParticlesAlive = 0;
    }
    return *this;
}

hgeParticleSystem::~hgeParticleSystem()
{
    mHge->Release();
}

void hgeParticleSystem::copyState(const hgeParticleSystem& other)
{
    copyScalars(other);
    // Only the live particles carry anything.
    if (mParticles.size() < other.mParticles.size()) mParticles.resize(other.mParticles.size());
    std::copy_n(other.mParticles.begin(), other.mParticlesAlive, mParticles.begin());
    // Records go with the particles they belong to; a system without them
    // drops any it had.
    const auto copyRecords = [&](auto& mine, const auto& theirs) {
        if (theirs.empty()) {
            mine.clear();
            return;
        }
        if (mine.size() < theirs.size()) mine.resize(theirs.size());
        std::copy_n(theirs.begin(), other.mParticlesAlive, mine.begin());
    };
    copyRecords(mMotion, other.mMotion);
    copyRecords(mColours, other.mColours);
    // May enlarge mParticles for the copied description. It brings mMotion along through
    // matchMotion, but not mColours, hence the resize after it.
    sizeStorage();
    if (!mColours.empty() && mColours.size() < mParticles.size()) mColours.resize(mParticles.size());
}

void hgeParticleSystem::copyScalars(const hgeParticleSystem& other)
{
    // The engine reference and the three arrays are left to the callers. A new plain field has to
    // be added here, or copies and moves lose it.
    info = other.info;
    mValid = other.mValid;
    mAge = other.mAge;
    mEmissionResidue = other.mEmissionResidue;
    mPrevLocation = other.mPrevLocation;
    mLocation = other.mLocation;
    mTx = other.mTx;
    mTy = other.mTy;
    mScale = other.mScale;
    mParticlesAlive = other.mParticlesAlive;
    mBoundingBox = other.mBoundingBox;
    mUpdateBoundingBox = other.mUpdateBoundingBox;
    mRampStart = other.mRampStart;
    mRampEnd = other.mRampEnd;
}

void hgeParticleSystem::Fire()
{
    // Only exactly -1 means endless; particles still alive from an earlier run stay.
    mAge = info.fLifetime == -1.0f ? -1.0f : 0.0f;
}

void hgeParticleSystem::Stop(bool killParticles)
{
    // Ends emission only: live particles go on in Update until their age runs out, unless they are
    // killed here.
    mAge = -2.0f;
    if (killParticles) {
        mParticlesAlive = 0;
        mBoundingBox.Clear();
    }
}

void hgeParticleSystem::FireAt(float x, float y)
{
    // Stopping first makes MoveTo set mPrevLocation to the new point as well; otherwise the first
    // particles would be strewn along the way from the old place.
    Stop();
    MoveTo(x, y);
    Fire();
}

void hgeParticleSystem::MoveTo(float x, float y, bool moveParticles)
{
    if (moveParticles) {
        const hgeVector shift(x - mLocation.x, y - mLocation.y);
        for (int i = 0; i < mParticlesAlive; ++i) mParticles[i].vecLocation += shift;
        mPrevLocation += shift;
    } else if (mAge == -2.0f) {
        mPrevLocation = hgeVector(x, y);
    } else {
        // The next Update spreads its new particles along the way travelled.
        mPrevLocation = mLocation;
    }
    mLocation = hgeVector(x, y);
}

void hgeParticleSystem::Transpose(float x, float y)
{
    mTx = x;
    mTy = y;
}

void hgeParticleSystem::GetPosition(float* x, float* y) const
{
    *x = mLocation.x;
    *y = mLocation.y;
}

void hgeParticleSystem::GetTransposition(float* x, float* y) const
{
    *x = mTx;
    *y = mTy;
}

hgeRect* hgeParticleSystem::GetBoundingBox(hgeRect* rect) const
{
    *rect = mBoundingBox;
    // The box is kept in unscaled positions; the scale is applied to this copy, and the
    // transposition is not part of it.
    rect->x1 *= mScale;
    rect->y1 *= mScale;
    rect->x2 *= mScale;
    rect->y2 *= mScale;
    return rect;
}

void hgeParticleSystem::Update(float dt)
{
    if (mAge >= 0.0f) {
        mAge += dt;
        // Set before the emission below, so the step that reaches the lifetime emits nothing.
        if (mAge >= info.fLifetime) mAge = -2.0f;
    }

    if (mUpdateBoundingBox) mBoundingBox.Clear();

    matchMotion();
    const bool motion = !mMotion.empty();
    const bool colours = !mColours.empty();
    for (int i = 0; i < mParticlesAlive;) {
        hgeParticle& p = mParticles[i];
        p.fAge += dt;
        if (p.fAge >= p.fTerminalAge) {
            // Order does not matter: the last one fills the gap.
            --mParticlesAlive;
            p = mParticles[mParticlesAlive];
            if (motion) mMotion[i] = mMotion[mParticlesAlive];
            if (colours) mColours[i] = mColours[mParticlesAlive];
            // i stays, because the particle moved into this slot has not been updated yet: with 5
            // alive and slot 2 ending, index 4 moves to 2 and is handled next.
            continue;
        }

        if (motion) {
            hgeParticleMotion& m = mMotion[i];
            // Most systems have neither acceleration: no square root for them.
            if (m.fRadialAccel != 0.0f || m.fTangentialAccel != 0.0f) {
                hgeVector radial = p.vecLocation - mLocation;
                radial.Normalize();
                // The radial direction turned by a quarter: (1, 0) gives (0, 1) times the
                // acceleration.
                const hgeVector tangential(-radial.y * m.fTangentialAccel, radial.x * m.fTangentialAccel);
                radial *= m.fRadialAccel;
                p.vecVelocity += (radial + tangential) * dt;
            }
            p.vecVelocity.y += m.fGravity * dt;
            m.fSpin += m.fSpinDelta * dt;
        }
        // Uses the velocity just changed: gravity 100 with dt 0.1 adds 10 to the speed and so 1 to
        // this step.
        p.vecLocation += p.vecVelocity * dt;

        p.fSize += p.fSizeDelta * dt;
        if (colours) mColours[i].colColor += mColours[i].colColorDelta * dt;

        if (mUpdateBoundingBox) mBoundingBox.Encapsulate(p.vecLocation.x, p.vecLocation.y);
        ++i;
    }

    if (mAge != -2.0f) {
        // What rounding adds or drops is carried over: 100 a second at dt 0.016 is 1.6, so 2 are
        // emitted and -0.4 remains; the next step has 1.2, emits 1 and keeps 0.2.
        const float needed = float(info.nEmission) * dt + mEmissionResidue;
        const int count = roundToInt(needed);
        mEmissionResidue = needed - float(count);
        if (count > 0) matchColours();
        // Read again after matchColours, which may just have made the records; the earlier flag
        // would miss them.
        const bool ownColours = !mColours.empty();

        for (int n = 0; n < count && mParticlesAlive < MAX_PARTICLES; ++n) {
            // Growth comes before the reference p is taken, since a resize moves the particles,
            // and the records grow with them. Sizes double from at least 16 up to MAX_PARTICLES.
            if (mParticlesAlive == int(mParticles.size())) {
                mParticles.resize(std::min<std::size_t>(MAX_PARTICLES, std::max<std::size_t>(16, mParticles.size() * 2)));
                matchMotion();
                if (ownColours) mColours.resize(mParticles.size());
            }
            hgeParticle& p = mParticles[mParticlesAlive];
            p.fAge = 0.0f;
            p.fTerminalAge = mHge->Random_Float(info.fParticleLifeMin, info.fParticleLifeMax);

            // A random point on the way since the last update, so a fast mover leaves a trail and
            // not clumps; the next lines scatter it by up to 2 on each axis.
            p.vecLocation = mPrevLocation + (mLocation - mPrevLocation) * mHge->Random_Float(0.0f, 1.0f);
            p.vecLocation.x += mHge->Random_Float(-2.0f, 2.0f);
            p.vecLocation.y += mHge->Random_Float(-2.0f, 2.0f);

            // Direction 0 becomes minus a quarter turn, a velocity of (0, -speed), which is up
            // where y grows downwards. The spread lies half on each side: 1 radian gives -0.5 to
            // 0.5 around it.
            float angle = info.fDirection - std::numbers::pi_v<float> / 2.0f +
                          mHge->Random_Float(0.0f, info.fSpread) - info.fSpread / 2.0f;
            // The quarter turn added cancels the one taken off above, so fDirection counts from
            // the direction back towards the previous location.
            if (info.bRelative) angle += (mPrevLocation - mLocation).Angle() + std::numbers::pi_v<float> / 2.0f;
            const float speed = mHge->Random_Float(info.fSpeedMin, info.fSpeedMax);
            p.vecVelocity = hgeVector(std::cos(angle) * speed, std::sin(angle) * speed);

            // Drawn whether kept or not: the random sequence is the same
            // for every description.
            hgeParticleMotion m;
            m.fGravity = mHge->Random_Float(info.fGravityMin, info.fGravityMax);
            m.fRadialAccel = mHge->Random_Float(info.fRadialAccelMin, info.fRadialAccelMax);
            m.fTangentialAccel = mHge->Random_Float(info.fTangentialAccelMin, info.fTangentialAccelMax);

            p.fSize = mHge->Random_Float(info.fSizeStart,
                                         info.fSizeStart + (info.fSizeEnd - info.fSizeStart) * info.fSizeVar);
            // Reaches fSizeEnd just as life ends: from 1 to 3 with variation 0.5 the first size is
            // drawn from 1 to 2, and 1.5 over 2 seconds grows by 0.75 a second.
            p.fSizeDelta = (info.fSizeEnd - p.fSize) / p.fTerminalAge;

            m.fSpin = mHge->Random_Float(info.fSpinStart,
                                         info.fSpinStart + (info.fSpinEnd - info.fSpinStart) * info.fSpinVar);
            m.fSpinDelta = (info.fSpinEnd - m.fSpin) / p.fTerminalAge;
            if (motion) mMotion[mParticlesAlive] = m;

            const hgeColorRGB& start = info.colColorStart;
            const hgeColorRGB& end = info.colColorEnd;
            // Drawn whether kept or not, as the motion.
            hgeColorRGB colour;
            colour.r = mHge->Random_Float(start.r, start.r + (end.r - start.r) * info.fColorVar);
            colour.g = mHge->Random_Float(start.g, start.g + (end.g - start.g) * info.fColorVar);
            colour.b = mHge->Random_Float(start.b, start.b + (end.b - start.b) * info.fColorVar);
            colour.a = mHge->Random_Float(start.a, start.a + (end.a - start.a) * info.fAlphaVar);
            if (ownColours) mColours[mParticlesAlive] = {colour, (end - colour) / p.fTerminalAge};

            if (mUpdateBoundingBox) mBoundingBox.Encapsulate(p.vecLocation.x, p.vecLocation.y);
            ++mParticlesAlive;
        }
    }

    // Without this, a system that has stopped moving would go on emitting along its last stretch.
    mPrevLocation = mLocation;
}

void hgeParticleSystem::Render()
{
    hgeSprite* sprite = info.sprite;
    if (!sprite || mParticlesAlive == 0) return;
    // One batch from a vertex array that every system reuses: the corners
    // as the sprite's RenderEx would place them, its texture coordinates,
    // depth and blend.
    // It only grows, and by doubling, so that frames whose systems keep
    // growing do not allocate each time.
    static std::vector<hgeVertex> vertices;
    const std::size_t needed = std::size_t(mParticlesAlive) * 4;
    if (vertices.size() < needed) vertices.resize(std::max(needed, vertices.size() * 2));
    const hgeQuad& quad = sprite->GetQuad();
    // Particles without records were emitted without spin.
    const hgeParticleMotion* motion = mMotion.empty() ? nullptr : mMotion.data();
    const hgeParticleColour* colours = mColours.empty() ? nullptr : mColours.data();
    // Copied out of the system: the vertex stores below could alias them.
    const hgeColorRGB rampStart = mRampStart;
    const hgeColorRGB rampChange = mRampEnd - mRampStart;
    const DWORD spriteColor = quad.v[0].col;
    // A negative red in the start colour means the sprite keeps its own colour and only alpha
    // comes from the particle.
    const bool keepSpriteColor = info.colColorStart.r < 0.0f;
    float hotX = 0.0f;
    float hotY = 0.0f;
    sprite->GetHotSpot(&hotX, &hotY);
    const float width = sprite->GetWidth();
    const float height = sprite->GetHeight();
    hgeVertex* v = vertices.data();
    for (int i = 0; i < mParticlesAlive; ++i, v += 4) {
        const hgeParticle& p = mParticles[i];
        const hgeColorRGB c = colours ? colours[i].colColor : rampColour(rampStart, rampChange, p);
        const DWORD alpha = hgeColorByte(c.a);
        const DWORD color = keepSpriteColor ? SETA(spriteColor, alpha)
                                            : ARGB(alpha, hgeColorByte(c.r), hgeColorByte(c.g), hgeColorByte(c.b));
        const float x = p.vecLocation.x * mScale + mTx;
        const float y = p.vecLocation.y * mScale + mTy;
        const float scale = p.fSize * mScale;
        // Corners are taken from the hot spot, which lands on the particle: 32 wide with hot spot
        // 16 at scale 2 runs from -32 to 32.
        const float left = -hotX * scale;
        const float top = -hotY * scale;
        const float right = (width - hotX) * scale;
        const float bottom = (height - hotY) * scale;
        // Spin times age, not a running sum: spin 2 at age 1.5 is 3 radians.
        const float rotation = motion ? motion[i].fSpin * p.fAge : 0.0f;
        for (int corner = 0; corner < 4; ++corner) {
            // The positions copied along with the rest are overwritten by hgeTurnCorners, whose
            // corner numbers match these.
            v[corner] = quad.v[corner];
            v[corner].col = color;
        }
        hgeTurnCorners(x, y, rotation, left, top, right, bottom, [v](int i, float px, float py) {
            v[i].x = px;
            v[i].y = py;
        });
    }
    mHge->Gfx_RenderQuads(vertices.data(), mParticlesAlive, quad.tex, quad.blend);
}
