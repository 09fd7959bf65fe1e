/*
 * Runs a non-looping animation forward and finishes when it stops playing. The constructor rewinds
 * it, but frames advance only through update.
 */
#include "enemy/behaviour/expandwing.h"

#include "enemy/abstractenemy.h"
#include "hge/hgeanim.h"

ExpandWing::ExpandWing(AbstractEnemy* owner, hgeAnimation* animation) : Behaviour(owner, animation)
{
    mAnimation->SetMode(HGEANIM_FWD | HGEANIM_NOLOOP);
    mAnimation->Play();
    mAnimation->SetFrame(0);
}

void ExpandWing::update(float dt)
{
    mAnimation->Update(dt);
}

bool ExpandWing::isFinished()
{
    return !mAnimation->IsPlaying();
}

void ExpandWing::start()
{
    // Not reached when this is the first behaviour of a queue.
    mOwner->setState(3);
}
