// The player ship of the demo data as it is drawn: every gun's shots leave
// from a gun drawn on the ship (the nose for the centre mount, the wing pods
// for the side mounts), and the hull rectangles that rams and pick-ups meet
// are the ship in its picture, not the empty corners of the frame.
#include "gamefolder_fixture.h"

#include "cursor.h"
#include "helper/enum.h"
#include "helper/gunfirerequest.h"
#include "helper/property.h"
#include "helper/weaponcreator.h"
#include "hge/hgeanim.h"
#include "level/user.h"
#include "levellists.h"
#include "levelworld.h"
#include "resourcemanager.h"
#include "weapon/abstractweapon.h"

#include <stb_image.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#ifndef ZARVO_GAME_DIR
#error "game_tests needs ZARVO_GAME_DIR, the folder the gamedata target assembles (tests/programs.cmake)"
#endif

namespace {

constexpr float kPointerX = 85.0f;
constexpr float kPointerY = 500.0f;
constexpr int kFrameWidth = 150;
constexpr int kFrameHeight = 112;
// Solid paint of the ship; its glow is far fainter.
constexpr int kSolid = 200;

struct Bounds
{
    float left = 1e9f, top = 1e9f, right = -1e9f, bottom = -1e9f;
};

class ShipGunsDemoTest : public GameFolderTest
{
protected:
    void SetUp() override
    {
        GameFolderTest::SetUp();
        const std::filesystem::path data = std::filesystem::path(ZARVO_GAME_DIR) / "data";
        ASSERT_TRUE(std::filesystem::exists(data / "images" / "user-fly.png")) << "build the gamedata target first";
        for (const char* part : {"config", "images", "particles"})
            std::filesystem::copy(data / part, folder().path() / "data" / part,
                                  std::filesystem::copy_options::recursive |
                                      std::filesystem::copy_options::overwrite_existing);
        Property::load("data\\config\\property.xml");
        Property::setString("drone", "none");
        ResourceManager::instance()->load("data\\config\\weapons-user.xml");
        ResourceManager::instance()->load("data\\config\\levels\\level-01-resource.xml");
        int channels = 0;
        mPixels = stbi_load((folder().path() / "data" / "images" / "user-fly.png").string().c_str(), &mWidth,
                            &mHeight, &channels, 4);
        ASSERT_NE(mPixels, nullptr);
        ASSERT_EQ(mWidth, 3 * kFrameWidth);
        ASSERT_EQ(mHeight, kFrameHeight);

        mHge->Input_SetMousePos(kPointerX, kPointerY);
        Cursor::instance()->mX = kPointerX;
        Cursor::instance()->mY = kPointerY;
        mUser = std::make_unique<User>(nullptr);
        mUser->process();
        mUser->update(0.004f);
        newScene();
        mUser->render();
        mShip = shipQuad();
    }

    void TearDown() override
    {
        mUser.reset();
        // Shots that make more shots queue them in the level's context.
        for (AbstractWeapon* shot : LevelWorld::instance()->mPendingPlayerShots)
            delete shot;
        LevelWorld::instance()->mPendingPlayerShots.clear();
        if (mPixels)
            stbi_image_free(mPixels);
        ResourceManager::instance()->unload("data\\config\\levels\\level-01-resource.xml");
        ResourceManager::instance()->unload("data\\config\\weapons-user.xml");
        GameFolderTest::TearDown();
    }

    // Where the level-flight picture was drawn.
    Bounds shipQuad() const
    {
        Bounds b;
        const HTEXTURE texture = mUser->getAnimation(User::kFly)->GetTexture();
        for (const auto& call : calls()) {
            if (call.tex != texture)
                continue;
            for (const auto& v : call.v) {
                b.left = std::min(b.left, v.x);
                b.top = std::min(b.top, v.y);
                b.right = std::max(b.right, v.x);
                b.bottom = std::max(b.bottom, v.y);
            }
        }
        return b;
    }

    // Alpha of the first frame's pixel, 0 outside it.
    int alpha(int x, int y) const
    {
        if (x < 0 || y < 0 || x >= kFrameWidth || y >= kFrameHeight)
            return 0;
        return mPixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(mWidth) + static_cast<std::size_t>(x)) * 4 + 3];
    }

    // A shot leaving at (x, y) of the picture has solid ship paint right
    // under its muzzle: within a pixel of its column, at most `depth` lower.
    bool paintedUnder(float x, float y, int depth) const
    {
        const int column = static_cast<int>(x + 0.5f);
        for (int dy = 0; dy <= depth; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                if (alpha(column + dx, static_cast<int>(y) + dy) >= kSolid)
                    return true;
            }
        }
        return false;
    }

    std::unique_ptr<User> mUser;
    Bounds mShip;
    unsigned char* mPixels = nullptr;
    int mWidth = 0;
    int mHeight = 0;
};

TEST_F(ShipGunsDemoTest, TheShipIsDrawnWhereThePointerPutsIt)
{
    EXPECT_FLOAT_EQ(mUser->mShipX, kPointerX);
    EXPECT_FLOAT_EQ(mUser->mShipY, kPointerY);
    EXPECT_NEAR(mShip.left, kPointerX, 0.5f);
    EXPECT_NEAR(mShip.top, kPointerY, 0.5f);
    EXPECT_NEAR(mShip.right - mShip.left, static_cast<float>(kFrameWidth), 0.5f);
    EXPECT_NEAR(mShip.bottom - mShip.top, static_cast<float>(kFrameHeight), 0.5f);
}

TEST_F(ShipGunsDemoTest, EveryGunFiresFromAGunDrawnOnTheShip)
{
    struct Mount
    {
        int side;
        float from, to;  // the columns of the picture its shots may leave from
    };
    // The nose for the centre mount, the pods on the wings for the others.
    const Mount mounts[] = {{MOUNT_LEFT, 33.0f, 41.0f}, {MOUNT_CENTER, 58.0f, 92.0f}, {MOUNT_RIGHT, 109.0f, 117.0f}};
    const int guns[] = {ITEM_LASER_01,    ITEM_LASER_02,    ITEM_LASER_03,  ITEM_VULCAN_01, ITEM_VULCAN_02,
                        ITEM_VULCAN_03,   ITEM_GATLING_01,  ITEM_GATLING_02, ITEM_GATLING_03, ITEM_GAUSS_00,
                        ITEM_GAUSS_01,    ITEM_GAUSS_02,    ITEM_GAUSS_03,  ITEM_FULGURATOR_01};
    int shotsSeen = 0;
    for (const int gun : guns) {
        for (const Mount& mount : mounts) {
            SCOPED_TRACE(Enum::itemName(gun) + " on side " + std::to_string(mount.side));
            // Without casings and muzzle flashes: only the shots count here.
            GunFireRequest request;
            request.mItemId = gun;
            request.mMountSide = mount.side;
            std::optional<WeaponList> shots = WeaponCreator::createGunShots(request);
            ASSERT_TRUE(shots.has_value());
            EXPECT_FALSE(shots->empty());
            for (AbstractWeapon* shot : *shots) {
                std::unique_ptr<AbstractWeapon> owned(shot);
                const float x = shot->mX - mShip.left;
                const float y = shot->mY - mShip.top;
                EXPECT_GE(x, mount.from) << "shot at x " << shot->mX << ", ship drawn from " << mShip.left;
                EXPECT_LE(x, mount.to) << "shot at x " << shot->mX << ", ship drawn from " << mShip.left;
                // The vulcans and the plain gatling scatter their start up to
                // 16 px down the barrel.
                EXPECT_TRUE(paintedUnder(x, y, 24)) << "nothing drawn under the muzzle at (" << x << ", " << y << ")";
                ++shotsSeen;
            }
        }
    }
    EXPECT_GE(shotsSeen, 50);
}

TEST_F(ShipGunsDemoTest, TheHullRectanglesAreTheShipAsDrawn)
{
    long inside = 0, insideSolid = 0, solid = 0, solidCovered = 0;
    auto covered = [&](int x, int y) {
        return std::any_of(mUser->mHullRects.begin(), mUser->mHullRects.end(), [&](const User::HullRect& r) {
            return static_cast<float>(x) >= r.x && static_cast<float>(x) < r.x + r.width &&
                   static_cast<float>(y) >= r.y && static_cast<float>(y) < r.y + r.height;
        });
    };
    for (int y = 0; y < kFrameHeight; ++y) {
        for (int x = 0; x < kFrameWidth; ++x) {
            const bool paint = alpha(x, y) >= kSolid;
            const bool hull = covered(x, y);
            inside += hull;
            insideSolid += hull && paint;
            solid += paint;
            solidCovered += paint && hull;
        }
    }
    ASSERT_GT(inside, 0);
    ASSERT_GT(solid, 0);
    // The rectangles hold little but ship, and most of the ship is in them.
    EXPECT_GE(static_cast<double>(insideSolid) / static_cast<double>(inside), 0.85);
    EXPECT_GE(static_cast<double>(solidCovered) / static_cast<double>(solid), 0.75);

    // Placed where the ship is drawn: its fuselage and a wing tip meet a
    // touch, the empty corner of its frame does not.
    auto touch = [&](float x, float y) {
        const hgeRect spot(mShip.left + x, mShip.top + y, mShip.left + x + 2.0f, mShip.top + y + 2.0f);
        return mUser->hullIntersects(spot);
    };
    EXPECT_TRUE(touch(74.0f, 40.0f));
    EXPECT_TRUE(touch(24.0f, 62.0f));
    EXPECT_TRUE(touch(126.0f, 62.0f));
    EXPECT_FALSE(touch(4.0f, 4.0f));
    EXPECT_FALSE(touch(140.0f, 100.0f));
}

}  // namespace
