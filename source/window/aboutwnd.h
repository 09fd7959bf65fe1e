#pragma once

#include "widget/appearancewindow.h"
#include "window/layoutlabels.h"

#include <array>
#include <memory>
#include <string_view>

namespace gcn {
class ActionListener;
class Label;
}  // namespace gcn

namespace pugi {
class xml_node;
}

class SimpleImageButton;

// The main menu's credits: who did the programming, the graphics, the music
// and the concept (a title label and a name label each) and a back button,
// laid out from the "about" element of menu.xml. The main menu opens and
// closes it; the back button's action goes to the listener given here.
class AboutWnd : public AppearanceWindow
{
public:
    // The label ids of the layout, in slot order.
    static constexpr std::array<std::string_view, 8> kLabelIds = {
        "programming", "graphics", "composer", "progname", "graphicsname", "composername", "concept", "conceptname"};

    // A widget of any name but "button" and "label" in the layout ends the
    // program.
    AboutWnd(const pugi::xml_node& element, gcn::ActionListener* listener);
    ~AboutWnd() override;

    void mouseEntered(gcn::MouseEvent& mouseEvent) override;

    // The label of that id, or null when the layout has none.
    gcn::Label* getLabel(std::string_view id) const;
    SimpleImageButton* getBackButton() const { return mBackButton.get(); }

private:
    LayoutLabels<kLabelIds.size()> mLabels{kLabelIds};
    std::unique_ptr<SimpleImageButton> mBackButton;
};
