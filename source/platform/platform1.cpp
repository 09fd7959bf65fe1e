/*
 * Runs an installation whose scripted events change its parts and whose update depends on two red
 * parts. Each frame update passes the answer of redPartsLeft to updateWith, while onAction changes
 * shields, visibility and the first animation.
 */
#include "platform/platform1.h"

#include "enemy/part/abstractpart.h"
#include "entity/entity.h"
#include "hge/hgeanim.h"
#include "platform/platformsteps.h"
#include "weapon/shieldoff.h"

#include <algorithm>

void Platform1::update(float dt)
{
    updateWith(dt, redPartsLeft());
}

bool Platform1::redPartsLeft()
{
    // The cached answer holds while the removal count is unchanged. The initial count is the
    // largest size_t, so the first call does the lookup.
    if (mRedCheckedAt != getPartRemovals()) {
        mRedCheckedAt = getPartRemovals();
        mRedPartsLeft = findPart("red1") || findPart("red2");
    }
    return mRedPartsLeft;
}

bool Platform1::isUserProtected()
{
    return PlatformSteps::isUserProtectedGodOnly();
}

void Platform1::onAction(const std::string& name)
{
    if (name == "init") {
        if (AbstractPart* gun = findPart("gun"))
            gun->mShielded = true;
    } else if (name == "turn-off-shield") {
        for (const auto& record : getParts()) {
            AbstractPart* part = record->mPart.get();
            if (part->mHead)
                continue;
            part->mShielded = false;
            // The effect gets the shorter side cut to a whole number: a part of 90.7 by 60.9 gives
            // 60.
            const float size = std::min(part->mWidth, part->mHeight);
            addPartEffect(part, std::make_unique<ShieldOff>(mX + part->mX, mY + part->mY,
                                                            static_cast<float>(static_cast<int>(size))));
        }
    } else if (name == "turn-off-engine") {
        if (!getAnimations().empty()) {
            if (hgeAnimation* animation = getAnimations().front()->mEntity->getAnimation())
                animation->Stop();
        }
    } else if (name == "explode-gun") {
        if (AbstractPart* gun = findPart("border-gun"))
            gun->mVisible = true;
    }
}
