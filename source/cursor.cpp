/*
 * Draws the mouse pointer and the target marks, and derives the player ship's position from the
 * stored mouse position. The position and visibility are public fields that the methods here only
 * read. init has to run before the pointer can appear, since its sprite starts as null; the marks
 * do not depend on it.
 */
#include "cursor.h"

#include "helper/property.h"
#include "hge/hgesprite.h"
#include "resourcemanager.h"
#include "screen.h"

#include <algorithm>

namespace {

Cursor* gInstance = nullptr;

}  // namespace

Cursor* Cursor::instance()
{
    if (!gInstance)
        gInstance = new Cursor();
    return gInstance;
}

void Cursor::destroy()
{
    delete gInstance;
    gInstance = nullptr;
}

// hgeCreate hands out the shared engine interface and counts a reference, which the destructor
// gives back with Release.
Cursor::Cursor() : mHge(hgeCreate(HGE_VERSION)) {}

Cursor::~Cursor()
{
    mHge->Release();
}

void Cursor::init()
{
    mSprite = ResourceManager::instance()->getSprite("cursor-default", false, true);
}

void Cursor::render()
{
    if (!mVisible)
        return;
    if (mSprite)
        mSprite->Render(mX, mY);
    for (const auto& [id, mark] : mMarks)
        mark.sprite->Render(mark.x, mark.y);
}

void Cursor::getUserCenter(float& x, float& y) const
{
    // The address is cached, not the value, so later changes to the property still take effect.
    if (!mUserWidth)
        mUserWidth = &Property::getFloatRef("user-width");
    x = mX + *mUserWidth * 0.5f;
    if (!mUserHeight)
        mUserHeight = &Property::getFloatRef("user-height");
    y = mY + *mUserHeight * 0.5f;
}

void Cursor::getShipPosition(float& x, float& y) const
{
    if (!mUserWidth)
        mUserWidth = &Property::getFloatRef("user-width");
    if (!mUserHeight)
        mUserHeight = &Property::getFloatRef("user-height");
    // On a screen 1024 wide, a ship 64 wide stops at x 960.
    x = std::min(mX, static_cast<float>(Screen::width) - *mUserWidth);
    y = std::min(mY, static_cast<float>(Screen::height) - *mUserHeight);
}

void Cursor::addMark(int id, float x, float y)
{
    hgeSprite* sprite = ResourceManager::instance()->getSprite("cursor-mark", false, true);
    const HTEXTURE texture = sprite->GetTexture();
    // Centres the mark on its position, using the original texture size: 32 by 32 gives a hot spot
    // of (16, 16). The sprite is shared, so this applies to the marks already placed too.
    sprite->SetHotSpot(static_cast<float>(mHge->Texture_GetWidth(texture, true)) / 2.0f,
                       static_cast<float>(mHge->Texture_GetHeight(texture, true)) / 2.0f);
    mMarks.insert_or_assign(id, Mark{id, sprite, x, y});
}

void Cursor::removeMark(int id)
{
    mMarks.erase(id);
}

// The inner casts drop the fraction: a saved 100.7 is restored as 100.
void Cursor::restoreSavedPosition()
{
    // The engine places the pointer in window coordinates, which is what
    // the client-area offset achieved on a bare window.
    mHge->Input_SetMousePos(static_cast<float>(static_cast<int>(mSavedX)),
                            static_cast<float>(static_cast<int>(mSavedY)));
}
