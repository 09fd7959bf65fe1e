/*
 * Shows three text rows, each a caption and two value labels laid over each other: the shown one
 * for the chosen planet, the preview one for a hovered planet. New texts go into the preview
 * labels first; showPlanet copies them across, while preview and restore start a pair of fades in
 * opposite directions. The fades reach the labels through the fade records, and logic advances
 * them by the frame time.
 */
#include "brief/aboutplanetcontainer.h"

#include "appearance/fadeinaboutplanetappearance.h"
#include "appearance/fadeoutaboutplanetappearance.h"
#include "brief/planetabout.h"
#include "helper/hgeimagefont.h"
#include "resourcemanager.h"

#include <hge.h>

#include <guichan/widgets/label.hpp>

namespace {

const gcn::Color kColour(2, 230, 230, 255);

// A value need not line up with its caption: the first sits 5 pixels above it, the second 2, the
// third level with it.
struct Row
{
    const char* caption;
    int captionY;
    const char* valueFont;
    int valueY;
};
// Name, atmosphere, population.
constexpr Row kRows[3] = {{"label-planet", 10, "neuropol-24", 5},
                          {"label-atmosphere", 35, "neuropol-20", 33},
                          {"label-population", 60, "neuropol-18", 60}};

std::unique_ptr<gcn::Label> makeLabel(const std::string& text, const char* font, int x, int y)
{
    auto label = std::make_unique<gcn::Label>(text);
    // The font comes before adjustSize, which measures the text with it.
    label->setFont(ResourceManager::instance()->getGuiFont(font));
    label->setForegroundColor(kColour);
    label->adjustSize();
    label->setPosition(x, y);
    return label;
}

}  // namespace

AboutPlanetContainer::AboutPlanetContainer()
    : mHge(hgeCreate(HGE_VERSION))
{
    setOpaque(false);
    setDimension(gcn::Rectangle(589, 421, 402, 138));
    ResourceManager* resources = ResourceManager::instance();
    for (int row = 0; row < 3; ++row) {
        mCaptions[row] = makeLabel(resources->getString(kRows[row].caption), "neuropol-18", 0, kRows[row].captionY);
        mCaptions[row]->setWidth(150);
        add(mCaptions[row].get());
        mShown[row] = makeLabel("", kRows[row].valueFont, 160, kRows[row].valueY);
        mPreview[row] = makeLabel("", kRows[row].valueFont, 160, kRows[row].valueY);
        add(mShown[row].get());
        add(mPreview[row].get());
        mShownRecords[row].mWidget = mShown[row].get();
        mPreviewRecords[row].mWidget = mPreview[row].get();
    }
}

AboutPlanetContainer::~AboutPlanetContainer()
{
    // The fades point at records that point at labels, so they go first; clear then detaches the
    // labels, which as members die before the base container.
    mFades.clear();
    clear();
    mHge->Release();
}

void AboutPlanetContainer::setPlanetTexts(const PlanetAbout& about)
{
    ResourceManager* resources = ResourceManager::instance();
    // The population is shown as it stands, not looked up as a string key.
    const std::string texts[3] = {resources->getString(about.planet), resources->getString(about.atmosphere),
                                  about.population};
    for (int row = 0; row < 3; ++row) {
        mPreview[row]->setCaption(texts[row]);
        mPreview[row]->adjustSize();
    }
}

void AboutPlanetContainer::showPlanet(const PlanetAbout& about)
{
    setPlanetTexts(about);
    for (int row = 0; row < 3; ++row) {
        mShown[row]->setCaption(mPreview[row]->getCaption());
        mShown[row]->adjustSize();
        // Record and label both return to full alpha, since an interrupted fade can leave them
        // partly transparent.
        mShownRecords[row].mAlpha = 255.0f;
        gcn::Color colour = mShown[row]->getForegroundColor();
        colour.a = 255;
        mShown[row]->setForegroundColor(colour);
    }
    stopFades();
}

void AboutPlanetContainer::preview(const PlanetAbout& about)
{
    setPlanetTexts(about);
    stopFades();
    startFades(mShownRecords, mPreviewRecords);
}

void AboutPlanetContainer::restore()
{
    // preview left the shown captions alone, so no text has to be set again.
    stopFades();
    startFades(mPreviewRecords, mShownRecords);
}

void AboutPlanetContainer::startFades(std::array<FadeRecord, 3>& out, std::array<FadeRecord, 3>& in)
{
    mFades.push_back(std::make_unique<FadeOutAboutPlanetAppearance>(
        std::vector<FadeRecord*>{&out[0], &out[1], &out[2]}));
    mFades.push_back(
        std::make_unique<FadeInAboutPlanetAppearance>(std::vector<FadeRecord*>{&in[0], &in[1], &in[2]}));
}

void AboutPlanetContainer::stopFades()
{
    mFades.clear();
}

void AboutPlanetContainer::logic()
{
    const float dt = mHge->Timer_GetDelta();
    bool removed = false;
    for (auto it = mFades.begin(); it != mFades.end();) {
        (*it)->update(dt);
        (*it)->apply();
        // At most one fade is erased a pass. If both finish together, the second is updated and
        // applied once more next frame before it goes.
        if (!removed && (*it)->isFinished()) {
            it = mFades.erase(it);
            removed = true;
        } else {
            ++it;
        }
    }
    gcn::Container::logic();
}

void AboutPlanetContainer::draw(gcn::Graphics* graphics)
{
    for (const auto& fade : mFades) {
        fade->render();
    }
    gcn::Container::draw(graphics);
}
