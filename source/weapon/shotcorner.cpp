#include "weapon/shotcorner.h"

#include "modifier/timermodifier.h"

namespace {

const std::string kChangeAngle = "change-angle";

}  // namespace

ShotCorner::ShotCorner(std::string_view spriteName, float x, float y, float angle)
    : Vulcan01(spriteName, x, y, angle)
{
}

void ShotCorner::init(const ShotRequest*)
{
    armTurn();
}

void ShotCorner::armTurn()
{
    addModifier(new TimerModifier(kChangeAngle, this, mPeriod));
}

void ShotCorner::onAction(const std::string& id)
{
    if (id == kChangeAngle) {
        setAngle(mAngle + mTurnStep * static_cast<float>(mTurnDirection));
        armTurn();
        mTurnDirection = -mTurnDirection;
    } else {
        Vulcan01::onAction(id);
    }
}
