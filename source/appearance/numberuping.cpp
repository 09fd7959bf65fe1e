/*
 * Lifts a text until its level drops below a threshold, then replaces it with a particle burst at
 * the height reached. update drives whichever stage is running, and apply makes the switch once.
 */
#include "appearance/numberuping.h"

#include "entity/abstractentity.h"
#include "hge/hgeparticle.h"
#include "helper/myfont.h"
#include "resourcemanager.h"

namespace {

constexpr float kBurstLevel = 10.0f;
constexpr int kAlignCentre = 2;

}  // namespace

NumberUping::NumberUping(const AbstractEntity& source, int value)
    : mFont(ResourceManager::instance()->getFont("neuropol-13-bold"))
    , mValue(value)
    , mX(source.mX)
    , mY(source.mY)
    , mText(std::to_string(value).insert(0, 1, '+'))
{
}

NumberUping::~NumberUping()
{
    // The particle system is owned here; it is still null if the burst never began.
    delete mParticles;
}

void NumberUping::update(float dt)
{
    if (mParticles) {
        mParticles->Update(dt);
        mBurstStarted = true;
        return;
    }
    const float step = dt * mSpeed;
    mY -= step;
    mPreviousLevel = mLevel;
    mLevel -= step;
    // Speed is four times the level: a first step of 0.01 s takes 4 off 100, leaving level 96 and
    // speed 384.
    mSpeed = mLevel * 40.0f / 10.0f;
}

void NumberUping::apply()
{
    // The starting previous level of 101 keeps an apply before the first update from bursting.
    if (mParticles || (mLevel >= kBurstLevel && mLevel <= mPreviousLevel)) {
        return;
    }
    mParticles = ResourceManager::instance()->getParticle("number-fire", true);
    mParticles->FireAt(mX, mY);
}

void NumberUping::render()
{
    if (mParticles) {
        mParticles->Render();
    } else if (mFont) {
        mFont->render(mX, mY, kAlignCentre, mText);
    }
}

bool NumberUping::isFinished()
{
    return mParticles && mBurstStarted && mParticles->GetParticlesAlive() == 0;
}
