#pragma once

// The task cards slide one card to the left, slowing down as they arrive.

#include "modifier/appearance.h"

#include <vector>

class Task;

class NextTaskAppearance : public Appearance
{
public:
    // cards: the container's own list, read at every step.
    NextTaskAppearance(std::vector<Task*>* cards, AppearanceListener* listener);

    void update(float dt) override;
    void render() override {}
    // Once arrived the listener hears "nexttask".
    void apply() override;
    bool isFinished() override;
    void start() override {}

    float getRemaining() const { return mRemaining; }

private:
    std::vector<Task*>* mCards;
    float mRemaining = 569.0f;
    float mSpeed = 0.0f;
    float mHeading = 180.0f;
    bool mReported = false;
};
