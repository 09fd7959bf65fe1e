#include "level/constructiontile.h"

#include "level/uilevel.h"
#include "level/user.h"
#include "levelworld.h"
#include "modifier/speedmodifier.h"
#include "modifier/timermodifier.h"

namespace {

// A piece this far down has left the screen; it goes back above the other.
constexpr float kBelow = 1536.0f;
constexpr float kAbove = -512.0f;
constexpr float kOnScreen = 512.0f;
constexpr float kHyperRate = 150.0f;
constexpr float kHyperSpeed = 1000.0f;

}  // namespace

ConstructionTile::ConstructionTile()
{
    addModifier(new TimerModifier("start", this, 3.0f));
}

void ConstructionTile::process()
{
    // A map without pieces has nothing to repeat.
    if (mPieces.empty())
        return;
    AbstractConstruction& first = *mPieces.front();
    AbstractConstruction& last = *mPieces.back();
    first.process();
    last.process();
    if (first.mY >= kBelow) {
        first.mY = kAbove;
        last.mY = kOnScreen;
    }
    if (last.mY >= kBelow) {
        last.mY = kAbove;
        first.mY = kOnScreen;
    }
    processModifiers();
    if (mSpeedingUp) {
        if (UILevel* hud = LevelWorld::instance()->mUiLevel)
            hud->mShakeClock = 0.0f;
    }
}

void ConstructionTile::onAction(const std::string& name)
{
    User* user = LevelWorld::instance()->mUser;
    if (name == "start") {
        if (user)
            user->startHyperEngines();
        auto* speedUp = new SpeedModifier(this, kHyperRate, 1, kHyperSpeed);
        speedUp->setId("stop-giper-speed");
        speedUp->setListener(this);
        addModifier(speedUp);
        mSpeedingUp = true;
    } else if (name == "stop-giper-speed") {
        mSpeedingUp = false;
        // The last step may have gone a little past it.
        mSpeed = kHyperSpeed;
        if (user)
            user->stopHyperEngines();
    }
}
