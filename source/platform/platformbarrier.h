#pragma once

#include "platform/abstractplatform.h"

#include <memory>

class Entity;

// A laser barrier between two emitters. Its deadly area is the fly zone
// "path" of its file; the second event its parts raise (destroyed
// generators) breaks it down: the emitters stop, the laser freezes and
// fades, the loose piece of beam tumbles away and "path" goes.
class PlatformBarrier : public AbstractPlatform
{
public:
    PlatformBarrier();
    ~PlatformBarrier() override;

    void update(float dt) override;
    void render() override;
    void process() override;
    bool isUserProtected() override;
    void onAction(const std::string& name) override;

    int getEvents() const { return mEvents; }
    Entity* getLaser() const { return mLaser.get(); }
    Entity* getLine() const { return mLine.get(); }
    Entity* getLeftEmitter() const { return mLeftEmitter.get(); }

private:
    void breakDown();
    void placeLine();

    int mEvents = 0;
    std::unique_ptr<Entity> mLeftEmitter;
    std::unique_ptr<Entity> mRightEmitter;
    std::unique_ptr<Entity> mLaser;
    std::unique_ptr<Entity> mLine;
};
