#pragma once

#include "modifier/modifiable.h"
#include "platform/abstractplatform.h"

// A four-barrel gun installation of 66 x 105 whose fight lies in its parts.
class TurretFourBarrel : public AbstractPlatform, public Modifiable
{
public:
    void update(float dt) override;
    void render() override;
    void process() override;
    // "init": the size.
    void onAction(const std::string& name) override;
};
