#pragma once

#include "weapon/vulcan01.h"

// The corner bullet of the vulcan-02 and vulcan-03 volleys: once armed by
// init it turns by the turn step every period, each time the other way, so
// it swings from side to side around its barrel's heading.
class ShotCorner : public Vulcan01
{
public:
    ShotCorner(std::string_view spriteName, float x, float y, float angle);

    // The request is not read (the creator passes none): arms the turn
    // timer, which then runs for the shot's whole flight.
    void init(const ShotRequest* request) override;
    void onAction(const std::string& id) override;
    std::string_view getClassName() const override { return "ShotCorner"; }

    // +1 or -1: the way of the next turn.
    int mTurnDirection = 1;
    // Degrees per turn.
    float mTurnStep = 0.0f;
    // Seconds between turns.
    float mPeriod = 0.0f;
};
