/*
 * Answers "arrive" alone, setting the speed and adding sway and patrol as two separate modifiers.
 */
#include "standin/interceptorblack.h"

#include "enemy/behaviour/flyacrossscreen.h"
#include "modifier/ellipsemodifier.h"

void InterceptorBlack::onAction(const std::string& name)
{
    if (name != "arrive")
        return;
    setSpeed(100.0f);
    addModifier(new EllipseModifier(this, 50.0f, 5.0f, 90.0f));
    addModifier(new FlyAcrossScreen(this, 1.0f, nullptr));
}
