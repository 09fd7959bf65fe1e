/*
 * Keeps each bar's amount twice: mValue, which damage changes at once, and the segment alphas,
 * which catch up over several frames. mPendingChange links the two as a signed debt in alpha
 * units: positive means still to drain, negative still to refill. Each logic pass pays off part of
 * it in one segment, and the drawing code shows whatever the alphas then hold. Losses empty the
 * bar from its last segment and refills fill it from its first, so the partly filled segment lies
 * between the full and the empty ones.
 */
#include "level/bararmo.h"

#include "appearance/scaleinappearance.h"
#include "helper/stream.h"
#include "hge/hgesprite.h"
#include "resourcemanager.h"

#include <guichan/graphics.hpp>
#include <guichan/rectangle.hpp>
#include <hge.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

namespace {

constexpr int kArmoSegments = 13;
constexpr float kArmoDrainRate = 6.0f;
// Segment spacing on the ship tab and in the HUD's columns.
constexpr float kArmoPitch = 15.0f;
constexpr int kColumnPitch = 7;
// A refill runs three times as fast as the bar drains.
constexpr float kRefillFactor = 3.0f;

}  // namespace

BarArmo::BarArmo()
    : mHge(hgeCreate(HGE_VERSION)),
      mValue(kArmoSegments * 255),
      mMaximum(kArmoSegments * 255),
      mDrainRate(kArmoDrainRate)
{
    ResourceManager* resources = ResourceManager::instance();
    for (int i = 1; i <= kArmoSegments; ++i) {
        auto segment = std::make_unique<Segment>();
        // The segment owns this sprite, while mRepairSprite below is a plain pointer that this
        // class does not delete.
        segment->sprite.reset(resources->getSprite("armo-" + std::to_string(i), true, true));
        mSegments.push_back(std::move(segment));
    }
    mRepairSprite = resources->getSprite("armo-scale", false, true);
    mRepairSprite->SetHotSpot(6.0f, 10.0f);
}

BarArmo::BarArmo(const char* source, int segments, int width, int height, int lastHeight, float drainRate)
    : mHge(hgeCreate(HGE_VERSION)),
      mValue(segments * 255),
      mMaximum(segments * 255),
      mDrainRate(drainRate)
{
    const hgeSprite* sheet = ResourceManager::instance()->getSprite(source, false, true);
    for (int i = 0; i < segments; ++i) {
        auto segment = std::make_unique<Segment>();
        const int tall = i == segments - 1 ? lastHeight : height;
        // Each segment gets its own sprite over the shared sheet texture, because alpha is set per
        // sprite. Segment 3, for instance, is cut from y = 21.
        segment->sprite = std::make_unique<hgeSprite>(sheet->GetTexture(), 0.0f, static_cast<float>(kColumnPitch * i),
                                                      static_cast<float>(width), static_cast<float>(tall));
        mSegments.push_back(std::move(segment));
    }
}

// Gives back the HGE reference the constructor took with hgeCreate.
BarArmo::~BarArmo()
{
    mHge->Release();
}

// ------------------------------------------------------------------ helpers

void BarArmo::setAlpha(Segment& segment, int alpha)
{
    // The caller must keep alpha within 0..255; 256 would shift out of the colour and show as 0.
    segment.sprite->SetColor(static_cast<DWORD>(alpha) << 24 | 0xFFFFFFu);
}

int BarArmo::alphaOf(const Segment& segment)
{
    return static_cast<int>(segment.sprite->GetColor() >> 24);
}

float BarArmo::frameTime() const
{
    return mHge->Timer_GetDelta();
}

BarArmo::Segment* BarArmo::firstNotFull()
{
    for (const auto& segment : mSegments) {
        if (alphaOf(*segment) != 255)
            return segment.get();
    }
    return nullptr;
}

BarArmo::Segment* BarArmo::lastNotEmpty()
{
    for (auto it = mSegments.rbegin(); it != mSegments.rend(); ++it) {
        if (alphaOf(**it) != 0)
            return it->get();
    }
    return nullptr;
}

// --------------------------------------------------------------- amounts

int BarArmo::getPercent() const
{
    const float segments = static_cast<float>(mSegments.size());
    // The fraction is dropped, so a bar reads 100 only when mValue has reached the full amount:
    // 3314 of 3315 gives 99.
    return static_cast<int>(static_cast<float>(mValue) / 255.0f * static_cast<float>(mPercentScale) / segments);
}

// Books the change at once and leaves the animation to logic. On 13 segments, 10 percent is 331 of
// 3315 units, and -10 raises the value by 331, capped at the full bar. When the value reaches zero
// the segments are emptied directly, so no drain is left pending.
void BarArmo::damage(float percent)
{
    const int change = static_cast<int>(static_cast<float>(mMaximum) * percent / static_cast<float>(mPercentScale));
    mPendingChange += change;
    mValue -= change;
    if (mValue <= 0) {
        mValue = 0;
        mPendingChange = 0;
        emptyAll();
    }
    mValue = std::min(mValue, static_cast<int>(mSegments.size()) * 255);
}

void BarArmo::setDamagePercent(float percent)
{
    const int loss = static_cast<int>(static_cast<float>(mMaximum) * percent / static_cast<float>(mPercentScale));
    // An empty bar stays empty: a ship flown without armour starts with it
    // cleared and then loses its saved 100 %, and a value below nothing
    // came back from the mission as 200 % damage, a pilot record that no
    // longer passes as plausible.
    mValue = std::max(mValue - loss, 0);
    // Whole segments go first, then the rest comes off the next one. A 10 percent loss of 3315 is
    // 331 units: the last segment empties and the one before it drops by 76, from 255 to 179.
    int whole = loss / 255;
    const int rest = loss % 255;
    int index = static_cast<int>(mSegments.size()) - 1;
    for (; whole > 0 && index > 0; --whole, --index) {
        mSegments[static_cast<std::size_t>(index)]->level = 0.0f;
        setAlpha(*mSegments[static_cast<std::size_t>(index)], 0);
    }
    if (whole > 0) {
        // The walk stops at the first segment, which empties too.
        mSegments.front()->level = 0.0f;
        setAlpha(*mSegments.front(), 0);
        // The bar is already empty, so the remainder has no segment left to come from.
        return;
    }
    Segment& partial = *mSegments[static_cast<std::size_t>(index)];
    partial.level = std::max(0.0f, partial.level - static_cast<float>(rest));
    setAlpha(partial, static_cast<int>(partial.level));
}

// Marks the change as a partial one through mAnimatedChange. mValue takes the full change here, so
// armoRefillStep must only animate it and not count it again.
void BarArmo::changeByPercent(int percent)
{
    const int change = mMaximum * percent / mPercentScale;
    mAnimatedChange = 1;
    mPendingChange += change;
    mValue -= change;
}

// Unlike emptyAll, this also zeroes mValue; mPendingChange stays as it is.
void BarArmo::clear()
{
    mValue = 0;
    for (const auto& segment : mSegments) {
        if (alphaOf(*segment) != 0) {
            segment->level = 0.0f;
            setAlpha(*segment, 0);
        }
    }
}

void BarArmo::emptyAll()
{
    for (const auto& segment : mSegments) {
        segment->level = 0.0f;
        setAlpha(*segment, 0);
    }
}

bool BarArmo::isFull() const
{
    for (const auto& segment : mSegments) {
        if (alphaOf(*segment) != 255)
            return false;
    }
    return true;
}

// ------------------------------------------------------------------ steps

void BarArmo::drainStep(float dt)
{
    // Only one segment drains per step. mValue is left alone because it was lowered when the loss
    // was booked.
    Segment* segment = lastNotEmpty();
    if (!segment)
        return;
    const int drop = static_cast<int>(dt * 255.0f * mDrainRate);
    int alpha = alphaOf(*segment) - drop;
    segment->level -= static_cast<float>(drop);
    mPendingChange -= drop;
    // With 10 units pending and a drop of 24, the debt becomes -14; adding 14 back leaves a net
    // loss of 10. Without this the negative debt would start a refill.
    if (mPendingChange < 0) {
        // Drained too far: give the surplus back to this segment.
        alpha += std::abs(mPendingChange);
        segment->level = static_cast<float>(alpha);
        mPendingChange = 0;
    }
    if (alpha < 0) {
        // The rest comes out of the next segment in a later step.
        mPendingChange += std::abs(alpha);
        segment->level = 0.0f;
        alpha = 0;
    }
    setAlpha(*segment, alpha);
}

// Fills one segment per step and works in two modes. In a partial repair the gain counts the debt
// up towards zero; otherwise the debt only keeps the refill going until the bar is full, and
// mValue grows by 255 as each segment fills up.
void BarArmo::armoRefillStep(float dt)
{
    if (Segment* segment = firstNotFull()) {
        const int gain = static_cast<int>(dt * 255.0f * mDrainRate * kRefillFactor);
        int alpha = alphaOf(*segment) + gain;
        segment->level += static_cast<float>(gain);
        if (mAnimatedChange == 1)
            mPendingChange = gain + mPendingChange;
        if (alpha > 255) {
            // A partial repair (changeByPercent) raised the value when it was
            // asked for; counting its segments again would overfill the bar.
            if (mAnimatedChange != 1)
                mValue += 255;
            segment->level = 255.0f;
            alpha = 255;
            Stream::instance()->playEffect("repair1");
        }
        setAlpha(*segment, alpha);
    }
    if (isFull()) {
        mValue = mMaximum;
        mPendingChange = 0;
    } else if (mAnimatedChange == 1 && mPendingChange > 0) {
        // The last gain may overshoot the debt; a positive remainder would make the next logic
        // pass drain the bar.
        mPendingChange = 0;
    }
    // HUD bars have no repair sprite and skip this. Zeroing the debt keeps logic from entering the
    // refill again and restarting the sound and flash.
    if (mRepairSprite && mValue == mMaximum) {
        mPendingChange = 0;
        Stream::instance()->playEffect("repair");
        mRepairFlash = std::make_unique<ScaleInAppearance>(mRepairSprite, static_cast<float>(getX() + 186),
                                                           static_cast<float>(getY() + 10), 1.0f, 255.0f);
    }
}

// Pays off a negative debt exactly, without touching mValue, which damage already raised. The rate
// uses a fixed 6 instead of mDrainRate, so a bar that drains slowly still refills at the common
// speed.
void BarArmo::shieldRefillStep(float dt)
{
    if (Segment* segment = firstNotFull()) {
        const int gain = static_cast<int>(dt * 255.0f * 6.0f * kRefillFactor);
        int alpha;
        // Less than one step's gain is left, so only that remainder is added.
        if (std::abs(mPendingChange) < gain) {
            alpha = alphaOf(*segment) + std::abs(mPendingChange);
            mPendingChange = 0;
        } else {
            alpha = alphaOf(*segment) + gain;
            mPendingChange += gain;
        }
        if (alpha > 255) {
            // Returns what did not fit to the debt for the next segment. From alpha 200 with -100
            // pending and a gain of 73, the alpha reaches 273 and the debt -27; the surplus of 18
            // makes it -45, matching the 55 units actually filled.
            mPendingChange -= alpha - 255;
            alpha = 255;
        }
        segment->level = static_cast<float>(alpha);
        setAlpha(*segment, alpha);
    }
    if (isFull())
        mPendingChange = 0;
}

void BarArmo::runRepairFlash(float dt)
{
    if (!mRepairFlash)
        return;
    mRepairFlash->apply();
    mRepairFlash->update(dt);
    // Dropping the finished flash also stops draw from rendering it, since draw tests the pointer.
    if (mRepairFlash->isFinished())
        mRepairFlash.reset();
}

void BarArmo::logic()
{
    const float dt = frameTime();
    if (mPendingChange > 0)
        drainStep(dt);
    else if (mPendingChange < 0)
        armoRefillStep(dt);
    // Runs whatever the debt is, because the flash starts just when the debt becomes zero.
    runRepairFlash(dt);
}

// ---------------------------------------------------------------- drawing

void BarArmo::draw(gcn::Graphics* graphics)
{
    // The sprites draw in screen coordinates, so the widget's origin is taken from the clip area's
    // offsets.
    const gcn::ClipRectangle& area = graphics->getCurrentClipArea();
    float x = static_cast<float>(area.xOffset) + mDrawOffsetX;
    const float y = static_cast<float>(area.yOffset) + mDrawOffsetY;
    for (const auto& segment : mSegments) {
        segment->sprite->Render(x, y);
        x += kArmoPitch;
    }
    if (mRepairFlash)
        mRepairFlash->render();
}

void BarArmo::renderColumn(float x, float y)
{
    x += mDrawOffsetX;
    y += mDrawOffsetY;
    for (const auto& segment : mSegments) {
        segment->sprite->Render(x, y);
        y += static_cast<float>(kColumnPitch);
    }
}
