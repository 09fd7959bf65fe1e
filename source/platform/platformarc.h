#pragma once

#include "platform/abstractplatform.h"

// An arc whose two bulbs blink and whose two rings turn; all of it parts of
// its description file.
class PlatformArc : public AbstractPlatform
{
public:
    void onAction(const std::string& name) override;
};
