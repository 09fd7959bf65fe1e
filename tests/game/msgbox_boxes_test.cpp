// The message boxes as a player meets them: they slide in over the screen,
// take the mouse, answer their buttons (clicked or sent by the level) and
// hide themselves for their owner to delete.
#include "msgbox_support.h"

#include "hge/hgesprite.h"
#include "resourcemanager.h"
#include "widget/image.h"
#include "widget/simpleimagebutton.h"
#include "widget/textbox.h"
#include "window/infobox.h"
#include "window/msgbox.h"
#include "window/msgboxex.h"

#include <guichan/font.hpp>
#include <guichan/key.hpp>
#include <guichan/widgets/button.hpp>
#include <guichan/widgets/container.hpp>
#include <guichan/widgets/label.hpp>

#include <algorithm>
#include <memory>

using msgboxtest::Box4;
using msgboxtest::dimensionOf;
using msgboxtest::kMsgBox;

namespace {

// Frames of 4 ms: a box slides in within 46 and out within 70.
constexpr int kBoxOpen = 60;
// Ninety frames are 360 ms, which leaves 20 frames to spare over the slide out, as 60 leaves 14
// over the slide in. The tests wait on these counts before they expect a box at rest or deleted.
constexpr int kBoxClose = 90;

// The box is allocated here and goes straight to the host, which deletes it once it is hidden.
// "close-notice" is the id the listener receives when the button is clicked.
MsgBox* makeNotice(gcn::ActionListener* listener)
{
    return new MsgBox("Notice", "Some text", "Close", "close-notice", listener);
}

}  // namespace

TEST_F(MsgBoxTest, MsgBoxSlidesIntoTheCentreWhileItsBackdropAndWidgetsFadeIn)
{
    // Everything up to the first runFrames is read before a frame has passed, so it describes the
    // starting pose of the slide.
    MsgBox* box = host()->show(makeNotice(host()));
    EXPECT_EQ(box->getId(), "msgbox");
    // The box itself is the backdrop and covers the whole 1024 by 768 screen. The panel the player
    // sees is the window inside it.
    EXPECT_EQ(dimensionOf(box), (Box4{0, 0, 1024, 768}));
    gcn::Container* window = box->getWindow();
    EXPECT_EQ(window->getId(), "msgboxwindow");
    // Centred (512 - 130, 384 - 150), then lifted 200 pixels for the slide.
    EXPECT_EQ(dimensionOf(window), (Box4{382, 34, 260, 300}));
    SimpleImageButton* button = box->getButton();
    EXPECT_EQ(button->getId(), "yes");
    // The button is placed from the right and bottom edges of the 260 by 300 panel, with margins
    // of 23 and 15. Its own size enters the sum, so the check holds whatever the font makes of it.
    EXPECT_EQ(button->getX(), 260 - button->getWidth() - 23);
    EXPECT_EQ(button->getY(), 300 - button->getHeight() - 15);
    EXPECT_EQ(box->getCaption()->getX(), 31);
    EXPECT_EQ(box->getTextBox()->getX(), 31);
    EXPECT_EQ(box->getTextBox()->getY(), 70);

    // 20 frames are 80 ms, inside the 46-frame slide. The strict bounds therefore prove movement:
    // y has left 34 and has not yet reached 34 + 200 = 234, and the alphas lie between their end
    // values.
    runFrames(20);
    EXPECT_GT(window->getY(), 34);
    EXPECT_LT(window->getY(), 234);
    EXPECT_GT(box->getBaseColor().a, 0);
    EXPECT_LT(box->getBaseColor().a, 90);
    const int halfway = box->getCaption()->getForegroundColor().a;
    EXPECT_GT(halfway, 0);
    EXPECT_LT(halfway, 255);
    // The picture is checked in what was drawn, not only in the widget's state. Its quad must
    // start at the panel's corner and carry the widget's current alpha, so a fade that never
    // reached the screen would fail here.
    const hgetest::DrawCall* picture = quadOf(kMsgBox);
    ASSERT_NE(picture, nullptr);
    EXPECT_FLOAT_EQ(picture->v[0].x, 382.0f);
    EXPECT_FLOAT_EQ(picture->v[0].y, static_cast<float>(window->getY()));
    EXPECT_EQ(GETA(picture->v[0].col), static_cast<DWORD>(box->getPicture()->getForegroundColor().a));

    // Tops the total up to kBoxOpen, since 20 frames have already run.
    runFrames(kBoxOpen - 20);
    // Within a pixel of the centre, the backdrop at its alpha (to a step).
    EXPECT_NEAR(window->getY(), 234, 1);
    EXPECT_NEAR(box->getBaseColor().a, 90, 2);
    // An empty list means that the slide and the fades have ended and been dropped, so the values
    // checked here no longer change.
    EXPECT_TRUE(box->getAppearances().empty());
    for (gcn::Widget* widget : {static_cast<gcn::Widget*>(box->getPicture()),
                                      static_cast<gcn::Widget*>(box->getCaption()),
                                      static_cast<gcn::Widget*>(box->getTextBox()),
                                      static_cast<gcn::Widget*>(button)}) {
        EXPECT_GE(widget->getForegroundColor().a, 225) << widget->getId();
    }
}

TEST_F(MsgBoxTest, ClickOnTheButtonTellsTheListenerFirstThenClosesSilently)
{
    MsgBox* box = host()->show(makeNotice(host()));
    // Starts as true so that a listener that is never called fails the test too. The handler
    // overwrites it with the state the box is in while it reports the click.
    bool closingWhenHeard = true;
    host()->mOnAction = [&](const gcn::ActionEvent&) { closingWhenHeard = box->isClosing(); };
    runFrames(kBoxOpen);

    clickOn(box->getButton());
    // clickOn only queues the press and the release. This frame delivers them, and both the report
    // and the start of the closing are expected within it.
    runFrames(1);
    EXPECT_EQ(host()->mEvents, std::vector<std::string>{"close-notice"});
    EXPECT_FALSE(closingWhenHeard);
    EXPECT_TRUE(box->isClosing());
    EXPECT_EQ(soundRequests("close-msg"), 0);

    // 30 of the 70 closing frames: the panel has moved on below its resting place at 234 and the
    // backdrop is fading from 90, but the box still exists, so its pointer may be used.
    runFrames(30);
    EXPECT_GT(box->getWindow()->getY(), 234);
    EXPECT_LT(box->getBaseColor().a, 90);
    EXPECT_EQ(host()->mDeletedBoxes, 0);
    // The host deletes the box during these frames. After them only the host's count and a lookup
    // by id are used, because the box pointer is dangling.
    runFrames(kBoxClose - 30);
    EXPECT_EQ(host()->mDeletedBoxes, 1);
    EXPECT_EQ(host()->getTop()->findWidgetById("msgbox"), nullptr);
}

TEST_F(MsgBoxTest, BackdropKeepsTheMouseFromTheScreenBelow)
{
    // The test owns this button and adds it before the box, so the box lies on top. It has to be
    // taken out of the top container again before the unique_ptr frees it.
    auto under = std::make_unique<gcn::Button>("under");
    under->setActionEventId("under");
    under->setDimension(gcn::Rectangle(10, 10, 100, 30));
    under->addActionListener(host());
    host()->getTop()->add(under.get());
    host()->show(makeNotice(host()));
    runFrames(kBoxOpen);

    // The point (20, 20) lies on the button, which spans 10 to 110 by 10 to 40, and far from the
    // panel, which starts at x 382. Only the backdrop can hold the click back.
    clickAt(20, 20);
    runFrames(1);
    EXPECT_TRUE(host()->mEvents.empty());

    // Gone, the box no longer stands in the way.
    host()->getTop()->findWidgetById("msgbox")->setVisible(false);
    // One frame is enough for the host to find the hidden box, remove it from the top container
    // and delete it.
    runFrames(1);
    moveMouse(500, 500);
    clickAt(20, 20);
    runFrames(1);
    EXPECT_EQ(host()->mEvents, std::vector<std::string>{"under"});
    host()->getTop()->remove(under.get());
}

TEST_F(MsgBoxTest, MsgBoxExShowsOkForOnePageAndNextForTwo)
{
    struct Case
    {
        const char* nextPage;
        bool ok;
        bool next;
    };
    // An empty next page makes a single page closed with Ok, and any other text offers Next
    // instead. Accept and Decline stay hidden in both cases, as they belong to the second page.
    for (const Case& c : {Case{"", true, false}, Case{"The second page", false, true}}) {
        SCOPED_TRACE(c.nextPage);
        // This box lives on the stack and is never given to the host, which would delete it. No
        // frames run, so only what the constructor sets up is checked.
        MsgBoxEx box(host(), c.nextPage, "First page");
        EXPECT_EQ(box.getId(), "msgboxex");
        EXPECT_EQ(box.getCaption()->getCaption(), "Incoming message");
        EXPECT_EQ(box.getOk()->isVisible(), c.ok);
        EXPECT_EQ(box.getNext()->isVisible(), c.next);
        EXPECT_FALSE(box.getAccept()->isVisible());
        EXPECT_FALSE(box.getDecline()->isVisible());
        // The positions are the same in both cases and are set for hidden buttons too, so showing
        // a button later needs no new layout.
        const std::pair<SimpleImageButton*, int> buttons[] = {
            {box.getOk(), 535}, {box.getNext(), 464}, {box.getAccept(), 410}, {box.getDecline(), 32}};
        for (const auto& [button, x] : buttons) {
            EXPECT_EQ(button->getX(), x) << button->getId();
            EXPECT_EQ(button->getY(), 520) << button->getId();
            // The action id equals the widget id, which is why the host logs plain "ok", "next" or
            // "decline" in the tests below.
            EXPECT_EQ(button->getActionEventId(), button->getId());
        }
    }
}

TEST_F(MsgBoxTest, MsgBoxExOkClosesWithTheCloseSound)
{
    MsgBoxEx* box = host()->show(new MsgBoxEx(host(), "", "Mission complete"));
    runFrames(kBoxOpen);
    clickOn(box->getOk());
    runFrames(1);
    EXPECT_EQ(host()->mEvents, std::vector<std::string>{"ok"});
    EXPECT_TRUE(box->isClosing());
    // Unlike the plain notice, which closes silently, this box asks for the closing sound, and
    // exactly once.
    EXPECT_EQ(soundRequests("close-msg"), 1);
    runFrames(kBoxClose + 60);
    EXPECT_EQ(host()->mDeletedBoxes, 1);
}

TEST_F(MsgBoxTest, EscapeSentAsOkClosesTheMsgBoxExOnce)
{
    // The level's Escape: "ok" straight to a shown incoming message.
    host()->mOnKey = [this](gcn::KeyEvent& keyEvent) {
        if (keyEvent.getKey().getValue() != gcn::Key::ESCAPE) {
            return;
        }
        // The box is looked up at each key press instead of being captured, so the handler stays
        // valid after the host has deleted it. A failed lookup gives null, which the dynamic_cast
        // passes on and the condition rejects.
        gcn::Widget* found = host()->getTop()->findWidgetById("msgboxex");
        if (auto* box = dynamic_cast<MsgBoxEx*>(found); box && box->isVisible()) {
            // The event goes straight into the box's own handler and no button is involved. The
            // host is therefore not told, and its event list must still be empty at the end.
            box->action(gcn::ActionEvent(box, "ok"));
        }
    };
    MsgBoxEx* box = host()->show(new MsgBoxEx(host(), "", "Mission complete"));
    runFrames(kBoxOpen);
    key(HGEK_ESCAPE);
    runFrames(1);
    EXPECT_TRUE(box->isClosing());
    // Pressed again while the box is leaving: it is already on its way.
    key(HGEK_ESCAPE);
    runFrames(1);
    // The count covers both presses, so a second closing would show up as 2.
    EXPECT_EQ(soundRequests("close-msg"), 1);
    EXPECT_TRUE(host()->mEvents.empty());
    runFrames(kBoxClose + 60);
    EXPECT_EQ(host()->mDeletedBoxes, 1);
}

TEST_F(MsgBoxTest, NextTurnsToTheSecondPageWhoseButtonsClose)
{
    // The second page is the middle argument and the first page the last, so the convoy text is
    // shown before the question.
    MsgBoxEx* box = host()->show(new MsgBoxEx(host(), "Take the cargo?", "A convoy asks for help"));
    runFrames(kBoxOpen);
    clickOn(box->getNext());
    runFrames(1);
    EXPECT_EQ(host()->mEvents, std::vector<std::string>{"next"});
    // Next must reach the listener without starting the closing or its sound.
    EXPECT_FALSE(box->isClosing());
    EXPECT_EQ(soundRequests("close-msg"), 0);

    // 85 frames out, 85 in.
    runFrames(200);
    // The two halves of the flip take 170 of the 200 frames, so no appearance may be left and the
    // alphas below must be exactly 255.
    EXPECT_TRUE(box->getAppearances().empty());
    EXPECT_FALSE(box->getNext()->isVisible());
    EXPECT_FALSE(box->getOk()->isVisible());
    EXPECT_TRUE(box->getTextBox()->isVisible());
    EXPECT_EQ(box->getTextBox()->getText(), "Take the cargo?");
    EXPECT_EQ(box->getTextBox()->getForegroundColor().a, 255);
    for (SimpleImageButton* button : {box->getAccept(), box->getDecline()}) {
        EXPECT_TRUE(button->isVisible());
        EXPECT_EQ(button->getForegroundColor().a, 255);
    }

    clickOn(box->getDecline());
    runFrames(1);
    EXPECT_EQ(host()->mEvents, (std::vector<std::string>{"next", "decline"}));
    EXPECT_EQ(soundRequests("close-msg"), 1);
    runFrames(kBoxClose + 60);
    EXPECT_EQ(host()->mDeletedBoxes, 1);
}

// A second "next" 0.1 s into the flip changes nothing: page 2 ends shown.
TEST_F(MsgBoxTest, ASecondNextDuringTheFlipIsIgnored)
{
    MsgBoxEx* box = host()->show(new MsgBoxEx(host(), "Take the cargo?", "A convoy asks for help"));
    runFrames(kBoxOpen);
    clickOn(box->getNext());
    // 25 frames are 100 ms, well before the first page is gone at frame 85. Next must still be
    // visible, or the second click would have nothing to hit and the test would prove nothing.
    runFrames(25);
    ASSERT_TRUE(box->getNext()->isVisible());
    clickOn(box->getNext());
    // Even a flip started afresh by the second click would be over after 170 frames, so the checks
    // below see a settled state either way.
    runFrames(200);
    EXPECT_TRUE(box->getAppearances().empty());
    EXPECT_TRUE(box->getTextBox()->isVisible());
    EXPECT_EQ(box->getTextBox()->getText(), "Take the cargo?");
    EXPECT_EQ(box->getTextBox()->getForegroundColor().a, 255);
    EXPECT_FALSE(box->getNext()->isVisible());
    for (SimpleImageButton* button : {box->getAccept(), box->getDecline()}) {
        EXPECT_TRUE(button->isVisible());
        EXPECT_EQ(button->getForegroundColor().a, 255);
    }
}

// However long the text, its box is cut to the text area: every draw of it
// is clipped above the buttons and inside the panel.
TEST_F(MsgBoxTest, BoxTextIsClippedToItsAreaAboveTheButtons)
{
    std::string text;
    for (int i = 0; i < 1000; ++i)
        text += "word ";
    // Both kinds of box go through the same measurement. The branches only pick out the text box
    // and the lowest button that the text must not reach.
    for (bool notice : {true, false}) {
        SCOPED_TRACE(notice ? "msgbox" : "msgboxex");
        ModalBox* box = nullptr;
        TextBox* textBox = nullptr;
        gcn::Widget* button = nullptr;
        if (notice) {
            auto* msgBox = host()->show(new MsgBox("Notice", text, "Close", "close-notice", nullptr));
            box = msgBox;
            textBox = msgBox->getTextBox();
            button = msgBox->getButton();
        } else {
            auto* msgBoxEx = host()->show(new MsgBoxEx(nullptr, "", text));
            box = msgBoxEx;
            textBox = msgBoxEx->getTextBox();
            button = msgBoxEx->getOk();
        }
        runFrames(kBoxOpen);
        const gcn::Container* window = box->getWindow();
        // Widget positions are relative to their parent. The box sits at 0, 0, so adding the
        // window's offset to the child's gives screen coordinates, which is what the recorded
        // clips use.
        const int textX = window->getX() + textBox->getX();
        const int textY = window->getY() + textBox->getY();
        const int buttonTop = window->getY() + button->getY();
        int drawn = 0;
        int beyond = 0;
        int clipBottom = 0;
        int clipRight = 0;
        for (const hgetest::DrawCall& call : hgetest::drawCalls()) {
            // A draw belongs to the text when its clip starts exactly at the text box's corner.
            // Unclipped draws and those of other widgets are passed over.
            if (!call.clipped || call.clipX != textX || call.clipY != textY)
                continue;
            ++drawn;
            clipBottom = std::max(clipBottom, call.clipY + call.clipH);
            clipRight = std::max(clipRight, call.clipX + call.clipW);
            // The comparison adds 1 for each quad that starts level with the button's top or
            // lower, meaning text that only the clip keeps off the button.
            beyond += call.v[0].y >= buttonTop;
        }
        // Without a matching draw both clip limits would stay 0 and the last two checks would pass
        // emptily.
        EXPECT_GT(drawn, 0);
        EXPECT_GT(beyond, 0) << "the text is long enough to need the clip";
        EXPECT_LE(clipBottom, buttonTop);
        EXPECT_LE(clipRight, window->getX() + window->getWidth());
        box->setVisible(false);  // the host deletes it
        runFrames(1);
    }
}

TEST_F(MsgBoxTest, OnlyTheOkButtonOfMsgBoxExSoundsWhenHovered)
{
    MsgBoxEx* onePage = host()->show(new MsgBoxEx(host(), "", "Text"));
    runFrames(kBoxOpen);
    hover(onePage->getOk());
    runFrames(1);
    EXPECT_EQ(soundRequests("btn-hover"), 1);
    onePage->setVisible(false);
    runFrames(1);

    MsgBoxEx* twoPages = host()->show(new MsgBoxEx(host(), "Second", "Text"));
    runFrames(kBoxOpen);
    // The pointer is first parked in a corner, away from both boxes' buttons, so that moving onto
    // Next is a fresh entry.
    moveMouse(5, 5);
    hover(twoPages->getNext());
    runFrames(1);
    // The count runs over the whole test. It stays at the 1 that Ok caused, so Next added nothing.
    EXPECT_EQ(soundRequests("btn-hover"), 1);
}

TEST_F(MsgBoxTest, InfoBoxIgnoresOkAndClosesOnItsOwnButton)
{
    InfoBox* box = host()->show(new InfoBox(ResourceManager::instance()->getSprite("hint")));
    EXPECT_EQ(box->getId(), "infobox");
    EXPECT_EQ(box->getWindow()->getId(), "msginfobox");
    SimpleImageButton* button = box->getButton();
    EXPECT_EQ(button->getActionEventId(), "ok-info-box");
    // The button stands at 130, 110 in the panel, 50 wide and as high as a line of its font.
    EXPECT_EQ(dimensionOf(button), (Box4{200 - 70, 150 - 40, 50, button->getFont()->getHeight()}));
    EXPECT_EQ(button->getAlignment(), gcn::Graphics::CENTER);
    runFrames(kBoxOpen);

    // The id "ok" closes a MsgBoxEx but means nothing here, as this box answers only to
    // "ok-info-box". The level's Escape would thus leave it open.
    box->action(gcn::ActionEvent(box, "ok"));
    EXPECT_FALSE(box->isClosing());

    hover(button);
    clickOn(button);
    runFrames(1);
    EXPECT_EQ(soundRequests("btn-hover"), 1);
    EXPECT_TRUE(box->isClosing());
    EXPECT_EQ(soundRequests("close-msg"), 1);
    EXPECT_TRUE(host()->mEvents.empty()) << "no one else hears the info box";
    runFrames(kBoxClose);
    EXPECT_EQ(host()->mDeletedBoxes, 1);
}

TEST_F(MsgBoxTest, EnterOnTheFocusedButtonActsAsAClick)
{
    MsgBoxEx* box = host()->show(new MsgBoxEx(host(), "", "Text"));
    runFrames(kBoxOpen);
    // Key events go to the focused widget, so without this the Enter would not reach the button.
    box->getOk()->requestFocus();
    key(HGEK_ENTER, '\r');
    runFrames(1);
    EXPECT_EQ(host()->mEvents, std::vector<std::string>{"ok"});
    EXPECT_TRUE(box->isClosing());
}
