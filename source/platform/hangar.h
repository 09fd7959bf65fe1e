#pragma once

#include "entity/entityrenderable.h"
#include "platform/abstractplatform.h"

// A hangar that sends Poganka ships out one after another once it is near
// the top of the screen: a ship shape slides out of it, a real ship takes
// its place and flies off, and the shape starts over, until the hangar's
// "explode-hangar" burns it out.
class Hangar : public AbstractPlatform, public EntityRenderable
{
public:
    // The type its files give and the object factory knows.
    static constexpr const char* kType = "hangar";
    // The ships it sends (data\\config\\enemy\\).
    static constexpr const char* kShipFile = "poganka.xml";
    Hangar();

    void update(float dt) override;
    void render() override;
    void process() override;
    void onAction(const std::string& name) override;

    void launchShip();
    bool started() const { return mStarted; }

protected:
    void onPartStruck() override;

private:
    bool mStarted = false;
    // The roof every hit flashes, looked up again only after a part has left.
    AbstractPart* mRoof = nullptr;
    std::size_t mRoofFoundAt = static_cast<std::size_t>(-1);
};
