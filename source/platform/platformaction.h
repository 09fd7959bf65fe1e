#pragma once

#include "platform/abstractplatform.h"

// An invisible trigger placed like any installation: once it enters the
// screen it raises the event of its property "action-in", and when it is
// deleted that of "action-out", each once. Its events switch the level's
// random enemies off and on. Its size comes from the properties "width" and
// "height", which must exist.
class PlatformAction : public AbstractPlatform
{
public:
    ~PlatformAction() override;

    void process() override;
    // "init": the size; "off-auto-generate-enemy" and
    // "on-auto-generate-enemy": the level's random enemies stop and start.
    void onAction(const std::string& name) override;

private:
    // Raises the property's event once and forgets it.
    void raiseOnce(const std::string& property);

    // Entered the screen: "action-in" has had its one chance.
    bool mEntered = false;
};
