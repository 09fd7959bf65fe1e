/*
 * Builds a card from a picture and a scrolling text, and moves it sideways by a float offset.
 */
#include "brief/task.h"

#include "helper/hgeimagefont.h"
#include "resourcemanager.h"
#include "widget/image.h"
#include "widget/picturesize.h"
#include "widget/scrollarea.h"
#include "widget/textbox.h"

#include <hge.h>

Task::Task()
{
    setOpaque(false);
}

Task::Task(hgeSprite* picture, const std::string& text, const std::string& faction)
    : mFaction(faction)
    , mPicture(std::make_unique<Image>(picture, 12, 0))
    , mTextBox(std::make_unique<TextBox>())
{
    setOpaque(false);
    setPosition(0, 0);
    setSize(kWidth, mPicture->getHeight());
    add(mPicture.get());

    mTextBox->setFont(ResourceManager::instance()->getGuiFont("neuropol-22"));
    mTextBox->setForegroundColor(gcn::Color(2, 230, 230, 255));
    mTextBox->setEditable(false);
    mTextBox->setOpaque(false);
    // Wrapped after the font is set, because the line breaks depend on it, and to the width of the
    // scroll area below.
    mTextBox->setTextWrapped(text, 375);

    mScrollArea = std::make_unique<ScrollArea>(mTextBox.get());
    mScrollArea->setPosition(155, 4);
    mScrollArea->setSize(375, 124);
    mScrollArea->setHorizontalScrollPolicy(gcn::ScrollArea::SHOW_NEVER);
    mScrollArea->setVerticalScrollPolicy(gcn::ScrollArea::SHOW_AUTO);
    mScrollArea->setOpaque(false);
    mScrollArea->mBarColor = gcn::Color(2, 255, 252, 50);
    mScrollArea->mArrowColor = gcn::Color(0, 227, 224, 255);
    add(mScrollArea.get());
}

Task::~Task()
{
    // The container and the scroll area hold plain pointers, so both let go before the members are
    // destroyed; an empty card has no scroll area.
    clear();
    if (mScrollArea) {
        mScrollArea->setContent(nullptr);
    }
}

void Task::setScrollX(float offset)
{
    // Three slides of 0.4 px leave the offset at 1.2 and x at 1.
    mScrollX = offset;
    setX(static_cast<int>(offset));
}
