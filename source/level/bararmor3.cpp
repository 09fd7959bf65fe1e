/*
 * Configures the shield bar as armour, with zero regeneration to start.
 */
#include "level/bararmor3.h"

BarArmor3::BarArmor3() : BarShield("bar-armor", 26, 9, 5, 17, 6.0f, 0.0f, 50.0f, 61.0f) {}
