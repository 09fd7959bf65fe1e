#include "state/logostate.h"

#include "state/comicsstate.h"

LogoState::LogoState()
    : LogoScreenState("data\\config\\logo.xml", "logo")
{
}

BaseState* LogoState::makeNextState()
{
    return new ComicsState();
}
