#pragma once

#include <array>
#include <string>

class AbstractPart;
class CompositeEnemy;

// How a small composite falls apart when its body dies: two hidden pieces
// take the body's angle, show, spin and drift apart, and are told to
// explode a moment later. The enemy itself stops and can no longer be hit.
namespace Split {

struct Piece
{
    // The part that shows and drifts off.
    AbstractPart* part = nullptr;
    float spin = 100.0f;
    // +1 or -1; 0 picks one at random.
    int spinDirection = 0;
    // The enemy hears this after the seconds and blows the piece up.
    std::string explodeEvent;
    float explodeAfter = 1.0f;
    float speed = 90.0f;
    // Degrees; added to the body's angle when relative.
    float heading = 0.0f;
    bool headingFromBody = false;
};

void run(CompositeEnemy& enemy, const AbstractPart& body, const std::array<Piece, 2>& pieces);

// The piece's health goes to -10 with a red flash: it is destroyed on its
// next logic step.
void explode(AbstractPart* piece);

}  // namespace Split
