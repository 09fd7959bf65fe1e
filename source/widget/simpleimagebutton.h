#pragma once

#include <guichan/color.hpp>
#include <guichan/widgets/button.hpp>

#include <string>

class HGE;
class hgeSprite;

namespace gcn {
class ActionListener;
}

// A text button on an optional borrowed picture. The caption is drawn in the
// foreground colour, in the hover colour under the mouse (taking the
// foreground's alpha, so fading the foreground fades it too) and in the
// disabled colour while the button or a parent is disabled or hidden.
class SimpleImageButton : public gcn::Button
{
public:
    SimpleImageButton(const std::string& caption, const std::string& actionEventId);
    SimpleImageButton(const std::string& caption, const std::string& actionEventId,
                      gcn::ActionListener* actionListener);
    SimpleImageButton(const SimpleImageButton&) = delete;
    SimpleImageButton& operator=(const SimpleImageButton&) = delete;
    ~SimpleImageButton() override;

    void draw(gcn::Graphics* graphics) override;

    hgeSprite* mSprite = nullptr;
    gcn::Color mHoverColor{75, 75, 75, 255};
    gcn::Color mDisabledColor{0, 0, 0, 255};

protected:
    void drawText(gcn::Graphics* graphics);

    HGE* mHge;
};
