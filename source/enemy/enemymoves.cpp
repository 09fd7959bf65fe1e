/*
 * Builds the movements of large composite enemies out of modifiers added to the enemy. Entering
 * and hovering add to whatever is already running, while leaving first strips everything that
 * could still steer the enemy.
 */
#include "enemy/enemymoves.h"

#include "enemy/behaviour/flyacrossscreen.h"
#include "enemy/compositeenemy.h"
#include "modifier/easequintout.h"
#include "modifier/ellipsemodifier.h"
#include "modifier/movemodifier.h"
#include "modifier/movemodifierease.h"

namespace EnemyMoves {

namespace {

constexpr float kSwayDegrees = 90.0f;
constexpr float kLeaveSwayY = 10.0f;

}  // namespace

void glideIn(CompositeEnemy& enemy, float amplitude, float seconds, const std::string& id)
{
    auto* glide = new MoveModifierEase(&enemy, new EaseQuintOut(amplitude, seconds), 90.0f);
    // The id and listener are set before the glide is handed over, so the enemy can be told of its
    // end.
    glide->setId(id);
    glide->setListener(&enemy);
    enemy.addModifier(glide);
}

void hoverAndWander(CompositeEnemy& enemy, float ellipseX, float ellipseY, float pause)
{
    enemy.addModifier(new EllipseModifier(&enemy, ellipseX, ellipseY, kSwayDegrees));
    enemy.addModifier(new FlyAcrossScreen(&enemy, pause));
}

void leaveDown(CompositeEnemy& enemy, float speed, float ellipseX)
{
    enemy.setSpeed(speed);
    enemy.clearBehaviours();
    // Has to come before the two additions below, which it would otherwise remove as well.
    enemy.removeAllModifiers();
    enemy.addModifier(new EllipseModifier(&enemy, ellipseX, kLeaveSwayY, kSwayDegrees));
    enemy.addModifier(new MoveModifier(&enemy, speed, 90.0f, -1.0f));
}

}  // namespace EnemyMoves
