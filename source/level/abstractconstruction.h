#pragma once

#include "entity/abstractentity.h"
#include "modifier/appearancelistener.h"
#include "modifier/modifiable.h"

// Base of the scrolling ground of a mission: the whole map and its pieces.
// Its frame steps and its event handlers do nothing.
class AbstractConstruction : public AbstractEntity, public Modifiable, public AppearanceListener
{
};
