#pragma once

#include <string>

// The kind names of the modifiers, also the event names they report under
// when their creator gave them no id. Kept as strings so that reports pass
// them without building temporaries.
namespace ModifierNames {

const std::string& modifier();
const std::string& moveModifier();
const std::string& rotationModifier();
const std::string& rotationLimitModifier();
const std::string& alphaModifier();
const std::string& alphaLimitModifier();
const std::string& alphaContainerModifier();
const std::string& fadeSound();
const std::string& redModifier();
const std::string& followedByPoints();
const std::string& followedByAngle();
const std::string& ellipse();

}  // namespace ModifierNames
