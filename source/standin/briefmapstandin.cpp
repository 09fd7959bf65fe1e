/*
 * Shows a 1024 x 768 panel whose one button starts the next mission. The constructor builds the
 * button and registers the panel as its listener; a click reaches action, which hands the game the
 * new state between two fades. Money and items are fetched from the link only then, so the link
 * must still exist at that moment.
 */
#include "standin/briefmapstandin.h"

#include "brief/briefinglink.h"
#include "brief/itemlists.h"
#include "game.h"
#include "helper/hgeimagefont.h"
#include "resourcemanager.h"
#include "state/fadeintransition.h"
#include "state/fadeouttransition.h"
#include "state/stateroutes.h"
#include "widget/simpleimagebutton.h"

#include <guichan/actionevent.hpp>

#include <utility>

BriefMapStandIn::BriefMapStandIn(BriefingLink* link, int levelNumber, std::string galaxy, std::string radarSprite)
    : mLink(link), mLevelNumber(levelNumber), mGalaxy(std::move(galaxy)), mRadarSprite(std::move(radarSprite))
{
    setSize(1024, 768);
    setOpaque(false);
    setFrameSize(0);
    mAgree = std::make_unique<SimpleImageButton>("Agree", "agree", this);
    if (HGEImageFont* font = ResourceManager::instance()->getGuiFont("neuropol-36"))
        mAgree->setFont(font);
    mAgree->setForegroundColor(gcn::Color(2, 230, 230, 255));
    mAgree->mHoverColor = gcn::Color(200, 255, 255, 255);
    mAgree->adjustSize();
    mAgree->setPosition(420, 360);
    add(mAgree.get());
}

// Defined here because the header only forward-declares SimpleImageButton, and unique_ptr needs
// the full type to delete it.
BriefMapStandIn::~BriefMapStandIn() = default;

void BriefMapStandIn::action(const gcn::ActionEvent& actionEvent)
{
    // mStarted is never cleared, so further clicks cannot take the items twice.
    if (actionEvent.getId() != "agree" || mStarted)
        return;
    mStarted = true;
    ResourceManager::instance()->playSound("btn-click");
    const int money = mLink->getMoney();
    Game::instance()->changeState(new FadeInTransition(0.3f, 0.0f), new FadeOutTransition(0.3f),
                                  makeMission(mLink->takeItemsForMission(), mLevelNumber, money, "zet"));
}
