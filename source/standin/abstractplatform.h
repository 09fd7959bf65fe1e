#pragma once

// Stand-in for AbstractPlatform, the base of the ground installations: its
// virtual operations with empty bodies. The installations' work (issue 19)
// fills the class in.

#include "entity/abstractentity.h"
#include "modifier/appearancelistener.h"

class AbstractWeapon;
class hgeSprite;
struct hgeVector;

class AbstractPlatform : public AbstractEntity, public AppearanceListener
{
public:
    void update(float dt) override {}
    void render() override {}
    void process() override {}
    virtual void updateScreenState() {}
    virtual bool isUserProtected() { return false; }
    // Deleted by its list once it is gone below the screen.
    virtual bool isGone() { return false; }
    virtual bool hitBy(AbstractWeapon* weapon) { return false; }
    virtual bool findNearestTarget(hgeVector* target) { return false; }
    virtual void setSprite(hgeSprite* sprite) {}
};
