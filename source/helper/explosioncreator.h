#pragma once

#include "levellists.h"

#include <hge.h>

#include <string>

class AbstractEntity;
struct ExplosionRequest;

// Builds explosions by name from data\config\explosion-list.xml: which kinds
// of pieces appear (shards, smoke, a shock wave, a blast, strips, particle
// emitters), how many, how fast and how far. The file is read once and kept;
// forget() makes the next request read it again.
class ExplosionCreator
{
public:
    // Plays the sound named like the explosion, then makes one explosion
    // per point, in point order; the caller owns the explosions. An unknown
    // name is fatal.
    static ExplosionList create(const ExplosionRequest& request);
    // The small burst of shards where a shot damaged something, straight
    // into the level's explosion list.
    static void createDamageExplosion(const AbstractEntity& shot, HTEXTURE texture);
    // Whether the list has an explosion of that name (the file is read when
    // not yet read).
    static bool knows(const std::string& name);
    // Drops the parsed file.
    static void forget();
};
