#pragma once

// The running tooltips and flights of a briefing tab: each pass every one is
// advanced and applied, and those that have finished go (a finished flight
// has already landed its item).

#include "modifier/appearance.h"

#include <memory>
#include <vector>

class AppearanceRunner
{
public:
    void add(std::unique_ptr<Appearance> appearance) { mRunning.push_back(std::move(appearance)); }
    void run(float dt);
    void render();

    bool empty() const { return mRunning.empty(); }
    std::size_t size() const { return mRunning.size(); }
    Appearance* front() const { return mRunning.empty() ? nullptr : mRunning.front().get(); }
    // The first running appearance when it is of that kind (getName).
    bool frontIs(std::string_view name) const;
    void removeFront();
    // Every flight lands its item at once and goes; tooltips run on.
    void landFlights();

private:
    std::vector<std::unique_ptr<Appearance>> mRunning;
};
