/*
 * Lets a round shield take the shots: hitReach hands out the bounds of the shield circle, and
 * hitBy flashes the shield for a shot that passesBy does not let through. On "init" the beam
 * animation gets a random start frame, so that panels need not run in step.
 */
#include "platform/solar2.h"

#include "entity/entity.h"
#include "hge/hgeanim.h"
#include "platform/hazardsteps.h"
#include "platform/panelrules.h"
#include "platform/platformsteps.h"
#include "weapon/abstractweapon.h"

#include <hge.h>

Solar2::Solar2()
{
    setRules(nullptr, nullptr, &PlatformRules::kPanelRender);
}

void Solar2::update(float dt)
{
    AbstractPlatform::update(dt);
    // Comes after the base update, so it is given the position which that update has left.
    PlatformSteps::followAndDrop(*this, mX, mY, dt);
}

void Solar2::render()
{
    PlatformSteps::renderThenEntities(*this, *this);
}

void Solar2::process()
{
    PlatformSteps::processThenEntities(*this, *this);
}

void Solar2::hitBy(AbstractWeapon* shot)
{
    if (passesBy(*shot, true))
        return;
    HazardSteps::flashShieldCircle(*this, *this, *shot);
}

bool Solar2::hitReach(float& left, float& top, float& right, float& bottom) const
{
    HazardSteps::shieldCircleReach(*this, left, top, right, bottom);
    return true;
}

void Solar2::onAction(const std::string& name)
{
    if (name != "init")
        return;
    PlatformAnimation* light = findAnimation("solar-light");
    if (light && light->mEntity->getAnimation()) {
        hgeAnimation* animation = light->mEntity->getAnimation();
        animation->SetFrame(mHge->Random_Int(1, animation->GetFrames()) - 1);
    }
}
