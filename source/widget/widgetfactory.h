#pragma once

// Builders that turn one element of a layout file (data\config\menu.xml,
// brief.xml) into a configured widget. A builder only creates and
// configures: the caller adds the widget to its container and owns it.
// caption and text attributes are string keys and sprite attributes sprite
// names, both required (an unknown one ends the program); font names a GUI
// font (an unknown one leaves guichan's global font); colours are
// "r,g,b,a" (white when missing); missing numbers are 0.

#include <string>

namespace gcn {
class ActionListener;
class Font;
class Label;
class ScrollArea;
class Widget;
}  // namespace gcn

namespace pugi {
class xml_node;
}

class CheckBox;
class ImageButton;
class ImageWindow;
class SimpleImageButton;
class Slider;
class TextField;

namespace WidgetFactory {

// Lays out an existing ImageWindow or AppearanceWindow: background picture,
// caption, the small (XML) size, position and caption top.
void setupWindow(const pugi::xml_node& element, ImageWindow* window);
Slider* createSlider(const pugi::xml_node& element);
// A caption button of the message boxes: foreground 2,230,230 with alpha 0
// (the boxes fade it in), sized to its caption; no listener added.
SimpleImageButton* createTextButton(const std::string& actionEventId, gcn::Font* font, int x, int y,
                                    const std::string& caption);
CheckBox* createCheckBox(const pugi::xml_node& element);
ImageButton* createImageButton(const pugi::xml_node& element, gcn::ActionListener* listener = nullptr);
SimpleImageButton* createButton(const pugi::xml_node& element, gcn::ActionListener* listener = nullptr);
TextField* createTextField(const pugi::xml_node& element);
// font and defaultRGBA of the element onto the widget.
void applyFont(const pugi::xml_node& element, gcn::Widget* widget);
gcn::Label* createLabel(const pugi::xml_node& element);
// A plain guichan scroll area without content.
gcn::ScrollArea* createScrollArea(const pugi::xml_node& element);

}  // namespace WidgetFactory
