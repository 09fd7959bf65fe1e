#pragma once

#include "platform/platformrules.h"

namespace PlatformRules {

// The panels' drawing: body, wrecks, fires and parts, then the named
// animations over them, whatever the visible flag says.
extern const PlatformRenderRule kPanelRender;

}  // namespace PlatformRules
