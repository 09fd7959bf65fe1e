/*
 * Starts the "body" part spinning at "init" with a random speed from 50 to 200, and lets the
 * installation keep its screen state until its whole height has passed the bottom edge.
 */
#include "platform/platformrotate.h"

#include "enemy/part/abstractpart.h"
#include "modifier/rotationmodifier.h"
#include "platform/platformsteps.h"

#include <hge.h>

namespace {

constexpr float kSlowest = 50.0f;
constexpr float kFastest = 200.0f;

}  // namespace

void PlatformRotate::updateScreenState()
{
    PlatformSteps::updateScreenStateWhole(*this);
}

void PlatformRotate::onAction(const std::string& name)
{
    if (name != "init")
        return;
    if (AbstractPart* body = findPart("body"))
        body->addModifier(new RotationModifier(body, mHge->Random_Float(kSlowest, kFastest), -1.0f));
}
