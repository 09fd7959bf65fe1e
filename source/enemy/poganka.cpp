/*
 * Makes the ship solid and armed on "scale-up-finish", and borrows part loading and sideways steps
 * from Plasmer.
 */
#include "enemy/poganka.h"

#include "enemy/plasmer.h"

void Poganka::init(const EnemyDescription& description)
{
    Plasmer::initParts(*this, description);
}

void Poganka::onAction(const std::string& name)
{
    if (name == "scale-up-finish") {
        mSolid = true;
        mMayShoot = true;
    } else if (name == "start-move") {
        Plasmer::startMove(*this);
    }
}
