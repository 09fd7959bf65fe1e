#pragma once

#include "appearance/msgboxslide.h"

// A message box opening: its window drops 200 pixels from above into the
// centre of the screen while its widgets fade in. Reports onMessageBoxShown
// with the window's id when a listener is set.
class ShowMsgBox : public MsgBoxSlide
{
public:
    // Moves the window 200 pixels up at once; the widgets are borrowed.
    ShowMsgBox(const std::vector<gcn::Widget*>& widgets, gcn::Widget* window);

    void apply() override;
    std::string_view getName() const override { return "falldownappearance"; }
};
