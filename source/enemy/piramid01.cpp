/*
 * Flies a ship by a queue of behaviours: start() fills it, update() and render() serve the
 * behaviour at its front, and process() steps the queue. The ship's state number picks the
 * animation to advance and draw. Animations and size must be loaded before start(), which uses
 * both.
 */
#include "enemy/piramid01.h"

#include "enemy/behaviour/behaviour.h"
#include "enemy/behaviour/expandwing.h"
#include "enemy/behaviour/flyaway.h"
#include "enemy/behaviour/waypoint.h"
#include "enemy/stateanimations.h"
#include "helper/utilsgeometry.h"
#include "hge/hgeanim.h"

Piramid01::Piramid01(Bare, float speed, float health)
{
    mHealth = health;
    mMaxHealth = health;
    mSpeed = speed;
    mState = 0;
}

// Builds the body without calling start(), so derived classes can queue their own path.
Piramid01::Piramid01(float speed, float health) : Piramid01(Bare{}, speed, health)
{
    mKind = 6;
    loadPyramidLooks();
}

Piramid01::~Piramid01() = default;

void Piramid01::loadPyramidLooks()
{
    StateAnimations::load(*this, "piramid", {{0, "-fly", 6}, {1, "-right", 2}, {2, "-left", 2},
                                             {3, "-expand", 0}, {4, "-rotate", 4}});
    // All states share the size of state 0, which also gives the radius and hot spots, so this
    // must follow the load.
    StateAnimations::imageSize(*mStateAnimations.at(0).get(), true, mWidth, mHeight);
    mRadius = mWidth / 2.0f;
    StateAnimations::setHotSpots(*this, mWidth / 2.0f, mHeight / 2.0f);
}

int Piramid01::randomInt(int low, int high)
{
    return mHge->Random_Int(low, high);
}

WayPointRecord Piramid01::pathPoint(int x, int y, const char* name)
{
    return WayPointRecord(static_cast<float>(x), static_cast<float>(y), mHge->Random_Float(1.0f, 2.0f), name, true);
}

void Piramid01::start()
{
    // Half the width is kept free at both sides: a ship 100 wide gets an x from 50 to 974.
    const int x = randomInt(static_cast<int>(mWidth / 2.0f), static_cast<int>(1024.0f - mWidth / 2.0f));
    const int y = randomInt(static_cast<int>(mHeight / 2.0f), 250);
    // at() throws if state 3 was not loaded, so a ship built with Bare must load it or override
    // start().
    hgeAnimation* wings = mStateAnimations.at(3).get();
    addBehaviour(std::make_unique<WayPoint>(this, false, false, std::vector<WayPointRecord>{pathPoint(x, y, "vulcan-01-enemy")}));
    addBehaviour(std::make_unique<ExpandWing>(this, wings));
    addBehaviour(std::make_unique<FlyAway>(this, wings, wings->GetFrames()));
}

void Piramid01::update(float dt)
{
    if (!mStateAnimations.empty()) {
        // A state without an animation is skipped here and draws nothing in render().
        if (hgeAnimation* animation = StateAnimations::find(*this, mState))
            animation->Update(dt);
    }
    if (Behaviour* front = frontBehaviour())
        front->update(dt);
    // Tested after the behaviour has moved the ship, so leaving the screen counts in the same
    // update.
    if (Utils::hasLeftScreen(*this, 0.0f))
        mDead = true;
    updateEffects(dt);
}

void Piramid01::process()
{
    stepBehaviours();
    processEffects();
    if (isDead())
        mDead = true;
}

void Piramid01::render()
{
    if (Behaviour* front = frontBehaviour())
        front->render();
    if (mVisible) {
        if (hgeAnimation* animation = StateAnimations::find(*this, mState))
            animation->RenderEx(mX, mY, mAngleRad, mScale);
    }
    renderEffects();
}

HTEXTURE Piramid01::getTexture()
{
    // The texture is taken from state 0 whatever the current state, and is 0 if that animation is
    // absent.
    hgeAnimation* animation = StateAnimations::find(*this, 0);
    return animation ? animation->GetTexture() : 0;
}
