#pragma once

#include "modifier/modifiable.h"
#include "platform/abstractplatform.h"

// A burner whose named animation "flame" flares up and dies down (up 3 s,
// down 2 s) or, with the property "always", stays up. While it is up the
// part "boundingbox" shows and its fly zones kill; "engine-explode" puts
// the flame out for good. Its timers run in its own modifier list.
class PlatformFlame : public AbstractPlatform, public Modifiable
{
public:
    PlatformFlame();

    void update(float dt) override;
    void process() override;
    void updateScreenState() override;
    void onAction(const std::string& name) override;

private:
    void scaleFlame(int direction);
    void showBoundingBox(bool shown);

    // The flame's full size, the property "scale" read at "init".
    float mUpScale = 0.0f;
};
