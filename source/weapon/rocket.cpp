/*
 * Clears the explode flag that the RocketEnemy constructor has just set.
 */
#include "weapon/rocket.h"

Rocket::Rocket(std::string_view animationName, std::string_view trailName, float x, float y, float angle)
    : RocketEnemy(animationName, trailName, x, y, angle)
{
    mExplode = false;
}
