#pragma once

#include "state/logoscreenstate.h"

// The publisher's logo: the first screen of a normal start.
class LogoStatePellor : public LogoScreenState
{
public:
    LogoStatePellor();

protected:
    BaseState* makeNextState() override;
};
