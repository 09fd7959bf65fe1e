/*
 * Grows a window and moves it at the same time until reportDue lets apply finish the job. The
 * constructor fixes the final size and position once; each update steps the size, capped at the
 * full size, before calling fly.
 */
#include "appearance/expandappearance.h"

#include "game.h"
#include "hge/hgesprite.h"
#include "widget/appearancewindow.h"

#include <hge.h>

#include <algorithm>
#include <string>

ExpandAppearance::ExpandAppearance(AppearanceWindow* window, AppearanceListener* listener)
    : WindowFlight(window, listener)
{
    window->setVisible(true);
    mSpeed = kSpeed;
    // The full size is the picture as its file has it; a window without a
    // picture keeps its size.
    mFullWidth = mWidth;
    mFullHeight = mHeight;
    if (window->mBackground) {
        HGE* hge = hgeCreate(HGE_VERSION);
        const HTEXTURE texture = window->mBackground->GetTexture();
        // Passing true asks HGE for the size of the picture itself, as the texture holding it may
        // be larger.
        mFullWidth = static_cast<float>(hge->Texture_GetWidth(texture, true));
        mFullHeight = static_cast<float>(hge->Texture_GetHeight(texture, true));
        hge->Release();
    }
    const Game* game = Game::instance();
    // A 600 by 400 picture in a 1024 by 768 game ends at 212, 84.
    mTargetX = (game->mWidth - mFullWidth) / 2.0f;
    mTargetY = (game->mHeight - mFullHeight) / 2.0f - 100.0f;
    aimAt(mTargetX, mTargetY);
}

void ExpandAppearance::update(float dt)
{
    mWidth = std::min(mWidth + kWidthRate * dt, mFullWidth);
    mHeight = std::min(mHeight + kHeightRate * dt, mFullHeight);
    fly(dt, mTargetX, mTargetY);
}

void ExpandAppearance::apply()
{
    if (!reportDue()) {
        return;
    }
    if (mListener) {
        mListener->onWidgetAppearanceFinished(mWindow->getId(), "expand");
    }
    // The window is still used after the listener call, so the listener must not delete it.
    mWindow->setSize(static_cast<int>(mFullWidth), static_cast<int>(mFullHeight));
}
