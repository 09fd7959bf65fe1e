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
    clear();
    mTasks = cards;
    for (std::size_t i = 0; i < mTasks.size(); ++i) {
        mTasks[i]->setScrollX(static_cast<float>(i * kCardWidth));
        add(mTasks[i]);
    }
}

void TaskContainer::nextTask()
{
    if (mSlide || mTasks.size() < 2) {
        return;
    }
    mSlide = new NextTaskAppearance(&mTasks, this);
}

void TaskContainer::logic()
{
    if (mSlide) {
        mSlide->update(mHge->Timer_GetDelta());
        mSlide->apply();
        if (mSlide->isFinished()) {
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
}
