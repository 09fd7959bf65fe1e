#pragma once

#include "appearance/aboutplanetfade.h"

// The description texts of the planet to show fade in.
class FadeInAboutPlanetAppearance : public AboutPlanetFade
{
public:
    explicit FadeInAboutPlanetAppearance(const std::vector<FadeRecord*>& records);

    std::string_view getName() const override { return "fadeinaboutplanetappearance"; }
};
