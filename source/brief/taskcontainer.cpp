/*
 * Shows one task card at a time and slides to the next on request. nextTask() picks the two cards
 * and starts the slide, logic() drives it, and onWidgetAppearanceFinished() puts both cards at
 * their resting places. mOutgoing and mIncoming are set from the start of a slide until that
 * callback.
 */
#include "brief/taskcontainer.h"

#include "appearance/nexttaskappearance.h"
#include "brief/task.h"

#include <hge.h>

TaskContainer::TaskContainer() : mHge(hgeCreate(HGE_VERSION))
{
    setOpaque(false);
}

TaskContainer::~TaskContainer()
{
    delete mSlide;
    mHge->Release();
}

void TaskContainer::setTasks(const std::vector<Task*>& cards)
{
    // Another planet's cards: a slide of the old ones stops where it is.
    delete mSlide;
    mSlide = nullptr;
    mIncoming = nullptr;
    mOutgoing = nullptr;
    clear();
    mTasks = cards;
    for (std::size_t i = 0; i < mTasks.size(); ++i) {
        // The third card, for example, starts at 2 * 539 = 1078.
        mTasks[i]->setScrollX(static_cast<float>(i * kCardWidth));
        mTasks[i]->setCurrent(i == 0);
        mTasks[i]->setVisible(i == 0);
        add(mTasks[i]);
    }
}

Task* TaskContainer::currentTask() const
{
    for (Task* card : mTasks) {
        if (card->isCurrent()) {
            return card;
        }
    }
    return nullptr;
}

Task* TaskContainer::followingTask() const
{
    for (std::size_t i = 0; i < mTasks.size(); ++i) {
        if (mTasks[i]->isCurrent()) {
            // With three cards, index 2 gives (2 + 1) % 3 = 0.
            return mTasks[(i + 1) % mTasks.size()];
        }
    }
    return nullptr;
}

void TaskContainer::nextTask()
{
    if (mSlide || mTasks.size() < 2 || !currentTask()) {
        return;
    }
    mOutgoing = currentTask();
    // Looked up before the flags change, since followingTask() starts from the current card; once
    // they have changed, currentTask() already names the incoming one.
    mIncoming = followingTask();
    mOutgoing->setCurrent(false);
    mIncoming->setCurrent(true);
    mIncoming->setVisible(true);
    mSlide = new NextTaskAppearance(&mTasks, this);
}

void TaskContainer::logic()
{
    if (mSlide) {
        mSlide->update(mHge->Timer_GetDelta());
        mSlide->apply();
        if (mSlide->isFinished()) {
            // Freed here, after its own calls have returned, and not in the finish callback.
            delete mSlide;
            mSlide = nullptr;
        }
    }
    gcn::Container::logic();
}

void TaskContainer::draw(gcn::Graphics* graphics)
{
    if (mSlide) {
        mSlide->render();
    }
    gcn::Container::draw(graphics);
}

void TaskContainer::onWidgetAppearanceFinished(const std::string&, const std::string&)
{
    if (!mIncoming || !mOutgoing) {
        return;
    }
    // Set to exactly 0, whatever fraction the last step left.
    mIncoming->setScrollX(0.0f);
    mIncoming->setCurrent(true);
    mOutgoing->setCurrent(false);
    mOutgoing->setVisible(false);
    mOutgoing->setScrollX(static_cast<float>((mTasks.size() - 1) * kCardWidth));
    mIncoming = nullptr;
    mOutgoing = nullptr;
}
