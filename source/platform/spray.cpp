/*
 * On "init" parses the property "angleFire" and turns the animation's entity by it; without that
 * animation the property is not read.
 */
#include "platform/spray.h"

#include "helper/datanumber.h"

#include "entity/entity.h"
#include "helper/utilsgeometry.h"

#include <cstdlib>

void Spray::onAction(const std::string& name)
{
    if (name != "init")
        return;
    if (PlatformAnimation* spray = findAnimation("spray-fire")) {
        const float angle = DataNumber::textAny(getProperty("angleFire", true), "property \"angleFire\"");
        spray->mEntity->mAngle = Utils::normalizeAngle(angle);
    }
}
