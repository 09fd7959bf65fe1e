#pragma once

#include "weapon/shot1.h"

#include <string>

// The splitting plasma shot of the plasma bonus (a player shot). The
// level's split timer turns each one that still shows its sprite by +60
// degrees and releases a copy turned by -60, a third smaller each time,
// at split counts 1 to 4.
class Shot6 : public Shot1
{
public:
    Shot6(std::string_view spriteName, std::string_view particleName, float x, float y, float angle);
    // The split copy: the parent's position, sprite, size, heading, damage,
    // speed and scale, its own new trail; a bullet's burst and kind.
    explicit Shot6(const Shot6& parent);

    void update(float dt) override;
    void hit(AbstractEntity* target) override;
    std::string_view getClassName() const override { return "Shot6"; }

    // The split: while the shot shows its sprite and its count is 4 or
    // less, it shrinks, counts one more, turns by +60 and returns its copy
    // turned by -60 (for the player's shots); otherwise null.
    Shot6* split();

    int mSplitCount = 1;

private:
    std::string mTrailName;
};
