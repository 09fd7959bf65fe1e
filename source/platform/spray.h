#pragma once

#include "platform/abstractplatform.h"

// An installation whose named animation "spray-fire" is drawn turned by its
// property "angleFire" (degrees, folded once into 0..360).
class Spray : public AbstractPlatform
{
public:
    void onAction(const std::string& name) override;
};
