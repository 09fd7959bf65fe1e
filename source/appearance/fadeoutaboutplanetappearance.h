#pragma once

#include "appearance/aboutplanetfade.h"

// The description texts of the planet that was shown fade out.
class FadeOutAboutPlanetAppearance : public AboutPlanetFade
{
public:
    explicit FadeOutAboutPlanetAppearance(const std::vector<FadeRecord*>& records);

    std::string_view getName() const override { return "fadeoutaboutplanetappearance"; }
};
