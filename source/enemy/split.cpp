/*
 * Turns a dying composite into two drifting pieces and later blows them up: the first step hangs
 * spin, drift and a timer on each piece, and the timer's event lets the enemy call the second.
 */
#include "enemy/split.h"

#include "enemy/compositeenemy.h"
#include "enemy/part/abstractpart.h"
#include "helper/utilsgeometry.h"
#include "modifier/movemodifier.h"
#include "modifier/rotationmodifier.h"
#include "modifier/timermodifier.h"

#include <hge.h>

namespace Split {

void run(CompositeEnemy& enemy, const AbstractPart& body, const std::array<Piece, 2>& pieces)
{
    const float angle = Utils::normalizeAngle(body.mAngle);
    for (const Piece& piece : pieces) {
        AbstractPart* part = piece.part;
        if (!part)
            continue;
        part->mAngle = angle;
        part->mVisible = true;
        const int direction =
            piece.spinDirection != 0 ? piece.spinDirection : (enemy.mHge->Random_Int(0, 1) == 0 ? -1 : 1);
        part->addModifier(new RotationModifier(part, piece.spin, -1.0f, direction));
        part->addModifier(new TimerModifier(piece.explodeEvent, &enemy, piece.explodeAfter));
        // With the body at 350, a relative heading of 90 gives 440, the same direction as 80.
        const float heading = Utils::normalizeAngle(piece.headingFromBody ? angle + piece.heading : piece.heading);
        part->addModifier(new MoveModifier(part, piece.speed, heading, -1.0f));
    }
    enemy.mSolid = false;
    // The pieces' spin, drift and timers hang on the parts, not on the enemy's own list cleared
    // here.
    enemy.removeAllModifiers();
}

void explode(AbstractPart* piece)
{
    if (!piece)
        return;
    // Nothing is deleted here; the piece only gets marked.
    piece->mHealth = -10.0f;
    piece->mTint = 0.0f;
}

}  // namespace Split
