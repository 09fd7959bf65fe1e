#pragma once

struct ItemData;

// Told by the ship tab when the fitted radar changes (nullptr: none), so the
// galaxy map can size its radar circle.
class RadarListener
{
public:
    virtual ~RadarListener() = default;
    virtual void setRadarItem(const ItemData* radar) = 0;
};
