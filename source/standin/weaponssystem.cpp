/*
 * Sinks an installation to its hold line, then updates it in place. The destructor notifies the
 * listener whether or not the installation exploded, so the listener must still exist then.
 */
#include "standin/weaponssystem.h"

#include "enemy/part/abstractpart.h"
#include "modifier/appearancelistener.h"

WeaponsSystem::~WeaponsSystem()
{
    if (mSequenceListener)
        mSequenceListener->onAction("explosion-weapons-system");
}

void WeaponsSystem::update(float dt)
{
    if (mY < kHoldY) {
        updateWith(dt, hasHeadPart());
        // A long frame can overshoot the line.
        if (mY > kHoldY)
            mY = kHoldY;
    } else {
        updateInPlace(dt, hasHeadPart());
    }
}

void WeaponsSystem::onAction(const std::string& name)
{
    if (name == "explosion-all")
        mExploded = true;
}

void WeaponsSystem::setVulcanUpHealth(int health)
{
    if (AbstractPart* vulcan = findPart("vulcan-up"))
        vulcan->mHealth = static_cast<float>(health);
}
