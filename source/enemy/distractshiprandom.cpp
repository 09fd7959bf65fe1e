/*
 * Fills a ship from its wave record and hands its flight to one Bezier modifier, whose path is
 * made from the point where the ship is placed.
 */
#include "enemy/distractshiprandom.h"

#include "enemy/behaviour/bezier.h"
#include "enemy/enemydescription.h"
#include "helper/utilsgeometry.h"

void DistractShipRandom::init(const EnemyDescription& description)
{
    mExplosionName = description.mExplosion;
    setSprite(description.mSprite);
    setSpeed(description.mSpeed);
    mHealth = description.mHealth;
    mMaxHealth = description.mHealth;
    // Needs mWidth from setSprite above: a picture 64 wide gives x between 64 and 960, and y =
    // -64.
    const float x = mHge->Random_Float(mWidth, 1024.0f - mWidth);
    const float y = -mWidth;
    setPosition(x, y);
    auto* bezier = new Bezier(this, Utils::makeDescentPath(x, y));
    bezier->nextPoint();
    bezier->placeBehind();
    bezier->aim();
    addModifier(bezier);
}
