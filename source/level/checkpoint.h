#pragma once

// The ship's state recorded when the mission clock passes a checkpoint of
// the level file, and where the ship starts again from it.
struct Checkpoint
{
    // Rocket counts of the launcher's four rocket types; -1 not recorded.
    int mRocketCounts[4] = {-1, -1, -1, -1};
    int mArmourDamage = -1;
    int mShieldDamage = -1;
    int mEnergyDamage = -1;
    int mGoodsValue = -1;
    float mTime = 0.0f;
    bool mReached = false;
    float mX = 0.0f;
    float mY = 0.0f;
};
