#pragma once

#include "state/logoscreenstate.h"

// The product's logo, between the publisher's logo and the comics.
class LogoState : public LogoScreenState
{
public:
    LogoState();

protected:
    BaseState* makeNextState() override;
};
