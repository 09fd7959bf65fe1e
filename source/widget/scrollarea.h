#pragma once

#include <guichan/color.hpp>
#include <guichan/widgets/scrollarea.hpp>

// A scroll area whose vertical bar is flat translucent rectangles with small
// triangle arrows in its own colours; the horizontal bar is guichan's.
class ScrollArea : public gcn::ScrollArea
{
public:
    explicit ScrollArea(gcn::Widget* content);

    gcn::Color mBarColor{0, 0, 0, 255};
    gcn::Color mArrowColor{0, 0, 0, 255};

protected:
    void drawUpButton(gcn::Graphics* graphics) override;
    void drawDownButton(gcn::Graphics* graphics) override;
    void drawVBar(gcn::Graphics* graphics) override;
    void drawVMarker(gcn::Graphics* graphics) override;

    // The bar colour as a button shows it: alpha 180 while pressed, else
    // the bar's alpha plus 100.
    gcn::Color buttonColor(bool pressed) const;
};
