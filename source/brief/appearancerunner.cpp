#include "brief/appearancerunner.h"

void AppearanceRunner::run(float dt)
{
    // By index: a landing may tell a tab that adds nothing here, but the
    // vector must not be walked by iterators across erasures.
    for (std::size_t i = 0; i < mRunning.size();) {
        Appearance& appearance = *mRunning[i];
        appearance.update(dt);
        appearance.apply();
        if (appearance.isFinished())
            mRunning.erase(mRunning.begin() + static_cast<std::ptrdiff_t>(i));
        else
            ++i;
    }
}

void AppearanceRunner::landFlights()
{
    // By index, as in run: a landing tells the tabs, never this runner.
    for (std::size_t i = 0; i < mRunning.size();) {
        if (mRunning[i]->land()) {
            mRunning.erase(mRunning.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
}

void AppearanceRunner::render()
{
    for (const auto& appearance : mRunning)
        appearance->render();
}

bool AppearanceRunner::frontIs(std::string_view name) const
{
    return !mRunning.empty() && mRunning.front()->getName() == name;
}

void AppearanceRunner::removeFront()
{
    if (!mRunning.empty())
        mRunning.erase(mRunning.begin());
}
