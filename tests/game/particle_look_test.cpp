// The particle system against motions worked out by hand. An emitter fed
// frames of 4 ms makes one particle a frame at 250 a second; each new
// particle starts within 2 px of the emitter on each axis (its scatter),
// everything else about it is fixed by the description, so that after 50
// frames the particle born n frames ago stands where the motion puts it in
// n steps: moved n times, coloured, sized and turned for an age of n * 4 ms.
// Then every demo system: it loads, fires and draws its particles as quads
// of its sprite, within its storage.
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

constexpr float kDt = 0.004f;
constexpr int kFrames = 50;
constexpr float kX = 100.0f;
constexpr float kY = 300.0f;

// Colours rounded to the nearest step, as std::lrint does, then clamped.
DWORD lrintByte(float value)
{
    const long byte = std::lrint(value * 255.0f);
    return byte <= 0 ? 0 : (byte > 255 ? 255 : DWORD(byte));
}

int channelStep(DWORD a, DWORD b, int shift)
{
    return std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF));
}

// A particle as drawn: its quad's centre, edge, turn and colour.
struct LookDrawn
{
    float x, y;
    float width;
    float angle;
    DWORD colour;
};

LookDrawn drawn(const hgetest::DrawCall& call)
{
    const hgeVertex* v = call.v;
    return {(v[0].x + v[2].x) / 2.0f, (v[0].y + v[2].y) / 2.0f, std::hypot(v[1].x - v[0].x, v[1].y - v[0].y),
            std::atan2(v[1].y - v[0].y, v[1].x - v[0].x), v[0].col};
}

// Where and how the particle born n frames ago must be drawn.
struct Look
{
    float x, y;
    // How far from (x, y) the centre may lie on each axis.
    float spreadX, spreadY;
    float width;
    float angle;
    DWORD colour;
};

// Still, slow, white, 8 px and unturned; one particle a frame living 1 s,
// started moving to the right (0 is straight up).
void plain(hgeParticleSystemInfo& d)
{
    d.nEmission = 250;
    d.fLifetime = -1.0f;
    d.fParticleLifeMin = d.fParticleLifeMax = 1.0f;
    d.fDirection = std::numbers::pi_v<float> / 2.0f;
    d.fSizeStart = d.fSizeEnd = 1.0f;
    d.colColorStart = d.colColorEnd = hgeColorRGB(1, 1, 1, 1);
}

Look still(int) { return {kX, kY, 2.0f, 2.0f, 8.0f, 0.0f, 0xFFFFFFFF}; }

struct Case
{
    const char* name;
    void (*describe)(hgeParticleSystemInfo&);
    // The emitter goes 10 px to the right before each frame.
    bool moving;
    int quads;
    // Null where the drawing order is not the order of birth.
    Look (*look)(int n);
};

const Case kCases[] = {
    {"at rest", [](hgeParticleSystemInfo&) {}, false, kFrames, still},
    {"1000 px/s to the right: 4 px a frame", [](hgeParticleSystemInfo& d) { d.fSpeedMin = d.fSpeedMax = 1000.0f; },
     false, kFrames,
     [](int n) {
         Look look = still(n);
         look.x += 4.0f * float(n);
         return look;
     }},
    // Each step adds g * dt to the speed, then moves: g dt^2 (1 + ... + n).
    {"gravity 10000 px/s^2", [](hgeParticleSystemInfo& d) { d.fGravityMin = d.fGravityMax = 10000.0f; }, false,
     kFrames,
     [](int n) {
         Look look = still(n);
         look.y += 0.08f * float(n * (n + 1));
         look.spreadY += 0.05f;
         return look;
     }},
    {"red to transparent blue over its life",
     [](hgeParticleSystemInfo& d) {
         d.colColorStart = hgeColorRGB(1, 0, 0, 1);
         d.colColorEnd = hgeColorRGB(0, 0, 1, 0);
     },
     false, kFrames,
     [](int n) {
         Look look = still(n);
         const float age = 0.004f * float(n);
         look.colour = ARGB(lrintByte(1.0f - age), lrintByte(1.0f - age), 0, lrintByte(age));
         return look;
     }},
    {"the sprite's own colour, fading out",
     [](hgeParticleSystemInfo& d) {
         d.colColorStart = hgeColorRGB(-1, 0, 0, 1);
         d.colColorEnd = hgeColorRGB(-1, 0, 0, 0);
     },
     false, kFrames,
     [](int n) {
         Look look = still(n);
         look.colour = ARGB(lrintByte(1.0f - 0.004f * float(n)), 0x40, 0xC0, 0x80);
         return look;
     }},
    {"size 1 to 3 over its life", [](hgeParticleSystemInfo& d) { d.fSizeEnd = 3.0f; }, false, kFrames,
     [](int n) {
         Look look = still(n);
         look.width = 8.0f * (1.0f + 2.0f * 0.004f * float(n));
         return look;
     }},
    // Turned by spin times age about the hot spot, its centre.
    {"spin 10 rad/s", [](hgeParticleSystemInfo& d) { d.fSpinStart = d.fSpinEnd = 10.0f; }, false, kFrames,
     [](int n) {
         Look look = still(n);
         look.angle = 0.04f * float(n);
         return look;
     }},
    // Alive after 25 steps (0.100 s), gone at the 26th (0.104 s): the newest
    // 26 are left, the dead replaced by the last.
    {"particles living 0.102 s", [](hgeParticleSystemInfo& d) { d.fParticleLifeMin = d.fParticleLifeMax = 0.102f; },
     false, 26, nullptr},
    // The emitter's own 0.102 s: it makes particles in its first 25 frames.
    {"an emitter of 0.102 s", [](hgeParticleSystemInfo& d) { d.fLifetime = 0.102f; }, false, 25,
     still},
    // 0.4 a frame: the remainder carries, two in every five frames.
    {"100 a second", [](hgeParticleSystemInfo& d) { d.nEmission = 100; }, false, 20, nullptr},
    // New particles lie along the way the emitter went in their frame.
    {"a trail behind a moving emitter", [](hgeParticleSystemInfo&) {}, true, kFrames,
     [](int n) {
         Look look = still(n);
         look.x += 10.0f * float(kFrames - n) - 5.0f;
         look.spreadX += 5.0f;
         return look;
     }},
    // Relative to the way it goes: its direction 0 turns to face back.
    {"relative, thrown back at 1000 px/s",
     [](hgeParticleSystemInfo& d) {
         d.bRelative = true;
         d.fDirection = 0.0f;
         d.fSpeedMin = d.fSpeedMax = 1000.0f;
     },
     true, kFrames,
     [](int n) {
         Look look = still(n);
         look.x += 10.0f * float(kFrames - n) - 5.0f - 4.0f * float(n);
         look.spreadX += 5.0f;
         look.spreadY += 0.01f;
         return look;
     }},
};

class ParticleLookTest : public HgeHelperTest
{
protected:
    // The draw calls after `kFrames` frames of 4 ms from a firing at
    // (kX, kY), the emitter going right by 10 px before each frame when
    // `moving`.
    std::vector<hgetest::DrawCall> run(hgeParticleSystem& system, bool moving)
    {
        system.FireAt(kX, kY);
        for (int frame = 1; frame <= kFrames; ++frame) {
            if (moving)
                system.MoveTo(kX + 10.0f * float(frame), kY);
            system.Update(kDt);
        }
        newScene();
        system.Render();
        return calls();
    }

    // The same for a plain system as `describe` changes it, drawn with an
    // 8 px sprite of colour 0xFF40C080 turning about its centre.
    std::vector<hgetest::DrawCall> run(void (*describe)(hgeParticleSystemInfo&), bool moving)
    {
        hgeSprite sprite(makeTexture(8, 8), 0, 0, 8, 8);
        sprite.SetHotSpot(4.0f, 4.0f);
        sprite.SetColor(0xFF40C080);
        hgeParticleSystemInfo d;
        d.sprite = &sprite;
        plain(d);
        describe(d);
        hgeParticleSystem system(&d);
        return run(system, moving);
    }
};

TEST_F(ParticleLookTest, ParticlesMoveColourGrowAndTurnAsWorkedOutByHand)
{
    for (const Case& c : kCases) {
        const std::vector<hgetest::DrawCall> quads = run(c.describe, c.moving);
        ASSERT_EQ(quads.size(), std::size_t(c.quads)) << c.name;
        if (!c.look)
            continue;
        for (std::size_t q = 0; q < quads.size(); ++q) {
            // LookDrawn in the order of birth: the first is the oldest.
            const int n = kFrames - 1 - int(q);
            const Look want = c.look(n);
            const LookDrawn got = drawn(quads[q]);
            EXPECT_NEAR(got.x, want.x, want.spreadX + 1e-3f) << c.name << ", " << n << " frames old";
            EXPECT_NEAR(got.y, want.y, want.spreadY + 1e-3f) << c.name << ", " << n << " frames old";
            EXPECT_NEAR(got.width, want.width, 1e-3f) << c.name << ", " << n << " frames old";
            EXPECT_NEAR(got.angle, want.angle, 1e-4f) << c.name << ", " << n << " frames old";
            for (int shift : {0, 8, 16, 24})
                EXPECT_LE(channelStep(got.colour, want.colour, shift), 1)
                    << c.name << ", " << n << " frames old, colour " << std::hex << got.colour;
        }
    }
}

// Pushed away from the emitter along the line it started on: the distance
// grows by a dt^2 (1 + ... + n) beyond its scatter.
TEST_F(ParticleLookTest, RadialAccelerationPushesStraightOut)
{
    const std::vector<hgetest::DrawCall> quads =
        run([](hgeParticleSystemInfo& d) { d.fRadialAccelMin = d.fRadialAccelMax = 1000.0f; }, false);
    ASSERT_EQ(quads.size(), std::size_t(kFrames));
    for (std::size_t q = 0; q < quads.size(); ++q) {
        const int n = kFrames - 1 - int(q);
        const LookDrawn got = drawn(quads[q]);
        const float pushed = std::hypot(got.x - kX, got.y - kY) - 0.008f * float(n * (n + 1));
        EXPECT_GE(pushed, -0.01f) << n << " frames old";
        EXPECT_LE(pushed, 2.0f * std::numbers::sqrt2_v<float> + 0.01f) << n << " frames old";
    }
}

// Spread over the way the emitter went in their frame, not piled at its
// end: uniform over the 10 px behind it, they lie 5 px behind on average.
TEST_F(ParticleLookTest, ATrailSpreadsAlongTheWayTravelled)
{
    const std::vector<hgetest::DrawCall> quads = run([](hgeParticleSystemInfo&) {}, true);
    ASSERT_EQ(quads.size(), std::size_t(kFrames));
    float behind = 0.0f;
    for (std::size_t q = 0; q < quads.size(); ++q) {
        // Born in frame q + 1, when the emitter reached kX + 10 (q + 1).
        behind += kX + 10.0f * float(q + 1) - drawn(quads[q]).x;
    }
    EXPECT_NEAR(behind / float(kFrames), 5.0f, 1.5f);
}

TEST_F(ParticleLookTest, EveryDemoSystemDrawsItsParticlesAsQuadsOfItsSprite)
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
        hgeParticleSystem system(entry.path().string().c_str(), &sprite);
        ASSERT_TRUE(system.IsValid()) << name;
        system.FireAt(300.0f, 400.0f);
        std::size_t quads = 0;
        for (int frame = 0; frame < 400; ++frame) {
            system.MoveTo(300.0f + 200.0f * std::sin(float(frame) * 0.012f), 400.0f - 0.48f * float(frame));
            system.Update(frame == 150 ? 0.05f : kDt);
            if (frame % 20 != 0)
                continue;
            newScene();
            system.Render();
            ASSERT_EQ(calls().size(), std::size_t(system.GetParticlesAlive())) << name << ", frame " << frame;
            for (const hgetest::DrawCall& call : calls()) {
                ASSERT_EQ(call.tex, sprite.GetTexture()) << name;
                ASSERT_EQ(call.blend, sprite.GetBlendMode()) << name;
            }
            quads += calls().size();
        }
        EXPECT_GT(quads, 0u) << name << " never drew a particle";
        // No more room than the look needs: far below the old fixed 500
        // for the usual small systems.
        EXPECT_LE(system.GetCapacity(), MAX_PARTICLES) << name;
        ++systems;
    }
    EXPECT_GT(systems, 20);
}

TEST(ColorByteTest, RoundsAsLrintDoesAndClamps)
{
    for (int i = -20000; i <= 120000; ++i) {
        const float channel = float(i) / 100000.0f;
        ASSERT_EQ(hgeColorByte(channel), lrintByte(channel)) << channel;
    }
    // Halves go to the even step.
    for (float half : {0.5f, 1.5f, 2.5f, 127.5f, 128.5f, 254.5f}) {
        const float channel = half / 255.0f;
        EXPECT_EQ(hgeColorByte(channel), lrintByte(channel)) << half;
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
