#include "widget/switcher.h"

#include "helper/hgeimagefont.h"
#include "helper/stream.h"
#include "log.h"
#include "modifier/alphawidgetmodifier.h"
#include "resourcemanager.h"
#include "widget/imagebutton.h"

#include <guichan/graphics.hpp>
#include <guichan/widgets/label.hpp>
#include <hge.h>

namespace {

constexpr int kLabelX = 87;
constexpr int kLabelY = 4;
constexpr float kFadeSpeed = 1400.0f;
constexpr float kFadeLimit = 255.0f;
const char* const kShowPrevious = "show-previous-difficulty";
const char* const kShowNext = "show-next-difficulty";

}  // namespace

Switcher::Switcher() : mHge(hgeCreate(HGE_VERSION))
{
    setFrameSize(0);
    setOpaque(false);
}

Switcher::~Switcher()
{
    for (Entry& entry : mLabels) {
        delete entry.mLabel;
    }
    // Deleting a child takes it out of the container.
    delete mLeftButton;
    delete mRightButton;
    mHge->Release();
}

void Switcher::addLabel(const std::string& text, int value)
{
    auto* label = new gcn::Label(text);
    label->setFont(ResourceManager::instance()->getGuiFont("neuropol-15"));
    label->adjustSize();
    label->setPosition(kLabelX, kLabelY);
    label->setBaseColor(gcn::Color(2, 230, 230, 255));
    mLabels.push_back({label, value});
}

void Switcher::setLeftButton(ImageButton* button)
{
    mLeftButton = button;
    button->setActionEventId("left-button");
    button->addActionListener(this);
    button->addMouseListener(this);
    add(button);
}

void Switcher::setRightButton(ImageButton* button)
{
    mRightButton = button;
    setSize(button->getX() + button->getWidth(), button->getHeight());
    button->addActionListener(this);
    button->addMouseListener(this);
    button->setActionEventId("right-button");
    add(button);
}

int Switcher::indexOf(int value) const
{
    for (std::size_t i = 0; i < mLabels.size(); ++i) {
        if (mLabels[i].mValue == value) {
            return static_cast<int>(i);
        }
    }
    LOG_WARNING("Not found index by value in model");
    return 1;
}

bool Switcher::hasCurrent() const
{
    return mCurrentIndex >= 0 && mCurrentIndex < static_cast<int>(mLabels.size());
}

int Switcher::getCurrentValue() const
{
    return hasCurrent() ? mLabels[static_cast<std::size_t>(mCurrentIndex)].mValue : 0;
}

void Switcher::draw(gcn::Graphics* graphics)
{
    drawChildren(graphics);
    if (!hasCurrent()) {
        return;
    }
    const gcn::Label* label = mLabels[static_cast<std::size_t>(mCurrentIndex)].mLabel;
    graphics->setFont(label->getFont());
    graphics->setColor(label->getBaseColor());
    // Centred on the label's x.
    graphics->drawText(label->getCaption(), label->getX(), label->getY(), gcn::Graphics::CENTER);
}

void Switcher::logic()
{
    logicChildren();
    updateModifiers(mHge->Timer_GetDelta());
    processModifiers();
}

void Switcher::mouseEntered(gcn::MouseEvent&)
{
    Stream::instance()->playEffect("btn-hover");
}

void Switcher::fadeOut(const char* id)
{
    auto* fade = new AlphaWidgetModifier(-1, mLabels[static_cast<std::size_t>(mCurrentIndex)].mLabel,
                                         kFadeSpeed, kFadeLimit);
    fade->setId(id);
    fade->setListener(this);
    addModifier(fade);
}

void Switcher::action(const gcn::ActionEvent& event)
{
    Stream::instance()->playEffect("btn-click");
    // A fade already asked for counts as running, even before the next
    // logic pass takes it in: a second click in the same frame would
    // otherwise step twice, or fade a text out while it fades in. Fewer
    // labels than the starting index leave nothing to step from.
    if (hasModifiers() || !hasCurrent()) {
        return;
    }
    const std::string& id = event.getId();
    if (id == "left-button") {
        if (mCurrentIndex > 0) {
            fadeOut(kShowPrevious);
        }
    } else if (id == "right-button") {
        if (mCurrentIndex < static_cast<int>(mLabels.size()) - 1) {
            fadeOut(kShowNext);
        }
    }
}

void Switcher::onAction(const std::string& name)
{
    int step = 0;
    if (name == kShowPrevious) {
        step = -1;
    } else if (name == kShowNext) {
        step = 1;
    } else {
        return;
    }
    // Whole again for the next time it shows. All of them: the owner may
    // have moved the index while the fade ran.
    for (Entry& entry : mLabels) {
        gcn::Color colour = entry.mLabel->getBaseColor();
        colour.a = 255;
        entry.mLabel->setBaseColor(colour);
    }
    const int next = mCurrentIndex + step;
    if (next < 0 || next >= static_cast<int>(mLabels.size())) {
        return;
    }
    mCurrentIndex = next;
    addModifier(new AlphaWidgetModifier(1, mLabels[static_cast<std::size_t>(mCurrentIndex)].mLabel,
                                        kFadeSpeed, kFadeLimit));
}
