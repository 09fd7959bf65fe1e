/*
 * Builds one planet of the galaxy map from its XML element and routes mouse events between two
 * hover zones, the star and the planet's button. The planet starts hidden; entering the star shows
 * it, and leaving either zone hides it again unless it is selected, reachable or still pointed at.
 * Button hovers and clicks go on to the listener, which may be unset. Radar, selection and opened
 * state are passed to the planet container, whose button answers the questions about centre and
 * reach.
 */
#include "brief/taskplanet.h"

#include "helper/datanumber.h"

#include "brief/aboutplanetlistener.h"
#include "brief/compleximage.h"
#include "brief/infoplanet.h"
#include "brief/loadtasks.h"
#include "brief/planetabout.h"
#include "brief/planetbutton.h"
#include "brief/planetcontainer.h"
#include "brief/task.h"
#include "log.h"
#include "resourcemanager.h"

#include <guichan/mouseevent.hpp>
#include <pugixml.hpp>

#include <cctype>

namespace {

// The planet's number: the last two characters of its name key.
int planetNumber(const std::string& planet)
{
    const std::size_t n = planet.size();
    // The size test has to come first, because n - 2 would wrap around on a key shorter than two
    // characters. The cast to unsigned char keeps isdigit defined for characters with negative
    // values.
    if (n < 2 || !std::isdigit(static_cast<unsigned char>(planet[n - 2])) ||
        !std::isdigit(static_cast<unsigned char>(planet[n - 1]))) {
        LOG_FATAL("planet \"" << planet << "\" does not end in two digits in data\\config\\brief.xml");
    }
    // The result lies between 0 and 99: a key ending in "07" gives 0 * 10 + 7 = 7.
    return (planet[n - 2] - '0') * 10 + (planet[n - 1] - '0');
}

}  // namespace

TaskPlanet::TaskPlanet(const pugi::xml_node& element, const pugi::xml_document& tasks, gcn::Container* photoPanel,
                       std::vector<std::unique_ptr<gcn::Widget>>& ownedWidgets)
{
    setId("taskplanet");
    setOpaque(false);
    setPosition(DataNumber::readAnyInt(element, "x"), DataNumber::readAnyInt(element, "y"));
    setSize(DataNumber::readAnyInt(element, "width"), DataNumber::readAnyInt(element, "height"));

    // A planet without its number is refused before anything is built.
    const pugi::xml_node about = element.child("about");
    // pugixml yields an empty string for a missing node or attribute, so an element without
    // "about" arrives at the number check with an empty key and is refused there.
    mAbout = std::make_unique<PlanetAbout>(PlanetAbout{about.attribute("planet").value(),
                                                       about.attribute("population").value(),
                                                       about.attribute("weapon").value(),
                                                       about.attribute("atmosphere").value()});
    mPlanetId = planetNumber(mAbout->planet);

    // The cards come back as raw pointers owned by this object; the destructor deletes them.
    mTasks = TaskCards::loadTasks(tasks, element.attribute("task").value());

    const pugi::xml_node star = element.child("star");
    mStar = std::make_unique<ComplexImage>(ResourceManager::instance()->getSprite(star.attribute("name").value()),
                                           DataNumber::readAnyInt(star, "x"), DataNumber::readAnyInt(star, "y"),
                                           DataNumber::readAnyInt(star, "widthBoundingBox"),
                                           DataNumber::readAnyInt(star, "heightBoundingBox"));
    // The listener sits on the hover area, not on the star itself, so the handlers compare the
    // event source with getHoverArea().
    mStar->getHoverArea()->addMouseListener(this);
    add(mStar.get());

    mPlanet = std::make_unique<PlanetContainer>(photoPanel, ownedWidgets, element, this, nullptr);
    mPlanet->setVisible(false);
    add(mPlanet.get());
}

TaskPlanet::~TaskPlanet()
{
    // Detaches the star and the planet while both still exist. The container does not own them;
    // the unique_ptr members do, and they release them after this body has run.
    clear();
    for (Task* card : mTasks) {
        delete card;
    }
}

void TaskPlanet::setRadar(Radar* radar)
{
    mRadar = radar;
    mPlanet->setRadar(radar);
}

void TaskPlanet::setSelected(bool selected)
{
    // Kept here as well because the mouse handlers read it: a selected planet announces no hover
    // and is not hidden on exit.
    mSelected = selected;
    mPlanet->setSelected(selected);
}

void TaskPlanet::setOpened(bool opened)
{
    mPlanet->setOpened(opened);
}

bool TaskPlanet::isOpened() const
{
    return mPlanet->isOpened();
}

void TaskPlanet::getPlanetCentre(int& x, int& y) const
{
    mPlanet->getButton()->getCentre(x, y);
}

bool TaskPlanet::isReachable() const
{
    return mPlanet->getButton()->isReachable();
}

bool TaskPlanet::isInRadar() const
{
    return mPlanet->getButton()->isInRadar();
}

bool TaskPlanet::hitsPoint(int x, int y) const
{
    // Child positions are relative to the parent, so the parent's offset (ox, oy) is added to
    // reach the task planet's coordinates. With the planet at x 40 and its button at x 10, the
    // button's left edge is tested at 50.
    auto inside = [x, y](const gcn::Widget* widget, int ox, int oy) {
        return widget->isVisible() && gcn::Rectangle(ox + widget->getX(), oy + widget->getY(), widget->getWidth(),
                                                     widget->getHeight())
                                          .isPointInRect(x, y);
    };
    if (inside(mStar->getHoverArea(), mStar->getX(), mStar->getY())) {
        return true;
    }
    if (!mPlanet->isVisible()) {
        return false;
    }
    return inside(mPlanet->getButton(), mPlanet->getX(), mPlanet->getY()) ||
           inside(mPlanet->getInfo(), mPlanet->getX(), mPlanet->getY());
}

bool TaskPlanet::isOverButton(gcn::MouseEvent& mouseEvent) const
{
    // Event coordinates are relative to the source widget; adding the source's absolute position
    // makes them comparable with the button's. The right and bottom edges are exclusive: a button
    // at x 100 with width 50 covers 100 to 149.
    int sx = 0;
    int sy = 0;
    mouseEvent.getSource()->getAbsolutePosition(sx, sy);
    const int mx = sx + mouseEvent.getX();
    const int my = sy + mouseEvent.getY();
    const PlanetButton* button = mPlanet->getButton();
    int bx = 0;
    int by = 0;
    button->getAbsolutePosition(bx, by);
    return mx >= bx && my >= by && mx < bx + button->getWidth() && my < by + button->getHeight();
}

void TaskPlanet::mouseEntered(gcn::MouseEvent& mouseEvent)
{
    const gcn::Widget* source = mouseEvent.getSource();
    if (source == mStar->getHoverArea()) {
        // Remembered so that leaving the button does not hide the planet while the star still
        // counts as hovered.
        mStarHover = true;
        mPlanet->show(true);
    } else if (source == mPlanet->getButton()) {
        if (mListener && !mSelected && isReachable()) {
            mListener->onPlanetHovered(*mAbout);
        }
    }
}

void TaskPlanet::mouseExited(gcn::MouseEvent& mouseEvent)
{
    const gcn::Widget* source = mouseEvent.getSource();
    // The pointer can leave the star straight onto the button, and hiding the planet then would
    // pull the button from under it. The button's own exit does the hiding later.
    if (source == mStar->getHoverArea()) {
        // A planet that shows for its own sake stays.
        if (!isOverButton(mouseEvent) && !mSelected && !isReachable()) {
            mPlanet->show(false);
        }
        mStarHover = false;
    } else if (source == mPlanet->getButton()) {
        // Sent on every exit from the button, even if the hover was not announced because the
        // planet was selected or out of reach, so a listener has to accept a leave without a
        // hover.
        if (mListener) {
            mListener->onPlanetLeft();
        }
        if (!mStarHover && !mSelected && !isReachable()) {
            mPlanet->show(false);
        }
    }
}

void TaskPlanet::mouseClicked(gcn::MouseEvent& mouseEvent)
{
    // Beyond the radar a planet cannot be chosen: the click does nothing, and
    // the hover's own rules take its look back once the pointer leaves.
    if (mouseEvent.getSource() == mPlanet->getButton() && mListener && isInRadar()) {
        mListener->onPlanetClicked(mPlanetId);
    }
}
