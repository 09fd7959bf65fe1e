#include "window/aboutwnd.h"

#include "helper/datanumber.h"
#include "helper/stream.h"
#include "log.h"
#include "widget/simpleimagebutton.h"
#include "widget/widgetfactory.h"

#include <guichan/mouseevent.hpp>
#include <guichan/widgets/label.hpp>
#include <pugixml.hpp>

#include <string>

AboutWnd::AboutWnd(const pugi::xml_node& element, gcn::ActionListener* listener)
{
    layOutClosed("window-about", element);

    for (pugi::xml_node child = element.child("widget"); child; child = child.next_sibling("widget")) {
        const std::string_view name = child.attribute("name").value();
        if (name == "button") {
            mBackButton.reset(WidgetFactory::createButton(child, listener));
            mBackButton->addMouseListener(this);
            add(mBackButton.get());
        } else if (name == "label") {
            gcn::Label* label = mLabels.create(child);
            if (!label)
                continue;
            // The concept line is always exactly as wide as its text.
            if (std::string_view(child.attribute("id").value()) == "concept")
                label->adjustSize();
            add(label);
        } else {
            LOG_FATAL("unknown type for \"name\" " << DataNumber::quoted(name) << DataNumber::origin());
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
    return mLabels.get(id);
}
