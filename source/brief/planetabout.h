#pragma once

#include <string>

// What the galaxy map says of a planet: its name (a string key whose last
// two characters are the planet's number), its population as written, its
// weapons (kept, not shown) and its atmosphere (a string key).
struct PlanetAbout
{
    std::string planet;
    std::string population;
    std::string weapon;
    std::string atmosphere;
};
