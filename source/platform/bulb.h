#pragma once

#include "platform/abstractplatform.h"

// A lamp: its "bulb" part blinks at a pace drawn once, for its whole life.
class Bulb : public AbstractPlatform
{
public:
    void onAction(const std::string& name) override;
};
