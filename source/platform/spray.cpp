#include "platform/spray.h"

#include "entity/entity.h"
#include "helper/utilsgeometry.h"

#include <cstdlib>

void Spray::onAction(const std::string& name)
{
    if (name != "init")
        return;
    if (PlatformAnimation* spray = findAnimation("spray-fire")) {
        const float angle = static_cast<float>(std::atof(getProperty("angleFire", true).c_str()));
        spray->mEntity->mAngle = Utils::normalizeAngle(angle);
    }
}
