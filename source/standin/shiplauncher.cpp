/*
 * Launches one small ship after another on a timer that renews itself: its action tries a launch
 * and then arms the next. A launch fills in a description and a launch record for the chosen kind,
 * hands the ship to the shared launch and appends it to the enemy list.
 */
#include "standin/shiplauncher.h"

#include "enemy/enemydescription.h"
#include "enemy/plasmer.h"
#include "enemy/poganka.h"
#include "enemy/shiplaunch.h"
#include "modifier/timermodifier.h"

namespace {

constexpr float kEvery = 4.0f;

}  // namespace

ShipLauncher::ShipLauncher(Kind kind) : mKind(kind)
{
    arm();
}

void ShipLauncher::arm()
{
    addPlatformModifier(new TimerModifier("launch-ship", this, kEvery));
}

void ShipLauncher::onAction(const std::string& name)
{
    if (name != "launch-ship")
        return;
    if (mScreenState == OnScreen && !getParts().empty())
        launchShip();
    // Armed even when nothing was launched, so a platform that is off the screen now can launch at
    // a later tick.
    arm();
}

void ShipLauncher::launchShip()
{
    if (!mEnemies)
        return;
    EnemyDescription description;
    ShipLaunch::Record record;
    std::shared_ptr<CompositeEnemy> ship;
    if (mKind == Plasmers) {
        ship = std::make_shared<Plasmer>();
        description.mName = "plasmer.xml";
        record.endEvent = "start-move-from-factory";
        record.part = "plasmer";
    } else {
        ship = std::make_shared<Poganka>();
        description.mName = "poganka.xml";
        record.speed = 140.0f;
        record.left = 140.0f;
        record.right = 880.0f;
        record.top = 140.0f;
        record.part = "poganka";
        record.growFrom = 0.5f;
        record.grownEvent = "scale-up-finish";
        record.unturnedShots = true;
        record.setPartAngle = true;
        record.partAngle = 0.0f;
    }
    ship->mExplosions = mExplosions;
    ship->init(description);
    if (mKind == Pogankas)
        ship->mSolid = false;
    // Ships start from the middle of the installation.
    ShipLaunch::launch(*ship, mX + mWidth / 2.0f, mY + mHeight / 2.0f, record);
    mEnemies->push_back(ship);
    ++mLaunched;
}
