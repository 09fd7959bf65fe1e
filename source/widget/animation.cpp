/*
 * Ties a borrowed engine animation to guichan's cycle: logic advances it by the engine's frame
 * delta and draw renders it at the widget's screen position.
 */
#include "widget/animation.h"

#include "hge/hgeanim.h"
#include "widget/parentcliparea.h"

#include <hge.h>

Animation::Animation(hgeAnimation* animation) : mAnimation(animation), mHge(hgeCreate(HGE_VERSION))
{
    mAnimation->Play();
}

Animation::~Animation()
{
    mHge->Release();
}

void Animation::draw(gcn::Graphics* graphics)
{
    // Has to live until Render is done, as its destructor puts the widget's own clip area back.
    const ParentClipArea area(graphics, *this);
    mAnimation->Render(static_cast<float>(area.absoluteX()), static_cast<float>(area.absoluteY()));
}

void Animation::logic()
{
    mAnimation->Update(mHge->Timer_GetDelta());
}
