/*
 * Runs a ship that moves by events it sends to itself: startMove() queues a pause and a step, and
 * the end of the step comes back through onAction() to queue the next. When the walk over dead
 * parts in process() meets the body, BodySplit raises the split event on the same onAction(),
 * which hands both side pieces to Split with a delay each. The static helpers take any
 * CompositeEnemy, so other ships can share the part loading, the stepping and the aiming.
 */
#include "enemy/plasmer.h"

#include "enemy/bossparts.h"
#include "enemy/enemydescription.h"
#include "enemy/part/abstractpart.h"
#include "enemy/split.h"
#include "helper/enemycreator.h"
#include "helper/utilsgeometry.h"
#include "log.h"
#include "modifier/movemodifier.h"
#include "modifier/sequencemodifier.h"
#include "modifier/timermodifier.h"

#include <hge.h>

namespace {

constexpr float kStepPause = 2.0f;
constexpr int kUpperLeft = 3;

PartDeathRule splitRule()
{
    PartDeathRule rule;
    rule.atScreenPosition = true;
    rule.turn = PartDeathRule::Turn::WhenTurned;
    rule.centredBonus = false;
    rule.stopPath = false;
    return rule;
}

}  // namespace

bool Plasmer::BodySplit::isCentred(const AbstractPart& part) const
{
    return part.mName == mBody;
}

// The body's death is only turned into an event here; what the split looks like is left to the
// enemy's onAction().
void Plasmer::BodySplit::onPartDeath(AbstractPart& part)
{
    if (part.mName == mBody)
        mEnemy.onAction(mEvent);
}

void Plasmer::BodySplit::walk()
{
    // Built on the first walk and then shared by all BodySplit objects, since the rule holds
    // nothing that belongs to one ship.
    static const PartDeathRule rule = splitRule();
    mEnemy.walkPartDeaths(rule, this);
}

Plasmer::Plasmer() : mDeaths(*this, "plasmer", "plasmer-explode") {}

Plasmer::~Plasmer() = default;

void Plasmer::initParts(CompositeEnemy& enemy, const EnemyDescription& description)
{
    enemy.mMaxHealth = -1.0f;
    enemy.mHealth = -1.0f;
    EnemyCreator::loadParts(&enemy, description.mName);
    enemy.mDropCode = kDropPerPart;
}

void Plasmer::init(const EnemyDescription& description)
{
    initParts(*this, description);
    // Kept as raw pointers for the split; partRemoved() clears each one when its part leaves, so
    // neither outlives its part.
    mRight = findPart("plasmer-part-right");
    mLeft = findPart("plasmer-part-left");
    if (!mRight || !mLeft)
        LOG_FATAL("Can not find part \"" << (mRight ? "plasmer-part-left" : "plasmer-part-right") << "\" in "
                                         << description.mName);
}

void Plasmer::partRemoved(const AbstractPart& part)
{
    if (&part == mRight)
        mRight = nullptr;
    if (&part == mLeft)
        mLeft = nullptr;
}

void Plasmer::process()
{
    checkParts();
    processModifiers();
    stepBehaviours();
    mDeaths.walk();
}

void Plasmer::onAction(const std::string& name)
{
    if (name == "start-move-from-factory") {
        // Lowers the stored speed for good, because startMove() reads mSpeed for each step: 150
        // becomes 100. The plain "start-move" that follows each step must therefore not divide
        // again.
        setSpeed(mSpeed / 1.5f);
        startMove(*this);
    } else if (name == "start-move") {
        startMove(*this);
    } else if (name == "plasmer-explode") {
        Split::Piece right;
        right.part = mRight;
        right.explodeEvent = "need-explode-part-right";
        right.explodeAfter = 0.7f;
        right.heading = -90.0f;
        right.headingFromBody = true;
        // Copies the shared settings, so only the part, event, delay and heading differ. The right
        // piece goes at 0.7 s and the left at 1.0 s, each through its own event below.
        Split::Piece left = right;
        left.part = mLeft;
        left.explodeEvent = "need-explode-part-left";
        left.explodeAfter = 1.0f;
        left.heading = 90.0f;
        if (const AbstractPart* body = findPart("plasmer"))
            Split::run(*this, *body, {right, left});
    } else if (name == "need-explode-part-right") {
        Split::explode(mRight);
    } else if (name == "need-explode-part-left") {
        Split::explode(mLeft);
    }
}

void Plasmer::startMove(CompositeEnemy& enemy)
{
    const int quarter = Utils::screenQuarter(enemy.mX, enemy.mY);
    const float distance = enemy.mHge->Random_Float(200.0f, 400.0f);
    const float heading = quarter == kUpperLeft ? 0.0f : 180.0f;
    auto* steps = new SequenceModifier();
    steps->addModifier(new TimerModifier(kStepPause));
    auto* step = new MoveModifier(&enemy, enemy.mSpeed, heading, distance);
    // The id is the event the listener gets when the step ends. An enemy that uses startMove() has
    // to answer "start-move" in its onAction() by calling it again, or it stops after one step.
    step->setId("start-move");
    step->setListener(&enemy);
    steps->addModifier(step);
    enemy.addModifier(steps);
}

std::string Plasmer::nearestTarget(const CompositeEnemy& enemy, PathPoint& point)
{
    // A part turned about its own hot spot is aimed at through the ship's
    // centre; a plain one at its middle.
    return BossParts::nearestShapedPart(
        enemy, point, [](const CompositeEnemy& owner, const AbstractPart& part, float& x, float& y) {
            x = owner.mX;
            y = owner.mY;
            // Both hot spot coordinates under 0.1 count as no hot spot. The middle is then origin
            // plus part offset plus half the size: origin 100, offset 20 and width 64 give x =
            // 152.
            if (part.mHotSpotX < 0.1f && part.mHotSpotY < 0.1f) {
                x = owner.originX() + part.mX + part.mWidth / 2.0f;
                y = owner.originY() + part.mY + part.mHeight / 2.0f;
            }
        });
}
