#include "appearance/nexttaskappearance.h"

#include "brief/task.h"
#include "helper/utilsgeometry.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kSpeedPerDistance = 800.0f / 170.0f;
// The slide stops this far short of the full distance.
constexpr float kStop = 30.0f + 2.0f;

}  // namespace

NextTaskAppearance::NextTaskAppearance(std::vector<Task*>* cards, AppearanceListener* listener)
    : mCards(cards)
{
    mListener = listener;
}

void NextTaskAppearance::update(float dt)
{
    mSpeed = mRemaining * kSpeedPerDistance;
    float step = std::cos(Utils::toRadians(mHeading)) * mSpeed * dt;
    // A long frame must not throw the cards past their stop: the cards that
    // are not current keep their places only if every slide is the same.
    step = std::max(step, std::min(0.0f, kStop - mRemaining));
    mRemaining += step;
    for (Task* card : *mCards) {
        card->setScrollX(card->getScrollX() + step);
    }
}

bool NextTaskAppearance::isFinished()
{
    return mRemaining - 30.0f <= 2.0f;
}

void NextTaskAppearance::apply()
{
    if (mReported || !isFinished()) {
        return;
    }
    mReported = true;
    if (mListener) {
        // The container is the only listener and needs no widget id.
        mListener->onWidgetAppearanceFinished("", "nexttask");
    }
}
