// The difficulty switcher: five labels stepped through with its arrow
// buttons, cross-fading, stopping at both ends, and found by value.

#include "decor_support.h"

#include "helper/hgeimagefont.h"
#include "resourcemanager.h"
#include "widget/imagebutton.h"
#include "widget/switcher.h"

#include <guichan/widgets/label.hpp>

#include <gtest/gtest.h>

namespace {

struct Difficulty
{
    const char* text;
    int value;
};
const Difficulty kDifficulties[] = {
    {"very easy", 5}, {"easy", 4}, {"normal", 3}, {"hard", 2}, {"hell", 1},
};

// Where the test places the switcher on the screen.
constexpr int kLeft = 100;
constexpr int kTop = 200;

class SwitcherTest : public DecorTest
{
protected:
    void SetUp() override
    {
        DecorTest::SetUp();
        mSwitcher = build(std::size(kDifficulties));
    }

    // As the settings window builds it: buttons placed first, the labels
    // between the two.
    Switcher* build(std::size_t labels)
    {
        auto* switcher = add(new Switcher());
        switcher->setPosition(kLeft, kTop);
        switcher->setLeftButton(button("arrow-left", 0));
        for (std::size_t i = 0; i < labels; ++i) {
            switcher->addLabel(kDifficulties[i].text, kDifficulties[i].value);
        }
        switcher->setRightButton(button("arrow-right", 153));
        return switcher;
    }

    ImageButton* button(const std::string& name, int x)
    {
        auto* button = new ImageButton();
        button->setImage(sprite(name.c_str()));
        button->mSpriteHover = sprite((name + "-hover").c_str());
        button->mSpritePressed = sprite(name.c_str());
        button->setPosition(x, 0);
        return button;
    }

    void clickLeft() { click(kLeft + 10, kTop + 12); }
    void clickRight() { click(kLeft + 163, kTop + 12); }

    // Long enough for the fade-out and the fade-in (0.18 s each).
    void settle() { runFrames(120); }

    int clicks() const { return countMessages("WARNING: Can not find effect \"btn-click\""); }
    int labelAlpha(int index) const { return mSwitcher->getEntries()[index].mLabel->getBaseColor().a; }

    Switcher* mSwitcher = nullptr;
};

TEST_F(SwitcherTest, LaysOutItsButtonsAndLabelsAndDrawsTheCurrentOneCentred)
{
    EXPECT_EQ(mSwitcher->getCurrentIndex(), 2);
    EXPECT_EQ(mSwitcher->getWidth(), 153 + 20);
    EXPECT_EQ(mSwitcher->getHeight(), 24);
    ASSERT_EQ(mSwitcher->getEntries().size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        const Switcher::Entry& entry = mSwitcher->getEntries()[i];
        EXPECT_EQ(entry.mValue, kDifficulties[i].value);
        EXPECT_EQ(entry.mLabel->getCaption(), kDifficulties[i].text);
        EXPECT_EQ(entry.mLabel->getX(), 87);
        EXPECT_EQ(entry.mLabel->getY(), 4);
        EXPECT_EQ(entry.mLabel->getBaseColor(), gcn::Color(2, 230, 230, 255));
        EXPECT_EQ(entry.mLabel->getFont(),
                  static_cast<gcn::Font*>(ResourceManager::instance()->getGuiFont("neuropol-15")));
        EXPECT_EQ(entry.mLabel->getParent(), nullptr);
        // The text as the test font measures it, so that the drawing below
        // can be read back.
        entry.mLabel->setFont(&mFont);
    }

    runFrames(1);
    // The buttons draw their empty captions too.
    std::vector<decortest::RecordingFont::Text> texts;
    for (const auto& text : mFont.drawn) {
        if (!text.text.empty()) {
            texts.push_back(text);
        }
    }
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "normal");
    EXPECT_EQ(texts[0].x, kLeft + 87 - 6 * 8 / 2);
    EXPECT_EQ(texts[0].y, kTop + 4);
    EXPECT_EQ(texts[0].color, gcn::Color(2, 230, 230, 255));
    EXPECT_EQ(quadsOf(sprite("arrow-left")).size(), 1u);
    EXPECT_EQ(quadsOf(sprite("arrow-right")).size(), 1u);
}

TEST_F(SwitcherTest, ArrowsStepThroughTheFiveLabelsAndStopAtEitherEnd)
{
    // Each click sounds; at the ends nothing else happens (no wrapping).
    const struct
    {
        bool right;
        int index;
    } steps[] = {
        {true, 3}, {true, 4}, {true, 4}, {false, 3}, {false, 2}, {false, 1}, {false, 0}, {false, 0}, {true, 1},
    };
    int count = 0;
    for (const auto& step : steps) {
        step.right ? clickRight() : clickLeft();
        settle();
        ++count;
        EXPECT_EQ(mSwitcher->getCurrentIndex(), step.index) << "click " << count;
        EXPECT_EQ(clicks(), count);
        EXPECT_FALSE(mSwitcher->hasModifiers());
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(labelAlpha(i), 255) << "label " << i << " after click " << count;
        }
    }
    EXPECT_EQ(mSwitcher->getCurrentValue(), 4);
}

TEST_F(SwitcherTest, TheOldTextFadesOutBeforeTheNewOneFadesIn)
{
    clickRight();
    // 255 / 1400 s: the old text is gone after about 46 frames.
    int alphaBefore = 256;
    const int out = runUntil(
        [&] {
            if (mSwitcher->getCurrentIndex() != 2) {
                return true;
            }
            EXPECT_LT(labelAlpha(2), alphaBefore);
            alphaBefore = labelAlpha(2);
            return false;
        },
        100);
    EXPECT_GE(out, 45);
    EXPECT_LE(out, 48);
    EXPECT_EQ(labelAlpha(2), 255);
    EXPECT_EQ(labelAlpha(3), 0);

    const int in = runUntil([&] { return !mSwitcher->hasModifiers(); }, 100);
    EXPECT_GE(in, 45);
    EXPECT_LE(in, 48);
    EXPECT_EQ(labelAlpha(3), 255);
    EXPECT_EQ(mSwitcher->getCurrentIndex(), 3);
}

TEST_F(SwitcherTest, ClicksDuringAFadeOnlySound)
{
    // Two clicks in one frame, before the logic pass takes the first fade
    // in, step only once.
    clickRight();
    clickRight();
    settle();
    EXPECT_EQ(mSwitcher->getCurrentIndex(), 3);
    EXPECT_EQ(clicks(), 2);

    clickLeft();
    runFrames(10);
    clickLeft();
    runFrames(60);
    // While the new text fades in.
    clickRight();
    settle();
    EXPECT_EQ(mSwitcher->getCurrentIndex(), 2);
    EXPECT_EQ(clicks(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(labelAlpha(i), 255);
    }
}

TEST_F(SwitcherTest, HoveringAnArrowSounds)
{
    moveMouse(kLeft + 10, kTop + 12);
    runFrames(1);
    moveMouse(kLeft + 80, kTop + 12);
    moveMouse(kLeft + 163, kTop + 12);
    runFrames(1);
    EXPECT_EQ(countMessages("WARNING: Can not find effect \"btn-hover\""), 2);
}

TEST_F(SwitcherTest, IndexOfFindsTheFirstLabelOfTheValueOrWarnsAndAnswersOne)
{
    const struct
    {
        int value;
        int index;
    } cases[] = {{5, 0}, {4, 1}, {3, 2}, {2, 3}, {1, 4}, {0, 1}, {6, 1}};
    for (const auto& c : cases) {
        EXPECT_EQ(mSwitcher->indexOf(c.value), c.index) << "value " << c.value;
    }
    EXPECT_EQ(countMessages("WARNING: Not found index by value in model"), 2);
    bool named = false;
    for (const std::string& line : logLines()) {
        named = named || line.rfind("widget\\switcher [", 0) == 0;
    }
    EXPECT_TRUE(named);
}

// The owner (the settings window) may set the index while a fade runs: the
// step at the fade's end then stays within the labels, and the label that
// faded out is whole again when it next shows.
TEST_F(SwitcherTest, IndexMovedByTheOwnerDuringAFadeStaysWithinTheLabels)
{
    clickRight();  // label 2 fades out towards label 3
    runFrames(10);
    ASSERT_LT(labelAlpha(2), 255);
    mSwitcher->setCurrentIndex(4);
    settle();
    EXPECT_EQ(mSwitcher->getCurrentIndex(), 4);
    EXPECT_EQ(mSwitcher->getCurrentValue(), 1);
    EXPECT_FALSE(mSwitcher->hasModifiers());
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(labelAlpha(i), 255) << "label " << i;
}

TEST_F(SwitcherTest, WithFewerLabelsThanItsStartIndexArrowsDoNothing)
{
    Switcher* small = build(2);
    small->setPosition(kLeft, kTop + 100);
    EXPECT_EQ(small->getCurrentIndex(), 2);
    click(kLeft + 10, kTop + 112);
    settle();
    click(kLeft + 163, kTop + 112);
    settle();
    EXPECT_EQ(small->getCurrentIndex(), 2);
    EXPECT_FALSE(small->hasModifiers());
    EXPECT_EQ(small->getCurrentValue(), 0);
}

}  // namespace
