#pragma once

#include "modifier/appearancelistener.h"

#include <memory>
#include <string>

class AbstractPart;

namespace PlatformSlides {

// The part slides at speed along angle (degrees) for distance pixels and
// then raises id on the listener. A distance below zero (a part placed past
// its end line) is taken as none, so the event comes at once instead of
// the slide running for ever.
void slide(AbstractPart& part, float speed, float angle, float distance, const std::string& id,
           AppearanceListener* listener);
// The same, reporting the argument map (its "actionId" names the event).
void slide(AbstractPart& part, float speed, float angle, float distance, std::unique_ptr<AppearanceParams> params,
           AppearanceListener* listener);

}  // namespace PlatformSlides
