#pragma once

#include "brief/listener.h"
#include "brief/planetfade.h"

#include <guichan/mouselistener.hpp>
#include <guichan/widgets/container.hpp>

#include <memory>
#include <vector>

namespace pugi {
class xml_node;
}

class HGE;
class InfoPlanet;
class PhotoPlanet;
class PlanetButton;
class Radar;

// A planet of the galaxy map: its button with the info pop-up, shown and
// hidden with a fade, and its photo in the map's photo panel, which fades
// in while the planet is hovered.
class PlanetContainer : public gcn::Container, public gcn::MouseListener, public Listener
{
public:
    static constexpr float kFadeSpeed = 950.0f;

    // From the "planet" child of the task planet's element ("name", "x",
    // "y"). The photo goes into the photo panel and into the map's list of
    // widgets it owns; the listener hears the planet button.
    PlanetContainer(gcn::Container* photoPanel, std::vector<std::unique_ptr<gcn::Widget>>& ownedWidgets,
                    const pugi::xml_node& taskPlanet, gcn::MouseListener* listener, Radar* radar);
    PlanetContainer(const PlanetContainer&) = delete;
    PlanetContainer& operator=(const PlanetContainer&) = delete;
    ~PlanetContainer() override;

    // Fades the planet in or out; nothing when it already shows (or not).
    void show(bool visible);

    void logic() override;
    void mouseEntered(gcn::MouseEvent& mouseEvent) override;
    void mouseExited(gcn::MouseEvent& mouseEvent) override;
    void notify(const std::string& name) override;

    void setRadar(Radar* radar);
    void setOpened(bool opened);
    bool isOpened() const { return mOpened; }
    void setSelected(bool selected);
    bool isSelected() const { return mSelected; }
    bool isHovered() const { return mHover; }
    bool isFading() const { return mFade.isRunning(); }

    PlanetButton* getButton() const { return mButton.get(); }
    PhotoPlanet* getPhoto() const { return mPhoto; }
    InfoPlanet* getInfo() const { return mInfo.get(); }

private:
    HGE* mHge;
    bool mHover = false;
    bool mSelected = false;
    std::unique_ptr<PlanetButton> mButton;
    Radar* mRadar;
    bool mOpened = false;
    bool mHiding = false;
    PhotoPlanet* mPhoto;
    gcn::Container* mPhotoPanel;
    std::unique_ptr<InfoPlanet> mInfo;
    PlanetFade mFade;
};
