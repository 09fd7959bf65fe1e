#pragma once

#include "enemy/part/partsprite.h"

// The sprite head part of a ground installation, named "platform".
class PartPlatform : public PartSprite
{
public:
    explicit PartPlatform(const std::string& spriteName) : PartSprite(spriteName)
    {
        mName = "platform";
        mHead = true;
    }
};
