#include "hge_support.h"

#include "hge/hgeparticle.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

class ParticleTest : public HgeHelperTest {
protected:
    void SetUp() override
    {
        HgeHelperTest::SetUp();
        mSprite = new hgeSprite(makeTexture(16, 16), 0, 0, 16, 16);
    }

    void TearDown() override
    {
        delete mSprite;
        HgeHelperTest::TearDown();
    }

    // Motionless white particles of fixed size and life, emitted endlessly.
    hgeParticleSystemInfo still(int emission, float life = 3.0f) const
    {
        hgeParticleSystemInfo d;
        d.sprite = mSprite;
        d.nEmission = emission;
        d.fLifetime = -1.0f;
        d.fParticleLifeMin = d.fParticleLifeMax = life;
        d.fSizeStart = d.fSizeEnd = 1.0f;
        d.colColorStart = d.colColorEnd = hgeColorRGB(1, 1, 1, 1);
        return d;
    }

    // One field of each live particle's first corner as drawn, in emission
    // order (the sprite's hot spot is 0, 0).
    template <typename T>
    std::vector<T> drawn(hgeParticleSystem& ps, T hgeVertex::*field)
    {
        newScene();
        ps.Render();
        std::vector<T> values;
        for (const hgetest::DrawCall& call : calls()) values.push_back(call.v[0].*field);
        return values;
    }

    std::vector<float> drawnX(hgeParticleSystem& ps) { return drawn(ps, &hgeVertex::x); }

    hgeSprite* mSprite = nullptr;
};

std::vector<char> fileBytes(const char* path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(ParticleTest, ReadsTheParticleFileFieldByField)
{
    hgeParticleSystem ps(ZARVO_TEST_DATA "hge/trail.psi", mSprite);
    ASSERT_TRUE(ps.IsValid());
    const hgeParticleSystemInfo& d = ps.info;
    EXPECT_EQ(d.sprite, mSprite);
    EXPECT_EQ(d.nEmission, 100);
    EXPECT_FLOAT_EQ(d.fLifetime, 2.0f);
    EXPECT_FLOAT_EQ(d.fParticleLifeMin, 0.5f);
    EXPECT_FLOAT_EQ(d.fParticleLifeMax, 1.5f);
    EXPECT_FLOAT_EQ(d.fDirection, 0.25f);
    EXPECT_FLOAT_EQ(d.fSpread, 0.75f);
    EXPECT_TRUE(d.bRelative);
    EXPECT_FLOAT_EQ(d.fSpeedMax, 20.0f);
    EXPECT_FLOAT_EQ(d.fGravityMin, 30.0f);
    EXPECT_FLOAT_EQ(d.fRadialAccelMin, -5.0f);
    EXPECT_FLOAT_EQ(d.fTangentialAccelMax, 6.0f);
    EXPECT_FLOAT_EQ(d.fSizeVar, 0.5f);
    EXPECT_FLOAT_EQ(d.fSpinStart, 3.0f);
    EXPECT_EQ(d.colColorStart, hgeColorRGB(-1.0f, 0.2f, 0.3f, 1.0f));
    EXPECT_EQ(d.colColorEnd, hgeColorRGB(0.9f, 0.8f, 0.7f, 0.0f));
    EXPECT_FLOAT_EQ(d.fColorVar, 0.125f);
    EXPECT_FLOAT_EQ(d.fAlphaVar, 0.0625f);
    EXPECT_EQ(ps.GetAge(), -2.0f);
    EXPECT_EQ(ps.GetParticlesAlive(), 0);

    // The same bytes taken from memory (as from the pack) give the same.
    const std::vector<char> bytes = fileBytes(ZARVO_TEST_DATA "hge/trail.psi");
    hgeParticleSystem fromMemory(bytes.data(), bytes.size(), mSprite);
    ASSERT_TRUE(fromMemory.IsValid());
    EXPECT_EQ(fromMemory.info.colColorEnd, d.colColorEnd);
    EXPECT_EQ(fromMemory.info.nEmission, 100);
}

TEST_F(ParticleTest, ShortOrMissingFileGivesAnEmptyInvalidSystem)
{
    const std::vector<char> bytes = fileBytes(ZARVO_TEST_DATA "hge/short.psi");
    ASSERT_EQ(bytes.size(), 100u);
    hgeParticleSystem fromShortFile(ZARVO_TEST_DATA "hge/short.psi", mSprite);
    hgeParticleSystem fromShortMemory(bytes.data(), bytes.size(), mSprite);
    hgeParticleSystem fromMissingFile(ZARVO_TEST_DATA "hge/missing.psi", mSprite);
    for (hgeParticleSystem* ps : {&fromShortFile, &fromShortMemory, &fromMissingFile}) {
        EXPECT_FALSE(ps->IsValid());
        EXPECT_EQ(ps->info.nEmission, 0);
        EXPECT_EQ(ps->info.sprite, nullptr);
        // Still safe to run and draw.
        ps->Fire();
        ps->Update(1.0f);
        ps->Render();
        EXPECT_EQ(ps->GetParticlesAlive(), 0);
    }
}

TEST_F(ParticleTest, EndlessSystemEmitsUntilStoppedAndTimedOneStopsOnTime)
{
    hgeParticleSystemInfo endless = still(10);
    hgeParticleSystem ps(&endless);
    ps.Fire();
    EXPECT_EQ(ps.GetAge(), -1.0f);
    for (int i = 0; i < 20; ++i) ps.Update(0.5f);
    EXPECT_EQ(ps.GetAge(), -1.0f);
    EXPECT_EQ(ps.GetParticlesAlive(), 30);  // three seconds' worth
    ps.Stop(true);
    EXPECT_EQ(ps.GetParticlesAlive(), 0);

    hgeParticleSystemInfo timed = still(10);
    timed.fLifetime = 2.0f;
    hgeParticleSystem twoSeconds(&timed);
    twoSeconds.Fire();
    EXPECT_EQ(twoSeconds.GetAge(), 0.0f);
    std::vector<int> alive;
    for (int i = 0; i < 9; ++i) {
        twoSeconds.Update(0.5f);
        alive.push_back(twoSeconds.GetParticlesAlive());
        if (i == 3) {
            EXPECT_EQ(twoSeconds.GetAge(), -2.0f);
        }
    }
    // Emitting ends at 2 s; the particles live out their 3 s.
    EXPECT_EQ(alive, (std::vector<int>{5, 10, 15, 15, 15, 15, 10, 5, 0}));
}

TEST_F(ParticleTest, EmissionCarriesTheRoundingResidue)
{
    hgeParticleSystemInfo d = still(100, 10.0f);
    hgeParticleSystem ps(&d);
    ps.Fire();
    std::vector<int> added;
    int before = 0;
    for (int i = 0; i < 60; ++i) {
        ps.Update(1.0f / 60.0f);
        added.push_back(ps.GetParticlesAlive() - before);
        before = ps.GetParticlesAlive();
    }
    // 1.67 rounds up to 2 and leaves -0.33 owing; the next frame makes 1.
    EXPECT_EQ(added[0], 2);
    EXPECT_EQ(added[1], 1);
    EXPECT_EQ(added[2], 2);
    EXPECT_NEAR(before, 100, 1);
}

TEST_F(ParticleTest, NoMoreThanFiveHundredAlive)
{
    hgeParticleSystemInfo d = still(100000, 10.0f);
    hgeParticleSystem ps(&d);
    ps.Fire();
    ps.Update(0.1f);
    EXPECT_EQ(ps.GetParticlesAlive(), MAX_PARTICLES);
    ps.Update(0.1f);
    EXPECT_EQ(ps.GetParticlesAlive(), MAX_PARTICLES);
    EXPECT_EQ(drawnX(ps).size(), size_t(MAX_PARTICLES));
}

TEST_F(ParticleTest, MoveToSpreadsNewParticlesOrCarriesTheLiveOnes)
{
    hgeParticleSystemInfo d = still(1000);
    hgeParticleSystem trail(&d);
    trail.FireAt(0, 0);
    trail.Update(0.1f);  // 100 particles around the origin
    hgeParticleSystem carried(trail);

    trail.MoveTo(100, 0);
    trail.Update(0.1f);
    const std::vector<float> xs = drawnX(trail);
    ASSERT_EQ(xs.size(), 200u);
    EXPECT_TRUE(std::all_of(xs.begin(), xs.begin() + 100, [](float x) { return x >= -2 && x <= 2; }));
    const auto [low, high] = std::minmax_element(xs.begin() + 100, xs.end());
    EXPECT_GE(*low, -2.0f);
    EXPECT_LT(*low, 20.0f);
    EXPECT_GT(*high, 80.0f);
    EXPECT_LE(*high, 102.0f);

    carried.MoveTo(100, 0, true);
    const std::vector<float> moved = drawnX(carried);
    ASSERT_EQ(moved.size(), 100u);
    EXPECT_TRUE(std::all_of(moved.begin(), moved.end(), [](float x) { return x >= 98 && x <= 102; }));
    // The emitter moved with them: new particles appear there too.
    carried.Update(0.1f);
    const std::vector<float> after = drawnX(carried);
    EXPECT_TRUE(std::all_of(after.begin(), after.end(), [](float x) { return x >= 98 && x <= 102; }));
}

// Gravity, acceleration and spin are kept only for descriptions that have
// them; a description given gravity later pulls the particles emitted after,
// not those already flying (they were emitted without it), and a copy keeps
// both kinds.
TEST_F(ParticleTest, GravityGivenLaterPullsOnlyTheParticlesEmittedAfter)
{
    hgeParticleSystemInfo d = still(10);
    hgeParticleSystem ps(&d);
    ps.FireAt(0, 0);
    ps.Update(0.5f);  // 5 particles, no gravity
    ASSERT_EQ(ps.GetParticlesAlive(), 5);
    ps.info.fGravityMin = ps.info.fGravityMax = 100.0f;
    ps.Update(0.5f);  // 5 more, born with gravity 100 (nothing dies: life 3 s)
    hgeParticleSystem copy(ps);
    // Assigned over a system that never had gravity: the records come along.
    hgeParticleSystem assigned(&d);
    assigned = hgeParticleSystem(ps);
    for (hgeParticleSystem* system : {&ps, &copy, &assigned}) {
        const std::vector<float> before = drawn(*system, &hgeVertex::y);
        system->Update(0.1f);
        const std::vector<float> after = drawn(*system, &hgeVertex::y);
        ASSERT_EQ(before.size(), 10u);
        ASSERT_EQ(after.size(), 11u);
        // In emission order: the first five stay; the next five reach
        // 100 * 0.1 = 10 px/s and fall 10 * 0.1 = 1 px.
        for (std::size_t i = 0; i < 10; ++i)
            EXPECT_NEAR(after[i] - before[i], i < 5 ? 0.0f : 1.0f, 1e-4f) << "particle " << i;
    }
}

// Particles that all go one way from the start colour to the end colour
// keep no colour of their own; given other colours later, a system colours
// the particles emitted after with them and those already flying keep
// theirs, in copies and moved systems too.
TEST_F(ParticleTest, ColoursGivenLaterColourOnlyTheParticlesEmittedAfter)
{
    hgeParticleSystemInfo d = still(10, 4.0f);
    d.colColorStart = hgeColorRGB(1, 0, 0, 1);  // red to blue over 4 s
    d.colColorEnd = hgeColorRGB(0, 0, 1, 1);
    hgeParticleSystem ps(&d);
    ps.FireAt(0, 0);
    ps.Update(0.5f);  // 5 particles, just born
    ps.info.colColorStart = ps.info.colColorEnd = hgeColorRGB(0, 1, 0, 1);
    ps.Update(0.5f);  // the first 5 an eighth of the way, 5 green ones
    const DWORD green = 0xFF00FF00;
    EXPECT_EQ(drawn(ps, &hgeVertex::col), std::vector<DWORD>({0xFFDF0020, 0xFFDF0020, 0xFFDF0020, 0xFFDF0020, 0xFFDF0020,
                                                    green, green, green, green, green}));
    hgeParticleSystem copy(ps);
    hgeParticleSystem assigned(&d);
    assigned = hgeParticleSystem(ps);
    for (hgeParticleSystem* system : {&ps, &copy, &assigned}) {
        system->Update(0.5f);  // a quarter of the way: 0.75 red, 0.25 blue
        const std::vector<DWORD> colours = drawn(*system, &hgeVertex::col);
        ASSERT_EQ(colours.size(), 15u);
        for (std::size_t i = 0; i < colours.size(); ++i)
            EXPECT_EQ(colours[i], i < 5 ? 0xFFBF0040 : green) << "particle " << i;
    }
}

// Pieces hold their systems by value and move in their arrays: a moved
// system draws and runs on exactly as the one it came from would, and the
// one left behind draws nothing.
TEST_F(ParticleTest, AMovedSystemCarriesItsParticlesAndState)
{
    hgeParticleSystemInfo d = still(100);
    hgeParticleSystem original(&d);
    original.FireAt(10, 0);
    original.Update(0.1f);  // 10 particles around x = 10
    hgeParticleSystem copy(original);
    const std::vector<float> before = drawnX(original);
    ASSERT_EQ(before.size(), 10u);

    hgeParticleSystem moved(std::move(original));
    EXPECT_EQ(drawnX(moved), before);
    EXPECT_EQ(original.GetParticlesAlive(), 0);  // NOLINT(bugprone-use-after-move): left empty on purpose
    EXPECT_TRUE(drawnX(original).empty());

    hgeParticleSystem assigned(&d);
    assigned = std::move(moved);
    EXPECT_EQ(assigned.GetAge(), -1.0f);
    // Both run on alike: same emission residue, same place.
    assigned.Update(0.05f);
    copy.Update(0.05f);
    EXPECT_EQ(assigned.GetParticlesAlive(), 15);
    EXPECT_EQ(drawnX(assigned).size(), drawnX(copy).size());
    EXPECT_EQ(drawnX(assigned).front(), drawnX(copy).front());
}

TEST_F(ParticleTest, ParticleColoursAndTheSpritesColourAfterwards)
{
    struct Case {
        hgeColorRGB color;
        DWORD drawn;
    };
    const std::vector<Case> cases = {
        {hgeColorRGB(-1, 0, 0, 0.2f), 0x33102030},  // the sprite's own colour, the particle's alpha
        {hgeColorRGB(1, 0.2f, 0, 1), 0xFFFF3300},
        {hgeColorRGB(1.5f, -0.5f, 0, 0.2f), 0x33FF0000},  // out of range: clamped per channel
    };
    mSprite->SetColor(0xFF102030);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.drawn);
        hgeParticleSystemInfo d = still(10);
        d.colColorStart = d.colColorEnd = c.color;
        hgeParticleSystem ps(&d);
        ps.Fire();
        ps.Update(0.1f);
        newScene();
        ps.Render();
        ASSERT_EQ(calls().size(), 1u);
        for (const hgeVertex& v : calls()[0].v) EXPECT_EQ(v.col, c.drawn);
        EXPECT_EQ(mSprite->GetColor(0), 0xFF102030u);
        EXPECT_EQ(mSprite->GetColor(3), 0xFF102030u);
    }
}

TEST_F(ParticleTest, BoundingBoxIsScaledButNotTransposed)
{
    hgeParticleSystemInfo d = still(100);
    d.fSpeedMin = d.fSpeedMax = 50.0f;
    d.fSpread = 6.28f;
    hgeParticleSystem ps(&d);
    ps.TrackBoundingBox(true);
    ps.FireAt(10, 20);
    ps.Update(0.1f);
    ps.Update(0.1f);

    hgeRect plain;
    ps.GetBoundingBox(&plain);
    ASSERT_FALSE(plain.IsClean());
    EXPECT_LT(plain.x1, plain.x2);
    EXPECT_TRUE(plain.TestPoint(10, 20));

    ps.SetScale(2.0f);
    ps.Transpose(50, 50);
    hgeRect scaled;
    ps.GetBoundingBox(&scaled);
    EXPECT_FLOAT_EQ(scaled.x1, plain.x1 * 2);
    EXPECT_FLOAT_EQ(scaled.y1, plain.y1 * 2);
    EXPECT_FLOAT_EQ(scaled.x2, plain.x2 * 2);
    EXPECT_FLOAT_EQ(scaled.y2, plain.y2 * 2);

    ps.Stop(true);
    ps.GetBoundingBox(&plain);
    EXPECT_TRUE(plain.IsClean());
}

}  // namespace

namespace {

// One particle's drawn state: its place (the sprite's hot spot is its top
// left corner), its size (the sprite is 16 pixels wide), its angle and its
// colour.
struct Drawn {
    hgeVector at;
    float size;
    float angle;
    DWORD colour;
};

Drawn drawnParticle(const hgetest::DrawCall& call)
{
    const float dx = call.v[1].x - call.v[0].x;
    const float dy = call.v[1].y - call.v[0].y;
    return {hgeVector(call.v[0].x, call.v[0].y), std::sqrt(dx * dx + dy * dy) / 16.0f, std::atan2(dy, dx),
            call.v[0].col};
}

}  // namespace

// One particle emitted at (100, 100), then three steps of 0.1 s worked out by
// hand from where it was born (the emitter scatters it by up to 2 pixels).
// Velocity first, then the place: v += a dt, p += v dt.
TEST_F(ParticleTest, OneParticleMovesGrowsTurnsAndFadesAsWorkedOut)
{
    struct Case {
        const char* what;
        float direction, speed, gravity, radial, tangential;
    };
    const Case cases[] = {
        // Pointing right at 100 px/s, falling at 50 px/s2: x +10 a step;
        // y +0.5, +1.5, +3.0 from the start.
        {"speed, direction and gravity", std::numbers::pi_v<float> / 2, 100, 50, 0, 0},
        // Resting, pushed away from the emitter at 100 px/s2: 1, 3, 6 px
        // along the line from the emitter through the birth place.
        {"radial", 0, 0, 0, 100, 0},
        // Resting, pushed across that line: 1 px in the first step, along
        // (-n.y, n.x) of the outward direction n.
        {"tangential", 0, 0, 0, 0, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        hgeParticleSystemInfo d = still(10, 1.0f);
        d.fDirection = c.direction;
        d.fSpeedMin = d.fSpeedMax = c.speed;
        d.fGravityMin = d.fGravityMax = c.gravity;
        d.fRadialAccelMin = d.fRadialAccelMax = c.radial;
        d.fTangentialAccelMin = d.fTangentialAccelMax = c.tangential;
        d.fSizeStart = 2.0f;
        d.fSizeEnd = 0.5f;  // -1.5 a second
        d.fSpinStart = 1.0f;
        d.fSpinEnd = 3.0f;  // spin +2 a second; drawn at spin x age
        d.colColorStart = hgeColorRGB(1, 0, 0, 1);
        d.colColorEnd = hgeColorRGB(0, 0, 1, 0);
        hgeParticleSystem ps(&d);
        ps.FireAt(100, 100);
        ps.Update(0.1f);  // one particle, born now
        ps.Stop();
        newScene();
        ps.Render();
        ASSERT_EQ(calls().size(), 1u);
        const Drawn born = drawnParticle(calls()[0]);
        EXPECT_NEAR(born.at.x, 100.0f, 2.0f);
        EXPECT_NEAR(born.at.y, 100.0f, 2.0f);
        EXPECT_NEAR(born.size, 2.0f, 1e-4f);
        EXPECT_EQ(born.colour, 0xFFFF0000u);
        hgeVector out = born.at - hgeVector(100, 100);
        out.Normalize();
        const hgeVector across(-out.y, out.x);

        std::vector<Drawn> steps;
        for (int i = 0; i < 3; ++i) {
            ps.Update(0.1f);
            newScene();
            ps.Render();
            ASSERT_EQ(calls().size(), 1u);
            steps.push_back(drawnParticle(calls()[0]));
        }
        if (c.speed > 0) {
            const float xs[] = {10, 20, 30}, ys[] = {0.5f, 1.5f, 3.0f};
            for (int i = 0; i < 3; ++i) {
                EXPECT_NEAR(steps[i].at.x - born.at.x, xs[i], 1e-3f) << i;
                EXPECT_NEAR(steps[i].at.y - born.at.y, ys[i], 1e-3f) << i;
            }
        } else if (c.radial > 0) {
            // Directions come from the engine's fast inverse square root,
            // good to a few parts in a thousand.
            const float along[] = {1, 3, 6};
            for (int i = 0; i < 3; ++i) {
                const hgeVector moved = steps[i].at - born.at;
                EXPECT_NEAR(moved.x, out.x * along[i], 0.005f * along[i]) << i;
                EXPECT_NEAR(moved.y, out.y * along[i], 0.005f * along[i]) << i;
            }
        } else {
            const hgeVector moved = steps[0].at - born.at;
            EXPECT_NEAR(moved.x, across.x, 0.005f);
            EXPECT_NEAR(moved.y, across.y, 0.005f);
        }
        // Size 2 - 1.5 t; angle (1 + 2 t) t; colour from red towards
        // transparent blue: at 0.2 s (0.8, 0, 0.2, 0.8).
        EXPECT_NEAR(steps[0].size, 1.85f, 1e-4f);
        EXPECT_NEAR(steps[2].size, 1.55f, 1e-4f);
        EXPECT_NEAR(steps[1].angle, 1.4f * 0.2f, 1e-4f);
        EXPECT_EQ(steps[1].colour, ARGB(204, 204, 0, 51));
    }
}

// Variation between a start value and a smaller end value (a particle that
// shrinks): each particle starts somewhere between them, not all at the start.
TEST_F(ParticleTest, ShrinkingParticlesKeepTheirVariation)
{
    hgeParticleSystemInfo d = still(500, 10.0f);
    d.fSizeStart = 2.0f;
    d.fSizeEnd = 0.5f;
    d.fSizeVar = 1.0f;
    hgeParticleSystem ps(&d);
    ps.Fire();
    ps.Update(0.1f);  // 50 particles
    newScene();
    ps.Render();
    ASSERT_EQ(calls().size(), 50u);
    std::set<int> sizes;
    for (const hgetest::DrawCall& call : calls()) {
        const float size = drawnParticle(call).size;
        EXPECT_GE(size, 0.5f - 1e-3f);
        EXPECT_LE(size, 2.0f + 1e-3f);
        sizes.insert(static_cast<int>(size * 1000));
    }
    EXPECT_GT(sizes.size(), 40u);
}
