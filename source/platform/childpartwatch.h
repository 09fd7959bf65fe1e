#pragma once

#include "platform/abstractplatform.h"
#include "platform/platformchild.h"

#include <cstddef>
#include <string>

// Whether a carried installation still has a part of one name, asked every
// frame by its owner. The part list is searched again only when the child
// changed or lost a part since the last answer: a part is never added or
// renamed later.
class ChildPartWatch
{
public:
    explicit ChildPartWatch(std::string part) : mPart(std::move(part)) {}

    bool present(const PlatformChild& child)
    {
        const AbstractPlatform* platform = child.get();
        const std::size_t removals = platform ? platform->getPartRemovals() : 0;
        if (platform != mSeen || removals != mSeenAt) {
            mSeen = platform;
            mSeenAt = removals;
            mPresent = platform && platform->findPart(mPart) != nullptr;
        }
        return mPresent;
    }

private:
    std::string mPart;
    const AbstractPlatform* mSeen = nullptr;
    std::size_t mSeenAt = 0;
    bool mPresent = false;
};
