#pragma once

#include "platform/thresher.h"

// The mirrored thresher: it throws a slow stream to the left, paced by the
// difficulty, and a quick one to the right.
class ThresherRight : public Thresher
{
public:
    ThresherRight();
};
