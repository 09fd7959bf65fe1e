// The picture widgets on the engine: what each draws for its state, where,
// and how guichan's input reaches them.
#include "widget_support.h"

#include "game.h"
#include "widget/checkbox.h"
#include "widget/ejectbutton.h"
#include "widget/image.h"
#include "widget/imagebutton.h"
#include "widget/imagewindow.h"
#include "widget/simpleimagebutton.h"
#include "widget/slider.h"
#include "widget/textfield.h"
#include "widget/widgetfactory.h"

#include "hge/hgeanim.h"
#include "hge/hgesprite.h"

#include <guichan/actionevent.hpp>
#include <guichan/actionlistener.hpp>
#include <guichan/exception.hpp>
#include <guichan/gui.hpp>
#include <guichan/widgets/container.hpp>
#include <guichan/widgets/label.hpp>
#include <guichan/widgets/scrollarea.hpp>

#include <functional>
#include <map>
#include <string>

namespace {

// Listener that records action ids and can also run a callback while the click is still being
// handled. The eject test uses this to start the animation at the same moment as the menu would.
class PictureActions : public gcn::ActionListener
{
public:
    void action(const gcn::ActionEvent& event) override
    {
        // The id is stored before the callback runs, so the callback already sees it. The test on
        // onAction is needed because calling an empty std::function throws.
        ids.push_back(event.getId());
        if (onAction)
            onAction();
    }
    std::vector<std::string> ids;
    std::function<void()> onAction;
};

// The quad's top-left corner and size.
struct PictureBox
{
    float x, y, w, h;
};

// Takes vertex 0 as the top-left corner and vertex 2 as the one opposite. This holds only for
// quads that are not turned; a rotated one would give a wrong or negative size.
PictureBox box(const hgetest::DrawCall& quad)
{
    return {quad.v[0].x, quad.v[0].y, quad.v[2].x - quad.v[0].x, quad.v[2].y - quad.v[0].y};
}

// A macro, not a function, so that a failure is reported at the line of the caller. The quad is
// evaluated once, but the other arguments land in the same block as the local b, so none of them
// may mention a variable of that name. It also cannot be used where a local called box hides the
// function.
#define EXPECT_BOX(quad, X, Y, W, H)                                                         \
    do {                                                                                     \
        const PictureBox b = box(quad);                                                             \
        EXPECT_FLOAT_EQ(b.x, X);                                                             \
        EXPECT_FLOAT_EQ(b.y, Y);                                                             \
        EXPECT_FLOAT_EQ(b.w, W);                                                             \
        EXPECT_FLOAT_EQ(b.h, H);                                                             \
    } while (0)

// Adds to the widget fixture a complete window made by the real builders, with its children kept
// by name so that tests can reach them after guichan has the tree.
class WidgetPictureTest : public WidgetTest
{
protected:
    // The showcase layout as a window walks its layout element.
    ImageWindow* buildShowcase()
    {
        // The window joins the widget tree before it is set up, and its children are added one by
        // one afterwards.
        auto* window = add(new ImageWindow());
        const pugi::xml_node element = layout("showcase");
        WidgetFactory::setupWindow(element, window);
        for (const pugi::xml_node child : element.children("widget")) {
            // The name attribute selects the builder, so it acts as the widget's type here as well
            // as its key in mChildren. A name outside this list leaves the pointer null.
            const std::string name = child.attribute("name").value();
            gcn::Widget* widget = nullptr;
            if (name == "button")
                widget = WidgetFactory::createButton(child, &mActions);
            else if (name == "imagebutton")
                widget = WidgetFactory::createImageButton(child, &mActions);
            else if (name == "checkbox")
                widget = WidgetFactory::createCheckBox(child);
            else if (name == "slider")
                widget = WidgetFactory::createSlider(child);
            else if (name == "textfield")
                widget = WidgetFactory::createTextField(child);
            else if (name == "label")
                widget = WidgetFactory::createLabel(child);
            else if (name == "scrollarea")
                widget = WidgetFactory::createScrollArea(child);
            // ASSERT macros return without a value and so do not compile in a function that
            // returns a pointer. A failure is therefore recorded here and the element is skipped
            // by hand.
            EXPECT_NE(widget, nullptr) << name;
            if (!widget)
                continue;
            // The builders for the check box and the slider take no listener, so it is attached
            // here; the two button builders received it as an argument.
            if (auto* box = dynamic_cast<CheckBox*>(widget))
                box->addActionListener(&mActions);
            if (auto* slider = dynamic_cast<Slider*>(widget))
                slider->addActionListener(&mActions);
            // A guichan container does not delete its children, so the widget is handed to keep()
            // as well as added to the window. Tests read the map with [], which yields null for a
            // name that was not built.
            mChildren[name] = keep(widget);
            window->add(widget);
        }
        return window;
    }

    // Makes a picture of several equal frames side by side, for example 4 frames of 48 x 40 as one
    // image of 192 x 40. The handle is returned and also noted in mTextures for release later.
    // Each call overwrites the same file, which is fine because the picture is loaded at once.
    HTEXTURE loadStrip(int frames, int width, int height)
    {
        folder().writePng("data\\images\\strip.png", frames * width, height, 0xC03030FFu);
        const HTEXTURE texture = mHge->Texture_Load("data/images/strip.png");
        EXPECT_NE(texture, 0u);
        mTextures.push_back(texture);
        return texture;
    }

    PictureActions mActions;
    std::map<std::string, gcn::Widget*> mChildren;
    // Handles collected by loadStrip. Nothing in this class frees them, so a test that calls
    // loadStrip has to do so after its last frame.
    std::vector<HTEXTURE> mTextures;
};

TEST_F(WidgetPictureTest, ShowcaseLayoutDrawsEachWidgetSpriteInPlace)
{
    // Drawing positions below are the layout's numbers plus the origin of the window's inner area,
    // (ox, oy).
    ImageWindow* window = buildShowcase();
    frame();

    // The window's children sit inside its padding; there is no title bar.
    const float ox = 100.0f + static_cast<float>(window->getPadding());
    // The padding is added to x only. Vertically guichan starts the children's area at the title
    // bar's height, which is 0 here.
    const float oy = 50.0f;
    ASSERT_EQ(quadsOf(sprite("test-window")).size(), 1u);
    EXPECT_BOX(quadsOf(sprite("test-window"))[0], 100, 50, kWindowW, kWindowH);
    // A textured button is as large as its picture, whatever the layout says.
    ASSERT_EQ(quadsOf(sprite("test-plate")).size(), 1u);
    EXPECT_BOX(quadsOf(sprite("test-plate"))[0], ox + 20, oy + 240, kPlateW, kPlateH);
    ASSERT_EQ(quadsOf(sprite("test-default")).size(), 1u);
    EXPECT_BOX(quadsOf(sprite("test-default"))[0], ox + 150, oy + 40, kButtonW, kButtonH);
    // The 32 x 20 marked picture made the box 32 x 32; unmarked it shows the
    // other picture stretched over that square.
    EXPECT_EQ(mChildren["checkbox"]->getWidth(), 32);
    EXPECT_EQ(mChildren["checkbox"]->getHeight(), 32);
    // The marked picture must be absent, not merely covered, so exactly one of the two pictures is
    // drawn.
    EXPECT_TRUE(quadsOf(sprite("test-on")).empty());
    ASSERT_EQ(quadsOf(sprite("test-off")).size(), 1u);
    EXPECT_BOX(quadsOf(sprite("test-off"))[0], ox + 20, oy + 40, 32, 32);
    // The track is centred on the thumb's width, the thumb at value 0.
    ASSERT_EQ(quadsOf(sprite("test-track")).size(), 1u);
    EXPECT_BOX(quadsOf(sprite("test-track"))[0], ox + 20, oy + 100 + (kThumbW - kTrackH) / 2, kTrackW, kTrackH);
    ASSERT_EQ(quadsOf(sprite("test-thumb")).size(), 1u);
    EXPECT_BOX(quadsOf(sprite("test-thumb"))[0], ox + 20, oy + 100, kThumbW, kThumbH);
    // Everything of the window is clipped to it.
    for (const auto& quad : quadsOf(sprite("test-default"))) {
        EXPECT_TRUE(quad.clipped);
        // guichan pushes a clip area for each child, so the left clip edge is the button's own, at
        // 150 inside the window, and not the window's edge.
        EXPECT_EQ(quad.clipX, static_cast<int>(ox) + 150);
    }
}

TEST_F(WidgetPictureTest, InjectedInputReachesTheWidgetsThroughGuichan)
{
    // The steps below share one window and one action list. The order matters, since focus, the
    // mouse position and the recorded ids carry over from step to step.
    ImageWindow* window = buildShowcase();
    const float ox = 100.0f + static_cast<float>(window->getPadding());
    const float oy = 50.0f;

    // Picture button: hover, press, release over it.
    moveMouse(ox + 160, oy + 50);
    // A frame follows each input because that is when the input is handled and the new state
    // drawn. The point lies 10 px inside the button, which starts at (150, 40).
    frame();
    EXPECT_EQ(quadsOf(sprite("test-hover")).size(), 1u);
    pressMouse(ox + 160, oy + 50);
    frame();
    EXPECT_EQ(quadsOf(sprite("test-pressed")).size(), 1u);
    releaseMouse(ox + 160, oy + 50);
    frame();
    // Hovering has added no id, and a press with its release gives exactly one action.
    ASSERT_EQ(mActions.ids.size(), 1u);
    EXPECT_EQ(mActions.ids[0], "picture");

    // Check box: a click marks it.
    pressMouse(ox + 30, oy + 50);
    // Press and release arrive within the same frame and must be handled in that order to count as
    // a click.
    releaseMouse(ox + 30, oy + 50);
    frame();
    EXPECT_TRUE(static_cast<CheckBox*>(mChildren["checkbox"])->isSelected());
    ASSERT_EQ(quadsOf(sprite("test-on")).size(), 1u);
    EXPECT_BOX(quadsOf(sprite("test-on"))[0], ox + 20, oy + 40, 32, 32);
    EXPECT_EQ(mActions.ids.back(), "check");

    // Slider: a press on the track moves the thumb there; the End key sends
    // it to the end of its travel.
    pressMouse(ox + 20 + 100, oy + 105);
    // The press lies 100 px along the track, which begins at 20. The check allows a range from 30
    // to 70 because the exact value depends on the widths of track and thumb.
    releaseMouse(ox + 20 + 100, oy + 105);
    frame();
    auto* slider = static_cast<Slider*>(mChildren["slider"]);
    EXPECT_GT(slider->getValue(), 30.0);
    EXPECT_LT(slider->getValue(), 70.0);
    EXPECT_EQ(mActions.ids.back(), "slider");
    // Key presses go to the focused widget, so the click above is what makes the key presses below
    // reach the slider.
    EXPECT_TRUE(slider->isFocused());
    for (int i = 0; i < 10; ++i)
        keyDown(HGEK_RIGHT);
    frame();
    // The value ends at exactly 100, the top of the slider's range, after ten presses of the right
    // arrow key.
    EXPECT_DOUBLE_EQ(slider->getValue(), 100.0);
    ASSERT_EQ(quadsOf(sprite("test-thumb")).size(), 1u);
    // At the highest value the thumb's right edge meets the track's right edge. Its left edge is
    // therefore the track's width minus the thumb's, and the thumb never leaves the track.
    EXPECT_FLOAT_EQ(box(quadsOf(sprite("test-thumb"))[0]).x, ox + 20 + kTrackW - kThumbW);

    // Text field: a click focuses it and typed characters land in it.
    pressMouse(ox + 30, oy + 160);
    releaseMouse(ox + 30, oy + 160);
    frame();
    EXPECT_TRUE(mChildren["textfield"]->isFocused());
    // Both the key code and the character are given; the character is what ends up in the text.
    // Both keys are sent before one frame and must keep their order.
    keyDown(HGEK_A, 'a');
    keyDown(HGEK_B, 'b');
    frame();
    EXPECT_EQ(static_cast<TextField*>(mChildren["textfield"])->getText(), "ab");
}

TEST_F(WidgetPictureTest, ImageButtonPictureFollowsItsState)
{
    auto* button = add(new ImageButton("go"));
    // setImage supplies the idle picture and also gives the button its size. The hover and pressed
    // pictures are plain fields that are set directly.
    button->setImage(sprite("test-default"));
    button->mSpriteHover = sprite("test-hover");
    button->mSpritePressed = sprite("test-pressed");
    button->setPosition(200, 100);
    EXPECT_EQ(button->getWidth(), kButtonW);
    EXPECT_EQ(button->getHeight(), kButtonH);
    const float inX = 210, inY = 110;

    // One change of state with the name of the picture that should be seen afterwards.
    struct Step
    {
        const char* what;
        std::function<void()> act;
        const char* shown;
    };
    // The steps build on each other: the mouse stays where the previous step left it, and later
    // rows rely on earlier presses. A new row belongs where its starting state fits, not simply at
    // the end.
    const Step steps[] = {
        {"idle", [] {}, "test-default"},
        {"hovered", [&] { moveMouse(inX, inY); }, "test-hover"},
        {"pressed", [&] { pressMouse(inX, inY); }, "test-pressed"},
        {"pressed, dragged off", [&] { moveMouse(400, 400); }, "test-default"},
        {"released away", [&] { releaseMouse(400, 400); }, "test-default"},
        // Without a disabled picture a disabled button shows its hover one.
        {"disabled", [&] { button->setEnabled(false); }, "test-hover"},
        {"disabled with its picture", [&] { button->mSpriteDisabled = sprite("test-disabled"); }, "test-disabled"},
    };
    for (const Step& step : steps) {
        step.act();
        frame();
        SCOPED_TRACE(step.what);
        // One call in total means that the pictures replace each other and are never stacked, and
        // the box check shows that the button does not move while pressed.
        ASSERT_EQ(calls().size(), 1u);
        EXPECT_EQ(quadsOf(sprite(step.shown)).size(), 1u);
        EXPECT_BOX(calls()[0], 200, 100, kButtonW, kButtonH);
    }
}

TEST_F(WidgetPictureTest, ImageButtonWithoutPicturesDrawsOnlyItsCaption)
{
    // A button whose creator set no picture for a state used to draw through
    // a null sprite; it now leaves the picture out.
    auto* button = add(new ImageButton("go"));
    button->setCaption("Go");
    // Without a picture to take the size from, the button needs one set by hand, or the mouse
    // could not hit it.
    button->setSize(80, 30);
    button->setPosition(10, 10);
    frame();
    // The idle, pressed and disabled states are drawn one after another, so each state's empty
    // picture gets its turn.
    moveMouse(20, 20);
    pressMouse(20, 20);
    frame();
    button->setEnabled(false);
    frame();
    EXPECT_TRUE(quadsOf(nullptr).empty());
    for (const auto& call : calls())
        EXPECT_NE(call.kind, hgetest::DrawCall::Quad);
    // The caption appears once although three frames were drawn, because the record covers the
    // latest frame only.
    ASSERT_EQ(mFont.drawn.size(), 1u);
    EXPECT_EQ(mFont.drawn[0].text, "Go");
}

TEST_F(WidgetPictureTest, CaptionsArePlacedByAlignmentAndShiftWhilePressed)
{
    // The two button classes are laid out alike, one above the other, with captions of two letters
    // each, so one table of expected positions serves both.
    auto* picture = add(new ImageButton("a"));
    picture->setCaption("Go");  // 16 x 10 in the test font
    picture->setSize(100, 40);
    picture->setPosition(0, 0);
    picture->setForegroundColor(gcn::Color(1, 2, 3, 255));
    auto* text = add(new SimpleImageButton("Hi", "b"));
    text->setSize(100, 40);
    text->setPosition(0, 100);
    text->mSprite = sprite("test-plate");

    // In a button 100 wide with text 16 wide: left starts at the margin of 4, centre at 50 - 8 =
    // 42, and right at 100 - 4 - 16 = 80.
    struct Case
    {
        gcn::Graphics::Alignment alignment;
        int textX;  // where the text's left edge lands
    };
    for (const Case c : {Case{gcn::Graphics::LEFT, 4}, Case{gcn::Graphics::CENTER, 50 - 8},
                         Case{gcn::Graphics::RIGHT, 100 - 4 - 16}}) {
        picture->setAlignment(c.alignment);
        text->setAlignment(c.alignment);
        frame();
        // Captions are recorded in the order the buttons were added: entry 0 is the ImageButton
        // and entry 1 the SimpleImageButton.
        ASSERT_EQ(mFont.drawn.size(), 2u);
        EXPECT_EQ(mFont.drawn[0].x, c.textX);
        // The text is centred vertically whatever the alignment: half of 40 minus half of 10 gives
        // 15.
        EXPECT_EQ(mFont.drawn[0].y, 20 - 5);
        EXPECT_EQ(mFont.drawn[0].color, gcn::Color(1, 2, 3, 255));
        EXPECT_EQ(mFont.drawn[1].x, c.textX);
        EXPECT_EQ(mFont.drawn[1].y, 100 + 20 - 5);
    }
    // The text button draws its picture under the caption.
    ASSERT_EQ(quadsOf(sprite("test-plate")).size(), 1u);
    EXPECT_BOX(quadsOf(sprite("test-plate"))[0], 0, 100, kPlateW, kPlateH);

    // Pressed: one pixel right and down.
    moveMouse(50, 120);
    // The alignment is still RIGHT from the last pass of the loop, so the shift is measured from
    // there: x goes from 80 to 81 and y from 115 to 116.
    pressMouse(50, 120);
    frame();
    ASSERT_EQ(mFont.drawn.size(), 2u);
    EXPECT_EQ(mFont.drawn[1].x, 100 - 4 - 16 + 1);
    EXPECT_EQ(mFont.drawn[1].y, 100 + 20 - 5 + 1);
}

TEST_F(WidgetPictureTest, SimpleImageButtonCaptionColourFollowsHoverAndEnabled)
{
    auto* button = add(new SimpleImageButton("Hi", "hi"));
    button->setSize(100, 40);
    button->setPosition(100, 100);
    button->mHoverColor = gcn::Color(200, 255, 255, 255);
    button->mDisabledColor = gcn::Color(209, 209, 209, 190);
    // Colours a button has straight from its constructor. They differ from what the layout and
    // text-button builders set, so a button made by hand has to choose its own.
    EXPECT_EQ(SimpleImageButton("x", "y").mHoverColor, gcn::Color(75, 75, 75, 255));
    EXPECT_EQ(SimpleImageButton("x", "y").mDisabledColor, gcn::Color(0, 0, 0, 255));

    struct Step
    {
        const char* what;
        std::function<void()> act;
        gcn::Color expected;
    };
    // The mouse stays over the button from the second step on. While hovered, the colour comes
    // from mHoverColor but the alpha from the foreground colour, so alpha 100 gives (200, 255,
    // 255, 100). When disabled, the disabled colour is used whole, with its own alpha of 190.
    const Step steps[] = {
        {"idle", [&] { button->setForegroundColor(gcn::Color(2, 230, 230, 255)); }, gcn::Color(2, 230, 230, 255)},
        {"hovered", [&] { moveMouse(150, 120); }, gcn::Color(200, 255, 255, 255)},
        // A faded-out caption stays invisible under the mouse.
        {"hovered, faded", [&] { button->setForegroundColor(gcn::Color(2, 230, 230, 0)); },
         gcn::Color(200, 255, 255, 0)},
        {"hovered, half faded", [&] { button->setForegroundColor(gcn::Color(2, 230, 230, 100)); },
         gcn::Color(200, 255, 255, 100)},
        // Disabled wins over hovered.
        {"disabled", [&] { button->setEnabled(false); }, gcn::Color(209, 209, 209, 190)},
    };
    for (const Step& step : steps) {
        step.act();
        frame();
        SCOPED_TRACE(step.what);
        ASSERT_EQ(mFont.drawn.size(), 1u);
        EXPECT_EQ(mFont.drawn[0].color, step.expected);
    }
}

TEST_F(WidgetPictureTest, EjectButtonQuitsOnlyAfterItsAnimationWasStarted)
{
    // One frame, two frames under the mouse: the last frame is on screen
    // before any click, and the game used to quit at once.
    for (const int frames : {1, 2}) {
        SCOPED_TRACE(frames);
        const HTEXTURE strip = loadStrip(frames, 48, 40);
        // A local object that the button only points to, so it must live as long as the button can
        // be drawn.
        hgeAnimation animation(strip, frames, 50.0f, 0, 0, 48, 40);
        auto* eject = add(new EjectButton("eject"));
        eject->setAnimation(&animation);
        eject->setPosition(300, 200);
        moveMouse(310, 210);
        // Five frames under the mouse without a click. Being on the last picture must not be
        // enough to quit; the animation has to be playing.
        for (int i = 0; i < 5; ++i)
            frame();
        EXPECT_FALSE(Game::instance()->mQuit);
        // Taken out of the tree before the animation goes out of scope at the end of this pass;
        // otherwise the next frame would draw through a dangling pointer.
        top().remove(eject);
    }

    const HTEXTURE strip = loadStrip(4, 48, 40);
    // At 50 pictures a second each one stays for 0.02 s. Four pictures give room to tell idle (0),
    // hovered (1) and finished (3) apart.
    hgeAnimation animation(strip, 4, 50.0f, 0, 0, 48, 40);
    auto* eject = add(new EjectButton("eject"));
    eject->setAnimation(&animation);
    eject->setPosition(300, 200);
    // One frame large, not the whole strip.
    EXPECT_EQ(eject->getWidth(), 48);
    EXPECT_EQ(eject->getHeight(), 40);
    moveMouse(600, 600);
    frame();
    // Before the click the mouse picks the picture: away from the button it is frame 0, over it
    // frame 1.
    EXPECT_EQ(animation.GetFrame(), 0);
    ASSERT_EQ(calls().size(), 1u);
    EXPECT_BOX(calls()[0], 300, 200, 48, 40);
    moveMouse(310, 210);
    frame();
    EXPECT_EQ(animation.GetFrame(), 1);

    // The main menu starts the animation when the button's action arrives.
    PictureActions menu;
    // Play() goes back to the first picture, so the full run takes three steps although frame 1
    // was showing under the mouse.
    menu.onAction = [&] { animation.Play(); };
    eject->addActionListener(&menu);
    pressMouse(310, 210);
    releaseMouse(310, 210);
    frame();
    ASSERT_EQ(menu.ids.size(), 1u);
    int frames = 0;
    // The limit of 100 keeps a button that never quits from hanging the test; the check after the
    // loop then fails instead.
    while (!Game::instance()->mQuit && frames < 100) {
        // Moving off the button no longer changes the frame.
        moveMouse(600, 600);
        frame();
        ++frames;
    }
    EXPECT_TRUE(Game::instance()->mQuit);
    // The last picture, index 3, is reached before the game quits, so the animation is seen to its
    // end.
    EXPECT_EQ(animation.GetFrame(), 3);
    // Three frame steps of 0.02 s at 4 ms a frame, give or take the start.
    EXPECT_GE(frames, 15);
    EXPECT_LE(frames, 20);
    // Covers the strips from the loop above as well as this one. It comes last because the drawn
    // animation uses its texture until the final frame.
    for (HTEXTURE texture : mTextures)
        mHge->Texture_Free(texture);
}

TEST_F(WidgetPictureTest, SpriteSettersRejectMissingPictures)
{
    // Both widgets start without pictures, so the null checks further down show the untouched
    // starting state.
    CheckBox box("check");
    Slider slider("slide", 0, 100);
    struct Case
    {
        // A setter call that must throw, with the message, function and file that the exception
        // should carry.
        std::function<void()> call;
        const char* message;
        const char* function;
        const char* file;
    };
    const Case cases[] = {
        {[&] { box.setSpriteMarked(nullptr); }, "Couldn't load sprite marked CheckBox.", "CheckBox::setSpriteMarked",
         "widget\\checkbox"},
        {[&] { box.setSpriteUnMarked(nullptr); }, "Couldn't load sprite unmarked CheckBox.",
         "CheckBox::setSpriteUnMarked", "widget\\checkbox"},
        {[&] { slider.setSpriteTrack(nullptr); }, "Can't load track sprite for Slider", "Slider::setSpriteTrack",
         "widget\\slider"},
        {[&] { slider.setSpriteThumb(nullptr); }, "Can't load thumb sprite for Slider", "Slider::setSpriteThumb",
         "widget\\slider"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        try {
            c.call();
            // Reached only when the call returns normally; without it a setter that accepted null
            // would pass unnoticed.
            ADD_FAILURE() << "no exception";
        } catch (const gcn::Exception& error) {
            EXPECT_EQ(error.getMessage(), c.message);
            EXPECT_EQ(error.getFunction(), c.function);
            EXPECT_EQ(error.getFilename(), c.file);
            // The line number is checked only for being set, so edits to the widget sources do not
            // break the test.
            EXPECT_GT(error.getLine(), 0u);
        }
    }
    // Nothing was stored or resized.
    EXPECT_EQ(box.getSpriteMarked(), nullptr);
    // The setters have to test the pointer before they store it, or a caught exception would leave
    // a widget that later draws through null.
    EXPECT_EQ(box.getSpriteUnMarked(), nullptr);
    EXPECT_EQ(slider.getSpriteTrack(), nullptr);
    EXPECT_EQ(slider.getSpriteThumb(), nullptr);

    // The unmarked picture does not size the box; the marked one does.
    box.setSize(5, 5);
    // The size of 5 x 5 belongs to neither picture, so a change would show at once. Only the
    // marked picture resizes the box, to a square of its width.
    box.setSpriteUnMarked(sprite("test-off"));
    EXPECT_EQ(box.getWidth(), 5);
    box.setSpriteMarked(sprite("test-on"));
    EXPECT_EQ(box.getWidth(), kOnW);
    EXPECT_EQ(box.getHeight(), kOnW);
    // The slider's marker is the thumb.
    slider.setSpriteTrack(sprite("test-track"));
    slider.setSpriteThumb(sprite("test-thumb"));
    // The width is the track's and the height the thumb's. The thumb's width also becomes the
    // marker length, which sets how far the thumb can travel.
    EXPECT_EQ(slider.getWidth(), kTrackW);
    EXPECT_EQ(slider.getHeight(), kThumbH);
    EXPECT_EQ(slider.getMarkerLength(), kThumbW);
}

TEST_F(WidgetPictureTest, UnknownAlignmentThrowsFromTheDrawingWidget)
{
    // A value that matches none of the named alignments. setAlignment takes it without complaint,
    // so the error shows up only when the widget is drawn.
    const auto odd = static_cast<gcn::Graphics::Alignment>(7);
    struct Case
    {
        // Builds the widget inside the loop, so that only the one under test can throw during its
        // draw.
        std::function<gcn::Widget*()> make;
        const char* function;
        const char* file;
    };
    const Case cases[] = {
        {[&] {
             auto* b = new ImageButton("a");
             b->setAlignment(odd);
             return b;
         },
         "ImageButton::drawText", "widget\\imagebutton"},
        {[&] {
             auto* b = new SimpleImageButton("a", "a");
             b->setAlignment(odd);
             return b;
         },
         "SimpleImageButton::drawText", "widget\\simpleimagebutton"},
        {[&] {
             auto* w = new ImageWindow();
             w->setAlignment(odd);
             return w;
         },
         "ImageWindow::draw", "widget\\imagewindow"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.function);
        // The widget has to be in the tree, because the draw below goes through the whole GUI and
        // not through the widget itself.
        gcn::Widget* widget = add(c.make());
        widget->setSize(50, 50);
        try {
            gui().draw();
            ADD_FAILURE() << "no exception";
        } catch (const gcn::Exception& error) {
            EXPECT_EQ(error.getMessage(), "Unknown alignment.");
            EXPECT_EQ(error.getFunction(), c.function);
            EXPECT_EQ(error.getFilename(), c.file);
        }
        // The widget stays in the tree with its odd alignment. Hiding it keeps it from throwing
        // again while the next case is drawn.
        widget->setVisible(false);
    }
}

TEST_F(WidgetPictureTest, ImageWindowDrawsBackgroundChildrenThenCaption)
{
    auto* window = add(new ImageWindow());
    window->mBackground = sprite("test-window");
    window->setCaption("Title");  // 40 wide in the test font
    window->setSize(kWindowW, kWindowH);
    window->setPosition(20, 30);
    // This window does not go through setupWindow, so the title bar and frame that guichan gives a
    // window are removed here; they would shift the children and the expected positions.
    window->setTitleBarHeight(0);
    window->setFrameSize(0);
    window->mCaptionTop = 12;
    window->setForegroundColor(gcn::Color(9, 9, 9, 255));
    // The last two arguments are the position inside the window; the image takes its size from the
    // sprite.
    auto* image = keep(new Image(sprite("test-hover"), 5, 6));
    window->add(image);
    EXPECT_EQ(image->getId(), "image");
    EXPECT_EQ(image->getWidth(), kButtonW);
    EXPECT_EQ(image->getHeight(), kButtonH);

    frame();
    // Two calls, the background first and then the child over it. Captions go through the test
    // font and are recorded separately.
    ASSERT_EQ(calls().size(), 2u);
    EXPECT_EQ(calls()[0].tex, sprite("test-window")->GetTexture());
    EXPECT_BOX(calls()[0], 20, 30, kWindowW, kWindowH);
    const float pad = static_cast<float>(window->getPadding());
    // The child lands at x = 20 + padding + 5 and y = 30 + 6 = 36, with the padding counted only
    // horizontally.
    EXPECT_BOX(calls()[1], 20 + pad + 5, 30 + 6, kButtonW, kButtonH);
    // The caption is centred on the window at the caption top, over the
    // children, in the foreground colour.
    ASSERT_EQ(mFont.drawn.size(), 1u);
    // Half of the 40-wide caption is 20, so its left edge lies 20 left of the window's middle. The
    // centring uses the full window width, not the padded inner area.
    EXPECT_EQ(mFont.drawn[0].x, 20 + kWindowW / 2 - 20);
    EXPECT_EQ(mFont.drawn[0].y, 30 + 12);
    EXPECT_EQ(mFont.drawn[0].color, gcn::Color(9, 9, 9, 255));
}

}  // namespace
