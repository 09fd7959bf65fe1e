#include "resourcemanager_support.h"

#include "cursor.h"
#include "fpscounter.h"
#include "helper/property.h"
#include "hge/hgesprite.h"

#include <cstring>
#include <tuple>

namespace {

class CursorTest : public ResourceManagerTest
{
protected:
    void SetUp() override
    {
        ResourceManagerTest::SetUp();
        folder().writePng("data\\sprites\\cursor.png", 16, 24);
        folder().writePng("data\\sprites\\mark.png", 10, 6);
        writeResources("data\\config\\cursor.xml", R"(
  <sprites>
    <sprite name="cursor-default" file="data\sprites\cursor.png"/>
    <sprite name="cursor-mark" file="data\sprites\mark.png"/>
  </sprites>)");
        manager()->load("data\\config\\cursor.xml");
        mCursor = Cursor::instance();
        mCursor->init();
    }

    // Top-left corners of the quads drawn since the last new scene.
    static std::vector<std::pair<float, float>> corners()
    {
        std::vector<std::pair<float, float>> result;
        for (const hgetest::DrawCall& call : calls())
            result.emplace_back(call.v[0].x, call.v[0].y);
        return result;
    }

    Cursor* mCursor = nullptr;
};

using Corners = std::vector<std::pair<float, float>>;

// One frame of the engine's loop that shows only the frame rate.
bool drawFrameRate()
{
    HGE* hge = hgeCreate(HGE_VERSION);
    hge->Gfx_BeginScene();
    FpsCounter::instance()->render();
    hge->Gfx_EndScene();
    hge->Release();
    return false;
}

TEST_F(CursorTest, DrawsTheCursorAtTheMouseThenTheMarksById)
{
    mCursor->mX = 100.0f;
    mCursor->mY = 50.0f;
    mCursor->addMark(5, 300.0f, 200.0f);
    mCursor->addMark(2, 40.0f, 60.0f);
    newScene();
    mCursor->render();
    // Marks are centred on their point (the image is 10 x 6).
    EXPECT_EQ(corners(), (Corners{{100, 50}, {35, 57}, {295, 197}}));
    EXPECT_EQ(calls()[0].tex, manager()->getSprite("cursor-default", false, true)->GetTexture());

    // The same id moves its mark; a removed mark is gone.
    mCursor->addMark(5, 500.0f, 400.0f);
    mCursor->removeMark(2);
    mCursor->removeMark(9);
    newScene();
    mCursor->render();
    EXPECT_EQ(corners(), (Corners{{100, 50}, {495, 397}}));

    mCursor->mVisible = false;
    newScene();
    mCursor->render();
    EXPECT_TRUE(calls().empty());
}

TEST_F(CursorTest, TheShipCentreIsHalfTheShipFromTheMouse)
{
    folder().writeText("data\\config\\property.xml",
                       R"(<root><item name="user-width" value="64"/><item name="user-height" value="48"/></root>)");
    Property::load("data\\config\\property.xml");
    mCursor->mX = 100.0f;
    mCursor->mY = 200.0f;
    float x = 0.0f;
    float y = 0.0f;
    mCursor->getUserCenter(x, y);
    EXPECT_EQ(x, 132.0f);
    EXPECT_EQ(y, 224.0f);
}

TEST_F(CursorTest, TheShipCentreFollowsSizesLoadedLater)
{
    // The sizes are found once and kept for the frames that follow: a later
    // load of property.xml must still be seen.
    mCursor->mX = 100.0f;
    mCursor->mY = 200.0f;
    for (const auto& [sizes, centreX, centreY] :
         {std::tuple{R"(<item name="user-width" value="64"/><item name="user-height" value="48"/>)", 132.0f, 224.0f},
          std::tuple{R"(<item name="user-width" value="20"/><item name="user-height" value="10"/>)", 110.0f, 205.0f}}) {
        folder().writeText("data\\config\\property.xml", std::string("<root>") + sizes + "</root>");
        Property::load("data\\config\\property.xml");
        float x = 0.0f;
        float y = 0.0f;
        mCursor->getUserCenter(x, y);
        EXPECT_EQ(x, centreX) << sizes;
        EXPECT_EQ(y, centreY) << sizes;
    }
}

TEST_F(CursorTest, RestoresTheSavedPointerPositionInWholePixels)
{
    mCursor->mSavedX = 310.9f;
    mCursor->mSavedY = 72.2f;
    mCursor->restoreSavedPosition();
    float x = 0.0f;
    float y = 0.0f;
    mHge->Input_GetMousePos(&x, &y);
    EXPECT_EQ(x, 310.0f);
    EXPECT_EQ(y, 72.0f);
}

TEST_F(CursorTest, AMissingCursorSpriteIsFatal)
{
    Cursor::destroy();
    manager()->unload("data\\config\\cursor.xml");
    EXPECT_EQ(fatalMessage([] { Cursor::instance()->init(); }), "Can't find sprite resource cursor-default");
    EXPECT_EQ(fatalMessage([] { Cursor::instance()->addMark(1, 0, 0); }), "Can't find sprite resource cursor-mark");
}

TEST_F(CursorTest, TheFrameRateEndsAtTheRightEdge)
{
    const std::string text = "FPS: " + std::to_string(mHge->Timer_GetFPS());
    newScene();
    FpsCounter::instance()->render();
    // The fonts of the game folder draw '?' (8 x 12) for every character.
    ASSERT_EQ(calls().size(), text.size());
    EXPECT_EQ(calls().front().v[0].x, 1024.0f - 8.0f * static_cast<float>(text.size()));
    EXPECT_EQ(calls().back().v[1].x, 1024.0f);
    EXPECT_EQ(calls().front().v[0].y, 20.0f);

    // Deleting the counter at any time is fine; the next use makes a new one.
    FpsCounter::destroy();
    newScene();
    FpsCounter::instance()->render();
    EXPECT_EQ(calls().size(), text.size());
}

TEST_F(CursorTest, TheFrameRateTextFollowsTheRate)
{
    // The text is written again only when the rate changes: at 250 frames a
    // second the rate has three digits, at 50 two (the test fonts draw every
    // character as '?', so the number of glyphs tells them apart). Each run
    // is long enough to count a whole second at its own frame time.
    mHge->Gfx_EndScene();
    mHge->System_SetState(HGE_FRAMEFUNC, &drawFrameRate);
    for (const auto& [frameTime, frames, digits] : {std::tuple{0.004f, 600, 3u}, std::tuple{0.02f, 150, 2u}}) {
        hgetest::setFrameTime(frameTime);
        hgetest::setFrameLimit(frames);
        mHge->System_Start();
        EXPECT_EQ(std::to_string(mHge->Timer_GetFPS()).size(), digits);
        EXPECT_EQ(calls().size(), std::strlen("FPS: ") + digits) << frameTime;
    }
    hgetest::setFrameLimit(-1);
    hgetest::setFrameTime(-1.0f);
}

}  // namespace
