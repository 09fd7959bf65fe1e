#pragma once

#include "platform/abstractplatform.h"

#include <memory>
#include <vector>

class Entity;

// A factory with two flickering lights under it, three blinking bulbs and a
// pulsing glow over it; its "val" runs back and forth.
class Factory01 : public AbstractPlatform
{
public:
    Factory01();
    ~Factory01() override;

    void update(float dt) override;
    void render() override;
    void process() override;
    void onAction(const std::string& name) override;

    const std::vector<std::unique_ptr<Entity>>& bulbs() const { return mBulbs; }
    Entity* lightingLeft() const { return mLightingLeft.get(); }
    Entity* lightingRight() const { return mLightingRight.get(); }

private:
    std::vector<std::unique_ptr<Entity>> mBulbs;
    std::unique_ptr<Entity> mLightingLeft;
    std::unique_ptr<Entity> mLightingRight;
};
