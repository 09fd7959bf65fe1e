#pragma once

#include "entity/entityrenderable.h"
#include "modifier/modifiable.h"
#include "platform/abstractplatform.h"

#include <memory>

class Entity;

// A factory with a turning radar, four swinging nozzles, two flames pointing
// down under it and smoke over it.
class Factory04 : public AbstractPlatform, public EntityRenderable, public Modifiable
{
public:
    Factory04();
    ~Factory04() override;

    void update(float dt) override;
    void render() override;
    void process() override;
    void onAction(const std::string& name) override;

    void setUpEffects();
    Entity* flameLeft() const { return mFlameLeft.get(); }

private:
    std::unique_ptr<Entity> mFlameLeft;
    std::unique_ptr<Entity> mFlameRight;
};
