/*
 * Sets its parts moving once, at "init", by giving them modifiers; other events are ignored, and
 * parts that are not found are skipped.
 */
#include "platform/platformarc.h"

#include "enemy/part/abstractpart.h"
#include "modifier/repeatsequencemodifier.h"
#include "modifier/rotationmodifier.h"
#include "platform/platformsteps.h"

namespace {

constexpr float kSlowestBlink = 400.0f;
constexpr float kFastestBlink = 800.0f;
constexpr float kRingSpeed = 80.0f;

}  // namespace

void PlatformArc::onAction(const std::string& name)
{
    if (name != "init")
        return;
    for (const char* bulb : {"bulb1", "bulb2"}) {
        AbstractPart* part = findPart(bulb);
        hgeSprite* image = part ? PlatformSteps::partImage(*part) : nullptr;
        // Each bulb draws its own speed between 400 and 800, so the two need not blink in step.
        if (image)
            part->addModifier(PlatformSteps::blink(image, mHge->Random_Float(kSlowestBlink, kFastestBlink), false));
    }
    for (const char* ring : {"circle1", "circle2"}) {
        if (AbstractPart* part = findPart(ring))
            part->addModifier(new RotationModifier(part, kRingSpeed, -1.0f));
    }
}
