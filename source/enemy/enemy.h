#pragma once

#include "enemy/abstractenemy.h"
#include "modifier/modifiable.h"
#include "weapon/shotrequest.h"

#include <string>

class hgeSprite;

// The ordinary flying enemy drawn from one image: a shared sprite of the
// resource manager, or else the animation of its current state. Scripts
// move, turn, fade and time it through its modifiers. Its frame steps are
// the ones most enemies use unchanged.
class Enemy : public AbstractEnemy, public Modifiable
{
public:
    Enemy();
    ~Enemy() override;

    void update(float dt) override { updateCommon(dt); }
    void render() override { renderCommon(); }
    void process() override { processCommon(); }
    void start() override {}
    // The sprite's texture, else the state-0 animation's; without either a
    // warning and 0 (an explosion without shards).
    HTEXTURE getTexture() override;

    // The shared sprite of that name (must exist): its texture's size, the
    // hot spot in its middle (of the shared sprite), half the larger side as
    // hit radius.
    void setSprite(const std::string& name);
    hgeSprite* getSprite() const { return mSprite; }

    // Modifiers, front behaviour, state-0 animation (only without a
    // sprite), then the hit flashes follow and advance.
    void updateCommon(float dt);
    // Modifiers, behaviour step, hit flashes; removal once off the screen
    // after having been on it, or once killed. screenOffset moves the screen
    // test up (an escort that counts as gone only that far below the screen).
    void processCommon(float screenOffset = 0.0f);
    void renderCommon();

    // A request at the enemy's firing point (x - height / 2, y - width / 2),
    // barrels unturned, no weapon yet.
    ShotRequest newShotRequest() const;
    // A muzzle flash "flash-vulcan-01" at each centre barrel of the
    // request's weapon, following the enemy, into its explosion list.
    void addMuzzleFlashes(const ShotRequest& request);

protected:
    // Shared with the resource manager.
    hgeSprite* mSprite = nullptr;
};
