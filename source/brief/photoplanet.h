#pragma once

#include "brief/listener.h"
#include "brief/planetfade.h"
#include "widget/image.h"

// A planet's large photo in the galaxy map's photo panel; it fades in while
// the planet is hovered and hides itself when its fade-out ends.
class PhotoPlanet : public Image, public Listener
{
public:
    static constexpr float kFadeSpeed = 1100.0f;

    PhotoPlanet(hgeSprite* sprite, int x, int y);

    void fadeIn();
    void fadeOut();
    // Shown at once, a running fade dropped (the selected planet's photo).
    void showNow();

    void logic() override;
    void notify(const std::string& name) override;

    bool isHidePending() const { return mHidePending; }
    void setHidePending(bool pending) { mHidePending = pending; }
    bool isFading() const { return mFade.isRunning(); }

private:
    bool mHidePending = true;
    PlanetFade mFade;
};
