/*
 * Prunes deleted widgets from guichan's mouse queue before the base logic pass can consult it.
 */
#include "state/stategui.h"

#include <guichan/widget.hpp>

#include <algorithm>

void StateGui::logic()
{
    forgetDeletedWidgets();
    gcn::Gui::logic();
}

void StateGui::forgetDeletedWidgets()
{
    std::erase_if(mWidgetWithMouseQueue, [](const gcn::Widget* widget) { return !gcn::Widget::widgetExists(widget); });
}
