// How one player shot meets an installation: parts by circle (guns) or by
// polygon (bodies), shielded parts only flash, fly zones stop what passed
// the parts of their record.
#include "platform/abstractplatform.h"

#include "enemy/part/abstractpart.h"
#include "helper/explosioncreator.h"
#include "helper/utilsgeometry.h"
#include "weapon/abstractweapon.h"
#include "weapon/shield.h"

#include <algorithm>

namespace {

// Shot kinds that no hit test looks at.
constexpr int kIgnoredKindA = 31;
constexpr int kIgnoredKindB = 32;

bool insideZone(const FlyZone& zone, float originX, float originY, float x, float y)
{
    const float left = originX + zone.mX;
    const float top = originY + zone.mY;
    return x >= left && x < left + zone.mWidth && y >= top && y < top + zone.mHeight;
}

}  // namespace

void AbstractPlatform::hitBy(AbstractWeapon* shot)
{
    if (shot->mExplode || shot->mKind == kIgnoredKindA || shot->mKind == kIgnoredKindB || !shot->mActive)
        return;
    for (const auto& record : mParts) {
        AbstractPart* part = record->mPart.get();
        if (!part->mVisible || !part->mCanDamage)
            continue;
        bool hit = shot->hitPart(part);
        if (!hit && !part->mHead) {
            if (part->isHitByCircle(*shot)) {
                const float partX = mX + part->mX;
                const float partY = mY + part->mY;
                if (part->mShielded) {
                    const float size = std::min(part->mWidth, part->mHeight);
                    addPartEffect(part, std::make_unique<Shield>(partX, partY,
                                                                 Utils::angleTo(partX, partY, shot->mX, shot->mY),
                                                                 shot->mCategory,
                                                                 static_cast<float>(static_cast<int>(size))));
                    shot->hit(this);
                } else {
                    shot->mExplode = true;
                    shot->hit(this);
                    // A gun still above the screen's top takes no damage.
                    const bool belowTop = partY - part->mHotSpotY + part->mHeight * 0.5f > 0.0f;
                    if (belowTop && !shot->mActive) {
                        AbstractWeapon::playHitSound(*shot);
                        part->mHealth -= shot->mDamage;
                        part->mTint = 0.0f;
                        ExplosionCreator::createDamageExplosion(*shot, part->getTexture());
                    }
                }
                hit = true;
            }
        } else if (!hit && part->mHealth > 0.0f && part->containsPoint(shot->mX, shot->mY, 0.0f, 0.0f)) {
            shot->mExplode = true;
            shot->hit(this);
            hit = true;
            if (!shot->mActive)
                AbstractWeapon::playHitSound(*shot);
            // A wreck-leaving body near the top takes damage only once it is
            // inside the screen.
            const bool counts = record->mAfterTexture.empty() || mY + part->mY - part->mHotSpotY > 0.0f ||
                                mScreenState == OnScreen;
            if (!shot->mActive && counts) {
                part->mHealth -= shot->mDamage;
                part->mTint = 0.0f;
                ExplosionCreator::createDamageExplosion(*shot, part->getTexture());
            }
        }
        for (const FlyZone& zone : record->mFlyZones) {
            if (!zone.mWeaponCollision || hit || !insideZone(zone, mX, mY, shot->mX, shot->mY))
                continue;
            shot->mExplode = zone.mWeaponExplosion;
            shot->hit(this);
            if (!shot->mActive)
                AbstractWeapon::playHitSound(*shot);
        }
    }
}
