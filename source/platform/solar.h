#pragma once

#include "modifier/modifiable.h"
#include "platform/abstractplatform.h"

// A solar panel whose light beam, the named animation "solar-light", fades
// in and out at random intervals from the moment the panel comes within
// range; "explode" switches it off for good.
class Solar : public AbstractPlatform, public Modifiable
{
public:
    Solar();

    void update(float dt) override;
    void process() override;
    void onAction(const std::string& name) override;

    bool isShown() const { return mShown; }

private:
    // A wait of 0 to 4 s reported as waitEvent, then a fade of the beam
    // reported as fadeEvent.
    void cycleBeam(const char* waitEvent, int direction, const char* fadeEvent);

    bool mShown = false;
};
