#include "widget/shine.h"

#include "hge/hgesprite.h"
#include "helper/utilsgeometry.h"
#include "widget/picturesize.h"
#include "helper/utilstext.h"
#include "log.h"
#include "widget/parentcliparea.h"

#include <hge.h>

#include <algorithm>

namespace {

// The glare picks among this many places.
constexpr int kPlaces = 3;

}  // namespace

Shine::Shine(hgeSprite* sprite, float rotationSpeed, float scaleSpeed, float interval)
    : mSprite(sprite)
    , mHge(hgeCreate(HGE_VERSION))
    , mRotationSpeed(rotationSpeed)
    , mScaleSpeed(scaleSpeed)
    , mInterval(interval)
    , mPauseLeft(interval)
{
    // Both halves of the width: the glare pictures are square.
    const float half = static_cast<float>(PictureSize::width(mHge, sprite) / 2);
    sprite->SetHotSpot(half, half);
}

Shine::~Shine()
{
    mHge->Release();
}

void Shine::setPositions(const std::string& xList, const std::string& yList)
{
    std::vector<int> xs;
    std::vector<int> ys;
    Utils::splitInts(xList, xs);
    Utils::splitInts(yList, ys);
    if (xs.size() != ys.size() || xs.size() < kPlaces) {
        LOG_WARNING("Shine needs " << kPlaces << " places with an x and a y each, got " << xs.size()
                                   << " x and " << ys.size() << " y");
    }
    // An x without its y (or a y without its x) makes no place.
    const std::size_t count = std::min(xs.size(), ys.size());
    mPositions.clear();
    for (std::size_t i = 0; i < count; ++i) {
        mPositions.emplace_back(xs[i], ys[i]);
    }
    moveToRandomPlace();
}

void Shine::moveToRandomPlace()
{
    if (mPositions.empty()) {
        return;
    }
    const int last = std::min(kPlaces, static_cast<int>(mPositions.size())) - 1;
    const auto& [x, y] = mPositions[static_cast<std::size_t>(mHge->Random_Int(0, last))];
    setPosition(x, y);
}

void Shine::draw(gcn::Graphics* graphics)
{
    // Drawn in the parent's coordinates, centred on the widget's place.
    const ParentClipArea area(graphics, *this);
    mSprite->RenderEx(static_cast<float>(getX()), static_cast<float>(getY()), Utils::toRadians(mAngle),
                      mScale, mScale);
}

void Shine::logic()
{
    const float dt = mHge->Timer_GetDelta();
    if (mPauseLeft > 0.0f) {
        mPauseLeft -= dt;
        return;
    }
    mAngle += dt * mRotationSpeed;
    if (mAngle > 360.0f) {
        mAngle = 0.0f;
    }
    mScale -= dt * mScaleSpeed * mDirection;
    if (mScale <= 0.0f) {
        // Gone: wait, then grow again somewhere else.
        mDirection = -1.0f;
        mScale = 0.0f;
        mPauseLeft = mInterval;
        moveToRandomPlace();
    }
    if (mScale >= 1.0f) {
        mScale = 1.0f;
        mDirection = 1.0f;
    }
}
