#pragma once

#include "platform/abstractplatform.h"

// An installation whose "body" part spins for its whole life, at a speed and
// in a direction drawn once at "init"; it stays until wholly below the
// screen.
class PlatformRotate : public AbstractPlatform
{
public:
    void updateScreenState() override;
    void onAction(const std::string& name) override;
};
