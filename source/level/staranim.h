#pragma once

#include "entity/abstractentity.h"

#include <memory>
#include <string>

class hgeAnimation;

// An animated star falling straight down; after each return above the
// screen it waits its interval.
class StarAnim : public AbstractEntity
{
public:
    // A playing copy of the named animation; width is the star's width and
    // height.
    StarAnim(float x, float y, float delay, float interval, float speed, float width,
             const std::string& animationName);
    ~StarAnim() override;

    void update(float dt) override;
    void render() override;
    void process() override;

    float getDelay() const { return mDelay; }
    hgeAnimation* getAnimation() const { return mAnimation.get(); }

private:
    float mDelay;
    float mInterval;
    std::unique_ptr<hgeAnimation> mAnimation;
};
