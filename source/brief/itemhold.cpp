/*
 * Keeps records in arrival order: put appends, take and the drawing use the front. put also
 * disables the slot and restarts the shrink, which logic carries on frame by frame until it
 * enables the slot again. The slot owns what lies in its stack unless told otherwise, and a record
 * that leaves by take, remove or takeAll belongs to whoever receives it. put checks neither item
 * nor owner, so callers ask accepts first.
 */
#include "brief/itemhold.h"

#include "brief/itemdata.h"
#include "hge/hgesprite.h"
#include "helper/myfont.h"
#include "resourcemanager.h"

#include <guichan/graphics.hpp>
#include <guichan/mouselistener.hpp>
#include <hge.h>

#include <algorithm>
#include <cstdio>
#include <utility>

namespace {

// Scale units per second the icon shrinks by.
constexpr float kShrinkRate = 1.2f;

}  // namespace

ItemHold::ItemHold(int x, int y, int tooltipOffsetY, int owner, bool rightColumn, gcn::MouseListener* listener)
    : ItemHold("itemhold", x, y, tooltipOffsetY, owner, rightColumn, listener)
{
}

ItemHold::ItemHold(std::string kind, int x, int y, int tooltipOffsetY, int owner, bool rightColumn,
                   gcn::MouseListener* listener)
    : Item(std::move(kind)), mHge(hgeCreate(HGE_VERSION))
    , mFont(ResourceManager::instance()->getFont("neuropol-10"))
    , mRightColumn(rightColumn)
{
    mOwner = owner;
    mTooltipOffsetY = tooltipOffsetY;
    setDimension(gcn::Rectangle(x, y, kWidth, kHeight));
    if (listener)
        addMouseListener(listener);
}

ItemHold::~ItemHold()
{
    // Only records still in the stack are deleted. After copyAll both sides hold the same
    // pointers, so one of them must not own them.
    if (mOwnsItems) {
        for (ItemData* item : mStack)
            delete item;
    }
    mHge->Release();
}

void ItemHold::put(ItemData* item)
{
    if (!item)
        return;
    mStack.push_back(item);
    // No mouse input while the icon shrinks into place: the slot is neither
    // dragged from nor found by a drop meanwhile.
    setEnabled(false);
    // Also restarts the shrink of a stack that had already settled.
    mIconScale = 1.0f;
}

ItemData* ItemHold::take()
{
    if (mStack.empty())
        return nullptr;
    ItemData* item = mStack.front();
    mStack.erase(mStack.begin());
    return item;
}

bool ItemHold::canStack(const ItemData* item) const
{
    // Comparing with the front is enough while the stack holds one kind of item. The record must
    // not be null here; accepts tests that first.
    return mStack.empty() || mStack.front()->id == item->id;
}

bool ItemHold::accepts(const ItemData* item) const
{
    return item && item->owner == mOwner && !mLocked && canStack(item);
}

bool ItemHold::acceptsOwner(const ItemData* item) const
{
    // Leaves out the stacking test, so a slot filled with another item still answers true.
    return item && item->owner == mOwner && !mLocked;
}

float ItemHold::getPrice() const
{
    // The front's price stands for the whole stack: 3 records with a front price of 150 give 450,
    // whatever the other two cost.
    return mStack.empty() ? 0.0f : mStack.front()->price * static_cast<float>(mStack.size());
}

void ItemHold::logic()
{
    Item::logic();
    if (mIconScale <= kSettledScale)
        return;
    mIconScale -= kShrinkRate * mHge->Timer_GetDelta();
    // A frame's step can overshoot, so the scale is clamped, and the same frame lets the mouse in
    // again.
    if (mIconScale < kSettledScale) {
        mIconScale = kSettledScale;
        setEnabled(true);
        mSettled = true;
    } else {
        mSettled = false;
    }
}

void ItemHold::drawCount(MyFont* font, int slotX, int slotY)
{
    if (mStack.size() <= 1 || !font)
        return;
    // A fixed buffer: a slot draws every frame and must not allocate.
    char text[16];
    std::snprintf(text, sizeof text, "%zu", mStack.size());
    // With text 10 wide the right column starts at 126 - 10 - 2 = 114, the left one at 2.
    const float x = mRightColumn ? static_cast<float>(kWidth) - font->getStringWidth(text) - 2.0f : 2.0f;
    font->render(static_cast<float>(slotX) + x, static_cast<float>(slotY + 2), 0, text);
}

void ItemHold::drawIcon(int slotX, int slotY)
{
    if (mStack.empty() || !mStack.front()->icon)
        return;
    mStack.front()->icon->RenderEx(static_cast<float>(slotX + kWidth / 2), static_cast<float>(slotY + kHeight / 2),
                                   0.0f, mIconScale);
}

void ItemHold::draw(gcn::Graphics* graphics)
{
    const gcn::ClipRectangle& area = graphics->getCurrentClipArea();
    drawCount(mFont, area.xOffset, area.yOffset);
    drawIcon(area.xOffset, area.yOffset);
}

void ItemHold::takeAll(std::vector<ItemData*>& out, int owner)
{
    // Clearing drops only the pointers, so the records live on in out.
    copyAll(out, owner);
    mStack.clear();
}

void ItemHold::copyAll(std::vector<ItemData*>& out, int owner) const
{
    for (ItemData* item : mStack) {
        // The stack holds pointers, so this changes the slot's own records too, even from the
        // const copyAll.
        if (owner != kNoOwner)
            item->owner = owner;
        out.push_back(item);
    }
}

bool ItemHold::remove(const ItemData* item)
{
    // Matches the very record, not its id: two records of one item are told apart.
    const auto found = std::find(mStack.begin(), mStack.end(), item);
    if (found == mStack.end())
        return false;
    mStack.erase(found);
    return true;
}

bool ItemHold::holds(const ItemData* item) const
{
    return std::find(mStack.begin(), mStack.end(), item) != mStack.end();
}
