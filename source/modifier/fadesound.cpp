/*
 * Runs the alpha of the base class as a channel volume between 0 and a maximum read once at
 * construction. The base gets no sprite, and the constructor sets the first volume at once.
 */
#include "modifier/fadesound.h"

#include "modifier/modifiernames.h"

#include <algorithm>

FadeSound::FadeSound(HCHANNEL channel, float speed, int direction)
    : AlphaModifier(nullptr, speed, direction, false)
    , mHge(hgeCreate(HGE_VERSION))
    , mChannel(channel)
    , mMaximum(mHge->System_GetState(HGE_FXVOLUME))
{
    mAlpha = direction < 0 ? static_cast<float>(mMaximum) : 0.0f;
    apply();
}

FadeSound::~FadeSound()
{
    // Gives back the reference that hgeCreate took in the constructor.
    mHge->Release();
}

void FadeSound::update(float dt)
{
    mAlpha += mSpeed * dt * static_cast<float>(mDirection);
    mAlpha = std::clamp(mAlpha, 0.0f, static_cast<float>(mMaximum));
}

void FadeSound::apply()
{
    mHge->Channel_SetVolume(mChannel, static_cast<int>(mAlpha));
}

bool FadeSound::isFinished()
{
    // Compares whole volumes, so a fade-out ends at 0.9, which the channel already gets as 0.
    const int volume = static_cast<int>(mAlpha);
    const bool done = mDirection < 0 ? volume <= 0 : volume >= mMaximum;
    if (!done) {
        return false;
    }
    if (!mListener) {
        return true;
    }
    const std::string& name = eventName(ModifierNames::fadeSound());
    // Held locally, so both calls reach the same listener even if the first one changes mListener.
    AppearanceListener* listener = mListener;
    reportArgs(ModifierNames::fadeSound());
    listener->onFadeFinished(name);
    return true;
}

void FadeSound::restart()
{
    // Volumes run within 0..maximum, not the 0..255 of a colour.
    mAlpha = mDirection < 0 ? static_cast<float>(mMaximum) : 0.0f;
}
