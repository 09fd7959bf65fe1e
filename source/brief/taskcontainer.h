#pragma once

// The strip of task cards of the galaxy map: one card shows, "another task"
// slides the next one in; after the slide the card that left waits at the
// end of the row.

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

    // Shows the cards side by side, one card width apart, the first current
    // and the others hidden; the cards stay their planet's.
    void setTasks(const std::vector<Task*>& cards);
    // The card shown (current), or null.
    Task* currentTask() const;
    // The card after the current one (after the last: the first), or null.
    Task* followingTask() const;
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
    Task* mOutgoing = nullptr;
    Task* mIncoming = nullptr;
    std::vector<Task*> mTasks;
};
