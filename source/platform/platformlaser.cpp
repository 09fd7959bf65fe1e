/*
 * Runs an installation with two laser beams and takes one side apart when its event arrives. The
 * constructor prepares hidden debris and the emitters, "init" claims the beams from the loaded
 * animations, and a turn-off event passes one side's beam, zones and emitters to HazardSteps and
 * launches its debris. The side index, 0 or 1, ties together kSides, mLasers and mDebris. The
 * debris flight runs as modifiers of this object, which update and process drive.
 */
#include "platform/platformlaser.h"

#include "enemy/part/partsprite.h"
#include "entity/entity.h"
#include "hge/hgeanim.h"
#include "modifier/movemodifier.h"
#include "modifier/rotationmodifier.h"
#include "platform/hazardsteps.h"

namespace {

constexpr PathPoint kEmitterOffsets[4] = {{295.0f, 19.0f}, {295.0f, 60.0f}, {584.0f, 19.0f}, {584.0f, 60.0f}};
constexpr PathPoint kDebrisOffsets[2] = {{38.0f, 40.0f}, {834.0f, 40.0f}};
const char* const kDebrisSprites[2] = {"part-left-debris", "part-right-debris"};
constexpr float kBeamFade = 160.0f;
// The beams show their last frame while they burn.
constexpr int kBeamFrame = 4;

}  // namespace

// The last pair indexes mEmitters and so kEmitterOffsets: the left side owns emitters 0 and 2, at
// x 295 and 584 on y 19, and the right side owns 1 and 3 on y 60.
const PlatformLaser::Side PlatformLaser::kSides[2] = {
    {"laser-left", "turn-off-left", "generator-left", "laser-left", 180.0f, {0, 2}},
    {"laser-right", "turn-off-right", "generator-right", "laser-right", 360.0f, {1, 3}},
};

PlatformLaser::PlatformLaser()
{
    for (int side = 0; side < 2; ++side) {
        auto debris = std::make_unique<PartSprite>(kDebrisSprites[side]);
        debris->mX = kDebrisOffsets[side].x;
        debris->mY = kDebrisOffsets[side].y;
        debris->setHotSpot(33.0f, 18.0f);
        debris->mVisible = false;
        mDebris[side] = std::move(debris);
    }
    for (auto& emitter : mEmitters)
        emitter = HazardSteps::makeLaserEmitter();
}

// Defined here because the header only forward-declares Entity and PartSprite, and unique_ptr
// needs the complete types to delete them.
PlatformLaser::~PlatformLaser() = default;

void PlatformLaser::update(float dt)
{
    AbstractPlatform::update(dt);
    // The test follows the base update, which therefore runs even for an installation still far
    // above the screen; only the work below is skipped.
    if (mY < -(mHeight + kFarAboveMargin))
        return;
    updateModifiers(dt);
    // Only the beams' animations run: their fades are in this installation's
    // modifiers.
    for (const auto& laser : mLasers) {
        if (laser && laser->mEntity->getAnimation())
            laser->mEntity->getAnimation()->Update(dt);
    }
    for (const auto& emitter : mEmitters)
        emitter->update(dt);
}

void PlatformLaser::render()
{
    if (mY < -(mHeight + kFarAboveMargin))
        return;
    for (const auto& laser : mLasers) {
        if (!laser)
            continue;
        // Set anew at each draw from the current position, so the beams follow the installation as
        // it moves.
        laser->mEntity->mOffsetX = mX + laser->mX;
        laser->mEntity->mOffsetY = mY + laser->mY;
        laser->mEntity->render();
    }
    AbstractPlatform::render();
    for (const auto& debris : mDebris) {
        if (debris->mVisible)
            debris->render();
    }
    for (std::size_t i = 0; i < mEmitters.size(); ++i) {
        mEmitters[i]->setPosition(mX + kEmitterOffsets[i].x, mY + kEmitterOffsets[i].y);
        mEmitters[i]->render();
    }
}

void PlatformLaser::process()
{
    if (mY < -(mHeight + kFarAboveMargin))
        return;
    AbstractPlatform::process();
    processModifiers();
    for (const auto& emitter : mEmitters)
        emitter->process();
}

void PlatformLaser::onAction(const std::string& name)
{
    if (name == "init") {
        for (int side = 0; side < 2; ++side) {
            // The beams have to be taken out before clearAnimations below, which would drop them
            // with the rest.
            mLasers[side] = takeAnimation(kSides[side].laser);
            // A file without this beam has nothing to show on it.
            if (mLasers[side] && mLasers[side]->mEntity->getAnimation())
                mLasers[side]->mEntity->getAnimation()->SetFrame(kBeamFrame);
        }
        // The other animations of the file are not drawn.
        clearAnimations();
        return;
    }
    for (int side = 0; side < 2; ++side) {
        if (name == kSides[side].event)
            turnOff(side);
    }
}

void PlatformLaser::turnOff(int side)
{
    const Side& record = kSides[side];
    // Null when the file has no such beam or "init" has not come yet; the rest of the side is shut
    // down all the same.
    Entity* beam = mLasers[side] ? mLasers[side]->mEntity.get() : nullptr;
    HazardSteps::shutBeam(*this, beam, kBeamFade, {record.generatorZone, record.laserZone}, this);
    PartSprite& debris = *mDebris[side];
    // The debris stays where the installation was when it broke.
    debris.mVisible = true;
    debris.mOriginX = mX;
    debris.mOriginY = mY;
    addModifier(new RotationModifier(&debris, 120.0f, 3.0f));
    // The piece travels 250 pixels at speed 300 along its side's heading, 180 degrees for the left
    // and 360 for the right.
    addModifier(new MoveModifier(&debris, 300.0f, record.heading, 250.0f));
    HazardSteps::stopEmitters({mEmitters[record.emitters[0]].get(), mEmitters[record.emitters[1]].get()});
}
