#pragma once

#include <guichan/widget.hpp>

#include <memory>
#include <vector>

class HGE;
class ScaleInAppearance;
class hgeSprite;

// A bar of segments, each a small picture whose alpha shows how full it is.
// Amounts count 255 units per segment. Losses and refills are animated a
// segment at a time in the logic step; the public measure is the whole
// percent. By itself it is the 13-segment armour bar of the ship-fitting
// screen, which guichan draws and which flashes when a repair completes; the
// HUD's bars derive from it and are drawn by the HUD.
class BarArmo : public gcn::Widget
{
public:
    struct Segment
    {
        std::unique_ptr<hgeSprite> sprite;
        // 0..255; the sprite's alpha follows it.
        float level = 255.0f;
        // Sub-unit regeneration and discharge.
        float fraction = 0.0f;
    };

    // The ship tab's bar from "armo-1" .. "armo-13", with the "armo-scale"
    // repair flash.
    BarArmo();
    ~BarArmo() override;

    void draw(gcn::Graphics* graphics) override;
    void logic() override;

    int getPercent() const;
    // Percent of the maximum; a negative percent refills.
    void damage(float percent);
    // An immediate loss without animation.
    void setDamagePercent(float percent);
    void changeByPercent(int percent);
    void clear();
    void emptyAll();
    bool isFull() const;

    int getValue() const { return mValue; }
    int getMaximum() const { return mMaximum; }
    int getSegmentCount() const { return static_cast<int>(mSegments.size()); }
    const Segment& getSegment(int index) const { return *mSegments[static_cast<std::size_t>(index)]; }
    const ScaleInAppearance* getRepairFlash() const { return mRepairFlash.get(); }

    // Written by the ship tab (full repair) and the HUD (shake).
    int mPendingChange = 0;
    int mAnimatedChange = 0;
    float mDrawOffsetX = 0.0f;
    float mDrawOffsetY = 0.0f;

protected:
    // A bar cut from the texture of one sprite: segment i is width x height
    // at (0, pitch i); the last one is lastHeight tall.
    BarArmo(const char* source, int segments, int width, int height, int lastHeight, float drainRate);

    static void setAlpha(Segment& segment, int alpha);
    static int alphaOf(const Segment& segment);
    float frameTime() const;
    // The first segment not full, the last one not empty, or null.
    Segment* firstNotFull();
    Segment* lastNotEmpty();

    void drainStep(float dt);
    void armoRefillStep(float dt);
    void shieldRefillStep(float dt);
    void runRepairFlash(float dt);
    // Draws the segments down a column from (x, y) at the 7 px pitch.
    void renderColumn(float x, float y);

    HGE* mHge;
    std::vector<std::unique_ptr<Segment>> mSegments;
    // The registered "armo-scale"; null on the HUD's bars.
    hgeSprite* mRepairSprite = nullptr;
    std::unique_ptr<ScaleInAppearance> mRepairFlash;
    int mValue;
    int mMaximum;
    int mPercentScale = 100;
    float mDrainRate;
};
