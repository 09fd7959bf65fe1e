/*
 * Fills in LogoScreenState with the "logo" sprite and continues to ComicsState.
 */
#include "state/logostate.h"

#include "state/comicsstate.h"

LogoState::LogoState()
    : LogoScreenState("data\\config\\logo.xml", "logo")
{
    mStateName = "LogoState";
}

BaseState* LogoState::makeNextState()
{
    return new ComicsState();
}
