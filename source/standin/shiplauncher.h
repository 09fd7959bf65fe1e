#pragma once

#include "platform/platform.h"

// Stand-in for the factory and hangar installations that launch the small
// ships (Factory02 launches Plasmers, Hangar launches Poganka); the real
// classes replace it. While on the screen it sends one ship every
// 4 s to a random point of the upper screen through the shared launch,
// while some part of it stands.
class ShipLauncher : public Platform
{
public:
    enum Kind { Plasmers, Pogankas };

    explicit ShipLauncher(Kind kind);

    void onAction(const std::string& name) override;
    void launchShip();

    int launched() const { return mLaunched; }

private:
    void arm();

    Kind mKind;
    int mLaunched = 0;
};
