#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

struct ItemData;

// Arguments an appearance can carry into its end report.
using AppearanceParams = std::map<std::string, std::string>;

// Receiver of the named events that appearances send when they end. An
// object's onAction is, in effect, its script: it switches on the event name
// and attaches what comes next. Every callback is empty by default.
class AppearanceListener
{
public:
    virtual ~AppearanceListener() = default;

    virtual void onAction(const std::string& name) {}
    // The end report of an appearance that carries arguments; the receiver
    // owns them from now on.
    virtual void onActionParams(std::unique_ptr<AppearanceParams> params) {}
    virtual void onFadeFinished(const std::string& name) {}
    virtual void onPause() {}
    virtual void onResume() {}
    virtual void onWidgetAppearanceFinished(const std::string& widgetId,
                                            const std::string& appearanceName) {}
    virtual void onTabScrolled(const std::string& tabName) {}
    virtual void onMessageBoxShown(const std::string& widgetId) {}
    virtual void onItemReturnedToShip(ItemData* item) {}
    virtual void onItemsRemoved(const std::vector<ItemData*>& items) {}
    virtual void onItemReturnedToHold(ItemData* item) {}
    virtual void onItemsAdded(const std::vector<ItemData*>& items) {}
};
