#pragma once

#include "appearance/performance.h"
#include "entity/abstractentity.h"
#include "level/decreasestar.h"
#include "level/increasestar.h"

#include <array>
#include <memory>
#include <optional>
#include <string>

class hgeAnimation;

// A star that turns up at a random place, shines and fades out, then waits
// its interval before the next cycle somewhere else. A cycle is a queue of
// appearances run front first: fade in, shine for 15 s, fade out.
//
// The appearances of a cycle are built in place inside the star, so a new
// cycle allocates nothing.
class StarRandom : public AbstractEntity
{
public:
    // A playing copy of the named animation; width is the star's width and
    // height. The scale is 0 until set.
    StarRandom(float delay, float interval, float speed, float width, const std::string& animationName);
    ~StarRandom() override;

    void update(float dt) override;
    void render() override;
    void process() override;

    // The scale a rotating star grows to in each cycle.
    void setCycleScale(float scale) { mCycleScale = scale; }

    hgeAnimation* getAnimation() const { return mAnimation.get(); }
    float getDelay() const { return mDelay; }
    // The appearance that runs now; null between cycles.
    Appearance* getCurrentAppearance() const { return running() ? mQueue[mFront] : nullptr; }

protected:
    bool running() const { return mFront < mCount; }
    // A new place on the screen for the next cycle.
    void placeAnew();
    // Queues the appearances of a new cycle.
    virtual void startCycle();
    // Called when an appearance has finished, before the next one starts.
    virtual void onAppearanceFinished(Appearance& finished) {}
    void setQueue(Appearance* first, Appearance* second, Appearance* third);

    std::unique_ptr<hgeAnimation> mAnimation;
    float mDelay;
    float mInterval;
    float mCycleScale = 0.0f;
    std::optional<DecreaseStar> mDecrease;

private:
    std::optional<IncreaseStar> mIncrease;
    std::optional<Performance> mShine;
    std::array<Appearance*, 3> mQueue{};
    int mFront = 0;
    int mCount = 0;
};
