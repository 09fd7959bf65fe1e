#pragma once

#include "enemy/enemy.h"

#include <memory>

class CompositeEnemy;
class Entity;
class hgeSprite;

// The small cockpit a wrecked enemy throws off. It drifts (spinning) until
// its move ends, then flies straight on along whatever heading it reached,
// trailing smoke. Black holes leave it alone and it drops no bonus.
class Cabin : public Enemy
{
public:
    // How an owner throws its cabin off.
    struct Record
    {
        const char* sprite = "";
        float hotSpotX = 0.0f;
        float hotSpotY = 0.0f;
        bool solid = false;
        // 0 keeps the cabin's own 50.
        float health = 0.0f;
        float speed = 300.0f;
        // From the owner's top-left corner.
        float offsetX = 0.0f;
        float offsetY = 0.0f;
        // Spins and drifts 200 px along the heading before flying off;
        // otherwise it flies off at once.
        bool spin = false;
        float driftHeading = 0.0f;
        // Whether the owner's children go to the front of the level's list.
        bool childrenFirst = true;
    };

    Cabin();
    ~Cabin() override;

    void update(float dt) override;
    void render() override;
    void process() override;
    void init(const EnemyDescription& description) override;
    void start() override {}
    void onBlackHole(float x, float y) override {}
    void onAction(const std::string& name) override;

    // Makes the cabin by the record and hands it to the owner's children.
    static std::shared_ptr<Cabin> release(CompositeEnemy& owner, const Record& record);

    Entity* trail() const { return mTrail.get(); }

private:
    // The sprite with the cabin's own hot spot.
    std::unique_ptr<hgeSprite> mOwnSprite;
    std::unique_ptr<Entity> mTrail;
};
