/*
 * Turns two properties into one-time events, "action-in" from process and "action-out" from the
 * destructor, and lets onAction switch the level's enemy generation.
 */
#include "platform/platformaction.h"

#include "helper/datanumber.h"

#include "levelworld.h"

#include <cstdlib>

PlatformAction::~PlatformAction()
{
    // Inside a destructor the virtual call to onAction reaches this class's version, not one of a
    // derived class.
    raiseOnce("action-out");
}

void PlatformAction::process()
{
    AbstractPlatform::process();
    if (!mEntered && (mScreenState == Entering || mScreenState == OnScreen)) {
        mEntered = true;
        raiseOnce("action-in");
    }
}

void PlatformAction::raiseOnce(const std::string& property)
{
    const std::string event = getProperty(property, false);
    if (event.empty())
        return;
    // Removed before the event runs, so handling it cannot raise the same property again.
    removeProperty(property);
    onAction(event);
}

void PlatformAction::onAction(const std::string& name)
{
    if (name == "init") {
        mWidth = DataNumber::textAny(getProperty("width", true), "property \"width\"");
        mHeight = DataNumber::textAny(getProperty("height", true), "property \"height\"");
    } else if (name == "off-auto-generate-enemy") {
        LevelWorld::instance()->mAutoGenerate = false;
    } else if (name == "on-auto-generate-enemy") {
        LevelWorld::instance()->mAutoGenerate = true;
    }
}
