#pragma once

#include "entity/entityrenderable.h"
#include "modifier/modifiable.h"
#include "platform/abstractplatform.h"
#include "platform/planelaunch.h"

class LinearEnemy;

// The crab-ship factory: four aircraft on its roof take off one after
// another once the building is well into the screen; bulbs, smoke and
// turning wheels and antennas decorate it.
class Factory03 : public AbstractPlatform, public EntityRenderable, public Modifiable
{
public:
    Factory03();

    void update(float dt) override;
    void render() override;
    void process() override;
    void onAction(const std::string& name) override;

public:
    static std::unique_ptr<LinearEnemy> createCrab(float x, float y, float angle);
    const PlaneLauncher& launcher() const { return mLauncher; }

private:
    PlaneLauncher mLauncher;
};
