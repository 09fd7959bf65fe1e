/*
 * Refuses a width or height of zero or less before the recorder sees it, and lets a wait move the
 * clock forward, never back.
 */
#include "headlessdriver.h"

namespace hgeimpl {

bool HeadlessDriver::open(const DriverConfig& config, std::string& error) {
    if (config.width <= 0 || config.height <= 0) {
        error = "Invalid screen size " + std::to_string(config.width) + "x" + std::to_string(config.height);
        return false;
    }
    mRenderer.setScreenSize(config.width, config.height);
    return true;
}

void HeadlessDriver::waitUntil(double time) {
    if (time > mClock) mClock = time;
}

}  // namespace hgeimpl
