#pragma once

// The level's view of its boxes (pause, hint, mission end): one of them is
// shown while it is there and visible, and gone once it has hidden itself
// and waits to be removed.

#include <guichan/widget.hpp>
#include <guichan/widgets/container.hpp>

namespace LevelWindows {

inline bool isShown(const gcn::Widget* window) { return window && window->isVisible(); }

// The box of that id that is there but no longer shown; null otherwise.
inline gcn::Widget* gone(gcn::Container* top, const char* id)
{
    gcn::Widget* window = top->findWidgetById(id);
    return window && !isShown(window) ? window : nullptr;
}

}  // namespace LevelWindows
