#pragma once

#include "brief/listener.h"

struct PlanetAbout;

// What the planets of the galaxy map tell the map: the mouse came onto a
// planet that may be chosen, a planet was chosen, the mouse left it.
class AboutPlanetListener : public Listener
{
public:
    virtual void onPlanetHovered(const PlanetAbout& about) {}
    virtual void onPlanetClicked(int planetId) {}
    virtual void onPlanetLeft() {}
};
