#pragma once

#include "modifier/modifiable.h"
#include "platform/abstractplatform.h"
#include "platform/planelaunch.h"

class LinearEnemy;

// A hangar dome with three small planes on it: once its bottom edge has
// come a little way into the screen they leave one after another and dive
// at the ship.
class Cupola : public AbstractPlatform, public Modifiable
{
public:
    Cupola();

    void update(float dt) override;
    void process() override;
    void onAction(const std::string& name) override;

public:
    static std::unique_ptr<LinearEnemy> createPlane(float x, float y, float angle);
    const PlaneLauncher& launcher() const { return mLauncher; }

private:
    PlaneLauncher mLauncher;
};
