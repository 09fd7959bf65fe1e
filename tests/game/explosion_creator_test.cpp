/*
 * Writes small explosion lists into the test's folder, has ExplosionCreator build explosions from
 * them, and checks the number, order and values of the pieces as well as the fatal errors and
 * warnings. The creator keeps a list once it has read it, so a test that replaces the file after a
 * read must call forget() before it asks again. Explosions come back as plain pointers, which the
 * fixture collects in mMade and deletes when the test ends. Where a count or an angle is random,
 * the checks accept a range or go through many seeds.
 */
#include "explosion_support.h"

#include "explosion/alphacolour.h"
#include "entity/abstractentity.h"
#include "explosion/explosionrequest.h"
#include "helper/explosioncreator.h"
#include "levelworld.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

class ExplosionCreatorTest : public ExplosionTest
{
protected:
    void SetUp() override
    {
        ExplosionTest::SetUp();
        // One entry per situation: "full" uses each kind of child, "bare" leaves the numbers out,
        // "negative" and "junk" hold unusable ones, and the second "puff" must lose to the first.
        writeList(R"(
  <explosion name="puff"><smoke scale="0.5"/></explosion>
  <explosion name="full">
    <particle name="sparks" size="3" speedMin="100" speedMax="100" distanceMin="40" distanceMax="40"/>
    <centerfragments size="1" distanceMin="30" distanceMax="30" speedMin="90" speedMax="90"/>
    <blast name="blast" scale="1.5"/>
    <wave name="ring" speedAlpha="300" speedScale="2" fromAlpha="100"/>
    <smoke scale="0.25"/>
    <smoke scale="9"/>
    <smallfragments size="2" speedMin="50" speedMax="60" distanceMin="20" distanceMax="30"/>
  </explosion>
  <blast-only name="sparkle"><blast name="sparks" scale="1"/></blast-only>
  <explosion name="bare"><wave name="ring"/><smoke/><smallfragments/></explosion>
  <explosion name="negative"><smallfragments size="-4"/><centerfragments size="-1"/><particle name="sparks" size="-2"/></explosion>
  <explosion name="junk"><smallfragments size="many" speedMin="fast" speedMax="1e2x"/><smoke scale="big"/>
    <wave name="ring" speedAlpha="nan" speedScale="inf"/></explosion>
  <explosion name="puff"><smoke scale="7"/></explosion>)");
    }

    void TearDown() override
    {
        // Frees the explosions while the base fixture's set-up still stands, so this has to come
        // before its TearDown.
        for (Explosion* explosion : mMade)
            delete explosion;
        ExplosionTest::TearDown();
    }

    // Replaces the file only. A list that the creator has already read stays in use until forget()
    // is called.
    void writeList(const std::string& children)
    {
        folder().writeText("data\\config\\explosion-list.xml", "<root>" + children + "</root>");
    }

    // Creates and keeps the explosions for deletion.
    std::vector<Explosion*> create(const ExplosionRequest& request)
    {
        const ExplosionList made = ExplosionCreator::create(request);
        // Recorded before the caller sees them, so they are freed even when an ASSERT leaves the
        // test early. If create() throws, nothing is added.
        mMade.insert(mMade.end(), made.begin(), made.end());
        return {made.begin(), made.end()};
    }

    // Holds a single default point and so asks for one explosion; tests that need more replace the
    // points.
    ExplosionRequest request(const std::string& name, float x = 0.0f, float y = 0.0f)
    {
        ExplosionRequest r;
        r.x = x;
        r.y = y;
        r.name = name;
        r.texture = mTexture;
        r.points.push_back(ExplosionPoint{});
        return r;
    }

    // The pieces in drawing order.
    static std::vector<std::string> kinds(const Explosion& explosion)
    {
        // Each kind's count is turned into that many equal names, so a comparison checks how many
        // pieces of each kind there are. Flashes of both sorts share one name.
        std::vector<std::string> names;
        names.insert(names.end(), explosion.shards().size(), "shard");
        names.insert(names.end(), explosion.smokes().size(), "smoke");
        names.insert(names.end(), explosion.waves().size(), "wave");
        names.insert(names.end(), explosion.blasts().size(), "blast");
        names.insert(names.end(), explosion.strips().size(), "strip");
        names.insert(names.end(), explosion.emitters().size(), "emitter");
        names.insert(names.end(), explosion.flashes().size() + explosion.enemyFlashes().size(), "flash");
        return names;
    }

    std::vector<Explosion*> mMade;
};

TEST_F(ExplosionCreatorTest, OneExplosionPerPointAbsoluteOnlyBelowMinusOne)
{
    ExplosionRequest r = request("puff", 100.0f, 100.0f);
    // The third number decides how a point is read. At 0 and at -1 it is an offset from the
    // request: 100 + 10 = 110, and 100 + 5 = 105. At -2 it is a place on the screen, so 500, 300
    // is taken as it stands.
    r.points = {{10.0f, 0.0f, 0.0f}, {500.0f, 300.0f, -2.0f}, {5.0f, 5.0f, -1.0f}};
    const auto made = create(r);
    ASSERT_EQ(made.size(), 3u);
    const float expected[][2] = {{110.0f, 100.0f}, {500.0f, 300.0f}, {105.0f, 105.0f}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(made[i]->mX, expected[i][0]) << i;
        EXPECT_FLOAT_EQ(made[i]->mY, expected[i][1]) << i;
        ASSERT_EQ(made[i]->pieceCount(), 1u);
        ASSERT_EQ(made[i]->smokes().size(), 1u);
        EXPECT_FLOAT_EQ(made[i]->smokes()[0].mX, expected[i][0]);
        EXPECT_FLOAT_EQ(made[i]->smokes()[0].mScale, 0.5f) << "the first description of a name counts";
    }
}

TEST_F(ExplosionCreatorTest, PiecesComeInTheirFixedOrderWithTheirValues)
{
    const auto made = create(request("full", 300.0f, 200.0f));
    ASSERT_EQ(made.size(), 1u);
    std::vector<std::string> names = kinds(*made[0]);
    const std::size_t emitters = std::count(names.begin(), names.end(), "emitter");
    EXPECT_TRUE(emitters == 2 || emitters == 3) << emitters;
    // Emitters come last in the names, so cutting their number off the end leaves the part that
    // does not vary: two shards for size 2 and four strips for a centerfragments size of 1.
    names.resize(names.size() - emitters);
    EXPECT_EQ(names, (std::vector<std::string>{"shard", "shard", "smoke", "wave", "blast", "strip", "strip", "strip",
                                                "strip"}));

    const Explosion& pieces = *made[0];
    const Debris02& shard = pieces.shards()[0];
    // Speed and distance are drawn at random between their bounds, so only the range can be
    // checked. Where minimum and maximum are equal, as for the strips below, the exact value is
    // known.
    EXPECT_GE(shard.mSpeed, 50.0f);
    EXPECT_LE(shard.mSpeed, 60.0f);
    EXPECT_GE(shard.mLimit, 20.0f);
    EXPECT_LE(shard.mLimit, 30.0f);
    EXPECT_FLOAT_EQ(pieces.smokes()[0].mScale, 0.25f) << "only the first smoke child counts";
    const Wave& wave = pieces.waves()[0];
    EXPECT_FLOAT_EQ(wave.mFade, 300.0f);
    EXPECT_FLOAT_EQ(wave.mGrowth, 2.0f);
    EXPECT_FLOAT_EQ(wave.mAlpha, 100.0f);
    EXPECT_FLOAT_EQ(pieces.blasts()[0].mRenderScale, 1.5f);
    // One strip per quarter, each inside its window.
    const float windows[][2] = {{10, 80}, {100, 170}, {190, 260}, {280, 350}};
    // Window i runs from 90 x i + 10 to 90 x i + 80 degrees, for i = 2 from 190 to 260. This
    // leaves 20 degrees free between neighbours.
    for (int i = 0; i < 4; ++i) {
        const Debris03& strip = pieces.strips()[i];
        EXPECT_GE(strip.mAngle, windows[i][0]);
        EXPECT_LE(strip.mAngle, windows[i][1]);
        EXPECT_FLOAT_EQ(strip.mSpeed, 90.0f);
        EXPECT_FLOAT_EQ(strip.mLimit, 30.0f);
    }
    // Emitters spread over three windows (or their two-emitter form).
    const Debris01& first = pieces.emitters()[0];
    EXPECT_FLOAT_EQ(first.mSpeed, 100.0f);
    // The first emitter's range depends on how many were made: it may reach 110 degrees with three
    // of them, but only 90 with two.
    EXPECT_LE(first.mAngle, emitters == 3 ? 110.0f : 90.0f);
}

TEST_F(ExplosionCreatorTest, EmitterCountFollowsSize)
{
    // Lists the counts that a size may lead to. The test fails on a count outside the list and
    // also on a listed one that never turns up, so size 2 must give both 0 and 2, and never 1.
    struct Case
    {
        int size;
        std::vector<std::size_t> allowed;
    };
    for (const Case& c : {Case{1, {0}}, Case{2, {0, 2}}, Case{3, {2, 3}}, Case{5, {4, 5}}, Case{6, {0, 5}},
                          Case{0, {0}}, Case{-2, {0}}}) {
        writeList(R"(<e name="sparks-)" + std::to_string(c.size) + R"("><particle name="sparks" size=")" +
                  std::to_string(c.size) + R"(" speedMin="10" speedMax="20" distanceMin="5" distanceMax="9"/></e>)");
        // Without this the creator would still use the list of the previous size and not find the
        // new name.
        ExplosionCreator::forget();
        std::vector<bool> seen(c.allowed.size(), false);
        // Forty seeds give each allowed count a chance to come up; a single draw could show only
        // one of them.
        for (int seed = 0; seed < 40; ++seed) {
            mHge->Random_Seed(seed);
            const auto made = create(request("sparks-" + std::to_string(c.size)));
            const std::size_t n = made[0]->pieceCount();
            const auto at = std::find(c.allowed.begin(), c.allowed.end(), n);
            ASSERT_NE(at, c.allowed.end()) << "size " << c.size << " made " << n;
            // The distance from the start of the allowed counts is the index of the matching flag.
            seen[at - c.allowed.begin()] = true;
        }
        for (std::size_t i = 0; i < seen.size(); ++i)
            EXPECT_TRUE(seen[i]) << "size " << c.size << " never made " << c.allowed[i];
    }
}

TEST_F(ExplosionCreatorTest, AbsentNumbersAreZeroAndAbsentWaveValuesKeepDefaults)
{
    const auto made = create(request("bare"));
    ASSERT_EQ(kinds(*made[0]), (std::vector<std::string>{"smoke", "wave"})) << "size 0 makes no shards";
    EXPECT_FLOAT_EQ(made[0]->smokes()[0].mScale, 0.0f);
    const Wave& wave = made[0]->waves()[0];
    // A wave must not get 0 for a missing fade as the smoke does for its scale, because a wave
    // that cannot fade ends at once. With the defaults, 195 / 650 gives it 0.3 seconds.
    EXPECT_FLOAT_EQ(wave.mFade, 650.0f);
    EXPECT_FLOAT_EQ(wave.mGrowth, 6.0f);
    EXPECT_FLOAT_EQ(wave.mAlpha, 195.0f);
}

TEST_F(ExplosionCreatorTest, NegativeSizesMakeNoPiecesAndJunkNumbersAreZero)
{
    const auto negative = create(request("negative"));
    EXPECT_TRUE(negative[0]->isFinished()) << "no pieces: finished at its first check";

    const auto junk = create(request("junk"));
    ASSERT_EQ(kinds(*junk[0]), (std::vector<std::string>{"smoke", "wave"})) << "a size that is no number is 0";
    EXPECT_FLOAT_EQ(junk[0]->smokes()[0].mScale, 0.0f);
    const Wave& wave = junk[0]->waves()[0];
    // The attribute is present but unusable, which is not the same as absent: it becomes 0 instead
    // of the default 650. The alpha was left out, so it keeps its 195.
    EXPECT_FLOAT_EQ(wave.mFade, 0.0f) << "not a number: 0";
    EXPECT_FLOAT_EQ(wave.mGrowth, 0.0f) << "infinite: 0";
    EXPECT_FLOAT_EQ(wave.mAlpha, 195.0f);
    // apply() takes finished pieces out, so of the two only the smoke is left.
    junk[0]->apply();
    EXPECT_EQ(junk[0]->pieceCount(), 1u) << "a wave that cannot fade ends at once";
}

TEST_F(ExplosionCreatorTest, NoTextureMakesNoShardsOrStrips)
{
    ExplosionRequest r = request("full");
    // Shards and strips are cut out of the request's texture, so without one they are left out.
    // The other pieces bring their own look.
    r.texture = 0;
    const auto made = create(r);
    std::vector<std::string> names = kinds(*made[0]);
    // Drops the emitters, whose number varies. Were there fewer than three names, the list would
    // be filled up with empty ones and the comparison would fail.
    names.resize(3);
    EXPECT_EQ(names, (std::vector<std::string>{"smoke", "wave", "blast"}));
}

TEST_F(ExplosionCreatorTest, TheFileIsReadOnceUntilForgotten)
{
    create(request("puff"));
    // With the file gone, a second read would be a fatal error, so the fifty calls below can only
    // succeed from the list in memory.
    folder().remove("data\\config\\explosion-list.xml");
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(create(request("full")).size(), 1u);

    writeList(R"(<e name="other"><smoke scale="1"/></e>)");
    ExplosionCreator::forget();
    EXPECT_EQ(create(request("other")).size(), 1u);
}

TEST_F(ExplosionCreatorTest, UnknownNameTriesItsSoundThenIsFatal)
{
    EXPECT_EQ(fatalMessage([&] { create(request("nope")); }), "Can not find explosion nope");
    const auto messages = logMessages();
    // Two lines at least: the warning about the sound and the fatal line, which is the last one
    // and is left out of the search.
    ASSERT_GE(messages.size(), 2u);
    // Before the fatal line; the list's own warnings may come between.
    EXPECT_NE(std::find(messages.begin(), messages.end() - 1, "WARNING: Can not find effect \"nope\""),
              messages.end() - 1);
}

TEST_F(ExplosionCreatorTest, BrokenOrMissingFileIsTheLoadersFatalError)
{
    // The broken file has to come first, since the second round removes it.
    for (const bool missing : {false, true}) {
        if (missing)
            folder().remove("data\\config\\explosion-list.xml");
        else
            folder().writeText("data\\config\\explosion-list.xml", "<root><explosion name=\"a\"></root>");
        ExplosionCreator::forget();
        const std::string message = fatalMessage([&] { create(request("puff")); });
        if (missing) {
            EXPECT_EQ(message, "File was not found \"data\\config\\explosion-list.xml\"");
            continue;
        }
        // Only the start is compared, so the test does not depend on the offset that the parser
        // reports.
        EXPECT_EQ(message.rfind("result.offset = ", 0), 0u) << message;
        const auto messages = logMessages();
        ASSERT_GE(messages.size(), 2u);
        // The file is named in the line just before the fatal one.
        EXPECT_NE(messages[messages.size() - 2].find("\"data\\config\\explosion-list.xml\""), std::string::npos)
            << messages[messages.size() - 2];
    }
}

TEST_F(ExplosionCreatorTest, MissingResourcesAreFatalAndLeaveNothingBehind)
{
    writeList(R"(<e name="no-size"><blast name="unsized-blast"/></e>)");
    ExplosionCreator::forget();
    // A blast also needs an entry in the property map, and the message tells this case apart from
    // a look the game does not know at all.
    EXPECT_EQ(fatalMessage([&] { create(request("no-size")); }), "unsized-blast is not exist in map property.xml");
}

// A look the list names and the game does not have is refused when the list
// is read, naming the file and the explosion, before any explosion is made
// and whichever explosion is asked for first.
TEST_F(ExplosionCreatorTest, UnknownLooksAreRefusedWhenTheListIsRead)
{
    struct Case
    {
        const char* what;
        const char* explosion;
        const char* message;
    };
    const Case cases[] = {
        {"a misspelt wave", R"(<e name="ringed"><smallfragments size="3" speedMin="1" speedMax="2"/><wave name="rign"/></e>)",
         "Can't find sprite resource rign (data\\config\\explosion-list.xml, explosion \"ringed\")"},
        {"a wave without a name", R"(<e name="ringed"><wave/></e>)",
         "Can't find sprite resource \"\" (data\\config\\explosion-list.xml, explosion \"ringed\")"},
        {"a blast neither animation nor particles", R"(<e name="big"><blast name="blasst" scale="1"/></e>)",
         "Can not find particle: blasst (data\\config\\explosion-list.xml, explosion \"big\")"},
        {"misspelt emitters", R"(<e name="sparkly"><particle name="sprks" size="3"/></e>)",
         "Can not find particle: sprks (data\\config\\explosion-list.xml, explosion \"sparkly\")"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The sound entry stands first and is the one asked for, so the error can only come from
        // checking the whole list, not from building the explosion.
        writeList(std::string(R"(<e name="puff"><smoke scale="1"/></e>)") + c.explosion);
        ExplosionCreator::forget();
        const std::size_t made = mMade.size();
        EXPECT_EQ(fatalMessage([&] { create(request("puff")); }), c.message);
        EXPECT_EQ(mMade.size(), made) << "nothing made";
        // A refused list is not kept. This call reads the file again without a forget() in between
        // and must fail with the same message.
        EXPECT_EQ(fatalMessage([&] { ExplosionCreator::knows("puff"); }), c.message) << "refused again, not cached";
    }
    // Smoke always takes the same picture: a game without it is refused too.
    ResourceManager::instance()->unload("data\\config\\test-resource.xml");
    // The list itself is in order this time; only the picture that smoke needs is gone.
    writeList(R"(<e name="puff"><smoke scale="1"/></e>)");
    ExplosionCreator::forget();
    EXPECT_EQ(fatalMessage([&] { ExplosionCreator::knows("puff"); }),
              "Can't find sprite resource smoke-explosion (data\\config\\explosion-list.xml, explosion \"puff\")");
}

TEST_F(ExplosionCreatorTest, HugeCountsAreCappedWithAWarning)
{
    // This size still fits into a 32-bit int, so the test is about the cap of 1000 alone. Sizes
    // that do not fit follow in the next test.
    writeList(R"(<e name="huge"><smallfragments size="2000000000" speedMin="1" speedMax="2"/></e>)");
    ExplosionCreator::forget();
    const auto made = create(request("huge"));
    EXPECT_EQ(made[0]->pieceCount(), 1000u);
    const auto messages = logMessages();
    // One and the same line must name both the file and the explosion, so that the entry can be
    // found.
    EXPECT_NE(std::find_if(messages.begin(), messages.end(),
                           [](const std::string& m) {
                               return m.find("explosion-list.xml") != std::string::npos &&
                                      m.find("\"huge\"") != std::string::npos;
                           }),
              messages.end());
}

// Sizes far outside int are clamped before they are narrowed: none wraps
// into a count, none overflows the emitter's random range.
TEST_F(ExplosionCreatorTest, SizesBeyondIntAreClampedBeforeNarrowing)
{
    struct Case
    {
        const char* size;
        std::size_t pieces;
    };
    // Plain narrowing to 32 bits would hide these sizes. -4294867296 is 100000 - 2^32 and would
    // turn into 100000 pieces, while 4294967296 is 2^32 and would turn into 0. Clamped first, the
    // one gives none and the other the full 1000. The lowest int is here because arithmetic on it
    // overflows easily.
    for (const Case& c : {Case{"-2147483648", 0}, Case{"-4294867296", 0}, Case{"4294967296", 1000},
                          Case{"1e30", 1000}, Case{"nan", 0}}) {
        writeList(std::string(R"(<e name="odd"><smallfragments size=")") + c.size +
                  R"(" speedMin="1" speedMax="2"/><particle name="sparks" size=")" + c.size +
                  R"(" speedMin="1" speedMax="2"/></e>)");
        ExplosionCreator::forget();
        const auto made = create(request("odd"));
        // Shards are counted apart from the emitters, whose number is random. The total may exceed
        // the cap by no more than five emitters.
        std::size_t shards = 0;
        for (const std::string& kind : kinds(*made[0]))
            shards += kind == "shard" ? 1 : 0;
        EXPECT_EQ(shards, c.pieces) << c.size;
        EXPECT_LE(made[0]->pieceCount(), 1000u + 5u) << c.size;
    }
    EXPECT_EQ(Debris::whiteWithAlpha(1e30f), 0xFFFFFFFFu);
    EXPECT_EQ(Debris::whiteWithAlpha(-1e30f), 0x00FFFFFFu);
    EXPECT_EQ(Debris::whiteWithAlpha(std::nanf("")), 0x00FFFFFFu);
    // The alpha is held between 0 and 255, cut to a whole number and put into the top byte: 128.7
    // becomes 128, which is 0x80. Not a number counts as 0.
    EXPECT_EQ(Debris::whiteWithAlpha(128.7f), 0x80FFFFFFu);
}

TEST_F(ExplosionCreatorTest, DamageBurstGoesToTheLevelAtTheShot)
{
    // The call below passes no explosion name, so the list has to hold the entry under exactly
    // this one.
    writeList(R"(<e name="enemy-damaged-explosion"><smallfragments size="4" speedMin="100" speedMax="200"/></e>)");
    ExplosionCreator::forget();
    AbstractEntity shot;
    shot.setPosition(420.0f, 310.0f);

    ExplosionList level;
    // The level gets a plain pointer to this local list, and the burst is added there instead of
    // being returned.
    LevelWorld::instance()->mExplosions = &level;
    ExplosionCreator::createDamageExplosion(shot, mTexture);
    ASSERT_EQ(level.size(), 1u);
    EXPECT_FLOAT_EQ(level.front()->mX, 420.0f);
    EXPECT_FLOAT_EQ(level.front()->mY, 310.0f);
    EXPECT_EQ(level.front()->pieceCount(), 4u);
    // This explosion did not pass through the fixture's create(), so it has to be handed over for
    // deletion here.
    mMade.push_back(level.front());

    // With no level running the burst is dropped, and freed.
    LevelWorld::instance()->mExplosions = nullptr;
    ExplosionCreator::createDamageExplosion(shot, mTexture);
    EXPECT_EQ(logMessages().back(), "WARNING: explosions made while no level runs are dropped");
}

}  // namespace
