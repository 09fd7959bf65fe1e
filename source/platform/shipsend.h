#pragma once

#include "enemy/shiplaunch.h"

#include <memory>

class AbstractPlatform;
class CompositeEnemy;

// How an installation builds the small ships it sends out: which class,
// from which enemy file, whether the ship starts without a body, and its
// flight to a point of the upper screen.
namespace ShipSend {

struct Record
{
    std::shared_ptr<CompositeEnemy> (*make)();
    const char* file;
    // The ship cannot be hit until its own script says so.
    bool startsUnsolid;
    ShipLaunch::Record flight;
};

// A ship of the record at (x, y), given the level's explosions, flying as
// flight says (the record's flight with the caller's changes), appended to
// the installation's enemy list; the ship is handed back too.
std::shared_ptr<CompositeEnemy> send(AbstractPlatform& from, const Record& record, const ShipLaunch::Record& flight,
                                     float x, float y);

}  // namespace ShipSend
