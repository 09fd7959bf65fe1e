#pragma once

// Stand-in for the galaxy map tab (TabMap), which replaces it: a screen-sized
// panel with one "agree" button that starts the next mission through the
// briefing link, and a radar listener that ignores the radar.

#include "brief/radarlistener.h"

#include <guichan/actionlistener.hpp>
#include <guichan/widgets/container.hpp>

#include <memory>
#include <string>

class BriefingLink;
class SimpleImageButton;

class BriefMapStandIn : public gcn::Container, public gcn::ActionListener, public RadarListener
{
public:
    // galaxy: the "galaxy" attribute of the element the briefing chose.
    BriefMapStandIn(BriefingLink* link, int levelNumber, std::string galaxy, std::string radarSprite);
    ~BriefMapStandIn() override;

    void action(const gcn::ActionEvent& actionEvent) override;
    void setRadarItem(const ItemData* radar) override {}

    const std::string& getGalaxy() const { return mGalaxy; }
    const std::string& getRadarSprite() const { return mRadarSprite; }
    SimpleImageButton* getAgreeButton() const { return mAgree.get(); }

private:
    BriefingLink* mLink;
    int mLevelNumber;
    std::string mGalaxy;
    std::string mRadarSprite;
    std::unique_ptr<SimpleImageButton> mAgree;
    bool mStarted = false;
};
