#pragma once

#include "widget/widgetfactory.h"

#include <guichan/widgets/label.hpp>
#include <pugixml.hpp>

#include <algorithm>
#include <array>
#include <cstddef>
#include <memory>
#include <string_view>

// The labels a menu window lays out, one slot for each id of its fixed list;
// the window adds them to itself and they go with it.
template <std::size_t N>
class LayoutLabels
{
public:
    explicit constexpr LayoutLabels(const std::array<std::string_view, N>& ids) : mIds(ids) {}

    // The label of a layout element in the slot of its id (replacing an
    // earlier one); null for an id that is not on the list.
    gcn::Label* create(const pugi::xml_node& element)
    {
        const std::size_t slot = slotOf(element.attribute("id").value());
        if (slot == N)
            return nullptr;
        mLabels[slot].reset(WidgetFactory::createLabel(element));
        return mLabels[slot].get();
    }

    // The label of that id, or null when the layout has none.
    gcn::Label* get(std::string_view id) const
    {
        const std::size_t slot = slotOf(id);
        return slot < N ? mLabels[slot].get() : nullptr;
    }

private:
    // The slot of an id, or N for an id that is not on the list.
    std::size_t slotOf(std::string_view id) const
    {
        return static_cast<std::size_t>(std::find(mIds.begin(), mIds.end(), id) - mIds.begin());
    }

    const std::array<std::string_view, N>& mIds;
    std::array<std::unique_ptr<gcn::Label>, N> mLabels;
};
