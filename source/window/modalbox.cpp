/*
 * Carries a full-screen box from its opening to its closing. A derived constructor fills the
 * window through addToWindow() and ends with open(), which puts the slide and the backdrop fade
 * into mRunning; logic() then advances them and deletes those that have finished. close() queues
 * the opposite pair once, and the box hides when the slide reports its end. Picture and texts
 * start at alpha 0, so they belong in the list given to open().
 */
#include "window/modalbox.h"

#include "appearance/closemsgbox.h"
#include "appearance/showmsgbox.h"
#include "game.h"
#include "helper/stream.h"
#include "hge/hgesprite.h"
#include "modifier/alphawidgetmodifier.h"
#include "widget/image.h"
#include "widget/textbox.h"

#include <hge.h>

#include <guichan/color.hpp>
#include <guichan/graphics.hpp>
#include <guichan/rectangle.hpp>
#include <guichan/widgets/label.hpp>

namespace {

// The backdrop reaches its alpha (or 0) just as the window's slide ends.
float backdropSpeed(const MsgBoxSlide& slide)
{
    // Remaining distance over speed is the slide's duration: 300 pixels at 600 a second take 0.5
    // seconds, so 90 steps of alpha need a speed of 180.
    return static_cast<float>(ModalBox::kBackdropAlpha) / (slide.getRemaining() / slide.getSpeed());
}

}  // namespace

ModalBox::ModalBox(const std::string& id, hgeSprite* picture, const std::string& windowId)
    : mHge(hgeCreate(HGE_VERSION))
    , mWindow(std::make_unique<gcn::Container>())
    , mPicture(std::make_unique<Image>(picture))
{
    setId(id);
    setOpaque(true);
    const Game* game = Game::instance();
    const int screenWidth = static_cast<int>(game->mWidth);
    const int screenHeight = static_cast<int>(game->mHeight);
    setDimension(gcn::Rectangle(0, 0, screenWidth, screenHeight));
    setBaseColor(gcn::Color(0, 0, 0, 0));

    // A sprite keeps the colour last set on it, so its alpha is zeroed here; otherwise the picture
    // could show at full strength before the fade begins. A null picture is skipped.
    if (picture) {
        picture->SetColor(0x00FFFFFFu);
    }
    mPicture->setForegroundColor(gcn::Color(255, 255, 255, 0));
    mPicture->setPosition(0, 0);
    const int width = mPicture->getWidth();
    const int height = mPicture->getHeight();

    mWindow->setId(windowId);
    mWindow->setOpaque(false);
    // Each half is rounded down on its own: a 401 pixel wide picture on a 1024 pixel screen starts
    // at 512 - 200 = 312.
    mWindow->setDimension(gcn::Rectangle(screenWidth / 2 - width / 2, screenHeight / 2 - height / 2,
                                         width, height));
    mWindow->add(mPicture.get());
    add(mWindow.get());
}

ModalBox::~ModalBox()
{
    // The box may die in the middle of a slide. The appearances were given raw pointers to the
    // widgets, so they go before the widgets do.
    for (Appearance* appearance : mRunning) {
        delete appearance;
    }
    // Children first: each leaves its container as it dies.
    mWidgets.clear();
    mPicture.reset();
    mWindow.reset();
    mHge->Release();
}

gcn::Color ModalBox::textColour()
{
    return gcn::Color(2, 230, 230, 0);
}

TextBox* ModalBox::addText(const std::string& text, gcn::Font* font, int x, int y, int wrapWidth, int areaWidth,
                           int areaHeight)
{
    auto* box = new TextBox();
    box->setId("textbox");
    box->setEditable(false);
    // Wrapped in its own font, so the font comes first.
    box->setFont(font);
    box->setForegroundColor(textColour());
    addToWindow(box, x, y);
    box->setTextArea(areaWidth, areaHeight);
    box->setTextWrapped(text, wrapWidth);
    return box;
}

gcn::Label* ModalBox::makeLabel(const std::string& caption, gcn::Font* font, const std::string& id)
{
    // The font must be set before adjustSize(), which measures the caption with it. The caller
    // owns the label until addToWindow() takes it.
    auto* label = new gcn::Label(caption);
    label->setFont(font);
    label->setId(id);
    label->setForegroundColor(textColour());
    label->adjustSize();
    return label;
}

void ModalBox::open(std::vector<gcn::Widget*> fadedWidgets)
{
    mFadedWidgets = std::move(fadedWidgets);
    // The slide is made first because the backdrop's speed is worked out from it.
    auto* show = new ShowMsgBox(mFadedWidgets, mWindow.get());
    mRunning.push_back(new AlphaWidgetModifier(1, this, backdropSpeed(*show),
                                               static_cast<float>(kBackdropAlpha)));
    mRunning.push_back(show);
}

bool ModalBox::close()
{
    if (mClosing) {
        return false;
    }
    // Never reset, so a box closes once. The slide below reuses the list kept by open(), and the
    // same widgets fade out again.
    mClosing = true;
    auto* slide = new CloseMsgBox(mFadedWidgets, mWindow.get(), this);
    mRunning.push_back(new AlphaWidgetModifier(-1, this, backdropSpeed(*slide), 255.0f));
    mRunning.push_back(slide);
    return true;
}

void ModalBox::playSound(const std::string& name)
{
    Stream::instance()->playEffect(name);
}

void ModalBox::draw(gcn::Graphics* graphics)
{
    if (isOpaque()) {
        graphics->setColor(getBaseColor());
        graphics->fillRectangle(gcn::Rectangle(0, 0, getWidth(), getHeight()));
    }
    drawChildren(graphics);
    for (Appearance* appearance : mRunning) {
        appearance->render();
    }
}

void ModalBox::logic()
{
    logicChildren();
    const float dt = mHge->Timer_GetDelta();
    // The index moves on only when nothing was erased, since erasing shifts the next appearance
    // into slot i. apply() comes before the test so that the final state reaches the widgets.
    for (std::size_t i = 0; i < mRunning.size();) {
        Appearance* appearance = mRunning[i];
        appearance->update(dt);
        appearance->apply();
        if (appearance->isFinished()) {
            delete appearance;
            mRunning.erase(mRunning.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
}

void ModalBox::onWidgetAppearanceFinished(const std::string& widgetId,
                                          const std::string& appearanceName)
{
    setVisible(false);
}

void ModalBox::mouseEntered(gcn::MouseEvent& mouseEvent)
{
    playSound("btn-hover");
}
