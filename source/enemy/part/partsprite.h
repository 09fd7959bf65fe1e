#pragma once

#include "enemy/part/abstractpart.h"

#include <memory>
#include <string>

class hgeSprite;

// A part drawn with its own copy of a sprite; its size is that of the
// sprite's whole texture image.
class PartSprite : public AbstractPart
{
public:
    explicit PartSprite(const std::string& spriteName);
    ~PartSprite() override;

    void update(float dt) override;
    void render() override;
    // Runs the modifiers once more after the common step, so that one an
    // event queued becomes active in the same pass, then shows the red flash
    // with the image's own alpha (fades keep working).
    void process() override;
    void setHotSpot(float x, float y) override;
    HTEXTURE getTexture() override;

    // Replaces the image by a copy of the named sprite (must exist); the
    // part takes the sprite's name.
    void setSprite(const std::string& name);
    hgeSprite* getSprite() const { return mImage.get(); }

protected:
    // No image until a subclass gives one.
    PartSprite();
    // The picture that is drawn, flashed and given the hot spot; null draws
    // nothing.
    virtual hgeSprite* image() const { return mImage.get(); }
    // The common step and the red flash, opaque.
    void processOpaque();

    std::unique_ptr<hgeSprite> mImage;
};
