#include "window/aboutwnd.h"

#include "helper/stream.h"
#include "log.h"
#include "widget/simpleimagebutton.h"
#include "widget/widgetfactory.h"

#include <guichan/mouseevent.hpp>
#include <guichan/widgets/label.hpp>
#include <pugixml.hpp>

#include <algorithm>
#include <string>

namespace {

// The slot of a label id, or the slot count for an id the window has no
// label for.
std::size_t labelSlot(std::string_view id)
{
    const auto found = std::find(AboutWnd::kLabelIds.begin(), AboutWnd::kLabelIds.end(), id);
    return static_cast<std::size_t>(found - AboutWnd::kLabelIds.begin());
}

}  // namespace

AboutWnd::AboutWnd(const pugi::xml_node& element, gcn::ActionListener* listener)
{
    setId("window-about");
    setVisible(false);
    WidgetFactory::setupWindow(element, this);
    rememberIconRect();

    for (pugi::xml_node child = element.child("widget"); child; child = child.next_sibling("widget")) {
        const std::string_view name = child.attribute("name").value();
        if (name == "button") {
            mBackButton.reset(WidgetFactory::createButton(child, listener));
            mBackButton->addMouseListener(this);
            add(mBackButton.get());
        } else if (name == "label") {
            const std::size_t slot = labelSlot(child.attribute("id").value());
            if (slot == mLabels.size())
                continue;
            mLabels[slot].reset(WidgetFactory::createLabel(child));
            // The concept line is always exactly as wide as its text.
            if (kLabelIds[slot] == "concept")
                mLabels[slot]->adjustSize();
            add(mLabels[slot].get());
        } else {
            LOG_FATAL("unknown type for \"name\"");
        }
    }
}

// The children are deleted before the window's container lets go of them;
// each one leaves the container as it goes.
AboutWnd::~AboutWnd() = default;

void AboutWnd::mouseEntered(gcn::MouseEvent& mouseEvent)
{
    if (mouseEvent.getSource()->getActionEventId() == "back-about")
        Stream::instance()->playEffect("btn-hover");
}

gcn::Label* AboutWnd::getLabel(std::string_view id) const
{
    const std::size_t slot = labelSlot(id);
    return slot < mLabels.size() ? mLabels[slot].get() : nullptr;
}
