/*
 * Checks how a wave's record is filled from a level's enemy element and how a running wave is
 * prolonged. The reading tests wrap an attribute string in an element, parse it and compare the
 * resulting fields, so defaults, junk values and the effect of the difficulty each show up. The
 * wave tests hang a local list of records into LevelWorld and call Utils::extendWave through a
 * WaveWatch, with the clocks set by hand. Difficulty, planet id and wave list sit in shared
 * objects, so a test that changes one puts it back.
 */
#include "gamefolder_fixture.h"

#include "enemy/enemydescription.h"
#include "game.h"
#include "helper/property.h"
#include "helper/utilslevel.h"
#include "level/wavewatch.h"
#include "levelworld.h"

#include <pugixml.hpp>

#include <memory>
#include <string>

namespace {

class EnemyDescriptionTest : public GameFolderTest
{
protected:
    // One level "enemy" element written as its attributes.
    std::unique_ptr<EnemyDescription> read(const std::string& attributes)
    {
        const std::string text = "<enemy " + attributes + "/>";
        EXPECT_TRUE(mDocument.load_string(text.c_str())) << text;
        return Utils::readEnemyDescription(mDocument.child("enemy"));
    }

    // The node given to the reader is only a handle into this document, so the document must
    // outlive the read; the next read replaces its content.
    pugi::xml_document mDocument;
};

TEST_F(EnemyDescriptionTest, NewRecordAndTemplateCopyKeepTheirDefaults)
{
    const EnemyDescription fresh;
    EXPECT_EQ(fresh.mScale, 1.0f);
    EXPECT_EQ(fresh.mRadius, -1.0f);
    EXPECT_EQ(fresh.mDelayBeforeGoAway, -1.0f);
    EXPECT_TRUE(fresh.mBonus);

    EnemyDescription model;
    model.mName = "enemy";
    model.mExplosion = "boom";
    model.mInterval = 2.0f;
    model.mHealth = 40.0f;
    model.mCurve = "14\\c";
    model.mAngle = 30.0f;
    model.mRadius = 12.0f;
    model.mScale = 0.5f;
    model.mBonus = false;
    // Name, explosion, health, scale and bonus flag carry over, while curve, angle and radius fall
    // back to a new record's values. The interval of 2 shows in the spawn timer as 2 + 1 = 3.
    const auto copy = EnemyDescription::copyTemplate(model);
    EXPECT_EQ(copy->mName, "enemy");
    EXPECT_EQ(copy->mExplosion, "boom");
    EXPECT_EQ(copy->mHealth, 40.0f);
    EXPECT_EQ(copy->mScale, 0.5f);
    EXPECT_FALSE(copy->mBonus);
    EXPECT_EQ(copy->mSpawnTimer, 3.0f);
    EXPECT_EQ(copy->mCurve, "");
    EXPECT_EQ(copy->mAngle, 0.0f);
    EXPECT_EQ(copy->mRadius, -1.0f);
}

TEST_F(EnemyDescriptionTest, SpawnIndexTruncatesAndSurvivesAMissingInterval)
{
    EnemyDescription wave;
    wave.mDelay = 10.0f;
    wave.mInterval = 2.0f;
    wave.mClock = 15.0f;
    // (15 - 10) / 2 = 2.5, cut to 2, which is the third slot when counting from 0.
    EXPECT_EQ(wave.spawnIndex(), 2);
    wave.mInterval = 0.0f;
    // An interval of 0 gives slot 0 instead of a division by zero.
    EXPECT_EQ(wave.spawnIndex(), 0);
}

TEST_F(EnemyDescriptionTest, ReadsTheLevelElement)
{
    struct Case
    {
        float difficulty;
        const char* attributes;
        float health;
        float shotDelay;
    };
    // Only the whole part of the difficulty counts: 1.9 changes nothing, like 1. At 2 health loses
    // a fifth and the shot delay gains a fifth; at 3 it is 30 percent, so 50 becomes 35 and 2
    // becomes 2.6.
    const Case cases[] = {
        {1.0f, "health='100' shotDelay='1'", 100.0f, 1.0f},
        {1.9f, "health='100' shotDelay='1'", 100.0f, 1.0f},
        {2.0f, "health='100' shotDelay='1'", 80.0f, 1.2f},
        {3.0f, "health='50' shotDelay='2'", 35.0f, 2.6f},
    };
    for (const Case& c : cases) {
        Game::instance()->mDifficulty = c.difficulty;
        const auto description = read(c.attributes);
        EXPECT_FLOAT_EQ(description->mHealth, c.health) << c.difficulty;
        EXPECT_FLOAT_EQ(description->mShotDelay, c.shotDelay) << c.difficulty;
    }
    Game::instance()->mDifficulty = 1.0f;

    // Both curve names get the same folder put in front, and the going-away delay is read under
    // the spelling used here, which differs from the field's name.
    const auto full = read("name='enemy' weapon='a,b' delay='10' duration='5' interval='2' speed='120' "
                           "curve='c' curveex='d' behaviour='ellipse' sprite='s' explosion='e' angle='90' "
                           "scale='0.5' radius='20' engine='en' music='m' delayBeforGoAway='7' bonus='no'");
    EXPECT_EQ(full->mName, "enemy");
    EXPECT_EQ(full->mWeapon, "a,b");
    EXPECT_EQ(full->mDelay, 10.0f);
    EXPECT_EQ(full->mDuration, 5.0f);
    EXPECT_EQ(full->mInterval, 2.0f);
    EXPECT_EQ(full->mSpawnTimer, 3.0f);
    EXPECT_EQ(full->mSpeed, 120.0f);
    EXPECT_EQ(full->mCurve, "14\\c");
    EXPECT_EQ(full->mCurveEx, "14\\d");
    EXPECT_EQ(full->mBehaviour, "ellipse");
    EXPECT_EQ(full->mSprite, "s");
    EXPECT_EQ(full->mExplosion, "e");
    EXPECT_EQ(full->mAngle, 90.0f);
    EXPECT_EQ(full->mScale, 0.5f);
    EXPECT_EQ(full->mRadius, 20.0f);
    EXPECT_EQ(full->mEngine, "en");
    EXPECT_EQ(full->mMusic, "m");
    EXPECT_EQ(full->mDelayBeforeGoAway, 7.0f);
    EXPECT_FALSE(full->mBonus);

    // Absent: scale and radius 0 (not the record's 1 and -1), the going-away
    // delay and the bonus flag keep the record's defaults.
    const auto bare = read("name='enemy' curve=''");
    // An empty curve name stays empty: no folder is put in front of it.
    EXPECT_EQ(bare->mCurve, "");
    EXPECT_EQ(bare->mScale, 0.0f);
    EXPECT_EQ(bare->mRadius, 0.0f);
    EXPECT_EQ(bare->mDelayBeforeGoAway, -1.0f);
    EXPECT_TRUE(bare->mBonus);
    EXPECT_EQ(bare->mSpawnTimer, 1.0f);
}

TEST_F(EnemyDescriptionTest, JunkNumbersReadAsZero)
{
    // strtod would accept several of these as NaN or infinity, and 1e999 overflows to infinity.
    // They have to end as 0, or they would spread through every later calculation with the record.
    const auto junk = read("health='lots' speed='nan' delay='inf' interval='1e999' angle='-1e400' "
                           "scale='0x' radius='12px' shotDelay='NaN(1)' duration=''");
    EXPECT_EQ(junk->mHealth, 0.0f);
    EXPECT_EQ(junk->mSpeed, 0.0f);
    EXPECT_EQ(junk->mDelay, 0.0f);
    EXPECT_EQ(junk->mInterval, 0.0f);
    EXPECT_EQ(junk->mAngle, 0.0f);
    EXPECT_EQ(junk->mScale, 0.0f);
    // A leading number counts, as strtod reads it.
    EXPECT_EQ(junk->mRadius, 12.0f);
    // A delay of 0 would fire every frame: a junk one is an ordinary
    // shooter's 1.5 s.
    EXPECT_FLOAT_EQ(junk->mShotDelay, Game::instance()->increaseByDifficulty(1.5f));
    EXPECT_EQ(junk->mDuration, 0.0f);
    EXPECT_EQ(junk->spawnIndex(), 0);
}

TEST_F(EnemyDescriptionTest, LoadsTheFormationShapeOfTheCurrentPlanet)
{
    // The planet id is a global property. It is restored before the ASSERT below, because a
    // failing ASSERT leaves the test at once and would skip a later restore.
    const int previousPlanet = Property::getInt("current-planet-id");
    Property::setInt("current-planet-id", 2);
    folder().writeText("data\\config\\shapes\\shape-list-2.xml",
                       "<map><shape name='wedge'><object x='100' y='50'/><object x='140' y='80'/></shape></map>");
    const auto description = read("name='distract-ship' shape='wedge'");
    Property::setInt("current-planet-id", previousPlanet);
    ASSERT_EQ(description->mShapePoints.size(), 2u);
    EXPECT_EQ(description->mShapePoints[1].x, 140.0f);
    EXPECT_EQ(description->mShapePoints[1].y, 80.0f);
}

TEST_F(EnemyDescriptionTest, ExtendWaveProlongsOnlyTheLastWaveInItsLastSecond)
{
    WaveWatch stoneWaves("stone");
    WaveWatch miteWaves("mite");
    // No running level: nothing to extend and nothing to crash on.
    Utils::extendWave(stoneWaves, 5.0f, true);

    // The list holds plain pointers to records on the stack, so nothing may delete them through
    // it.
    WaveList waves;
    EnemyDescription first;
    first.mName = "stone";
    EnemyDescription other;
    other.mName = "gnat";
    EnemyDescription last;
    last.mName = "stone";
    last.mDelay = 10.0f;
    last.mDuration = 5.0f;
    waves = {&first, &other, &last};
    LevelWorld::instance()->mWaves = &waves;

    // The last wave ends at 10 + 5 = 15. At 13.5 there are 1.5 s left, too early to extend; at 14
    // exactly 1 s is left, which is enough.
    last.mClock = 13.5f;
    Utils::extendWave(stoneWaves, 3.0f, false);
    EXPECT_EQ(last.mDuration, 5.0f);
    last.mClock = 14.0f;
    Utils::extendWave(stoneWaves, 3.0f, false);
    EXPECT_EQ(last.mDuration, 8.0f);
    // The wave now ends at 18, 4 s away, yet it is extended: true skips the test of the time left.
    Utils::extendWave(stoneWaves, 2.0f, true);
    EXPECT_EQ(last.mDuration, 10.0f);
    EXPECT_EQ(first.mDuration, 0.0f);
    Utils::extendWave(miteWaves, 2.0f, true);
    EXPECT_EQ(other.mDuration, 0.0f);
    // The level must not keep a pointer to a list that dies with this test.
    LevelWorld::instance()->mWaves = nullptr;
}

TEST_F(EnemyDescriptionTest, AWaveWatchFollowsWavesThatEndOrJoinAndANewLevelsList)
{
    WaveWatch stoneWaves("stone");
    EnemyDescription first;
    first.mName = "stone";
    // On the heap, unlike the others, because the test deletes it halfway through.
    auto* ending = new EnemyDescription();
    ending->mName = "stone";
    WaveList waves{&first, ending};
    LevelWorld::instance()->mWaves = &waves;
    Utils::extendWave(stoneWaves, 1.0f, true);
    EXPECT_EQ(ending->mDuration, 1.0f);

    // The level deletes a wave as it ends: the watch must let go of it.
    waves.erase(std::next(waves.begin()));
    delete ending;
    // With the later stone wave gone, the first one becomes the last of its name and takes the
    // extension.
    Utils::extendWave(stoneWaves, 1.0f, true);
    EXPECT_EQ(first.mDuration, 1.0f);
    EnemyDescription joined;
    joined.mName = "stone";
    waves.push_back(&joined);
    Utils::extendWave(stoneWaves, 2.0f, true);
    EXPECT_EQ(joined.mDuration, 2.0f);

    // The next level's list, made where the last one was, is searched anew.
    EnemyDescription next;
    next.mName = "stone";
    std::destroy_at(&waves);
    // The new list is built in the old one's storage, so its address is the same and comparing
    // addresses cannot reveal the change. The storage holds a live list again, which the end of
    // the scope destroys as usual.
    std::construct_at(&waves, std::initializer_list<EnemyDescription*>{&next});
    ASSERT_EQ(LevelWorld::instance()->mWaves, &waves);
    Utils::extendWave(stoneWaves, 4.0f, true);
    EXPECT_EQ(next.mDuration, 4.0f);
    EXPECT_EQ(joined.mDuration, 2.0f);

    LevelWorld::instance()->mWaves = nullptr;
    // Without a level list the watch reports nothing, although the records it followed still
    // exist.
    EXPECT_TRUE(stoneWaves.waves().empty());
}

}  // namespace
