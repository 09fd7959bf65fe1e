#pragma once

// The briefing under test: a copy of the demo game folder's pictures and
// descriptions (no sounds, so every sound the screens ask for leaves its
// "Can not find effect" warning, which the tests count), the real
// BriefState entered with item lists of the test's choosing, and frames run
// through the engine's loop so that pushed input reaches the tabs through
// guichan.

#include "gamefolder_fixture.h"
#include "gui_input.h"

#include "brief/itemdata.h"
#include "brief/itemlists.h"
#include "helper/enum.h"
#include "helper/property.h"
#include "resourcemanager.h"
#include "state/briefstate.h"

#include <guichan/widget.hpp>
#include <guichan/widgets/container.hpp>
#include <hgetest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#ifndef ZARVO_GAME_DIR
#error "game_tests needs ZARVO_GAME_DIR, the folder the gamedata target assembles (tests/programs.cmake)"
#endif

class BriefTest : public GameFolderTest
{
protected:
    static constexpr float kFrame = 0.004f;

    void SetUp() override
    {
        GameFolderTest::SetUp();
        const std::filesystem::path data = std::filesystem::path(ZARVO_GAME_DIR) / "data";
        ASSERT_TRUE(std::filesystem::exists(data / "config" / "brief.xml")) << "build the gamedata target first";
        for (const char* part : {"config", "images"}) {
            std::filesystem::copy(data / part, folder().path() / "data" / part,
                                  std::filesystem::copy_options::recursive |
                                      std::filesystem::copy_options::overwrite_existing);
        }
        // As the game loads them for its whole run.
        ResourceManager::instance()->load("data\\config\\strings.xml");
        ResourceManager::instance()->load("data\\config\\items-resource.xml");
        Property::load("data\\config\\property.xml");
    }

    void TearDown() override
    {
        sState = nullptr;
        mState.reset();
        GameFolderTest::TearDown();
    }

    // A record of the named item, as the loaders make them.
    static ItemData* record(const std::string& name, int owner = ItemData::kOwnerPlayer)
    {
        const ItemIdentifier identifier = Enum::itemFromName(name);
        return new ItemData(identifier.id, name, name + "-tooltip", owner,
                            static_cast<ItemCategory>(identifier.category));
    }
    static ItemData* mounted(const std::string& name, MountPosition mount)
    {
        const ItemIdentifier identifier = Enum::itemFromName(name);
        return new ItemData(identifier.id, name, name + "-tooltip", CATEGORY_WEAPON, mount);
    }
    static ItemData* priced(const std::string& name, int owner, float price, bool resale = false)
    {
        ItemData* item = record(name, owner);
        item->price = price;
        item->isResalePrice = resale;
        return item;
    }

    // The briefing built and entered, its icons settled.
    BriefState* open(std::unique_ptr<ItemLists> lists, int level = 1, int money = 0, int damage = 0, int cost = 0)
    {
        mState = std::make_unique<BriefState>(std::move(lists), level);
        mState->mMoney = money;
        mState->mFaction = "zet";
        mState->mDamagedArmor = damage;
        mState->mRepairCost = cost;
        mState->enter();
        sState = mState.get();
        runFrames(150);
        return mState.get();
    }

    // Shows a tab at once, as a finished slide leaves it (0, 1 or 2).
    void show(int tab) { mState->getStrip()->setX(-1024 * tab); }

    void runFrames(int frames)
    {
        mHge->Gfx_EndScene();
        mHge->System_SetState(HGE_FRAMEFUNC, &BriefTest::frameFunc);
        hgetest::setFrameTime(kFrame);
        hgetest::setFrameLimit(frames);
        mHge->System_Start();
    }

    static void centre(const gcn::Widget* widget, float& x, float& y) { guiinput::centreOf(widget, x, y); }

    // The pointer rests on the widget's centre, (x, y), and presses there.
    void pressOn(const gcn::Widget* from, float& x, float& y)
    {
        centre(from, x, y);
        hgetest::pushInput(guiinput::mouseEvent(INPUT_MOUSEMOVE, x, y));
        // Long enough for a tooltip left behind to close, too short for one
        // to open here.
        runFrames(80);
        hgetest::pushInput(guiinput::mouseEvent(INPUT_MBUTTONDOWN, x, y));
        runFrames(1);
    }
    // A player's drag: press on the widget, move in steps to the point and
    // let go there; then the flights run out.
    void drag(const gcn::Widget* from, float toX, float toY, int settleFrames = 300)
    {
        float x = 0.0f;
        float y = 0.0f;
        pressOn(from, x, y);
        for (int step = 1; step <= 4; ++step) {
            const float t = static_cast<float>(step) / 4.0f;
            hgetest::pushInput(guiinput::mouseEvent(INPUT_MOUSEMOVE, x + (toX - x) * t, y + (toY - y) * t));
            runFrames(2);
        }
        letGo(toX, toY, settleFrames);
    }
    // A quick carry: press on the widget, a first small move picks the item
    // up under the pointer, then one move to the point, faster than the
    // carried picture follows (it is placed a frame late), so that the slot
    // under the point hears the mouse enter; the button stays held.
    void flick(const gcn::Widget* from, float toX, float toY)
    {
        float x = 0.0f;
        float y = 0.0f;
        pressOn(from, x, y);
        hgetest::pushInput(guiinput::mouseEvent(INPUT_MOUSEMOVE, x + 1.0f, y));
        runFrames(2);
        hgetest::pushInput(guiinput::mouseEvent(INPUT_MOUSEMOVE, toX, toY));
        runFrames(2);
    }
    // The button released at the point; then the flights run out.
    void letGo(float x, float y, int settleFrames = 300)
    {
        hgetest::pushInput(guiinput::mouseEvent(INPUT_MBUTTONUP, x, y));
        runFrames(settleFrames);
    }
    void drag(const gcn::Widget* from, const gcn::Widget* to, int settleFrames = 300)
    {
        float x = 0.0f;
        float y = 0.0f;
        centre(to, x, y);
        drag(from, x, y, settleFrames);
    }

    // How often the screens asked for the sound.
    int sounds(const std::string& name) const
    {
        const auto messages = logMessages();
        return static_cast<int>(
            std::count(messages.begin(), messages.end(), "WARNING: Can not find effect \"" + name + "\""));
    }

    std::unique_ptr<BriefState> mState;

private:
    static bool frameFunc()
    {
        HGE* hge = hgeCreate(HGE_VERSION);
        hge->Gfx_BeginScene();
        if (sState) {
            sState->logic();
            sState->update(hge->Timer_GetDelta());
            sState->render();
        }
        hge->Gfx_EndScene();
        hge->Release();
        return false;
    }

    static inline BriefState* sState = nullptr;
};
