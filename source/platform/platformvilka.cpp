/*
 * Drives two laser beams beside the platform's own parts, passing each frame step on to both. One
 * table holds what differs between the sides, so a single loop in onAction places the beams at
 * "init" and shuts one on its event.
 */
#include "platform/platformvilka.h"

#include "platform/hazardsteps.h"
#include "platform/platformsteps.h"

namespace {

constexpr float kBeamX = 256.0f;

}  // namespace

const PlatformVilka::Side PlatformVilka::kSides[2] = {
    {&PlatformVilka::mLeftBeam, 29.0f, "turn-off-left", "left-laser"},
    {&PlatformVilka::mRightBeam, 68.0f, "turn-off-right", "right-laser"},
};

PlatformVilka::PlatformVilka()
    : mLeftBeam("laser-vilka", kBeamX, kSides[0].y), mRightBeam("laser-vilka", kBeamX, kSides[1].y)
{
}

void PlatformVilka::update(float dt)
{
    PlatformSteps::updateThenModifiers(*this, *this, dt);
    mLeftBeam.update(dt);
    mRightBeam.update(dt);
}

void PlatformVilka::render()
{
    if (mY < -(mHeight + kFarAboveMargin))
        return;
    // The beams lie under the body.
    mLeftBeam.render();
    mRightBeam.render();
    AbstractPlatform::render();
}

void PlatformVilka::process()
{
    PlatformSteps::processThenModifiers(*this, *this);
    mLeftBeam.process();
    mRightBeam.process();
}

void PlatformVilka::onAction(const std::string& name)
{
    for (const Side& side : kSides) {
        LaserVilka& beam = this->*side.beam;
        if (name == "init") {
            // The constructor knows only offsets; the real place needs the platform's position. At
            // (100, -200) the left beam goes to (356, -171). It then gets the platform's speed to
            // keep pace.
            beam.placeAt(mX + kBeamX, mY + side.y);
            beam.setSpeed(mSpeed);
        } else if (name == side.event) {
            beam.fadeOut();
            HazardSteps::shutBeam(*this, nullptr, 0.0f, {side.zone});
        }
    }
}
