// The installations-destroyed figure of the mission tally for shipped
// installations beaten by the player's own gun: a tank (whose gun is kept
// and brought back), a crab-ship factory and an arc.
#include "shipped_platform_support.h"

#include "enemy/part/abstractpart.h"
#include "helper/enum.h"
#include "helper/gunfirerequest.h"
#include "helper/weaponcreator.h"
#include "level/missiontally.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

struct TallyTarget
{
    const char* file;
    int mission;
    float x;
    float y;
};

class ShippedTallyTest : public ShippedPlatformTest
{
protected:
    // The first part the tally still waits for, or null.
    static AbstractPart* standing(AbstractPlatform& platform)
    {
        for (const auto& record : platform.getParts()) {
            AbstractPart* part = record->mPart.get();
            if (!record->mBroken && part->mVisible && part->mCanDamage && !part->mDestroyed)
                return part;
        }
        return nullptr;
    }

    // The player weaves under the parts still standing, firing the centre
    // gun, until the tally counts the installation or time runs out; the
    // shots meet the installation as in the level's collision pass.
    bool shootDown(AbstractPlatform& platform, float seconds)
    {
        const float dt = 0.01f;
        float reload = 0.0f;
        float clock = 0.0f;
        WeaponList shots;
        for (; clock < seconds && !MissionTally::isDestroyed(platform); clock += dt) {
            if (AbstractPart* part = standing(platform)) {
                const PathPoint centre = part->getCenter();
                parkShip(centre.x + 20.0f * std::sin(clock * 7.0f), std::min(centre.y + 250.0f, 700.0f));
            }
            reload -= dt;
            if (reload <= 0.0f) {
                reload = 0.1f;
                GunFireRequest request;
                request.mExplosions = &mExplosions;
                request.mEffects = &mEffects;
                request.mItemId = ITEM_VULCAN_03;
                request.mMountSide = 1;
                if (auto volley = WeaponCreator::createGunShots(request))
                    shots.splice(shots.end(), *volley);
            }
            platform.process();
            platform.update(dt);
            for (auto it = shots.begin(); it != shots.end();) {
                AbstractWeapon* shot = *it;
                shot->update(dt);
                shot->process();
                platform.hitBy(shot);
                if (shot->mDead || shot->mY < -50.0f) {
                    delete shot;
                    it = shots.erase(it);
                } else {
                    ++it;
                }
            }
        }
        for (AbstractWeapon* shot : shots)
            delete shot;
        return MissionTally::isDestroyed(platform);
    }

    EffectList mEffects;
};

TEST_F(ShippedTallyTest, EachInstallationCountsOnceItsShootablePartsAreShotAway)
{
    // The tank stands at its line at once and drives its gun out.
    const TallyTarget targets[] = {{"platform-tank.xml", 3, 200.0f, -50.0f},
                              {"factory03.xml", 5, 300.0f, 60.0f},
                              {"arc.xml", 5, 300.0f, 120.0f}};
    int mission = 0;
    for (const TallyTarget& target : targets) {
        if (target.mission != mission) {
            if (mission != 0) {
                for (AbstractPlatform* platform : mPlatforms)
                    delete platform;
                mPlatforms.clear();
                mUser.reset();
                mHud.reset();
                ResourceManager::instance()->unload(mMission);
            }
            mission = target.mission;
            loadMission(mission);
        }
        AbstractPlatform* platform = build(target.file, target.x, target.y);
        EXPECT_FALSE(MissionTally::isDestroyed(*platform)) << target.file;
        MissionTally tally;
        tally.installationRemoved(*platform);
        EXPECT_EQ(tally.mInstallationsDestroyed, 0) << target.file;
        const bool down = shootDown(*platform, 90.0f);
        const AbstractPart* left = standing(*platform);
        ASSERT_TRUE(down) << target.file << ": still standing " << (left ? left->mName : std::string("(none)"));
        tally.installationRemoved(*platform);
        EXPECT_EQ(tally.mInstallationsDestroyed, 1) << target.file;
    }
}

}  // namespace
