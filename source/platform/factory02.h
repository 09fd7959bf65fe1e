#pragma once

#include "entity/entityrenderable.h"
#include "modifier/modifiable.h"
#include "platform/abstractplatform.h"

#include <memory>

class Entity;

// The Plasmer factory: five ship shapes ride its conveyor one after another
// and each that reaches the end sends a real Plasmer out toward the upper
// screen while the shape starts over. Lamps pulse, bulbs blink and smoke
// rises; once both tubes have exploded the conveyor stops.
class Factory02 : public AbstractPlatform, public EntityRenderable, public Modifiable
{
public:
    // The type its files give and the object factory knows.
    static constexpr const char* kType = "factory02";
    // The ships it sends (data\\config\\enemy\\).
    static constexpr const char* kShipFile = "plasmer.xml";
    Factory02();
    ~Factory02() override;

    void update(float dt) override;
    void render() override;
    void process() override;
    void onAction(const std::string& name) override;
    void onActionParams(std::unique_ptr<AppearanceParams> params) override;

    void startShipPart(int index);
    int tubesDestroyed() const { return mTubesDestroyed; }

protected:
    void renderOwnLayer() override;

private:
    std::unique_ptr<Entity> mSmoke;
    int mTubesDestroyed = 0;
};
