/*
 * Draws a sprite's texture through a distortion mesh in the middle of the game's area. Each update
 * raises the alpha of the inner nodes and, at intervals, moves them round small circles; the
 * border nodes keep their first colour and place. Alpha belongs to the object, while the wobble
 * clock is static and carries on from one object to the next.
 */
#include "appearance/aboutappearance.h"

#include "game.h"
#include "hge/hgedistort.h"
#include "hge/hgesprite.h"
#include "resourcemanager.h"

#include <hge.h>

#include <cmath>

namespace {

// Colour added, alpha blended, depth written.
constexpr int kBlend = BLEND_COLORADD | BLEND_ALPHABLEND | BLEND_ZWRITE;
constexpr DWORD kBorderColour = 0xFF000000u;
// Green and blue added to the picture: the credits' tint.
constexpr DWORD kTint = 0xFEFBu;
constexpr float kWobbleInterval = 0.02f;
constexpr float kWobbleRadius = 1.5f;

}  // namespace

float AboutAppearance::sWobbleTime = 0.0f;
float AboutAppearance::sWobbleTimer = 0.0f;

void AboutAppearance::resetWobble()
{
    sWobbleTime = 0.0f;
    sWobbleTimer = 0.0f;
}

AboutAppearance::AboutAppearance()
    : mMesh(std::make_unique<hgeDistortionMesh>(kColumns, kRows))
    , mPicture(ResourceManager::instance()->getSprite("about", false, true))
{
    HGE* hge = hgeCreate(HGE_VERSION);
    const HTEXTURE texture = mPicture->GetTexture();
    // True asks for the image's original size, not that of a texture the engine may have enlarged.
    const float width = static_cast<float>(hge->Texture_GetWidth(texture, true));
    const float height = static_cast<float>(hge->Texture_GetHeight(texture, true));
    hge->Release();

    mMesh->SetTexture(texture);
    mMesh->SetTextureRect(0.0f, 0.0f, width, height);
    mMesh->SetBlendMode(kBlend);
    // Colours all nodes, border included, so it has to come before colourInside().
    mMesh->Clear(kBorderColour, 0.5f);
    colourInside();
    const Game* game = Game::instance();
    mX = (game->mWidth - width) / 2.0f;
    mY = (game->mHeight - height) / 2.0f;
}

// Defined here because unique_ptr needs the complete hgeDistortionMesh to delete it.
AboutAppearance::~AboutAppearance() = default;

void AboutAppearance::colourInside()
{
    // Alpha goes into the top byte: 30 gives 0x1E00FEFB.
    const DWORD colour = (static_cast<DWORD>(static_cast<int>(mAlpha)) << 24) + kTint;
    for (int row = 1; row < kRows - 1; ++row) {
        for (int column = 1; column < kColumns - 1; ++column) {
            mMesh->SetColor(column, row, colour);
        }
    }
}

void AboutAppearance::wobble()
{
    for (int row = 1; row < kRows - 1; ++row) {
        for (int column = 1; column < kColumns - 1; ++column) {
            // Integer division lets neighbouring diagonals share a phase: sums 4 and 5 both add 2.
            const float phase = sWobbleTime * 10.0f + static_cast<float>((column + row) / 2);
            mMesh->SetDisplacement(column, row, kWobbleRadius * std::cos(phase),
                                   kWobbleRadius * std::sin(phase), HGEDISP_NODE);
        }
    }
}

void AboutAppearance::update(float dt)
{
    if (mAlpha < 254.0f) {
        mAlpha += mAlphaRate * dt;
        // Landing on 255 ends the fade and keeps alpha within its byte.
        if (mAlpha > 254.0f) {
            mAlpha = 255.0f;
        }
        colourInside();
    }
    // With dt = 0.01, two calls fill the timer and the third moves the nodes, adding only its own
    // 0.01 to the wobble time.
    if (sWobbleTimer < kWobbleInterval) {
        sWobbleTimer += dt;
        return;
    }
    sWobbleTime += dt;
    wobble();
    sWobbleTimer = 0.0f;
}

void AboutAppearance::render()
{
    mMesh->Render(mX, mY);
}
