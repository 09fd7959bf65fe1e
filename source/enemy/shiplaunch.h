#pragma once

class CompositeEnemy;

// How installations and bosses send out a small ship they build: it flies
// from where it is made to a random point of a box, its main part growing
// and turning as it goes, then circles there; the end of the flight hands it
// to its own script.
namespace ShipLaunch {

struct Record
{
    float speed = 150.0f;
    // The box the target point is drawn from, in screen coordinates.
    float left = 100.0f;
    float right = 920.0f;
    float top = 107.0f;
    float bottom = 300.0f;
    // The ship hears this when it arrives.
    const char* endEvent = "start-move";
    // The part that grows and turns; skipped when the ship has none.
    const char* part = "";
    float growFrom = 0.6f;
    // Told to the ship once the part is full size; null for nobody.
    const char* grownEvent = nullptr;
    // The part turns by 90 degrees this way during the flight.
    int turnDirection = 1;
    // The part's shots start at their barrel offsets, unturned.
    bool unturnedShots = false;
    // Set when the part starts from a given angle.
    bool setPartAngle = false;
    float partAngle = 0.0f;
};

// Places the ship at (x, y) with the record's speed and starts its flight.
void launch(CompositeEnemy& ship, float x, float y, const Record& record);

}  // namespace ShipLaunch
