#pragma once

// A task card of the galaxy map: its picture, its text in a scroll area and
// the faction the mission is flown for. Each card keeps its own horizontal
// offset as a float, so that slow slides do not lose the fractions that the
// widget's whole-pixel x would drop.

#include <guichan/widgets/container.hpp>

#include <memory>
#include <string>

class Image;
class ScrollArea;
class TextBox;
class hgeSprite;

class Task : public gcn::Container
{
public:
    static constexpr int kWidth = 535;

    // An empty card (the slides need no more).
    Task();
    // The picture at (12, 0); the text wrapped at 375 px to its right.
    Task(hgeSprite* picture, const std::string& text, const std::string& faction);
    ~Task() override;

    // Stores the offset and moves the card to it (truncated).
    void setScrollX(float offset);
    float getScrollX() const { return mScrollX; }

    const std::string& getFaction() const { return mFaction; }
    bool isCurrent() const { return mCurrent; }
    void setCurrent(bool current) { mCurrent = current; }
    TextBox* getTextBox() const { return mTextBox.get(); }

private:
    bool mCurrent = false;
    std::string mFaction;
    std::unique_ptr<Image> mPicture;
    std::unique_ptr<TextBox> mTextBox;
    std::unique_ptr<ScrollArea> mScrollArea;
    float mScrollX = 0.0f;
};
