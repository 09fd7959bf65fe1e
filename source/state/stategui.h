#pragma once

#include <guichan/gui.hpp>

// The GUI of a state. guichan remembers which widgets the pointer is over
// and tells a widget that the pointer entered it only when it is not among
// them; it drops a deleted widget from that memory only at the next mouse
// move. A widget made later at the same address (a pause window opened
// again soon after the last one was deleted) would count as entered
// already, and its button would never see the click that should press it.
// Each logic pass therefore first forgets the widgets that are gone.
class StateGui : public gcn::Gui
{
public:
    void logic() override;

    // Forgets the widgets under the pointer that no longer exist.
    void forgetDeletedWidgets();
};
