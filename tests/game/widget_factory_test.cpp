// The widget builders: what each reads from a layout element and the
// widget it makes of it.
#include "widget_support.h"

#include "helper/hgeimagefont.h"
#include "resourcemanager.h"
#include "widget/appearancewindow.h"
#include "widget/checkbox.h"
#include "widget/imagebutton.h"
#include "widget/simpleimagebutton.h"
#include "widget/slider.h"
#include "widget/textfield.h"
#include "widget/widgetfactory.h"

#include <guichan/actionevent.hpp>
#include <guichan/actionlistener.hpp>
#include <guichan/widgets/label.hpp>
#include <guichan/widgets/scrollarea.hpp>

#include <array>
#include <memory>

namespace {

using WidgetFactoryTest = WidgetTest;

// x, y, width, height.
using Box = std::array<int, 4>;
// Packs a rectangle into one comparable value, so a failed check prints the four numbers together.
Box dims(const gcn::Rectangle& r)
{
    return {r.x, r.y, r.width, r.height};
}

TEST_F(WidgetFactoryTest, WindowTakesTheLayoutSizePositionCaptionAndFont)
{
    AppearanceWindow window;
    // The window is filled in from the layout element, not created by the builder, so the same
    // call serves AppearanceWindow here and ImageWindow below.
    WidgetFactory::setupWindow(layout("showcase"), &window);
    EXPECT_EQ(window.mBackground, sprite("test-window"));
    EXPECT_EQ(window.getCaption(), "Test window");
    EXPECT_EQ(dims(window.getDimension()), Box({100, 50, 400, 300}));
    EXPECT_EQ(window.mCaptionTop, 6);
    EXPECT_FALSE(window.isMovable());
    // With no title bar and no frame, guichan adds no border of its own and the layout's size is
    // exactly the size of the picture area.
    EXPECT_EQ(window.getTitleBarHeight(), 0u);
    EXPECT_EQ(window.getFrameSize(), 0u);
    EXPECT_EQ(window.getFont(), ResourceManager::instance()->getGuiFont("neuropol-20"));
    EXPECT_EQ(window.getForegroundColor(), gcn::Color(10, 20, 30, 255));
    // Copies the window's current position and size as floats. It is called after setupWindow, so
    // it holds the layout's rectangle.
    window.rememberIconRect();
    EXPECT_FLOAT_EQ(window.mIconRect.left, 100.0f);
    EXPECT_FLOAT_EQ(window.mIconRect.top, 50.0f);
    EXPECT_FLOAT_EQ(window.mIconRect.width, 400.0f);
    EXPECT_FLOAT_EQ(window.mIconRect.height, 300.0f);

    // Layouts with missing or out-of-range values. Without a size the window becomes 0 x 0; on the
    // window 20 high, the caption offset is held at 20 from above and at 0 from below.
    struct Case
    {
        const char* element;
        int width, height, captionTop;
    };
    // The caption top stays within the layout's (closed) height.
    for (const Case c : {Case{"window-unsized", 0, 0, 0}, Case{"window-tall-caption", 50, 20, 20},
                         Case{"window-negative-caption", 50, 20, 0}}) {
        SCOPED_TRACE(c.element);
        ImageWindow w;
        WidgetFactory::setupWindow(layout(c.element), &w);
        EXPECT_EQ(w.getWidth(), c.width);
        EXPECT_EQ(w.getHeight(), c.height);
        EXPECT_EQ(w.mCaptionTop, c.captionTop);
        // No font named: guichan's global one; no colour: white.
        EXPECT_EQ(w.getFont(), &mFont);
        EXPECT_EQ(w.getForegroundColor(), gcn::Color(255, 255, 255, 255));
    }
}

TEST_F(WidgetFactoryTest, ButtonsFromLayouts)
{
    // Declared before the widgets, so it is destroyed after them and their listener pointer stays
    // valid throughout their lives.
    widgettest::ActionRecorder actions;
    const pugi::xml_node showcase = layout("showcase");
    // The builder returns a raw pointer and nothing here adds the widget to a container, so the
    // test has to own it.
    std::unique_ptr<SimpleImageButton> ok(WidgetFactory::createButton(showcase.find_child_by_attribute("name", "button"),
                                                                      &actions));
    EXPECT_EQ(ok->getCaption(), "OK");
    EXPECT_EQ(ok->getActionEventId(), "ok");
    EXPECT_EQ(dims(ok->getDimension()), Box({20, 240, kPlateW, kPlateH}));
    EXPECT_EQ(ok->mSprite, sprite("test-plate"));
    // Colours are read with four components. The different numbers would show two swapped channels
    // or a lost alpha.
    EXPECT_EQ(ok->mHoverColor, gcn::Color(1, 2, 3, 4));
    EXPECT_EQ(ok->mDisabledColor, gcn::Color(5, 6, 7, 8));
    EXPECT_EQ(ok->getFont(), ResourceManager::instance()->getGuiFont("neuropol-18"));
    EXPECT_TRUE(ok->isEnabled());

    struct Size
    {
        const char* element;
        int width, height;
    };
    // The picture's size is used when there is a texture, otherwise the layout's own size, and
    // with neither the button is 0 x 0. The hover colour is white when the layout gives none.
    for (const Size c : {Size{"button-textured", kPlateW, kPlateH}, Size{"button-sized", 120, 30},
                         Size{"button-unsized", 0, 0}}) {
        SCOPED_TRACE(c.element);
        std::unique_ptr<SimpleImageButton> button(WidgetFactory::createButton(layout(c.element)));
        EXPECT_EQ(button->getWidth(), c.width);
        EXPECT_EQ(button->getHeight(), c.height);
        EXPECT_EQ(button->mHoverColor, gcn::Color(255, 255, 255, 255));
    }
    std::unique_ptr<SimpleImageButton> sized(WidgetFactory::createButton(layout("button-sized")));
    // No texture leaves the sprite null and is not an error, unlike a sprite name that cannot be
    // found.
    EXPECT_EQ(sized->mSprite, nullptr);
    EXPECT_EQ(sized->getForegroundColor(), gcn::Color(9, 8, 7, 6));

    // "disabled" is true when it begins with 1, t, T, y or Y.
    for (const char* value : {"1", "true", "True", "yes", "Y"}) {
        // The element is built in memory, and the node passed on is only a handle into this
        // document, so the document must outlive the call. The caption has to be a known key,
        // since an unknown one would end the program before "disabled" mattered.
        pugi::xml_document doc;
        doc.append_child("widget").append_attribute("caption") = "button-ok";
        doc.child("widget").append_attribute("disabled") = value;
        std::unique_ptr<SimpleImageButton> button(WidgetFactory::createButton(doc.child("widget")));
        EXPECT_FALSE(button->isEnabled()) << value;
    }
    // Only the first character is looked at and blanks are not skipped, so " yes" leaves the
    // button enabled although "yes" disables it.
    for (const char* value : {"0", "false", "no", " yes", ""}) {
        pugi::xml_document doc;
        doc.append_child("widget").append_attribute("caption") = "button-ok";
        doc.child("widget").append_attribute("disabled") = value;
        std::unique_ptr<SimpleImageButton> button(WidgetFactory::createButton(doc.child("widget")));
        EXPECT_TRUE(button->isEnabled()) << value;
    }

    std::unique_ptr<ImageButton> picture(
        WidgetFactory::createImageButton(showcase.find_child_by_attribute("name", "imagebutton"), &actions));
    EXPECT_EQ(picture->getActionEventId(), "picture");
    EXPECT_EQ(dims(picture->getDimension()), Box({150, 40, kButtonW, kButtonH}));
    EXPECT_EQ(picture->mSpriteDefault, sprite("test-default"));
    EXPECT_EQ(picture->mSpriteHover, sprite("test-hover"));
    EXPECT_EQ(picture->mSpritePressed, sprite("test-pressed"));
    // The layout names no disabled picture, and the builder leaves that state null instead of
    // copying another picture into it.
    EXPECT_EQ(picture->mSpriteDisabled, nullptr);

    // The message boxes' caption buttons, faded out until shown.
    HGEImageFont* font = ResourceManager::instance()->getGuiFont("neuropol-24");
    // The first argument serves as both the widget id and the action id, so a listener can tell
    // the buttons apart by either one.
    std::unique_ptr<SimpleImageButton> text(WidgetFactory::createTextButton("yes", font, 7, 9, "Yes"));
    EXPECT_EQ(text->getId(), "yes");
    EXPECT_EQ(text->getActionEventId(), "yes");
    EXPECT_EQ(text->getCaption(), "Yes");
    EXPECT_EQ(text->getFont(), font);
    // Alpha 0 is what hides the caption; the red, green and blue parts are already final, so a
    // fade-in only has to raise the alpha.
    EXPECT_EQ(text->getForegroundColor(), gcn::Color(2, 230, 230, 0));
    EXPECT_EQ(text->mHoverColor, gcn::Color(200, 255, 255, 255));
    EXPECT_EQ(text->mDisabledColor, gcn::Color(209, 209, 209, 190));
    // The button is exactly as large as its caption in the given font, so the area that takes
    // clicks is the text itself.
    EXPECT_EQ(dims(text->getDimension()), Box({7, 9, font->getWidth("Yes"), font->getHeight()}));
}

TEST_F(WidgetFactoryTest, InputAndTextWidgetsFromLayouts)
{
    const pugi::xml_node showcase = layout("showcase");
    std::unique_ptr<CheckBox> box(WidgetFactory::createCheckBox(showcase.find_child_by_attribute("name", "checkbox")));
    EXPECT_EQ(box->getActionEventId(), "check");
    // Width and height are both the marked picture's width, which makes the box square even if the
    // picture is not.
    EXPECT_EQ(dims(box->getDimension()), Box({20, 40, kOnW, kOnW}));
    EXPECT_EQ(box->getSpriteMarked(), sprite("test-on"));
    EXPECT_EQ(box->getSpriteUnMarked(), sprite("test-off"));
    EXPECT_FALSE(box->isSelected());

    std::unique_ptr<Slider> slider(WidgetFactory::createSlider(showcase.find_child_by_attribute("name", "slider")));
    EXPECT_EQ(slider->getActionEventId(), "slider");
    // The size comes from two pictures: the track gives the width and the thumb gives the height.
    EXPECT_EQ(dims(slider->getDimension()), Box({20, 100, kTrackW, kThumbH}));
    EXPECT_DOUBLE_EQ(slider->getScaleStart(), 0.0);
    EXPECT_DOUBLE_EQ(slider->getScaleEnd(), 100.0);

    std::unique_ptr<TextField> field(
        WidgetFactory::createTextField(showcase.find_child_by_attribute("name", "textfield")));
    EXPECT_EQ(dims(field->getDimension()), Box({20, 150, 200, 24}));
    // A background with alpha 0 lets the window's picture show through the field; the scroll area
    // below is given the same.
    EXPECT_EQ(field->getBackgroundColor(), gcn::Color(255, 255, 255, 0));
    EXPECT_EQ(field->getForegroundColor(), gcn::Color(0, 254, 251, 255));
    EXPECT_EQ(field->getFont(), ResourceManager::instance()->getGuiFont("neuropol-20"));

    std::unique_ptr<gcn::ScrollArea> area(
        WidgetFactory::createScrollArea(showcase.find_child_by_attribute("name", "scrollarea")));
    // The builder makes only the area. Its content is left to the caller, so code that reads
    // getContent() must expect null until then.
    EXPECT_EQ(area->getContent(), nullptr);
    EXPECT_EQ(dims(area->getDimension()), Box({250, 150, 120, 80}));
    EXPECT_EQ(area->getFrameSize(), 2u);
    EXPECT_EQ(area->getBackgroundColor(), gcn::Color(255, 255, 255, 0));

    // Labels: centred in a given width, else exactly as wide as the caption.
    std::unique_ptr<gcn::Label> wide(WidgetFactory::createLabel(layout("label-wide")));
    EXPECT_EQ(wide->getCaption(), "Title");
    EXPECT_EQ(wide->getWidth(), 300);
    EXPECT_EQ(wide->getAlignment(), gcn::Graphics::CENTER);
    std::unique_ptr<gcn::Label> narrow(WidgetFactory::createLabel(layout("label-narrow")));
    // Without a width in the layout the label shrinks to its text, measured here with the global
    // test font because no other font is set.
    EXPECT_EQ(dims(narrow->getDimension()), Box({7, 9, mFont.getWidth("Title"), mFont.getHeight()}));
    std::unique_ptr<gcn::Label> empty(WidgetFactory::createLabel(layout("label-empty")));
    EXPECT_EQ(empty->getCaption(), "");
}

TEST_F(WidgetFactoryTest, UnknownStringsAndSpritesEndTheProgram)
{
    // A fatal error leaves the builder before it returns, so the delete runs only if a widget was
    // wrongly made, and then frees it.
    EXPECT_NE(fatalMessage([&] { delete WidgetFactory::createButton(layout("button-unknown-caption")); }), "");
    EXPECT_NE(fatalMessage([&] { delete WidgetFactory::createCheckBox(layout("checkbox-unknown-sprite")); }), "");
    // A window without a caption attribute looks up the empty key.
    pugi::xml_document doc;
    // The texture is given and known, so the missing caption is left as the reason for the fatal
    // error.
    doc.append_child("window").append_attribute("texture") = "test-window";
    ImageWindow window;
    EXPECT_NE(fatalMessage([&] { WidgetFactory::setupWindow(doc.child("window"), &window); }), "");
}

}  // namespace
