#pragma once

// Stand-in until the real AbstractPlatform (an installation) lands; that class replaces
// this file. The level context only needs to delete what it was handed.
class AbstractPlatform
{
public:
    virtual ~AbstractPlatform() = default;
};
