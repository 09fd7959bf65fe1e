#include "weapon/shotcorner.h"

#include "modifier/repeatsequencemodifier.h"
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
    // One timer rewound after every turn, rather than a new one per turn:
    // thousands of corner shots fly at once and turn several times a
    // second. The repeat carries the event's id too, so that it is found
    // and removed by it.
    auto* turns = new RepeatSequenceModifier();
    turns->setId(kChangeAngle);
    turns->addModifier(new TimerModifier(kChangeAngle, this, mPeriod));
    addModifier(turns);
}

void ShotCorner::onAction(const std::string& id)
{
    if (id == kChangeAngle) {
        setAngle(mAngle + mTurnStep * static_cast<float>(mTurnDirection));
        mTurnDirection = -mTurnDirection;
    } else {
        Vulcan01::onAction(id);
    }
}
