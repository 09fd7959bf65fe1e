/*
 * Keeps two belt segments sliding to the right through events: "init" starts both, and each
 * segment's slide ends by raising its own event, on which onAction puts that segment back at the
 * left end and starts its next slide.
 */
#include "platform/productionline.h"

#include "enemy/part/abstractpart.h"
#include "platform/platformslide.h"
#include "platform/platformsteps.h"

namespace {

constexpr float kBeltSpeed = 60.0f;
constexpr float kLap = 1020.0f;
constexpr float kWidth = 1021.0f;
constexpr float kHeight = 91.0f;

struct Belt
{
    const char* part;
    const char* lapEnd;
    // The first run: the first segment starts where the file puts it.
    float firstRun;
};

// At 60 a second the first runs last 17 s and 34 s and each later run 34 s, so the jumps of the
// two segments alternate 17 s apart.
constexpr Belt kBelts[] = {{"productionline1", "end-path1", kLap}, {"productionline2", "end-path2", 2.0f * kLap}};

}  // namespace

void ProductionLine::update(float dt)
{
    PlatformSteps::updateThenModifiers(*this, *this, dt);
}

void ProductionLine::process()
{
    PlatformSteps::processThenModifiers(*this, *this);
}

void ProductionLine::onAction(const std::string& name)
{
    const bool init = name == "init";
    for (const Belt& belt : kBelts) {
        if (!init && name != belt.lapEnd)
            continue;
        AbstractPart* part = findPart(belt.part);
        if (!part)
            continue;
        if (init) {
            PlatformSlides::slide(*part, kBeltSpeed, 0.0f, belt.firstRun, belt.lapEnd, this);
        } else {
            part->mX = -kLap;
            PlatformSlides::slide(*part, kBeltSpeed, 0.0f, 2.0f * kLap, belt.lapEnd, this);
        }
    }
    if (init) {
        mWidth = kWidth;
        mHeight = kHeight;
    }
}
