/*
 * Runs one planet photo's fades and ties its visibility to them. logic() drives the fade, and the
 * end of a fade-out comes back through notify().
 */
#include "brief/photoplanet.h"

#include "hge/hgesprite.h"

#include <hge.h>

PhotoPlanet::PhotoPlanet(hgeSprite* sprite, int x, int y)
    : Image(sprite, x, y)
{
    setVisible(false);
}

void PhotoPlanet::fadeIn()
{
    mHidePending = false;
    mFade.fadeIn(mSprite, kFadeSpeed);
    setVisible(true);
}

void PhotoPlanet::fadeOut()
{
    mHidePending = true;
    mFade.fadeOut(mSprite, kFadeSpeed, this);
}

void PhotoPlanet::showNow()
{
    mHidePending = false;
    mFade.stop();
    // The dropped fade may have left the sprite partly transparent, so full opaque white is
    // restored.
    mSprite->SetColor(0xFFFFFFFFu);
    setVisible(true);
}

void PhotoPlanet::logic()
{
    mFade.update(mHge->Timer_GetDelta());
}

void PhotoPlanet::notify(const std::string& name)
{
    // Hiding lets go of the focus too.
    if (name == "fadeouteffect" && mHidePending) {
        setVisible(false);
    }
}
