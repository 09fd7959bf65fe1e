#pragma once

// Stand-in until the real Explosion (an explosion) lands; that class replaces
// this file. The level context only needs to delete what it was handed.
class Explosion
{
public:
    virtual ~Explosion() = default;
};
