#pragma once

#include <guichan/mouselistener.hpp>
#include <guichan/widgets/container.hpp>

#include <memory>
#include <vector>

namespace pugi {
class xml_document;
class xml_node;
}  // namespace pugi

class AboutPlanetListener;
class ComplexImage;
class PlanetContainer;
class Radar;
class Task;
struct PlanetAbout;

// A planet of the galaxy map (gcn id "taskplanet"): its star, the planet
// itself (shown when opened, inside the radar, hovered or selected), its
// description and the task cards offered there.
class TaskPlanet : public gcn::Container, public gcn::MouseListener
{
public:
    // From a "taskplanet" widget of brief.xml; the cards come from the
    // parsed tasks.xml. An "about" "planet" that does not end in two digits
    // is fatal.
    TaskPlanet(const pugi::xml_node& element, const pugi::xml_document& tasks, gcn::Container* photoPanel,
               std::vector<std::unique_ptr<gcn::Widget>>& ownedWidgets);
    TaskPlanet(const TaskPlanet&) = delete;
    TaskPlanet& operator=(const TaskPlanet&) = delete;
    ~TaskPlanet() override;

    // The planet's centre on the screen.
    void getPlanetCentre(int& x, int& y) const;
    // Opened, or its centre inside the radar.
    bool isReachable() const;
    bool isInRadar() const;

    // Whether the mouse at that point (in the task planet's coordinates)
    // is on the star's hover area or on the shown planet and its pop-up:
    // the rest of the box lets the mouse through to the planets beneath.
    bool hitsPoint(int x, int y) const;

    void mouseEntered(gcn::MouseEvent& mouseEvent) override;
    void mouseExited(gcn::MouseEvent& mouseEvent) override;
    void mouseClicked(gcn::MouseEvent& mouseEvent) override;

    void setRadar(Radar* radar);
    void setListener(AboutPlanetListener* listener) { mListener = listener; }
    void setSelected(bool selected);
    bool isSelected() const { return mSelected; }
    void setOpened(bool opened);
    bool isOpened() const;
    int getPlanetId() const { return mPlanetId; }
    const PlanetAbout& getAbout() const { return *mAbout; }
    const std::vector<Task*>& getTasks() const { return mTasks; }
    PlanetContainer* getPlanet() const { return mPlanet.get(); }
    ComplexImage* getStar() const { return mStar.get(); }

private:
    bool isOverButton(gcn::MouseEvent& mouseEvent) const;

    bool mSelected = false;
    int mPlanetId = 0;
    std::unique_ptr<ComplexImage> mStar;
    Radar* mRadar = nullptr;
    AboutPlanetListener* mListener = nullptr;
    std::unique_ptr<PlanetAbout> mAbout;
    std::vector<Task*> mTasks;
    bool mStarHover = false;
    std::unique_ptr<PlanetContainer> mPlanet;
};
