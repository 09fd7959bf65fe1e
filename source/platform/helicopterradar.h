#pragma once

#include "platform/helicopterwall.h"

// A helicopter wall without guns: three arms ("impeller1" to "impeller3")
// spin 120 degrees apart over a 500 x 500 square, and it never fires. Every
// shot that meets an arm sounds, and it stays until its top edge is a whole
// height below the screen.
class HelicopterRadar : public HelicopterWall
{
public:
    HelicopterRadar() : HelicopterWall(kRadarVariant) {}
};
