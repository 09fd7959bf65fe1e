// Every demo particle system looks as the plain emitter drew it: one sprite
// draw per particle, a fixed store of 500. The emitter below is that plain
// one, kept as the reference; the real system, run on the same random
// numbers, must draw the same quads (corners, texture, blend) in the same
// order with colours within one step.
#include "hge_support.h"

#include "hge/hgeparticle.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

namespace {

class ReferenceEmitter
{
public:
    explicit ReferenceEmitter(const hgeParticleSystemInfo& description)
        : info(description), mHge(hgeCreate(HGE_VERSION)), mParticles(MAX_PARTICLES)
    {
    }
    ~ReferenceEmitter() { mHge->Release(); }

    void FireAt(float x, float y)
    {
        mAge = -2.0f;
        mPrevLocation = hgeVector(x, y);
        mLocation = hgeVector(x, y);
        mAge = info.fLifetime == -1.0f ? -1.0f : 0.0f;
    }

    void MoveTo(float x, float y)
    {
        if (mAge == -2.0f)
            mPrevLocation = hgeVector(x, y);
        else
            mPrevLocation = mLocation;
        mLocation = hgeVector(x, y);
    }

    void Update(float dt)
    {
        if (mAge >= 0.0f) {
            mAge += dt;
            if (mAge >= info.fLifetime) mAge = -2.0f;
        }
        for (int i = 0; i < mAlive;) {
            hgeParticle& p = mParticles[std::size_t(i)];
            p.fAge += dt;
            if (p.fAge >= p.fTerminalAge) {
                --mAlive;
                p = mParticles[std::size_t(mAlive)];
                continue;
            }
            hgeVector radial = p.vecLocation - mLocation;
            radial.Normalize();
            const hgeVector tangential(-radial.y * p.fTangentialAccel, radial.x * p.fTangentialAccel);
            radial *= p.fRadialAccel;
            p.vecVelocity += (radial + tangential) * dt;
            p.vecVelocity.y += p.fGravity * dt;
            p.vecLocation += p.vecVelocity * dt;
            p.fSpin += p.fSpinDelta * dt;
            p.fSize += p.fSizeDelta * dt;
            p.colColor += p.colColorDelta * dt;
            ++i;
        }
        if (mAge != -2.0f) {
            const float needed = float(info.nEmission) * dt + mResidue;
            const int count = int(std::lrint(needed));
            mResidue = needed - float(count);
            for (int n = 0; n < count && mAlive < MAX_PARTICLES; ++n) {
                hgeParticle& p = mParticles[std::size_t(mAlive)];
                p.fAge = 0.0f;
                p.fTerminalAge = mHge->Random_Float(info.fParticleLifeMin, info.fParticleLifeMax);
                p.vecLocation = mPrevLocation + (mLocation - mPrevLocation) * mHge->Random_Float(0.0f, 1.0f);
                p.vecLocation.x += mHge->Random_Float(-2.0f, 2.0f);
                p.vecLocation.y += mHge->Random_Float(-2.0f, 2.0f);
                float angle = info.fDirection - std::numbers::pi_v<float> / 2.0f +
                              mHge->Random_Float(0.0f, info.fSpread) - info.fSpread / 2.0f;
                if (info.bRelative) angle += (mPrevLocation - mLocation).Angle() + std::numbers::pi_v<float> / 2.0f;
                const float speed = mHge->Random_Float(info.fSpeedMin, info.fSpeedMax);
                p.vecVelocity = hgeVector(std::cos(angle) * speed, std::sin(angle) * speed);
                p.fGravity = mHge->Random_Float(info.fGravityMin, info.fGravityMax);
                p.fRadialAccel = mHge->Random_Float(info.fRadialAccelMin, info.fRadialAccelMax);
                p.fTangentialAccel = mHge->Random_Float(info.fTangentialAccelMin, info.fTangentialAccelMax);
                p.fSize = mHge->Random_Float(info.fSizeStart,
                                             info.fSizeStart + (info.fSizeEnd - info.fSizeStart) * info.fSizeVar);
                p.fSizeDelta = (info.fSizeEnd - p.fSize) / p.fTerminalAge;
                p.fSpin = mHge->Random_Float(info.fSpinStart,
                                             info.fSpinStart + (info.fSpinEnd - info.fSpinStart) * info.fSpinVar);
                p.fSpinDelta = (info.fSpinEnd - p.fSpin) / p.fTerminalAge;
                const hgeColorRGB& start = info.colColorStart;
                const hgeColorRGB& end = info.colColorEnd;
                p.colColor.r = mHge->Random_Float(start.r, start.r + (end.r - start.r) * info.fColorVar);
                p.colColor.g = mHge->Random_Float(start.g, start.g + (end.g - start.g) * info.fColorVar);
                p.colColor.b = mHge->Random_Float(start.b, start.b + (end.b - start.b) * info.fColorVar);
                p.colColor.a = mHge->Random_Float(start.a, start.a + (end.a - start.a) * info.fAlphaVar);
                p.colColorDelta = (end - p.colColor) / p.fTerminalAge;
                ++mAlive;
            }
        }
        mPrevLocation = mLocation;
    }

    // Colours rounded to the nearest step as the plain emitter did.
    static DWORD channel(float value)
    {
        const long byte = std::lrint(value * 255.0f);
        return byte <= 0 ? 0 : (byte > 255 ? 255 : DWORD(byte));
    }

    void Render()
    {
        hgeSprite* sprite = info.sprite;
        const DWORD spriteColor = sprite->GetColor(0);
        const bool keepSpriteColor = info.colColorStart.r < 0.0f;
        for (int i = 0; i < mAlive; ++i) {
            const hgeParticle& p = mParticles[std::size_t(i)];
            const DWORD alpha = channel(p.colColor.a);
            if (keepSpriteColor)
                sprite->SetColor(SETA(spriteColor, alpha));
            else
                sprite->SetColor(ARGB(alpha, channel(p.colColor.r), channel(p.colColor.g), channel(p.colColor.b)));
            sprite->RenderEx(p.vecLocation.x, p.vecLocation.y, p.fSpin * p.fAge, p.fSize);
        }
        sprite->SetColor(spriteColor);
    }

    hgeParticleSystemInfo info;

private:
    HGE* mHge;
    std::vector<hgeParticle> mParticles;
    int mAlive = 0;
    float mAge = -2.0f;
    float mResidue = 0.0f;
    hgeVector mPrevLocation;
    hgeVector mLocation;
};

int channelStep(DWORD a, DWORD b, int shift)
{
    return std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF));
}

class ParticleLookTest : public HgeHelperTest
{
protected:
    // The draw calls of each frame of a run: fired at a point, then moved
    // along a curve (trails spread along the way, relative ones turn),
    // frames of 4 ms with a long one among them.
    template <class System>
    std::vector<std::vector<hgetest::DrawCall>> run(System& system)
    {
        mHge->Random_Seed(77);
        std::vector<std::vector<hgetest::DrawCall>> frames;
        system.FireAt(300.0f, 400.0f);
        for (int frame = 0; frame < 400; ++frame) {
            const float t = float(frame) * 0.004f;
            system.MoveTo(300.0f + 200.0f * std::sin(t * 3.0f), 400.0f - 120.0f * t);
            system.Update(frame == 150 ? 0.05f : 0.004f);
            if (frame % 20 == 0) {
                newScene();
                system.Render();
                frames.push_back(calls());
            }
        }
        return frames;
    }
};

TEST_F(ParticleLookTest, EveryDemoSystemDrawsAsThePlainEmitterDid)
{
    const std::filesystem::path folder = std::filesystem::path(ZARVO_GAME_DIR) / "data" / "particles";
    ASSERT_TRUE(std::filesystem::is_directory(folder)) << folder;
    hgeSprite sprite(makeTexture(32, 32), 0, 0, 32, 32);
    sprite.SetBlendMode(BLEND_COLORMUL | BLEND_ALPHAADD | BLEND_NOZWRITE);
    sprite.SetHotSpot(16.0f, 16.0f);
    int systems = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".psi")
            continue;
        const std::string name = entry.path().filename().string();
        hgeParticleSystem real(entry.path().string().c_str(), &sprite);
        ASSERT_TRUE(real.IsValid()) << name;
        ReferenceEmitter reference(real.info);
        const auto expected = run(reference);
        const auto got = run(real);
        ASSERT_EQ(got.size(), expected.size()) << name;
        std::size_t quads = 0;
        for (std::size_t f = 0; f < got.size(); ++f) {
            ASSERT_EQ(got[f].size(), expected[f].size()) << name << ", frame " << f * 20;
            for (std::size_t q = 0; q < got[f].size(); ++q) {
                const hgetest::DrawCall& a = got[f][q];
                const hgetest::DrawCall& b = expected[f][q];
                ASSERT_EQ(a.tex, b.tex) << name;
                ASSERT_EQ(a.blend, b.blend) << name;
                for (int corner = 0; corner < 4; ++corner) {
                    ASSERT_NEAR(a.v[corner].x, b.v[corner].x, 1e-3f) << name << ", frame " << f * 20 << ", quad " << q;
                    ASSERT_NEAR(a.v[corner].y, b.v[corner].y, 1e-3f) << name << ", frame " << f * 20 << ", quad " << q;
                    ASSERT_EQ(a.v[corner].tx, b.v[corner].tx) << name;
                    ASSERT_EQ(a.v[corner].ty, b.v[corner].ty) << name;
                    ASSERT_EQ(a.v[corner].z, b.v[corner].z) << name;
                    for (int shift : {0, 8, 16, 24})
                        ASSERT_LE(channelStep(a.v[corner].col, b.v[corner].col, shift), 1) << name;
                }
            }
            quads += got[f].size();
        }
        EXPECT_GT(quads, 0u) << name << " never drew a particle";
        // No more room than the look needs: far below the old fixed 500
        // for the usual small systems.
        EXPECT_LE(real.GetCapacity(), MAX_PARTICLES) << name;
        ++systems;
    }
    EXPECT_GT(systems, 20);
}

TEST(ColorByteTest, RoundsAsLrintDoesAndClamps)
{
    for (int i = -20000; i <= 120000; ++i) {
        const float channel = float(i) / 100000.0f;
        ASSERT_EQ(hgeColorByte(channel), ReferenceEmitter::channel(channel)) << channel;
    }
    // Halves go to the even step.
    for (float half : {0.5f, 1.5f, 2.5f, 127.5f, 128.5f, 254.5f}) {
        const float channel = half / 255.0f;
        EXPECT_EQ(hgeColorByte(channel), ReferenceEmitter::channel(channel)) << half;
    }
    EXPECT_EQ(hgeColorByte(std::numeric_limits<float>::quiet_NaN()), 0u);
    EXPECT_EQ(hgeColorByte(1.0e30f), 255u);
    EXPECT_EQ(hgeColorByte(-1.0e30f), 0u);
    EXPECT_EQ(hgeColorByte(1.0f), 255u);
    EXPECT_EQ(hgeColorByte(0.0f), 0u);
}

TEST_F(ParticleLookTest, StorageFollowsEmissionTimesLifeAndGrowsWhenAskedForMore)
{
    hgeSprite sprite(makeTexture(8, 8), 0, 0, 8, 8);
    hgeParticleSystemInfo d;
    d.sprite = &sprite;
    d.nEmission = 40;
    d.fLifetime = -1.0f;
    d.fParticleLifeMin = 0.5f;
    d.fParticleLifeMax = 1.0f;
    d.fSizeStart = d.fSizeEnd = 1.0f;
    d.colColorStart = d.colColorEnd = hgeColorRGB(1, 1, 1, 1);
    hgeParticleSystem small(&d);
    // 40 a second for at most a second: 40, a quarter more and 8 spare.
    EXPECT_EQ(small.GetCapacity(), 58);
    d.fLifetime = 0.25f;
    EXPECT_EQ(hgeParticleSystem(&d).GetCapacity(), 20);
    d.nEmission = 100000;
    EXPECT_EQ(hgeParticleSystem(&d).GetCapacity(), MAX_PARTICLES);

    // A description changed after the system was made: it grows to hold
    // what it emits, never beyond the cap.
    small.FireAt(10.0f, 10.0f);
    small.info.nEmission = 1000;
    for (int frame = 0; frame < 200; ++frame)
        small.Update(0.004f);
    EXPECT_GT(small.GetParticlesAlive(), 58);
    EXPECT_LE(small.GetParticlesAlive(), MAX_PARTICLES);
    EXPECT_LE(small.GetCapacity(), MAX_PARTICLES);
    // A copy has room for what the original holds.
    hgeParticleSystem copy(small);
    EXPECT_EQ(copy.GetParticlesAlive(), small.GetParticlesAlive());
    newScene();
    copy.Render();
    EXPECT_EQ(calls().size(), std::size_t(small.GetParticlesAlive()));
}

}  // namespace
