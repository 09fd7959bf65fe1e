/*
 * Joins a planet's button, info pop-up and large photo, and keeps their states in step. The button
 * and pop-up are children of this container, while the photo lives in the shared photo panel.
 * Mouse events from the button drive the pop-up and the photo; show() drives a fade of the
 * planet's own picture, whose end arrives in notify().
 */
#include "brief/planetcontainer.h"

#include "brief/infoplanet.h"
#include "brief/photoplanet.h"
#include "brief/planetbutton.h"
#include "brief/radar.h"
#include "hge/hgeanim.h"
#include "resourcemanager.h"

#include <hge.h>
#include <pugixml.hpp>

PlanetContainer::PlanetContainer(gcn::Container* photoPanel, std::vector<std::unique_ptr<gcn::Widget>>& ownedWidgets,
                                 const pugi::xml_node& taskPlanet, gcn::MouseListener* listener, Radar* radar)
    : mHge(hgeCreate(HGE_VERSION))
    , mRadar(radar)
    , mPhotoPanel(photoPanel)
{
    ResourceManager* resources = ResourceManager::instance();
    const pugi::xml_node planet = taskPlanet.child("planet");
    const std::string name = planet.attribute("name").value();
    const int x = planet.attribute("x").as_int();
    const int y = planet.attribute("y").as_int();
    setOpaque(false);
    setPosition(0, 0);

    mButton = std::make_unique<PlanetButton>(resources->getSprite(name), x, y);
    mButton->setRadar(radar);
    if (listener) {
        mButton->addMouseListener(listener);
    }
    mButton->addMouseListener(this);
    add(mButton.get());

    auto photo = std::make_unique<PhotoPlanet>(resources->getSprite("image-" + name), 13, 13);
    // Ownership moves to the map's list below, so this pointer is just borrowed and the photo has
    // to stay alive as long as hovering can occur.
    mPhoto = photo.get();
    photoPanel->add(mPhoto);
    ownedWidgets.push_back(std::move(photo));

    mInfo = std::make_unique<InfoPlanet>(resources->getAnimation("planetinfo", true), x + 37, y);
    mButton->addMouseListener(mInfo.get());
    mInfo->setVisible(false);
    add(mInfo.get());

    setSize(160, 128);
}

PlanetContainer::~PlanetContainer()
{
    // The button and pop-up are members and die before the base container, so they leave its child
    // list first.
    clear();
    mHge->Release();
}

void PlanetContainer::setRadar(Radar* radar)
{
    mRadar = radar;
    mButton->setRadar(radar);
}

void PlanetContainer::setOpened(bool opened)
{
    mOpened = opened;
    mButton->setOpened(opened);
}

void PlanetContainer::setSelected(bool selected)
{
    mSelected = selected;
    mButton->setSelected(selected);
}

void PlanetContainer::show(bool visible)
{
    // A planet fading out counts as hidden already: shown again, it fades
    // back in instead of vanishing at the end of the fade.
    if ((isVisible() && !mHiding) == visible) {
        return;
    }
    // Set before the fade starts. A show(true) during a fade-out clears it and replaces that fade;
    // a second show(false) returns above.
    mHiding = !visible;
    if (visible) {
        mFade.fadeIn(mButton->getSprite(), kFadeSpeed);
        setVisible(true);
    } else {
        mFade.fadeOut(mButton->getSprite(), kFadeSpeed, this);
    }
}

void PlanetContainer::notify(const std::string& name)
{
    if (name == "fadeouteffect" && mHiding) {
        mHiding = false;
        setVisible(false);
    }
}

void PlanetContainer::logic()
{
    // The fade needs a call every frame to advance; the base call then runs the children's logic.
    mFade.update(mHge->Timer_GetDelta());
    gcn::Container::logic();
}

void PlanetContainer::mouseEntered(gcn::MouseEvent&)
{
    if (!mButton->isReachable()) {
        return;
    }
    mInfo->open();
    mHover = true;
    // The selected planet's photo already stands in the panel, so it gets no fade.
    if (!mSelected) {
        mPhoto->fadeIn();
        // Over the chosen planet's photo, under the frame.
        mPhotoPanel->moveToTop(mPhoto);
        if (gcn::Widget* frame = mPhotoPanel->findWidgetById("frame")) {
            mPhotoPanel->moveToTop(frame);
        }
    }
}

void PlanetContainer::mouseExited(gcn::MouseEvent&)
{
    if (!mButton->isReachable()) {
        return;
    }
    mInfo->setVisible(false);
    mHover = false;
    if (!mSelected) {
        mPhoto->fadeOut();
    }
}
