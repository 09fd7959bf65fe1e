/*
 * Tests whether a flame or beam touches the player's ship and deals the burn through a reusable
 * carrier shot. The shape is checked first, against outline points or a narrowed rectangle; then
 * the carrier is armed, placed and handed to the ship's ordinary hit code, and its cleared active
 * flag is the sign that the hit counted. A counted hit leaves a timer on the owner, and while that
 * timer exists further calls for the same owner return early.
 */
#include "enemy/shipburn.h"

#include "entity/entity.h"
#include "game.h"
#include "hge/hgerect.h"
#include "helper/utilsgeometry.h"
#include "level/user.h"
#include "levelworld.h"
#include "modifier/modifiable.h"
#include "modifier/timermodifier.h"

#include <hge.h>

#include <string_view>

namespace ShipBurn {

namespace {

constexpr std::string_view kPause = "delay-befor-damage";
constexpr float kPauseSeconds = 0.1f;

// Only these three special shields stop a burn; with another one the test goes on, and the ship's
// hit code decides.
bool shielded(const User& user)
{
    if (!user.mSpecialShield)
        return false;
    const std::string& name = user.mSpecialShield->mName;
    return name == "shield-hell" || name == "shield-gold" || name == "shield-invisible";
}

}  // namespace

void Band::set(float originX, float originY, float angle, float length, float width)
{
    mX = originX;
    mY = originY;
    mAngle = angle;
    mLength = length;
    mWidth = width;
}

bool Band::contains(float x, float y) const
{
    // The point turned back into the band's own frame, where it lies along +x.
    const PathPoint turned = Utils::rotatePoint(PathPoint{x, y}, PathPoint{mX, mY}, -mAngle);
    return turned.x >= mX && turned.x <= mX + mLength && turned.y >= mY && turned.y <= mY + mWidth;
}

bool burn(const Area& area, float baseDamage, WeaponTank& carrier, Modifiable& owner, AppearanceListener* listener,
          User* ship)
{
    User* user = ship ? ship : LevelWorld::instance()->mUser;
    // The pause belongs to the owner, so hazards that share an owner also share the pause, while
    // those of another owner can still burn.
    if (!user || shielded(*user) || owner.findModifierById(kPause))
        return false;
    const float damage = Game::instance()->decreaseByDifficulty(baseDamage);
    for (const User::OutlinePoint& point : user->mOutline) {
        const float x = user->mShipX + point.x;
        const float y = user->mShipY + point.y;
        if (!area.contains(x, y))
            continue;
        // Armed afresh for each point, because the flag is read as the answer after the hit.
        carrier.mActive = true;
        carrier.mExplode = false;
        carrier.mDamage = damage;
        carrier.setPosition(x, y);
        user->hitByShot(&carrier);
        if (!carrier.mActive) {
            owner.addModifier(new TimerModifier(std::string(kPause), listener, kPauseSeconds));
            return true;
        }
    }
    return false;
}

bool burnRect(const hgeRect& beam, float narrowX, float baseDamage, WeaponTank& carrier, Modifiable& owner,
              std::string_view pause)
{
    const LevelWorld* world = LevelWorld::instance();
    User* user = world->mUser;
    if (!user || world->mGodMode || shielded(*user))
        return false;
    hgeRect ship = user->mBoundingRect;
    ship.x1 += narrowX;
    ship.x2 -= narrowX;
    // The pause is looked up by its id: only when the beam touches.
    if (!ship.Intersect(&beam) || owner.findModifierById(pause))
        return false;
    HGE* hge = hgeCreate(HGE_VERSION);
    // The offset is -1 or +1 on each axis, never 0.
    const float dx = hge->Random_Int(0, 1) == 0 ? -1.0f : 1.0f;
    const float dy = hge->Random_Int(0, 1) == 0 ? -1.0f : 1.0f;
    hge->Release();
    carrier.mActive = true;
    carrier.mExplode = false;
    carrier.mDamage = Game::instance()->decreaseByDifficulty(baseDamage);
    carrier.setPosition((ship.x1 + ship.x2) / 2.0f + dx, (ship.y1 + ship.y2) / 2.0f + dy);
    user->hitByShot(&carrier);
    if (carrier.mActive)
        return false;
    owner.addModifier(new TimerModifier(std::string(pause), nullptr, kPauseSeconds));
    return true;
}

}  // namespace ShipBurn
