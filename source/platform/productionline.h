#pragma once

#include "modifier/modifiable.h"
#include "platform/abstractplatform.h"

// An endless conveyor: two belt segments slide to the right and jump back
// to the left end once they have run their path.
class ProductionLine : public AbstractPlatform, public Modifiable
{
public:
    void update(float dt) override;
    void process() override;
    void onAction(const std::string& name) override;
};
