#pragma once

#include "brief/faderecord.h"

#include <guichan/widgets/container.hpp>

#include <array>
#include <memory>
#include <vector>

namespace gcn {
class Label;
}

class AboutPlanetFade;
class HGE;
struct PlanetAbout;

// The galaxy map's description of a planet: name, atmosphere and
// population. A hovered planet's texts cross-fade over the chosen one's and
// back when the mouse leaves.
class AboutPlanetContainer : public gcn::Container
{
public:
    AboutPlanetContainer();
    AboutPlanetContainer(const AboutPlanetContainer&) = delete;
    AboutPlanetContainer& operator=(const AboutPlanetContainer&) = delete;
    ~AboutPlanetContainer() override;

    // The preview texts (string keys looked up; a missing one is fatal).
    void setPlanetTexts(const PlanetAbout& about);
    // The planet's texts shown at once.
    void showPlanet(const PlanetAbout& about);
    // The planet's texts fade in over the shown ones.
    void preview(const PlanetAbout& about);
    // The shown texts fade back in.
    void restore();
    void stopFades();

    void logic() override;
    void draw(gcn::Graphics* graphics) override;

    // Row 0 name, 1 atmosphere, 2 population.
    gcn::Label* getShown(int row) const { return mShown[row].get(); }
    gcn::Label* getPreview(int row) const { return mPreview[row].get(); }
    const FadeRecord& getShownRecord(int row) const { return mShownRecords[row]; }
    const FadeRecord& getPreviewRecord(int row) const { return mPreviewRecords[row]; }
    std::size_t getFadeCount() const { return mFades.size(); }

private:
    void startFades(std::array<FadeRecord, 3>& out, std::array<FadeRecord, 3>& in);

    HGE* mHge;
    std::array<FadeRecord, 3> mShownRecords;
    std::array<FadeRecord, 3> mPreviewRecords;
    std::vector<std::unique_ptr<AboutPlanetFade>> mFades;
    std::array<std::unique_ptr<gcn::Label>, 3> mCaptions;
    std::array<std::unique_ptr<gcn::Label>, 3> mShown;
    std::array<std::unique_ptr<gcn::Label>, 3> mPreview;
};
