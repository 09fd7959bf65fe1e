// The installation base: screen states, far-above movement, part
// destruction with its leftovers, explosion zones, fly zones and properties.
#include "platform_support.h"

#include "enemy/fire.h"
#include "enemy/part/abstractpart.h"
#include "entity/entity.h"
#include "helper/property.h"
#include "hge/hgesprite.h"
#include "platform/platform.h"
#include "weapondescription.h"

#include <string>
#include <vector>

namespace {

// The base class with a script that only notes what it hears.
struct BarePlatform : AbstractPlatform
{
    // Keeps the names in arrival order. Building a platform already raises "init", so expected
    // lists start with it.
    void onAction(const std::string& name) override { mEvents.push_back(name); }
    std::vector<std::string> mEvents;
};

class PlatformBaseTest : public PlatformTest
{
protected:
    void SetUp() override
    {
        PlatformTest::SetUp();
        // Registers the type name "bare", so that a file with type="bare" builds the recording
        // class. The cast fixes the return type of the lambda to the base pointer.
        ObjectFactory::instance()->addPlatform("bare", [] { return static_cast<AbstractPlatform*>(new BarePlatform()); });
    }

    BarePlatform* bare(const std::string& file, float x = 100.0f, float y = 100.0f, float speed = 0.0f)
    {
        // The cast is unchecked, so the file must declare type="bare". Files of another type go
        // through build() directly.
        return static_cast<BarePlatform*>(build(file, x, y, speed));
    }

    // A body (head) with explosion points, wreck, two fires and a bonus, and
    // a gun; the body's action names what it raises or arms.
    void writeWreckingPlatform(const std::string& action, const std::string& zones = "")
    {
        // The action and the zones are spliced between pieces of raw string. The action lands
        // inside a quoted attribute and may be empty, while the zones must be complete XML
        // elements.
        writePlatform("wreck.xml", R"(<platform type="bare" sprite="deck">
  <touchable>
    <poly id="body" health="10" x="0,40,40,0" y="0,0,30,30">
      <before texture="body" x="10" y="20"/>
      <explosion name="part-boom" x="20,5" y="15,25"/>
      <after texture="wreck" x="10" y="20" hotspotX="2" hotspotY="3"/>
      <bonus name="energy" value="20"/>
      <action name=")" + action + R"("/>
      <fire>
        <fireplace><smoke particle="smoke" x="1" y="2" duration="1"/></fireplace>
        <fireplace><flame particle="smoke" x="3" y="4" duration="1"/></fireplace>
      </fire>
    </poly>
    <poly id="gun" weapon="single" hotspotx="10" hotspoty="10" health="10">
      <before texture="gun" x="60" y="40"/>
    </poly>
  </touchable>
  <explosionable>)" + zones + R"(</explosionable>
</platform>)");
    }
};

// With speed 100 and steps of 0.01 the box moves one pixel per update. It is 50 high, so its
// bottom edge reaches the screen at y = -50, its top edge at y = 0, and it has left when the top
// passes 768.
TEST_F(PlatformBaseTest, ScreenStatePassesFromAboveToGoneAsTheTopEdgeMoves)
{
    writePlatform("box.xml", R"(<platform type="bare" width="100" height="50"/>)");
    AbstractPlatform* platform = bare("box.xml", 100.0f, -100.0f, 100.0f);
    std::vector<int> states{platform->mScreenState};
    std::vector<float> changedAt;
    // The loop runs past 768 so that the last change is included. It ends because the speed is
    // positive.
    while (platform->mY < 800.0f) {
        platform->update(0.01f);
        if (platform->mScreenState != states.back()) {
            states.push_back(platform->mScreenState);
            changedAt.push_back(platform->mY);
        }
    }
    EXPECT_EQ(states, (std::vector<int>{0, 1, 2, 3}));
    ASSERT_EQ(changedAt.size(), 3u);
    // A change is noticed only after a whole step, so it may be recorded up to one pixel late. The
    // extra 0.01 covers rounding.
    EXPECT_NEAR(changedAt[0], -50.0f, 1.01f);
    EXPECT_NEAR(changedAt[1], 0.0f, 1.01f);
    EXPECT_NEAR(changedAt[2], 768.0f, 1.01f);
}

// Both variants treat the sides alike: gone when x + width is 0 or less, or when x is beyond 1024.
// They differ at the bottom, where "bare" is gone once its top passes 768 and "platform" only once
// its top passes 768 plus its height, here 868.
TEST_F(PlatformBaseTest, TheSidesAndTheWholeHeightVariantDecideGone)
{
    writePlatform("box.xml", R"(<platform type="bare" width="100" height="100"/>)");
    writePlatform("plain.xml", R"(<platform type="platform" width="100" height="100"/>)");
    struct Row
    {
        const char* file;
        float x;
        float y;
        int expected;
    };
    const Row rows[] = {
        {"box.xml", -100.0f, 100.0f, AbstractPlatform::Gone},     // x + width exactly 0
        {"box.xml", -99.5f, 100.0f, AbstractPlatform::OnScreen},
        {"box.xml", 1024.0f, 100.0f, AbstractPlatform::OnScreen},
        {"box.xml", 1024.5f, 100.0f, AbstractPlatform::Gone},
        {"box.xml", 100.0f, 800.0f, AbstractPlatform::Gone},
        {"plain.xml", 100.0f, 800.0f, AbstractPlatform::OnScreen},  // keeps its state
        {"plain.xml", 100.0f, 868.0f, AbstractPlatform::OnScreen},
        {"plain.xml", 100.0f, 869.0f, AbstractPlatform::Gone},
        {"plain.xml", -100.0f, 100.0f, AbstractPlatform::Gone},
    };
    for (const Row& row : rows) {
        AbstractPlatform* platform = build(row.file, row.x, row.y);
        // The state is set by hand because a platform between 768 and 868 in the "platform"
        // variant keeps the state it had. Without a known start those rows would prove nothing.
        platform->mScreenState = AbstractPlatform::OnScreen;
        platform->updateScreenState();
        EXPECT_EQ(platform->mScreenState, row.expected) << row.file << " at " << row.x << ", " << row.y;
        // isGone must agree with the stored state, so the two cannot drift apart.
        EXPECT_EQ(platform->isGone(), row.expected == AbstractPlatform::Gone);
    }
}

TEST_F(PlatformBaseTest, FarAboveTheScreenItOnlyMoves)
{
    writePlatform("high.xml", R"(<platform type="bare" sprite="deck">
  <touchable><poly id="gun" weapon="single" hotspotx="10" hotspoty="10"><before texture="gun" x="10" y="10"/></poly></touchable>
</platform>)");
    // Deck 100 x 80: only moving above -130.
    AbstractPlatform* platform = bare("high.xml", 100.0f, -200.0f, 100.0f);
    AbstractPart* gun = platform->findPart("gun");
    // A deliberately wrong zone serves as a marker: if the part were updated, the zone would be
    // recalculated to Above.
    gun->mZone = AbstractPart::OnScreen;
    platform->update(0.5f);
    // -200 + 100 * 0.5 = -150, which is still above the limit of -130. The platform therefore
    // moves, but the weapon timer stays at 0 and the marker zone survives.
    EXPECT_FLOAT_EQ(platform->mY, -150.0f);
    EXPECT_FLOAT_EQ(gun->getWeapons().front()->mTimer, 0.0f);
    EXPECT_EQ(gun->mZone, AbstractPart::OnScreen);
    EXPECT_EQ(platform->mScreenState, AbstractPlatform::Above);
    newScene();
    platform->render();
    // Rendering is cut short as well while the platform is that high, so not even the deck is
    // drawn.
    EXPECT_TRUE(calls().empty());

    platform->update(0.3f);
    // -150 + 100 * 0.3 = -120 passes the limit. The same update now reaches the parts, so the
    // gun's timer takes the full 0.3 step and its zone is worked out afresh.
    EXPECT_FLOAT_EQ(platform->mY, -120.0f);
    EXPECT_FLOAT_EQ(gun->getWeapons().front()->mTimer, 0.3f);
    EXPECT_EQ(gun->mZone, AbstractPart::Above);
    newScene();
    platform->render();
    // The deck's lower edge is at -120 + 80 = -40, still out of view, yet it is drawn. Drawing
    // starts at the same limit as updating, not when the platform becomes visible.
    EXPECT_EQ(calls().size(), 2u);  // deck and gun
}

TEST_F(PlatformBaseTest, ADestroyedPartLeavesExplosionsWreckFiresAndBonus)
{
    writeWreckingPlatform("");
    AbstractPlatform* platform = bare("wreck.xml", 100.0f, 200.0f);
    // Setting the health is enough to break a part. The removal and everything it leaves behind
    // happen in the next process().
    platform->findPart("body")->mHealth = 0.0f;
    platform->process();

    EXPECT_EQ(platform->findPart("body"), nullptr);
    // Only the broken part goes; the gun stays on the platform.
    EXPECT_EQ(platform->getParts().size(), 1u);
    EXPECT_EQ(mExplosions.size(), 2u);  // one per explosion point
    ASSERT_EQ(platform->getDecorations().size(), 1u);
    const PlatformDecoration& wreck = platform->getDecorations().front();
    EXPECT_EQ(wreck.mSprite, ResourceManager::instance()->getSprite("wreck"));
    // The wreck keeps coordinates relative to the platform, taken from the "after" element, so it
    // travels with the platform.
    EXPECT_FLOAT_EQ(wreck.mX, 10.0f);
    EXPECT_FLOAT_EQ(wreck.mY, 20.0f);
    float hotX = 0.0f;
    float hotY = 0.0f;
    // The hot spot from the "after" element is set on the sprite itself and not stored in the
    // decoration.
    wreck.mSprite->GetHotSpot(&hotX, &hotY);
    EXPECT_FLOAT_EQ(hotX, 2.0f);
    EXPECT_FLOAT_EQ(hotY, 3.0f);
    // One effect per fireplace. They belong to the platform, since the part they came from no
    // longer exists.
    EXPECT_EQ(platform->getEffects().size(), 2u);
    ASSERT_EQ(mBonuses.size(), 1u);
    EXPECT_EQ(mBonuses.front()->mName, "energy");
    EXPECT_FLOAT_EQ(mBonuses.front()->mValue, 20.0f);
    // The bonus falls at the first explosion point in world coordinates: 100 + 20 = 120 and 200 +
    // 15 = 215. The texture offset of the part (10, 20) is not added.
    EXPECT_FLOAT_EQ(mBonuses.front()->mX, 120.0f);
    EXPECT_FLOAT_EQ(mBonuses.front()->mY, 215.0f);

    // The wreck is drawn from now on, under the remaining gun.
    newScene();
    platform->render();
    ASSERT_GE(calls().size(), 3u);
    // Draw order is deck, wreck, then the rest, so index 1 is the wreck. The count is only a lower
    // bound.
    EXPECT_EQ(calls()[1].tex, wreck.mSprite->GetTexture());
}

TEST_F(PlatformBaseTest, ABonusWithoutExplosionPointsFallsWhereThePartStood)
{
    writePlatform("pointless.xml", R"(<platform type="bare" sprite="deck">
  <touchable>
    <poly id="body" x="0,40,40,0" y="0,0,30,30">
      <before texture="body" x="10" y="20"/>
      <explosion name="part-boom"/>
      <bonus name="energy" value="5"/>
    </poly>
  </touchable>
</platform>)");
    AbstractPlatform* platform = bare("pointless.xml", 100.0f, 200.0f);
    platform->findPart("body")->mHealth = 0.0f;
    platform->process();
    ASSERT_EQ(mBonuses.size(), 1u);
    // With no explosion point to use, the offset of the "before" texture takes its place: 100 + 10
    // = 110 and 200 + 20 = 220.
    EXPECT_FLOAT_EQ(mBonuses.front()->mX, 110.0f);
    EXPECT_FLOAT_EQ(mBonuses.front()->mY, 220.0f);

    // Wired without a bonus list it drops nothing.
    AbstractPlatform* unwired = bare("pointless.xml", 100.0f, 200.0f);
    // A null list skips the bonus alone. The part is still destroyed and removed.
    unwired->mBonuses = nullptr;
    unwired->findPart("body")->mHealth = 0.0f;
    unwired->process();
    EXPECT_EQ(mBonuses.size(), 1u);
    EXPECT_TRUE(unwired->getParts().empty());
}

// The explosion name acts as the switch for all leftovers. Without it the wreck and bonus are
// ignored even though the file declares them, while the action is carried out regardless.
TEST_F(PlatformBaseTest, APartWithoutExplosionNameLeavesNothingButItsActionStillRuns)
{
    writePlatform("quiet.xml", R"(<platform type="bare" sprite="deck">
  <touchable>
    <poly id="body" x="0,40,40,0" y="0,0,30,30">
      <before texture="body"/>
      <after texture="wreck"/>
      <bonus name="energy" value="5"/>
      <action name="went"/>
    </poly>
  </touchable>
</platform>)");
    BarePlatform* platform = bare("quiet.xml");
    // Health below zero counts as broken just as zero does.
    platform->findPart("body")->mHealth = -1.0f;
    platform->process();
    EXPECT_TRUE(mExplosions.empty());
    EXPECT_TRUE(platform->getDecorations().empty());
    EXPECT_TRUE(mBonuses.empty());
    EXPECT_EQ(platform->mEvents, (std::vector<std::string>{"init", "went"}));
}

// An action first looks for zones of that name and arms each one it finds. It is raised on the
// platform only if none matches.
TEST_F(PlatformBaseTest, ActionsArmEveryMatchingZoneOrReachTheScript)
{
    const std::string zones = R"(
    <zone action="boom"><explosion name="part-boom" x="5" y="6" delay="0"/><texture name="crater" x="7" y="8"/>
      <action name="first,,second,"/></zone>
    <zone action="boom"><explosion name="part-boom" delay="0.5"/><texture name="crater"/></zone>
    <zone action="later"><explosion name="part-boom" delay="0"/><texture name="crater"/></zone>)";
    writeWreckingPlatform("boom", zones);
    BarePlatform* platform = bare("wreck.xml");
    ASSERT_EQ(platform->getExplosionZones().size(), 3u);
    // The list "first,,second," gives three names: "first", an empty one and "second". An empty
    // entry in the middle is kept, but the trailing comma adds none.
    EXPECT_EQ(platform->getExplosionZones().front().mZoneActions.size(), 3u);

    // While the body (a head part) lives, unarmed zones do not count.
    platform->update(0.1f);
    for (const ExplosionZoneRecord& zone : platform->getExplosionZones())
        EXPECT_FLOAT_EQ(zone.mCountdown, 0.0f);

    platform->findPart("body")->mHealth = 0.0f;
    platform->process();
    // Since "boom" matched two zones it was not passed to the script. Arming also fires nothing by
    // itself; the zones go off in a later update.
    EXPECT_EQ(platform->mEvents, (std::vector<std::string>{"init"}));  // two zones armed, nothing raised
    int armed = 0;
    for (const ExplosionZoneRecord& zone : platform->getExplosionZones())
        armed += zone.mArmed ? 1 : 0;
    EXPECT_EQ(armed, 2);

    // No head part is left: every zone counts; delay 0 goes in this update.
    const std::size_t before = mExplosions.size();
    // The first and third zones have no delay and go off now. The first raises its own list and
    // then its action "boom"; the third raises "later" although it was never armed, because no
    // head part holds it back.
    platform->update(0.1f);
    EXPECT_EQ(platform->mEvents, (std::vector<std::string>{"init", "first", "", "second", "boom", "later"}));
    EXPECT_EQ(mExplosions.size(), before + 2);
    ASSERT_EQ(platform->getExplosionZones().size(), 1u);
    // The second zone has a delay of 0.5, so it stays in the list and has counted just this one
    // step.
    EXPECT_FLOAT_EQ(platform->getExplosionZones().front().mCountdown, 0.1f);
    ASSERT_EQ(platform->getDecorations().size(), 3u);  // wreck, two craters
    // Decorations are appended, so index 0 is the wreck from the broken body and index 1 the
    // crater of the first zone.
    EXPECT_FLOAT_EQ(platform->getDecorations()[1].mX, 7.0f);
    EXPECT_FLOAT_EQ(platform->getDecorations()[1].mY, 8.0f);
}

// The body names an action that no zone carries, so it goes to the script and the "boom" zone
// stays unarmed.
TEST_F(PlatformBaseTest, AnUnmatchedActionIsRaisedOnTheInstallation)
{
    writeWreckingPlatform("open-door", R"(<zone action="boom"><explosion name="part-boom"/><texture name="crater"/></zone>)");
    BarePlatform* platform = bare("wreck.xml");
    platform->findPart("body")->mHealth = 0.0f;
    // Two parts break at once, so process() has to remove one without skipping the next.
    platform->findPart("gun")->mHealth = 0.0f;
    platform->process();
    EXPECT_EQ(platform->mEvents, (std::vector<std::string>{"init", "open-door"}));
    EXPECT_FALSE(platform->getExplosionZones().front().mArmed);
    EXPECT_TRUE(platform->getParts().empty());  // both handled in one pass
}

// A hidden part is passed over even at zero health and keeps its pending action. The break is
// handled in the first process() after it becomes visible.
TEST_F(PlatformBaseTest, AHiddenBrokenPartWaitsUntilShown)
{
    writePlatform("hidden.xml", R"(<platform type="bare" sprite="deck">
  <touchable><poly id="body" visible="false" x="0,4,4" y="0,0,4"><before texture="body"/><action name="gone"/></poly></touchable>
</platform>)");
    BarePlatform* platform = bare("hidden.xml");
    AbstractPart* body = platform->findPart("body");
    body->mHealth = 0.0f;
    platform->process();
    EXPECT_EQ(platform->findPart("body"), body);
    body->mVisible = true;
    platform->process();
    EXPECT_EQ(platform->findPart("body"), nullptr);
    EXPECT_EQ(platform->mEvents.back(), "gone");
}

// God mode protects the ship on both classes. Invisible mode and the gold shield protect it on
// "bare" only; the "platform" class ignores them.
TEST_F(PlatformBaseTest, AFlyZoneOverTheShipKillsItUnlessTheShipIsProtected)
{
    const std::string zone = R"(<touchable><poly id="body" x="0,4,4" y="0,0,4"><before texture="body"/>
      <fly><zone id="z" x="0" y="0" width="50" height="50"/></fly></poly></touchable>)";
    writePlatform("bare-zone.xml", R"(<platform type="bare" sprite="deck">)" + zone + "</platform>");
    writePlatform("plain-zone.xml", R"(<platform type="platform" sprite="deck">)" + zone + "</platform>");
    struct Row
    {
        const char* file;
        bool god;
        bool invisible;
        bool gold;
        bool dies;
    };
    const Row rows[] = {
        {"bare-zone.xml", false, false, false, true},  {"bare-zone.xml", true, false, false, false},
        {"bare-zone.xml", false, true, false, false},  {"bare-zone.xml", false, false, true, false},
        {"plain-zone.xml", false, false, false, true}, {"plain-zone.xml", true, false, false, false},
        {"plain-zone.xml", false, true, false, true},  {"plain-zone.xml", false, false, true, true},
    };
    for (const Row& row : rows) {
        // The world, the property store and the ship are shared by all rows, so each row sets
        // every protection anew. A leftover from the row before would change the result.
        LevelWorld::instance()->mGodMode = row.god;
        Property::setInt("invisible-mode", row.invisible ? 1 : 0);
        mUser->mSpecialShield.reset();
        if (row.gold) {
            mUser->mSpecialShield = std::make_unique<Entity>();
            mUser->mSpecialShield->mName = "shield-gold";
        }
        // The previous row may have killed the ship, so it is revived before the next zone is
        // tested.
        mUser->mDeathState = User::kAlive;
        // The ship (150 x 112) overlaps the zone by one pixel on each axis.
        mUser->setPosition(100.0f - 149.0f, 100.0f - 111.0f);
        AbstractPlatform* platform = build(row.file, 100.0f, 100.0f);
        // Fly zones are checked in process(), so no update is needed before the ship can die.
        platform->process();
        EXPECT_EQ(mUser->mDeathState != User::kAlive, row.dies)
            << row.file << " god " << row.god << " invisible " << row.invisible << " gold " << row.gold;
    }
    // Edges that only touch do not overlap.
    LevelWorld::instance()->mGodMode = false;
    Property::setInt("invisible-mode", 0);
    mUser->mSpecialShield.reset();
    mUser->mDeathState = User::kAlive;
    // The right edge of the ship is at -50 + 150 = 100, exactly where the zone begins. The
    // comparison is strict, so a shared edge does no harm.
    mUser->setPosition(100.0f - 150.0f, 100.0f);
    build("bare-zone.xml", 100.0f, 100.0f)->process();
    EXPECT_EQ(mUser->mDeathState, User::kAlive);
    // A removed zone kills nobody.
    mUser->setPosition(100.0f, 100.0f);
    AbstractPlatform* platform = build("bare-zone.xml", 100.0f, 100.0f);
    // The ship stands fully over the zone here, so only the removal by id keeps it alive.
    platform->removeFlyZone("z");
    platform->process();
    EXPECT_EQ(mUser->mDeathState, User::kAlive);
}

TEST_F(PlatformBaseTest, AMissingMustExistPropertyEndsTheProgramNamingItAndTheFile)
{
    writePlatform("props.xml", R"(<platform type="bare"><properties><property name="here" value="1"/></properties></platform>)");
    AbstractPlatform* platform = bare("props.xml");
    EXPECT_EQ(platform->getProperty("here", true), "1");
    // With the second argument false, a missing property gives an empty string, which a caller
    // cannot tell from one that is present but empty.
    EXPECT_EQ(platform->getProperty("absent", false), "");
    // A missing required property ends the program, so the call is wrapped in fatalMessage, which
    // hands back the text for comparison.
    const std::string message = fatalMessage([&] { platform->getProperty("absent", true); });
    EXPECT_EQ(message, "property not found in platform absent (data\\config\\platforms\\props.xml)");
    // The last log line must also name the source unit that raised the error.
    EXPECT_NE(logLines().back().find("platform\\abstractplatform ["), std::string::npos) << logLines().back();
}

}  // namespace
