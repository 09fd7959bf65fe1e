#include "appearance/effect.h"

#include "brief/listener.h"
#include "hge/hgesprite.h"

Effect::Effect(hgeSprite* sprite, Listener* listener, float alpha)
    : mListener(listener)
    , mSprite(sprite)
    , mAlpha(alpha)
{
}

void Effect::colour()
{
    if (mSprite) {
        mSprite->SetColor((static_cast<DWORD>(static_cast<int>(mAlpha)) << 24) | 0xFFFFFFu);
    }
}

void Effect::apply()
{
    // The owner may apply a finished effect once more before deleting it;
    // the listener reacts to the end only once.
    if (mReported || !isFinished()) {
        return;
    }
    mReported = true;
    if (mListener) {
        mListener->notify(endName());
    }
}
