/*
 * Ties two fires and three beams to the state of the two side parts. "init" must come first, since
 * it creates the fires, hidden; until then the loops skip the empty slots. From then on process()
 * compares the sides' health with the burning limit, and the explode events fade a fire and, for
 * the last side, shut the beams.
 */
#include "platform/lasertriple.h"

#include "enemy/part/abstractpart.h"
#include "entity/entity.h"
#include "hge/hgeanim.h"
#include "hge/hgeparticle.h"
#include "modifier/alphamodifier.h"
#include "modifier/rotationmodifier.h"
#include "platform/hazardsteps.h"
#include "resourcemanager.h"

namespace {

const char* const kBeams[] = {"laser-triple-anim1", "laser-triple-anim2", "laser-triple-anim3"};
constexpr float kEffectY = 130.0f;
constexpr float kBurnBelow = 50.0f;
constexpr float kBeamFade = 400.0f;
constexpr float kFireFadeOut = 500.0f;
constexpr float kFireFadeIn = 600.0f;

}  // namespace

// The row number is also the index into mEffects and mSideParts, so the order of the rows must
// stay left, then right.
const LaserTriple::Side LaserTriple::kSides[2] = {
    {"left-side", "right-side", "left-explode", 55.0f},
    {"right-side", "left-side", "right-explode", 652.0f},
};

LaserTriple::LaserTriple() = default;

LaserTriple::~LaserTriple() = default;

void LaserTriple::update(float dt)
{
    AbstractPlatform::update(dt);
    if (mY < -(mHeight + kFarAboveMargin))
        return;
    for (const auto& effect : mEffects) {
        if (!effect)
            continue;
        effect->update(dt);
        // Set after the effect's own update, which therefore still used the previous offset; the
        // render that follows sees the new one.
        effect->mOffsetX = mX;
        effect->mOffsetY = mY;
    }
    updateModifiers(dt);
}

void LaserTriple::render()
{
    if (mY < -(mHeight + kFarAboveMargin))
        return;
    AbstractPlatform::render();
    for (const auto& effect : mEffects) {
        if (effect && effect->mVisible)
            effect->render();
    }
}

void LaserTriple::process()
{
    AbstractPlatform::process();
    // Its own height alone, not the far-above margin.
    if (mY < -mHeight)
        return;
    processModifiers();
    for (const auto& effect : mEffects) {
        if (effect)
            effect->process();
    }
    for (int side = 0; side < 2; ++side)
        lightFire(side);
}

void LaserTriple::lightFire(int side)
{
    Entity* effect = mEffects[side].get();
    // Visibility doubles as the mark that the fire was lit, so the particles start and the fade-in
    // is added only once.
    if (!effect || effect->mVisible)
        return;
    if (mSidesFoundAt != getPartRemovals()) {
        mSidesFoundAt = getPartRemovals();
        // One count covers both pointers, so both are refreshed together; refreshing only the side
        // asked for would leave the other one stale.
        for (int each = 0; each < 2; ++each)
            mSideParts[each] = findPart(kSides[each].part);
    }
    const AbstractPart* part = mSideParts[side];
    // A health of exactly 50 does not burn yet, 49 does. A side that has already left can't light
    // its fire any more.
    if (!part || part->mHealth >= kBurnBelow)
        return;
    effect->mVisible = true;
    effect->getParticleSystem()->FireAt(mX + effect->mX, mY + effect->mY);
    effect->addModifier(new AlphaModifier(effect->getAnimation(), kFireFadeIn, 1, false));
}

void LaserTriple::onAction(const std::string& name)
{
    if (name == "init") {
        for (const Side& side : kSides) {
            if (AbstractPart* part = findPart(side.part))
                part->addModifier(new RotationModifier(part, 20.0f, -1.0f));
        }
        for (const char* beam : kBeams) {
            if (PlatformAnimation* animation = findAnimation(beam))
                animation->mEntity->mScale = 2.2f;
        }
        // These sizes also set where update, render and process cut off above the screen; process,
        // for one, goes on only from mY -130 down.
        mWidth = 700.0f;
        mHeight = 130.0f;
        ResourceManager* resources = ResourceManager::instance();
        for (int side = 0; side < 2; ++side) {
            auto effect = std::make_unique<Entity>();
            effect->setParticleSystem(resources->getParticle("laser-triple-smoke", true));
            hgeAnimation* fire = resources->getAnimation("fire-place", true);
            // The hot spot is the image point that lands on the entity's position, so pixel (31,
            // 46) of the flame sits on the effect point.
            fire->SetHotSpot(31.0f, 46.0f);
            fire->Play();
            effect->setAnimation(fire);
            effect->setPosition(kSides[side].effectX, kEffectY);
            effect->mVisible = false;
            mEffects[side] = std::move(effect);
        }
        return;
    }
    // If the left side goes first, "right-side" is still found and the beams stay; at
    // "right-explode" the left is gone and they shut down.
    for (int side = 0; side < 2; ++side) {
        if (name != kSides[side].event)
            continue;
        // The destroyed side is still listed while its action runs.
        if (!findPart(kSides[side].other))
            shutDownLasers();
        if (Entity* effect = mEffects[side].get())
            effect->addModifier(new AlphaModifier(effect->getAnimation(), kFireFadeOut, -1, false));
    }
}

void LaserTriple::shutDownLasers()
{
    for (const char* beam : kBeams) {
        PlatformAnimation* animation = findAnimation(beam);
        if (animation)
            HazardSteps::shutBeam(*this, animation->mEntity.get(), kBeamFade, {}, this);
    }
    // The zone is removed at once, without waiting for the beams' fade to end.
    removeFlyZone("laser");
}
