#pragma once

#include "entity/abstractentity.h"
#include "modifier/appearancelistener.h"
#include "modifier/modifiable.h"

#include <memory>

class Entity;

// How long a special shield picked up as a bonus still lasts: a frame at the
// bottom of the screen with a bar that shrinks to nothing, after which the
// frame fades out.
class BonusTimer : public AbstractEntity, public Modifiable, public AppearanceListener
{
public:
    BonusTimer();
    ~BonusTimer() override;

    void update(float dt) override;
    void render() override;
    void process() override;

    void start(float seconds);
    // The bar is full again and counts down the time left plus the seconds.
    void extend(float seconds);

    void onAction(const std::string& name) override;

    float getRemaining() const { return mRemaining; }
    float getTotal() const { return mTotal; }
    bool isRunning() const { return mRunning; }
    Entity* getFrame() const { return mFrame.get(); }
    Entity* getBar() const { return mBar.get(); }

private:
    void bringFrameIn();
    // The bar's width for the time left.
    float barWidth() const;

    float mRemaining = 0.0f;
    float mTotal = 0.0f;
    bool mRunning = false;
    std::unique_ptr<Entity> mFrame;
    std::unique_ptr<Entity> mBar;
};
