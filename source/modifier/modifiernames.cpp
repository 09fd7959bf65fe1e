/*
 * Defines one accessor per kind name through a macro, each returning a reference to its own
 * string.
 */
#include "modifier/modifiernames.h"

namespace ModifierNames {

// The string is built on the first call and lives until the program exits, so the reference can be
// kept. Being local to the function, it is also ready for static initialisers in other sources,
// whatever their order.
#define ZARVO_MODIFIER_NAME(function, text)    \
    const std::string& function()              \
    {                                          \
        static const std::string name = text;  \
        return name;                           \
    }

ZARVO_MODIFIER_NAME(modifier, "modifier")
ZARVO_MODIFIER_NAME(moveModifier, "movemodifier")
ZARVO_MODIFIER_NAME(rotationModifier, "rotationmodifier")
ZARVO_MODIFIER_NAME(rotationLimitModifier, "rotationlimitmodifier")
ZARVO_MODIFIER_NAME(alphaModifier, "alphamodifier")
ZARVO_MODIFIER_NAME(alphaLimitModifier, "alphalimitmodifier")
ZARVO_MODIFIER_NAME(alphaContainerModifier, "alphacontainermodifier")
ZARVO_MODIFIER_NAME(fadeSound, "fadesound")
ZARVO_MODIFIER_NAME(redModifier, "redmodifier")
ZARVO_MODIFIER_NAME(followedByPoints, "followedbypoints")
ZARVO_MODIFIER_NAME(followedByAngle, "followedbyangle")
ZARVO_MODIFIER_NAME(ellipse, "ellipse")

#undef ZARVO_MODIFIER_NAME

}  // namespace ModifierNames
