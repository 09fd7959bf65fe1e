#pragma once

#include <guichan/widgets/checkbox.hpp>

#include <string>

class HGE;
class hgeSprite;

// A check box drawn with two borrowed pictures stretched over the widget; the
// caption is never drawn. Selection, keys and action events are guichan's.
class CheckBox : public gcn::CheckBox
{
public:
    explicit CheckBox(const std::string& actionEventId);
    CheckBox(const CheckBox&) = delete;
    CheckBox& operator=(const CheckBox&) = delete;
    ~CheckBox() override;

    // Drawn while selected; the box becomes a square as wide as its picture.
    // Throws gcn::Exception for a null sprite.
    void setSpriteMarked(hgeSprite* sprite);
    // Drawn while not selected; the size stays. Throws for a null sprite.
    void setSpriteUnMarked(hgeSprite* sprite);

    hgeSprite* getSpriteMarked() const { return mSpriteMarked; }
    hgeSprite* getSpriteUnMarked() const { return mSpriteUnMarked; }

    void draw(gcn::Graphics* graphics) override;

protected:
    HGE* mHge;
    hgeSprite* mSpriteMarked = nullptr;
    hgeSprite* mSpriteUnMarked = nullptr;
};
