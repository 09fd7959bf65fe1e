#pragma once

#include "weapon/shot8.h"

// A plasma ball ("plasma-division") that wobbles sideways as it flies and
// after 1 to 2.5 s bursts into eight smaller balls (Shot2) flying out at
// twice its speed with half its damage: enemy shots, or player shots once
// the ship's shield has reflected it.
class PlasmaDivision : public Shot8
{
public:
    PlasmaDivision();

    void init(const ShotRequest* request) override;
    void process() override;
    AbstractWeapon* reflect(float angle) override;
    void onAction(const std::string& id) override;
    void onPullArrived() override;
    std::string_view getClassName() const override { return "PlasmaDivision"; }

    // Set when the factory makes it; cleared by a reflection.
    bool mEnemySide = true;

private:
    void divide();
    void wobble();
};
