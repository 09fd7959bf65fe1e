#include "state/basestate.h"

#include "game.h"
#include "state/fadeintransition.h"
#include "state/fadeouttransition.h"
#include "state/hgeinput.h"
#include "state/stategui.h"

#include <hge.h>
#include <hgegraphics.hpp>

#include <guichan/gui.hpp>
#include <guichan/widgets/container.hpp>

BaseState::BaseState()
    : mHge(hgeCreate(HGE_VERSION))
    , mGui(nullptr)
    , mTop(new gcn::Container())
    , mPaused(false)
    , mInput(new HGEInput())
{
    // Fixed numbers: the GUI covers the logical screen whatever size the
    // Game was told.
    mTop->setDimension(gcn::Rectangle(0, 0, 1024, 768));
    mTop->setOpaque(false);
    mGui = new StateGui();
    mGui->setGraphics(new gcn::HGEGraphics());
    mGui->setInput(mInput);
    mGui->setTop(mTop);
}

BaseState::~BaseState()
{
    mHge->Release();
    delete mTop;
    delete mGui->getGraphics();
    delete mInput;
    delete mGui;
}

void BaseState::beginLeaving()
{
    mLeaving = true;
    mInput->setMuted(true);
}

bool BaseState::leaveFor(float fadeInSeconds, float fadeOutSeconds, const std::function<BaseState*()>& makeNext)
{
    if (mLeaving)
        return false;
    // Taken before makeNext runs: whatever its work sets off asks in vain.
    mLeaving = true;
    BaseState* next = makeNext();
    Game::instance()->changeState(fadeInSeconds > 0.0f ? new FadeInTransition(fadeInSeconds, 0.0f) : nullptr,
                                  new FadeOutTransition(fadeOutSeconds), next);
    // The Game tells the screen it runs; whichever screen asked has left.
    beginLeaving();
    return true;
}

gcn::Container* BaseState::addClickArea(gcn::MouseListener* listener)
{
    auto* area = new gcn::Container();
    area->setDimension(gcn::Rectangle(0, 0, 1024, 768));
    area->setOpaque(false);
    area->addMouseListener(listener);
    mTop->add(area);
    return area;
}
