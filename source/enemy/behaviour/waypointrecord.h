#pragma once

#include <string>

// One point of a way-point path. The way-point behaviours read x, y and the
// wait; the name and the flag travel with the point for their users.
struct WayPointRecord
{
    WayPointRecord(float x, float y, float wait, std::string name, bool flag)
        : mX(x), mY(y), mWait(wait), mName(std::move(name)), mFlag(flag)
    {
    }
    WayPointRecord(float x, float y, float wait) : mX(x), mY(y), mWait(wait) {}

    float mX;
    float mY;
    // Seconds to wait once the point is reached.
    float mWait;
    std::string mName;
    bool mFlag = false;
};
