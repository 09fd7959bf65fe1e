/*
 * Builds guichan widgets from the attributes of layout elements. The small readers at the top turn
 * an attribute into a string, number, flag, colour, caption or sprite, and the builders configure
 * their widgets through them. Builders that look up sprites hold the new widget in a unique_ptr
 * until it is complete, then release it to the caller. applyFont is shared by several builders,
 * and has to run before text is measured.
 */
#include "widget/widgetfactory.h"

#include "helper/datanumber.h"

#include "helper/hgeimagefont.h"
#include "helper/utilstext.h"
#include "resourcemanager.h"
#include "widget/checkbox.h"
#include "widget/imagebutton.h"
#include "widget/imagewindow.h"
#include "widget/picturesize.h"
#include "widget/simpleimagebutton.h"
#include "widget/slider.h"
#include "widget/textfield.h"

#include <guichan/actionlistener.hpp>
#include <guichan/font.hpp>
#include <guichan/widgets/label.hpp>
#include <guichan/widgets/scrollarea.hpp>
#include <pugixml.hpp>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace {

std::string text(const pugi::xml_node& element, const char* name)
{
    return element.attribute(name).value();
}

int number(const pugi::xml_node& element, const char* name)
{
    return DataNumber::readAnyInt(element, name);
}

bool flag(const pugi::xml_node& element, const char* name)
{
    // Only the first character counts, so "true", "yes" and "1" switch the flag on, while "false",
    // "0" and a missing attribute do not: an empty value starts with its terminator.
    switch (element.attribute(name).value()[0]) {
    case '1':
    case 't':
    case 'T':
    case 'y':
    case 'Y':
        return true;
    default:
        return false;
    }
}

gcn::Color colour(const pugi::xml_node& element, const char* name)
{
    const auto rgba = Utils::parseRgba(text(element, name));
    return gcn::Color(rgba[0], rgba[1], rgba[2], rgba[3]);
}

std::string caption(const pugi::xml_node& element, const char* name)
{
    return ResourceManager::instance()->getString(text(element, name), true);
}

hgeSprite* sprite(const pugi::xml_node& element, const char* name)
{
    return ResourceManager::instance()->getSprite(text(element, name), false, true);
}

}  // namespace

namespace WidgetFactory {

void setupWindow(const pugi::xml_node& element, ImageWindow* window)
{
    const std::string captionText = caption(element, "caption");
    window->mBackground = sprite(element, "texture");
    HGE* hge = hgeCreate(HGE_VERSION);
    window->setSize(PictureSize::width(hge, window->mBackground), PictureSize::height(hge, window->mBackground));
    hge->Release();
    // The picture's size is the open window's; the layout gives the closed one.
    window->setSize(number(element, "width"), number(element, "height"));

    window->setCaption(captionText);
    window->setMovable(false);
    window->setTitleBarHeight(0);
    window->setFrameSize(0);
    window->setPosition(number(element, "x"), number(element, "y"));
    // Clamped to the height set above, so the size has to come first: in a window 300 high, a
    // captionSpace of 400 becomes 300 and -5 becomes 0.
    window->mCaptionTop = std::max(0, std::min(number(element, "captionSpace"), window->getHeight()));
    applyFont(element, window);
}

Slider* createSlider(const pugi::xml_node& element)
{
    // Owned until built: a missing sprite is fatal, and a fatal handler that
    // throws must not leave the widget (and its engine reference) behind.
    auto slider = std::make_unique<Slider>(text(element, "name"), 0.0, 100.0);
    const int x = number(element, "x");
    const int y = number(element, "y");
    // The thumb setter takes the slider's width from the track, so swapping these two calls would
    // leave the slider only as wide as its thumb.
    slider->setSpriteTrack(sprite(element, "texture-track"));
    slider->setSpriteThumb(sprite(element, "texture-thumb"));
    slider->setPosition(x, y);
    return slider.release();
}

SimpleImageButton* createTextButton(const std::string& actionEventId, gcn::Font* font, int x, int y,
                                    const std::string& captionText)
{
    auto* button = new SimpleImageButton(captionText, actionEventId);
    button->setFont(font);
    button->setId(actionEventId);
    button->setForegroundColor(gcn::Color(2, 230, 230, 0));
    button->mHoverColor = gcn::Color(200, 255, 255, 255);
    button->mDisabledColor = gcn::Color(209, 209, 209, 190);
    // Measured through getFont rather than the parameter: for a null font guichan falls back to
    // its global font, and the size has to match the font that is drawn.
    const gcn::Font* shown = button->getFont();
    button->setSize(shown->getWidth(captionText), shown->getHeight());
    button->setPosition(x, y);
    return button;
}

CheckBox* createCheckBox(const pugi::xml_node& element)
{
    auto box = std::make_unique<CheckBox>(text(element, "id"));
    const int x = number(element, "x");
    const int y = number(element, "y");
    box->setSpriteMarked(sprite(element, "texture-on"));
    box->setSpriteUnMarked(sprite(element, "texture-off"));
    box->setSelected(false);
    box->setPosition(x, y);
    return box.release();
}

ImageButton* createImageButton(const pugi::xml_node& element, gcn::ActionListener* listener)
{
    auto button = std::make_unique<ImageButton>(text(element, "actionEventId"));
    const int x = number(element, "x");
    const int y = number(element, "y");
    button->setImage(sprite(element, "default"));
    button->mSpriteHover = sprite(element, "hover");
    button->mSpritePressed = sprite(element, "pressed");
    button->setPosition(x, y);
    // guichan stores the bare pointer, so the listener must outlive the button or be removed from
    // it first.
    if (listener)
        button->addActionListener(listener);
    return button.release();
}

SimpleImageButton* createButton(const pugi::xml_node& element, gcn::ActionListener* listener)
{
    auto button = std::make_unique<SimpleImageButton>(caption(element, "caption"), text(element, "actionEventId"));
    const int x = number(element, "x");
    const int y = number(element, "y");
    const std::string texture = text(element, "texture");
    if (flag(element, "disabled"))
        button->setEnabled(false);
    button->mHoverColor = colour(element, "hoverRGBA");
    button->mDisabledColor = colour(element, "disabledRGBA");
    // With a texture the picture decides the size and the width and height attributes are not
    // read. Without one mSprite stays null, and only the caption is drawn, within the given size.
    if (!texture.empty()) {
        button->mSprite = sprite(element, "texture");
        HGE* hge = hgeCreate(HGE_VERSION);
        button->setSize(PictureSize::width(hge, button->mSprite), PictureSize::height(hge, button->mSprite));
        hge->Release();
    } else {
        button->setSize(number(element, "width"), number(element, "height"));
    }
    applyFont(element, button.get());
    button->setPosition(x, y);
    if (listener)
        button->addActionListener(listener);
    return button.release();
}

TextField* createTextField(const pugi::xml_node& element)
{
    auto* field = new TextField();
    field->setBackgroundColor(gcn::Color(255, 255, 255, 0));
    field->setSize(number(element, "width"), number(element, "height"));
    field->setPosition(number(element, "x"), number(element, "y"));
    applyFont(element, field);
    return field;
}

void applyFont(const pugi::xml_node& element, gcn::Widget* widget)
{
    // A name the font map does not hold leaves guichan's global font.
    widget->setFont(ResourceManager::instance()->getGuiFont(text(element, "font")));
    // On a SimpleImageButton this alpha also governs the hover caption: a defaultRGBA with alpha
    // 128 shows the hover colour at 128, whatever alpha hoverRGBA gives.
    widget->setForegroundColor(colour(element, "defaultRGBA"));
}

gcn::Label* createLabel(const pugi::xml_node& element)
{
    const int x = number(element, "x");
    const int y = number(element, "y");
    const int width = number(element, "width");
    const std::string key = text(element, "text");
    // An empty key skips the required string lookup, so an element can declare a label that starts
    // without text.
    auto* label = new gcn::Label(key.empty() ? std::string() : ResourceManager::instance()->getString(key, true));
    label->setAlignment(gcn::Graphics::CENTER);
    label->setPosition(x, y);
    applyFont(element, label);
    // adjustSize measures the caption in the current font, so it follows applyFont. It also
    // overwrites the width, so the layout's width comes after it: a text 80 wide with a width of
    // 200 is centred in 200, and with no width the label stays at 80.
    label->adjustSize();
    if (width != 0)
        label->setWidth(width);
    return label;
}

gcn::ScrollArea* createScrollArea(const pugi::xml_node& element)
{
    auto* area = new gcn::ScrollArea();
    area->setBackgroundColor(gcn::Color(255, 255, 255, 0));
    // guichan draws the frame outside the widget's own size, so a frameSize of 2 around an area of
    // 100 by 50 covers 104 by 54 on the screen.
    area->setFrameSize(static_cast<unsigned int>(number(element, "frameSize")));
    area->setPosition(number(element, "x"), number(element, "y"));
    area->setSize(number(element, "width"), number(element, "height"));
    return area;
}

}  // namespace WidgetFactory
