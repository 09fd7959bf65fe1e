/*
 * Pairs one engine reference with each entity's lifetime, taken on construction and released on
 * destruction.
 */
#include "entity/abstractentity.h"

#include <hge.h>

AbstractEntity::AbstractEntity()
    : mHge(hgeCreate(HGE_VERSION))
{
}

AbstractEntity::~AbstractEntity()
{
    if (mHge) {
        mHge->Release();
    }
}
