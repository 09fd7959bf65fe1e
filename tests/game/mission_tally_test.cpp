// The figures the level logs when a mission closes: which enemies and
// installations count as destroyed, and the text of the line.
#include "platform_support.h"

#include "enemy/abstractenemy.h"
#include "enemy/part/abstractpart.h"
#include "level/missiontally.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Minimal enemy whose start() does nothing, so the kind, health and killed flag that a test sets
// are what the tally sees.
struct StillEnemy : AbstractEnemy
{
    explicit StillEnemy(int kind = KindEnemy) { mKind = kind; }
    void start() override {}
};

class MissionTallyTest : public PlatformTest
{
protected:
    // An installation with a shown body, a shown gun and a hidden spare gun,
    // every part shootable.
    AbstractPlatform* installation()
    {
        writePlatform("tally.xml", R"(<platform type="platform" sprite="deck"><touchable>
  <poly id="body" health="10" x="0,40,40,0" y="0,0,30,30"><before texture="body"/></poly>
  <poly id="gun" weapon="single" hotspotx="10" hotspoty="10" health="10"><before texture="gun" x="60" y="10"/></poly>
  <poly id="spare" weapon="single" visible="false" hotspotx="10" hotspoty="10" health="10"><before texture="gun" x="80" y="10"/></poly>
</touchable></platform>)");
        // The built platform also ends up in mPlatforms, which the last test passes to settled().
        // The tests use the pointer without freeing it.
        return build("tally.xml");
    }

    // Takes a part's health to zero and runs one logic pass so that the platform can react to the
    // loss. The name must be one of the ids in the XML, since the result of findPart() is used
    // unchecked.
    static void breakPart(AbstractPlatform& platform, const char* name)
    {
        platform.findPart(name)->mHealth = 0.0f;
        platform.process();
    }
};

// An ordinary enemy counts with health at zero or with the killed flag set, whichever holds. For a
// composite the health is ignored both ways: 0 without the flag is not destroyed, 600 with it is.
TEST_F(MissionTallyTest, EnemiesCountAsShotDownByHealthOrKilledFlag)
{
    struct Case
    {
        int kind;
        float health;
        bool killed;
        bool destroyed;
    };
    // A composite's own health says nothing: only its killed flag does.
    for (const Case& c : {Case{AbstractEnemy::KindEnemy, 5.0f, false, false},
                          Case{AbstractEnemy::KindEnemy, 0.0f, false, true},
                          Case{AbstractEnemy::KindEnemy, 5.0f, true, true},
                          Case{AbstractEnemy::KindComposite, 0.0f, false, false},
                          Case{AbstractEnemy::KindComposite, 600.0f, true, true}}) {
        StillEnemy enemy(c.kind);
        enemy.mHealth = c.health;
        enemy.mDestroyed = c.killed;
        EXPECT_EQ(MissionTally::isDestroyed(enemy), c.destroyed)
            << "kind " << c.kind << " health " << c.health << " killed " << c.killed;
    }
}

TEST_F(MissionTallyTest, AnInstallationIsDestroyedOnceNoShownShootablePartIsLeft)
{
    AbstractPlatform& platform = *installation();
    platform.process();
    EXPECT_FALSE(MissionTally::isDestroyed(platform)) << "untouched";
    breakPart(platform, "body");
    EXPECT_FALSE(MissionTally::isDestroyed(platform)) << "the gun still fires";
    breakPart(platform, "gun");
    EXPECT_TRUE(MissionTally::isDestroyed(platform)) << "the spare gun was never shown";
    // The answer is worked out from the parts as they are now, not remembered: showing the intact
    // spare gun turns a destroyed installation back into a standing one.
    platform.findPart("spare")->mVisible = true;
    EXPECT_FALSE(MissionTally::isDestroyed(platform)) << "the spare gun came out";
}

TEST_F(MissionTallyTest, SettledTallyCountsWhatIsStillThereAndReadsAsTheLogLine)
{
    // The running tally holds one enemy shot down (health -1) and one that left with health 3,
    // hence 1 of 2.
    MissionTally tally;
    StillEnemy shot;
    shot.mHealth = -1.0f;
    StillEnemy fled;
    fled.mHealth = 3.0f;
    tally.enemyRemoved(shot);
    tally.enemyRemoved(fled);
    tally.mBonusesTaken = 2;
    tally.mShotsFired = 40;

    AbstractPlatform& broken = *installation();
    broken.process();
    breakPart(broken, "body");
    breakPart(broken, "gun");
    EnemyList live;
    auto flying = std::make_shared<StillEnemy>();
    flying->mHealth = 4.0f;
    live.push_back(flying);
    // An empty slot in the live list is skipped and not counted: the two real entries raise the
    // total from 2 to 4, and the killed one raises the destroyed from 1 to 2.
    live.push_back(nullptr);
    auto killed = std::make_shared<StillEnemy>();
    killed->mDestroyed = true;
    live.push_back(killed);
    // This counts the broken platform as removed while it also stays in mPlatforms. The settled
    // line therefore shows 2 installations, one from each source, and the running tally shows 1.
    tally.installationRemoved(broken);

    const MissionTally settled = tally.settled(live, mPlatforms, {});
    EXPECT_EQ(settled.text(), "enemies destroyed 2 of 4, installations destroyed 2, bonuses taken 2, shots fired 40");
    EXPECT_EQ(tally.text(), "enemies destroyed 1 of 2, installations destroyed 1, bonuses taken 2, shots fired 40")
        << "settling leaves the running tally as it was";
}

}  // namespace
