/*
 * Fills in LogoScreenState with the "logo-pellor" sprite and its resource file, then continues to
 * LogoState.
 */
#include "state/logostatepellor.h"

#include "state/logostate.h"

LogoStatePellor::LogoStatePellor()
    : LogoScreenState("data\\config\\logo-pellor.xml", "logo-pellor")
{
    mStateName = "LogoStatePellor";
}

BaseState* LogoStatePellor::makeNextState()
{
    return new LogoState();
}
