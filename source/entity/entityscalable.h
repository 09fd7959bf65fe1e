#pragma once

#include "entity/entity.h"

// An entity drawn with separate horizontal and vertical scales (a vertical
// scale of 0 takes the horizontal one), stretched for example by the flame
// jets of guns.
class EntityScalable : public Entity
{
public:
    using Entity::Entity;

    void render() override;
    void drawSprites();
};
