#pragma once

// The strip of task cards of the galaxy map: one card shows, "another task"
// slides the next one in. The briefing adds the card bookkeeping (which card
// is current, where the cards go after a slide); this is the slide itself.

#include "modifier/appearancelistener.h"

#include <guichan/widgets/container.hpp>

#include <string>
#include <vector>

class HGE;
class NextTaskAppearance;
class Task;

class TaskContainer : public gcn::Container, public AppearanceListener
{
public:
    static constexpr int kCardWidth = 539;

    TaskContainer();
    TaskContainer(const TaskContainer&) = delete;
    TaskContainer& operator=(const TaskContainer&) = delete;
    ~TaskContainer() override;

    // Shows the cards side by side, one card width apart; the cards stay
    // their planet's.
    void setTasks(const std::vector<Task*>& cards);
    const std::vector<Task*>& getTasks() const { return mTasks; }

    // Starts the slide to the next card; nothing while one runs or when
    // there is no other card.
    void nextTask();
    bool isSliding() const { return mSlide != nullptr; }

    // The running slide, then the cards.
    void logic() override;
    void draw(gcn::Graphics* graphics) override;

    // The end of the slide; neither argument is needed.
    void onWidgetAppearanceFinished(const std::string& widgetId,
                                    const std::string& appearanceName) override;

private:
    HGE* mHge;
    NextTaskAppearance* mSlide = nullptr;
    std::vector<Task*> mTasks;
};
