#pragma once

#include "hge/hgeanim.h"

#include <memory>

// A registered animation with the size of one of its frames, which users
// take as their own width and height.
struct AnimationResource
{
    AnimationResource(std::unique_ptr<hgeAnimation> animation, float width, float height)
        : mAnimation(std::move(animation)), mWidth(width), mHeight(height)
    {
    }

    std::unique_ptr<hgeAnimation> mAnimation;
    float mWidth;
    float mHeight;
};
