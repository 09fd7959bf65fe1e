#pragma once

#include "modifier/modifiable.h"
#include "platform/abstractplatform.h"

// A smelting plant: its "molten" and "fog" parts turn slowly, and the
// enlarged glow "molten2" lies over everything else of it.
class Smeltery : public AbstractPlatform, public Modifiable
{
public:
    Smeltery();
    void update(float dt) override;
    void process() override;
    void onAction(const std::string& name) override;
};
