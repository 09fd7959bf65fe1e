/*
 * Runs the shared fade downwards; 255 to 0 takes about 0.28 seconds.
 */
#include "appearance/fadeoutaboutplanetappearance.h"

FadeOutAboutPlanetAppearance::FadeOutAboutPlanetAppearance(const std::vector<FadeRecord*>& records)
    : AboutPlanetFade(records, 900.0f, -1)
{
}
