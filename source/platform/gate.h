#pragma once

#include "entity/entityrenderable.h"
#include "modifier/modifiable.h"
#include "platform/abstractplatform.h"

class Entity;

// A barrier across the screen: its two leaves close in from the sides when
// it comes into view, open slowly while light lines shine and a sphere
// between them fires spinning shots, then open fully and close again, over
// and over. Light beams flicker in the gap while it stands closed; the
// leaves' fly zones move with them and kill the ship.
class Gate : public AbstractPlatform, public Modifiable, public EntityRenderable
{
public:
    Gate();

    void update(float dt) override;
    void render() override;
    void process() override;
    void onAction(const std::string& name) override;

    void moveLeaf(const char* leaf, const char* event, float distance, float angle, float speed);
    void fadeLightLine(const std::string& name, int direction, float speed);
    void addSolarLight(float x, float y);

    int arrivalCount() const { return mArrivalCount; }
    bool closeRaised() const { return mCloseRaised; }

private:
    // The leaves, looked up again only when a part has gone.
    void findLeaves();
    Entity* entity(const char* name) const;
    // Counts one leaf's arrival; true when both have arrived.
    bool bothArrived();
    void fadeLightLines(int direction, float speed);
    void shoot(Entity& sphere);

    int mArrivalCount = 0;
    bool mCloseRaised = false;
    AbstractPart* mLeft = nullptr;
    AbstractPart* mRight = nullptr;
    std::size_t mLeavesSeenAt = static_cast<std::size_t>(-1);
};
