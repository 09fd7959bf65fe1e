#pragma once

#include "platform/abstractplatform.h"

// An energy block: each of its three glowing sections (the named
// animations "up", "middle", "down") fades out when the parts or zones
// behind it raise "explode-up", "explode-middle" or "explode-down". The
// sections lie over the parts, and the block is drawn whatever its visible
// flag says.
class Energo : public AbstractPlatform
{
public:
    Energo();
    void onAction(const std::string& name) override;

    // The drawing shared with the solar panels.
    static const PlatformRenderRule kRender;
};
