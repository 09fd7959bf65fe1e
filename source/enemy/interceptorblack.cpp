/*
 * On "arrive", slows the ship to its patrol speed and adds two modifiers, a small ellipse and a
 * flight across the screen; other actions change nothing.
 */
#include "enemy/interceptorblack.h"

#include "enemy/behaviour/flyacrossscreen.h"
#include "modifier/ellipsemodifier.h"

namespace {

constexpr float kPatrolSpeed = 100.0f;

}  // namespace

InterceptorBlack::InterceptorBlack() = default;

InterceptorBlack::~InterceptorBlack() = default;

void InterceptorBlack::onAction(const std::string& name)
{
    if (name != "arrive")
        return;
    setSpeed(kPatrolSpeed);
    addModifier(new EllipseModifier(this, 50.0f, 5.0f, 90.0f));
    addModifier(new FlyAcrossScreen(this, 1.0f, nullptr));
}
