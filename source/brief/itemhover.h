#pragma once

// The slot under the mouse of a briefing tab and its tooltip: resting 0.4 s
// on a filled slot opens the tooltip, leaving it closes it, and a drag
// deletes a tooltip that is opening.

class AppearanceRunner;
class Item;

class ItemHover
{
public:
    static constexpr float kDelay = 0.4f;

    explicit ItemHover(AppearanceRunner& runner) : mRunner(runner) {}

    // The mouse entered the slot; a slot entered from another (slots may
    // overlap) returns to that one when it is left.
    void enter(Item* slot);
    void exit(Item* slot);
    void moved();
    // Once a frame, with the pointer (screen coordinates) and the slot that
    // lies under it (null for none): slots that move under a resting pointer
    // (a tab sliding in) send no mouse events, so a hovered slot the pointer
    // is no longer over is left, and a slot that comes under the resting
    // pointer is entered when none is hovered. Otherwise the mouse events
    // decide.
    void follow(float x, float y, Item* under);
    // The slot covers the point (screen coordinates) and is shown.
    static bool covers(const Item& slot, float x, float y);
    // Counts the rest and opens the tooltip once it is long enough.
    void logic(float dt);
    // A drag begins: an opening tooltip is deleted; false when some other
    // appearance runs and the drag must wait.
    bool beginDrag();
    // The hovered slot gave its item away.
    void clearItem() { mHasItem = false; }
    void resetTimer() { mTimer = 0.0f; }

    Item* getSlot() const { return mSlot; }
    float getTimer() const { return mTimer; }

private:
    AppearanceRunner& mRunner;
    Item* mSlot = nullptr;
    Item* mPrevious = nullptr;
    bool mHasItem = false;
    float mTimer = 0.0f;
    // The pointer and the slot under it at the last follow.
    bool mFollowed = false;
    float mPointerX = 0.0f;
    float mPointerY = 0.0f;
    const Item* mUnder = nullptr;
};
