/*
 * Counts down a time and shows it as a shrinking bar in a frame. start and extend set the clock,
 * update runs it down and queues the frame's fade-out at zero, and onAction ends the display when
 * that fade reports back. process cuts the bar's texture to the current width before drawing.
 */
#include "level/bonustimer.h"

#include "entity/entity.h"
#include "hge/hgesprite.h"
#include "modifier/alphamodifier.h"
#include "resourcemanager.h"

#include <algorithm>

namespace {

// Both the fade-out modifier's id and the name onAction compares.
const std::string kHideFrame = "hide-frame";
constexpr float kFadeSpeed = 450.0f;
// The bar's full width in pixels.
constexpr float kBarWidth = 998.0f;

// The caller owns the returned entity.
Entity* makePart(const char* sprite, float x, float y)
{
    auto* entity = new Entity();
    entity->setSprite(ResourceManager::instance()->getSprite(sprite, true, true));
    entity->setPosition(x, y);
    return entity;
}

}  // namespace

BonusTimer::BonusTimer()
    : mFrame(makePart("bonus-frame", 11.0f, 728.0f)),
      mBar(makePart("bonus-timer", 13.0f, 730.0f))
{
}

BonusTimer::~BonusTimer() = default;

void BonusTimer::bringFrameIn()
{
    // A leftover fade-out would work against the new fade-in.
    removeModifierById(kHideFrame);
    for (Entity* part : {mBar.get(), mFrame.get()}) {
        hgeSprite* sprite = part->getSprite();
        sprite->SetColor(0x00FFFFFF);
        addModifier(new AlphaModifier(sprite, kFadeSpeed, 1, false));
    }
}

void BonusTimer::start(float seconds)
{
    if (!mRunning)
        bringFrameIn();
    mRunning = true;
    mRemaining = seconds;
    mTotal = seconds;
}

void BonusTimer::extend(float seconds)
{
    if (!mRunning)
        bringFrameIn();
    mRunning = true;
    mRemaining += seconds;
    // With 5 seconds left, extending by 10 makes both values 15, so the bar restarts at full
    // width.
    mTotal = mRemaining;
}

float BonusTimer::barWidth() const
{
    // A countdown of no length (a bonus of value 0) shows no bar.
    if (mTotal <= 0.0f)
        return 0.0f;
    // With 3 of 10 seconds left the bar is about 299 pixels wide; a negative remainder gives 0.
    return std::max(0.0f, kBarWidth * mRemaining / mTotal);
}

void BonusTimer::update(float dt)
{
    if (!mRunning)
        return;
    mRemaining -= dt;
    // The id lookup keeps later frames from queueing a second fade while the first runs.
    if (mRemaining <= 0.0f && !findModifierById(kHideFrame)) {
        hgeSprite* frame = mFrame->getSprite();
        frame->SetColor(0xFFFFFFFF);
        auto* fade = new AlphaModifier(frame, kFadeSpeed, -1, false);
        fade->setId(kHideFrame);
        fade->setListener(this);
        addModifier(fade);
    }
    updateModifiers(dt);
}

void BonusTimer::process()
{
    if (mRunning)
        mBar->getSprite()->SetTextureRect(0.0f, 0.0f, barWidth(), mBar->mHeight, true);
    processModifiers();
}

void BonusTimer::render()
{
    if (!mRunning)
        return;
    mBar->render();
    mFrame->render();
}

void BonusTimer::onAction(const std::string& name)
{
    // The time check keeps a countdown renewed during the fade running.
    if (name == kHideFrame && mRemaining <= 0.0f) {
        mRunning = false;
        mBar->getSprite()->SetTextureRect(0.0f, 0.0f, kBarWidth, mBar->mHeight, true);
    }
}
