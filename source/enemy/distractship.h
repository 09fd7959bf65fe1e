#pragma once

#include "enemy/piramid01.h"
#include "modifier/modifiable.h"

#include <string>

class hgeSprite;

// The formation fighter: flies its curve into a point of its wave's
// formation, hovers there with the others and fires when the level grants
// its group a volley; the level may send it off again while its fly-back
// flag is set. Drawn from one shared sprite.
class DistractShip : public Piramid01, public Modifiable
{
public:
    // The type the level files and the object factory know it by.
    static constexpr const char* kType = "distract-ship";
    DistractShip(const std::string& sprite, float speed, float health);
    ~DistractShip() override;

    void update(float dt) override;
    void render() override;
    void process() override;
    void init(const EnemyDescription& description) override {}
    void start() override {}
    HTEXTURE getTexture() override;
    // One volley of every weapon per grant of the may-shoot flag.
    void fire(float dt, WeaponList& shots) override;
    // "go-away": off the path, straight down.
    void onAction(const std::string& name) override;

    // The curve file of its path, shown as a debug label.
    std::string mCurveName;
    // The formation; the level's groups are keyed by it.
    std::string mShapeName;
    hgeSprite* mSprite;
    // Seconds between two volleys of its formation group.
    float mShotDelay = 0.0f;
    // The level may release the hovering ship along an exit path (the
    // formation shape's "fly-back" property; cleared for the Mite's ships).
    bool mFlyBack = true;

private:
    // The "debug" property when the ship was made: the curve name is shown.
    bool mShowCurveName = false;
};
