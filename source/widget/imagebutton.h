#pragma once

#include <guichan/widgets/button.hpp>

#include <string>

class HGE;
class hgeSprite;

// A button drawn with four borrowed pictures; input, focus and action events
// are guichan's. Creators set the default (setImage), hover and pressed
// sprites; the disabled one is optional (the hover sprite stands in).
class ImageButton : public gcn::Button
{
public:
    ImageButton();
    explicit ImageButton(const std::string& actionEventId);
    ImageButton(const ImageButton&) = delete;
    ImageButton& operator=(const ImageButton&) = delete;
    ~ImageButton() override;

    // The default sprite; the button takes its picture's size.
    void setImage(hgeSprite* sprite);

    void draw(gcn::Graphics* graphics) override;

    hgeSprite* mSpriteHover = nullptr;
    hgeSprite* mSpriteDefault = nullptr;
    hgeSprite* mSpritePressed = nullptr;
    hgeSprite* mSpriteDisabled = nullptr;

protected:
    // The caption over the picture, one pixel down and right while pressed.
    void drawText(gcn::Graphics* graphics);
    // The sprite for the button's current state; may be null.
    hgeSprite* currentSprite();

    HGE* mHge;
};
