/*
 * Shows a part as a still sprite. Drawing, tinting and the hot spot go through image(), so a
 * subclass can supply another picture, while setSprite() replaces the part's own one and measures
 * it.
 */
#include "enemy/part/partsprite.h"

#include "hge/hgesprite.h"
#include "resourcemanager.h"

PartSprite::PartSprite() = default;

PartSprite::PartSprite(const std::string& spriteName)
{
    setSprite(spriteName);
}

PartSprite::~PartSprite() = default;

void PartSprite::setSprite(const std::string& name)
{
    mImage.reset(ResourceManager::instance()->getSprite(name, true));
    mName = name;
    // Passing true asks for the size of the loaded image, without the padding a texture may have.
    mWidth = static_cast<float>(mHge->Texture_GetWidth(mImage->GetTexture(), true));
    mHeight = static_cast<float>(mHge->Texture_GetHeight(mImage->GetTexture(), true));
}

void PartSprite::update(float dt)
{
    updateCommon(dt);
    recoverTint(dt);
}

void PartSprite::render()
{
    drawImage(image(), mScale);
    renderViews();
}

void PartSprite::process()
{
    processCommon();
    processModifiers();
    if (hgeSprite* picture = image()) {
        picture->SetColor(tintColor(GETA(picture->GetColor())));
    }
}

void PartSprite::processOpaque()
{
    processCommon();
    if (hgeSprite* picture = image()) {
        // Full alpha is forced here, so a fade on the picture does not show.
        picture->SetColor(tintColor(255));
    }
}

void PartSprite::setHotSpot(float x, float y)
{
    if (hgeSprite* picture = image()) {
        picture->SetHotSpot(x, y);
    }
    // Stored even without a picture, so the part still knows its hot spot.
    mHotSpotX = x;
    mHotSpotY = y;
}

HTEXTURE PartSprite::getTexture()
{
    const hgeSprite* picture = image();
    return picture ? picture->GetTexture() : 0;
}
