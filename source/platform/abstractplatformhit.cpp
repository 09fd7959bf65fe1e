// How one player shot meets an installation: parts by circle (guns) or by
// polygon (bodies), shielded parts only flash, fly zones stop what passed
// the parts of their record. The class's hit rule says where it differs.
#include "platform/abstractplatform.h"

#include "enemy/part/abstractpart.h"
#include "helper/explosioncreator.h"
#include "helper/utilsgeometry.h"
#include "resourcemanager.h"
#include "weapon/abstractweapon.h"
#include "weapon/shield.h"

#include <algorithm>

namespace {

// Shot kinds that no hit test looks at.
constexpr int kIgnoredKindA = 31;
constexpr int kIgnoredKindB = 32;

// The right and bottom edges lie outside: with an origin of 100, a zone at 10 that is 20 wide
// takes x from 110 up to but not including 130. Two zones that touch therefore never both hold one
// point, and a zone of no width holds none.
bool insideZone(const FlyZone& zone, float originX, float originY, float x, float y)
{
    const float left = originX + zone.mX;
    const float top = originY + zone.mY;
    return x >= left && x < left + zone.mWidth && y >= top && y < top + zone.mHeight;
}

// Decides by the shot's kind whether the part's own hitPart is tried before the shape tests; a
// refusal here only sends the shot on to the circle or polygon.
bool asksPart(PlatformHitRule::AskPart ask, const AbstractWeapon& shot)
{
    using Ask = PlatformHitRule::AskPart;
    const bool nuclear = shot.mKind == AbstractWeapon::kNuclear;
    switch (ask) {
    case Ask::Always:
        return true;
    case Ask::Never:
        return false;
    case Ask::NuclearOnly:
        return nuclear;
    case Ask::NotNuclear:
        return !nuclear;
    }
    return true;
}

}  // namespace

bool AbstractPlatform::passesBy(const AbstractWeapon& shot, bool testActive)
{
    return shot.mExplode || shot.mKind == kIgnoredKindA || shot.mKind == kIgnoredKindB ||
           (testActive && !shot.mActive);
}

// The shot is screened once, on entry, and the walk does not end at the first hit, so parts of
// several records that overlap may each be struck by the same shot. Within a record the order is
// the part's own test, then one shape test, then the zones, which depend on how the first two
// ended.
void AbstractPlatform::hitBy(AbstractWeapon* shot)
{
    const PlatformHitRule& rule = *mHitRule;
    if (passesBy(*shot, rule.testActive))
        return;
    const bool polygonForAll = rule.shape == PlatformHitRule::Shape::PolygonForAll;
    for (const auto& record : mParts) {
        AbstractPart* part = record->mPart.get();
        // With zonesOfUndamageable a visible part that can't be damaged stays in the walk for its
        // zones alone, since the next condition keeps it from the hit tests.
        if (!rule.everyPart && (!part->mVisible || (!part->mCanDamage && !rule.zonesOfUndamageable)))
            continue;
        bool hit = false;
        bool claimed = false;
        if (part->mCanDamage || rule.everyPart) {
            // hitPart stands last in the chain, so it runs only for a damageable part that the
            // rule lets this shot ask. A claim replaces both shape tests and closes the record's
            // zones to the shot.
            claimed = part->mCanDamage && asksPart(rule.askPart, *shot) &&
                      !(rule.neverAskedPart && part->mName == rule.neverAskedPart) && shot->hitPart(part);
            if (claimed)
                onPartStruck();
            else if (!part->mHead && !polygonForAll)
                hit = hitGunByCircle(*record, *shot);
            else
                hit = hitByPolygon(*record, *shot);
        }
        if (!rule.zonesStopShots)
            continue;
        const float zoneX = rule.zonesFollowPart ? part->mX : mX;
        const float zoneY = rule.zonesFollowPart ? mY + part->mY : mY;
        for (const FlyZone& zone : record->mFlyZones) {
            // Worked out anew for each zone: under zonesAfterPartHit a zone that sets mExplode
            // closes the zones after it, while a shielded gun that leaves mExplode unset keeps
            // them open. Otherwise only a part hit closes them.
            const bool spent = claimed || (rule.zonesAfterPartHit ? shot->mExplode : hit);
            if (!zone.mWeaponCollision || spent || !insideZone(zone, zoneX, zoneY, shot->mX, shot->mY))
                continue;
            // The flag is written before hit so that hit runs with the zone's choice in place. A
            // shot still active afterwards makes no sound.
            shot->mExplode = zone.mWeaponExplosion;
            shot->hit(this);
            if (shot->mActive)
                continue;
            if (rule.zoneStopSound)
                ResourceManager::instance()->playSound(rule.zoneStopSound);
            else
                AbstractWeapon::playHitSound(*shot);
        }
    }
}

// The result tells hitBy whether the shot met the gun, not whether the gun lost health. A shield
// that lets the shot through gives false, which leaves the record's zones to be tested.
bool AbstractPlatform::hitGunByCircle(PlatformPartRecord& record, AbstractWeapon& shot)
{
    AbstractPart* part = record.mPart.get();
    if (!part->isHitByCircle(shot))
        return false;
    const float partX = mX + part->mX;
    const float partY = mY + part->mY;
    if (part->mShielded) {
        // The chosen side is cut to whole pixels below: a gun of 37.8 by 52 gives 37, or 52 with
        // shieldByLargerSide.
        const float size = mHitRule->shieldByLargerSide ? std::max(part->mWidth, part->mHeight)
                                                        : std::min(part->mWidth, part->mHeight);
        addPartEffect(part, std::make_unique<Shield>(partX, partY, Utils::angleTo(partX, partY, shot.mX, shot.mY),
                                                     shot.mCategory, static_cast<float>(static_cast<int>(size))));
        if (mHitRule->shieldPassesShot)
            return false;
        shot.hit(this);
        return true;
    }
    // Set here, the flag is already up when hit runs; with gunHitBeforeExplode the top-edge
    // branches raise it only after hit.
    if (!mHitRule->gunHitBeforeExplode)
        shot.mExplode = true;
    const PlatformHitRule::GunLine line = mHitRule->gunLine;
    if (line == PlatformHitRule::GunLine::OnScreen || line == PlatformHitRule::GunLine::OnScreenSound) {
        // Sound and damage come before hit in this branch, so mActive still tells the shot's state
        // on arrival and a shot that hit would leave active damages the gun too.
        if (line == PlatformHitRule::GunLine::OnScreenSound || !shot.mActive)
            AbstractWeapon::playHitSound(shot);
        if (mScreenState == OnScreen)
            damagePart(*part, shot, false);
        shot.hit(this);
        return true;
    }
    if (mHitRule->gunLine == PlatformHitRule::GunLine::TopEdgeSpentShot) {
        // hit has to come first: the mActive test below asks whether this very hit spent the shot.
        // One that stays active sounds but costs the gun nothing.
        shot.hit(this);
        shot.mExplode = true;
        AbstractWeapon::playHitSound(shot);
        if (partY - part->mHotSpotY > 0.0f && !shot.mActive)
            damagePart(*part, shot, true);
        return true;
    }
    if (mHitRule->gunLine == PlatformHitRule::GunLine::TopEdge) {
        AbstractWeapon::playHitSound(shot);
        if (partY - part->mHotSpotY > 0.0f)
            damagePart(*part, shot, true);
        shot.hit(this);
        shot.mExplode = true;
        return true;
    }
    shot.hit(this);
    shot.mExplode = true;
    // A gun still above the screen's top takes no damage.
    const bool byTop = mHitRule->gunLine == PlatformHitRule::GunLine::TopSpentShot;
    // partY less the hot spot is the gun's top edge. With that edge at -10 and a height of 40, the
    // middle is at 10 and the gun can be damaged, but under TopSpentShot the edge itself counts
    // and it can't.
    const bool belowTop = partY - part->mHotSpotY + (byTop ? 0.0f : part->mHeight * 0.5f) > 0.0f;
    if (belowTop && !shot.mActive) {
        AbstractWeapon::playHitSound(shot);
        damagePart(*part, shot, true);
    }
    return true;
}

// True means the shot struck the body, even where a later condition withholds the damage. A part
// without health is passed over, so it can't catch shots while its record is still listed.
bool AbstractPlatform::hitByPolygon(PlatformPartRecord& record, AbstractWeapon& shot)
{
    const PlatformHitRule& rule = *mHitRule;
    AbstractPart* part = record.mPart.get();
    if (part->mHealth <= 0.0f)
        return false;
    PathPoint point{shot.mX, shot.mY};
    // The polygon is tested unturned: the shot's point is turned back by the part's angle instead,
    // about the platform's centre or the part's own position.
    if (rule.turnShotAboutCentre)
        point = Utils::rotatePoint(point, PathPoint{mX + mWidth / 2.0f, mY + mHeight / 2.0f}, -part->mAngle);
    else if (rule.everyPartSpins || (rule.spinningPart && part->mName == rule.spinningPart))
        point = Utils::rotatePoint(point, PathPoint{part->screenX(), part->screenY()}, -part->mAngle);
    if (!part->containsPoint(point.x, point.y, 0.0f, 0.0f))
        return false;
    shot.mExplode = true;
    shot.hit(this);
    using Sound = PlatformHitRule::Sound;
    if (rule.polygonSound == Sound::WhenSpent && !shot.mActive)
        AbstractWeapon::playHitSound(shot);
    // Silent on the killing shot: health 30 less damage 10 sounds, health 10 less 10 does not. The
    // struck part's health is compared, even if damageTaker names another part.
    if (rule.polygonSound == Sound::WhenSpentAndSurvives && !shot.mActive && part->mHealth - shot.mDamage > 0.0f)
        AbstractWeapon::playHitSound(shot);
    // A wreck-leaving part near the top takes damage only once it is inside
    // the screen.
    const bool counts = rule.lineByInstallation
                            ? mY > rule.wreckLine
                            : record.mAfterTexture.empty() || mY + part->mY - part->mHotSpotY > rule.wreckLine ||
                                  mScreenState == OnScreen;
    // This sound must stay ahead of the spent-shot return, and WhenSurvives after it: that is
    // their only difference, heard when a shot remains active.
    if (rule.polygonSound == Sound::WhenSurvivesAnyShot && part->mHealth - shot.mDamage > 0.0f)
        AbstractWeapon::playHitSound(shot);
    if (rule.damageNeedsSpentShot && shot.mActive)
        return true;
    if (rule.polygonSound == Sound::WhenSurvives && part->mHealth - shot.mDamage > 0.0f)
        AbstractWeapon::playHitSound(shot);
    // Under lineByInstallation with a line of -300, a platform at -320 stops the shot unharmed,
    // and at -299 it is damaged.
    if (!counts)
        return true;
    AbstractPart* taker = damageTaker(*part);
    if (!taker)
        return true;
    if (rule.polygonSound == Sound::WithDamage)
        AbstractWeapon::playHitSound(shot);
    // Health and tint change on the taker, while the explosion's texture and the head test stay
    // with the struck part. Health may fall below zero; nothing is destroyed here.
    taker->mHealth -= shot.mDamage;
    taker->mTint = 0.0f;
    if (rule.damageExplosion)
        ExplosionCreator::createDamageExplosion(shot, part->getTexture());
    if (part->mHead)
        onPartStruck();
    return true;
}

void AbstractPlatform::damagePart(AbstractPart& part, AbstractWeapon& shot, bool explosion)
{
    part.mHealth -= shot.mDamage;
    part.mTint = 0.0f;
    if (explosion)
        ExplosionCreator::createDamageExplosion(shot, part.getTexture());
}
