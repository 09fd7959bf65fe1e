/*
 * Sends a row of planes off an installation, one at a time, as a chain of named events. checkOpen
 * raises "scale" once, onAction answers by growing the current plane part, and the end of that
 * growth comes back as "end-scale", which runs launch. Launch swaps the part for a real enemy and,
 * while planes remain, sets a timer that raises "scale" again. The listener therefore has to pass
 * both names back to onAction, or the chain stops. mNext ties the steps together, since it names
 * the part that is grown and then launched.
 */
#include "platform/planelaunch.h"

#include "cursor.h"
#include "enemy/linearenemy.h"
#include "enemy/part/abstractpart.h"
#include "helper/utilsgeometry.h"
#include "modifier/followedbyangle.h"
#include "modifier/modifiable.h"
#include "modifier/rotationlimitmodifier.h"
#include "modifier/scalemodifier.h"
#include "modifier/timermodifier.h"
#include "log.h"
#include "platform/abstractplatform.h"

#include <cmath>

namespace {

constexpr float kPlaneHealth = 15.0f;
constexpr float kPlaneSpeed = 450.0f;
constexpr float kTurnSpeed = 200.0f;
constexpr float kGrowSpeed = 0.5f;
constexpr float kGrowFrom = 0.7f;
constexpr float kGrowTo = 1.0f;
constexpr float kNextPlane = 0.4f;

}  // namespace

void PlaneLauncher::checkOpen(const AbstractPlatform& platform, AppearanceListener& listener)
{
    // The edge must be strictly past the line: with triggerBottom 300 and a height of 200, nothing
    // happens until mY exceeds 100.
    if (!mArmed || platform.mY + platform.mHeight <= mRecord.triggerBottom)
        return;
    // Disarmed before the event goes out, so later frames cannot start a second chain.
    mArmed = false;
    listener.onAction("scale");
}

std::string PlaneLauncher::partName() const
{
    return mRecord.prefix + std::to_string(mNext);
}

bool PlaneLauncher::onAction(const std::string& name, AbstractPlatform& platform, Modifiable& timers,
                             AppearanceListener& listener)
{
    if (name == "scale") {
        // Without the part no modifier is added, so no "end-scale" follows and the chain ends
        // here; the event still counts as handled.
        if (AbstractPart* part = platform.findPart(partName())) {
            auto* grow = new ScaleModifier(1, part, kGrowSpeed, kGrowFrom, kGrowTo);
            grow->setId("end-scale");
            grow->setListener(&listener);
            part->addModifier(grow);
        }
        return true;
    }
    if (name == "end-scale") {
        launch(platform, timers, listener);
        return true;
    }
    return false;
}

std::unique_ptr<LinearEnemy> PlaneLauncher::makePlane(const char* sprite, float x, float y, float angle)
{
    auto plane = std::make_unique<LinearEnemy>();
    plane->setSprite(sprite);
    plane->mExplosionName = "distract-ship-explosion";
    plane->mHealth = kPlaneHealth;
    plane->mMaxHealth = kPlaneHealth;
    plane->mSpeed = kPlaneSpeed;
    plane->mAngle = angle;
    plane->mAngleRad = Utils::toRadians(Utils::normalizeAngle(angle));
    plane->mX = x;
    plane->mY = y;
    return plane;
}

void PlaneLauncher::launch(AbstractPlatform& platform, Modifiable& timers, AppearanceListener& listener)
{
    AbstractPart* part = platform.findPart(partName());
    if (!part)
        return;
    float shipX = 0.0f;
    float shipY = 0.0f;
    Cursor::instance()->getUserCenter(shipX, shipY);
    const float x = platform.mX + part->mX;
    const float y = platform.mY + part->mY;
    const float heading = Utils::angleTo(x, y, shipX, shipY);
    const float turn = Utils::angleDifference(part->mAngle, heading);

    std::unique_ptr<LinearEnemy> plane = makePlane(mRecord.sprite, x, y, part->mAngle);
    // The sign of turn goes into the direction and its size into the limit: a turn of -50 becomes
    // limit 50 with direction -1.
    auto* swing = new RotationLimitModifier(plane.get(), kTurnSpeed, std::fabs(turn));
    swing->setSwingCount(1);
    swing->setDirection(turn > 0.0f ? 1 : -1);
    plane->addModifier(swing);
    plane->addModifier(new FollowedByAngle(plane.get(), new float(heading)));
    // The list takes over the plane. Without a list the unique_ptr frees it on return, yet the
    // part is still hidden and the chain goes on.
    if (platform.mEnemies)
        platform.mEnemies->push_back(std::shared_ptr<AbstractEnemy>(plane.release()));
    part->mVisible = false;
    LOG_INFO(platform.mType << " launched plane " << mNext << " of " << mRecord.count);

    // Stops at the last plane: with count 3, mNext goes 1, 2, 3 and then stays at 3 with no new
    // timer.
    if (mNext < mRecord.count) {
        ++mNext;
        timers.addModifier(new TimerModifier("scale", &listener, kNextPlane));
    }
}
