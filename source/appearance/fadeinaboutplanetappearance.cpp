/*
 * Runs the shared fade upwards; 0 to 255 takes about 0.23 seconds.
 */
#include "appearance/fadeinaboutplanetappearance.h"

FadeInAboutPlanetAppearance::FadeInAboutPlanetAppearance(const std::vector<FadeRecord*>& records)
    : AboutPlanetFade(records, 1100.0f, 1)
{
}
