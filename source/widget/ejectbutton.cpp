#include "widget/ejectbutton.h"

#include "game.h"

#include "hge/hgeanim.h"

#include <guichan/graphics.hpp>

EjectButton::EjectButton(const std::string& actionEventId) : mHge(hgeCreate(HGE_VERSION))
{
    setActionEventId(actionEventId);
    setFrameSize(0);
}

EjectButton::~EjectButton()
{
    mHge->Release();
}

void EjectButton::setAnimation(hgeAnimation* animation)
{
    mAnimation = animation;
    mStarted = false;
    if (!mAnimation)
        return;
    mAnimation->Stop();
    mAnimation->SetMode(HGEANIM_FWD | HGEANIM_NOLOOP);
    // One frame's size: the frames share a texture strip, and a button as
    // wide as the strip would quit on clicks beside the drawn picture.
    setSize(static_cast<int>(mAnimation->GetWidth()), static_cast<int>(mAnimation->GetHeight()));
}

void EjectButton::draw(gcn::Graphics* /*graphics*/)
{
    if (!mAnimation)
        return;
    // Until the click starts it, the animation's first two frames are the
    // button's idle and hover pictures.
    if (!mStarted && !mAnimation->IsPlaying())
        mAnimation->SetFrame(mHasMouse ? 1 : 0);
    mAnimation->Render(static_cast<float>(getX()), static_cast<float>(getY()));
}

void EjectButton::logic()
{
    if (!mAnimation)
        return;
    // The hover frame of a one- or two-frame animation is its last frame
    // too: only an animation that the click has started may end the game.
    if (mAnimation->IsPlaying())
        mStarted = true;
    if (mStarted && mAnimation->GetFrame() == mAnimation->GetFrames() - 1)
        Game::instance()->mQuit = true;
    mAnimation->Update(mHge->Timer_GetDelta());
}
