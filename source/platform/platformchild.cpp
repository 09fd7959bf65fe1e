/*
 * Forwards the owner's frame steps and shots to a child installation it owns, and does nothing
 * while there is none.
 */
#include "platform/platformchild.h"

#include "platform/abstractplatform.h"

// Defined here, where AbstractPlatform is complete, because the unique_ptr needs the full type to
// delete the child.
PlatformChild::PlatformChild() = default;
PlatformChild::~PlatformChild() = default;
PlatformChild::PlatformChild(PlatformChild&&) noexcept = default;
PlatformChild& PlatformChild::operator=(PlatformChild&&) noexcept = default;

void PlatformChild::set(std::unique_ptr<AbstractPlatform> child, float offsetX, float offsetY)
{
    mChild = std::move(child);
    mOffsetX = offsetX;
    mOffsetY = offsetY;
}

void PlatformChild::update(float ownerX, float ownerY, float dt)
{
    if (!mChild)
        return;
    // Placed before its update, so the child works with the owner's position of this frame.
    mChild->setPosition(ownerX + mOffsetX, ownerY + mOffsetY);
    mChild->update(dt);
}

void PlatformChild::render()
{
    if (mChild)
        mChild->render();
}

void PlatformChild::process()
{
    if (mChild)
        mChild->process();
}

void PlatformChild::hitBy(AbstractWeapon* shot)
{
    if (mChild)
        mChild->hitBy(shot);
}

AbstractPart* PlatformChild::findNearestTarget(AbstractPart* ownersAnswer, float* point)
{
    // When the owner has a target, the child is not asked and point is left alone.
    if (ownersAnswer || !mChild)
        return ownersAnswer;
    return mChild->findNearestTarget(point);
}
