#pragma once

#include "appearance/msgboxslide.h"

// A message box closing: its window slides down by its own height while its
// widgets fade out; then the listener gets onWidgetAppearanceFinished with
// the window's id and "closemsgbox".
class CloseMsgBox : public MsgBoxSlide
{
public:
    CloseMsgBox(const std::vector<gcn::Widget*>& widgets, gcn::Widget* window,
                AppearanceListener* listener);

    void apply() override;
    std::string_view getName() const override { return "closemsgbox"; }
};
