#pragma once

#include "weapon/vulcan01.h"

#include <deque>
#include <memory>

class Appearance;
class Performance;
class hgeAnimation;

// The black-hole missile: it flies up the screen and stops in its upper
// part (or where a target stopped it), opens a growing vortex, pulls every
// enemy and every enemy shot into it for about 2.7 s, and fades away. Its
// life after activation is a queue of three phases: Increase, Performance
// and Decrease.
class BlackHole : public Vulcan01
{
public:
    BlackHole(float x, float y, float angle);
    ~BlackHole() override;

    // Only the drawing scale of the vortex.
    void setScale(float scale) override { mRenderScale = scale; }
    void update(float dt) override;
    void render() override;
    void process() override;
    // The activation: the hole stops; the phases start once.
    void hit(AbstractEntity* target) override;
    std::string_view getClassName() const override { return "BlackHole"; }

    float getRenderScale() const { return mRenderScale; }
    hgeAnimation* getAnimation() const { return mAnimation.get(); }
    // The name of the running phase, or "" before activation and at the end.
    std::string_view getPhase() const;

    // What the hole pulls in, set by the level at launch: the enemies (none
    // set: only the shots are pulled) and the enemy shots (none set: the
    // level-world context's).
    EnemyList* mEnemies = nullptr;
    WeaponList* mEnemyShots = nullptr;

private:
    std::unique_ptr<hgeAnimation> mAnimation;
    std::deque<std::unique_ptr<Appearance>> mPhases;
    // The pulling phase while it is queued.
    Performance* mPull = nullptr;
    float mRenderScale = 0.1f;
};
