#include "brief/task.h"

Task::Task()
{
    setOpaque(false);
}

void Task::setScrollX(float offset)
{
    mScrollX = offset;
    setX(static_cast<int>(offset));
}
