#pragma once

// Stand-in until the real AbstractWeapon (a player or enemy shot) lands; that class replaces
// this file. The level context only needs to delete what it was handed.
class AbstractWeapon
{
public:
    virtual ~AbstractWeapon() = default;
};
