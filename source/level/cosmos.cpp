#include "level/cosmos.h"

#include <hge.h>

namespace {

// A point below this line starts again at the top.
constexpr float kBottom = 760.0f;
constexpr DWORD kColour = 0xFCB7B7u;
constexpr float kDepth = 0.5f;
// The points take the whole width: a still picture of the backdrop file,
// drawn after them, hides those under the HUD's column.
constexpr int kLeft = 0;
constexpr int kRight = 1024;

}  // namespace

Cosmos::Cosmos() : mLines(kPoints * 6, hgeVertex{0.0f, 0.0f, kDepth, 0, 0.0f, 0.0f})
{
    for (Point& point : mPoints) {
        point.x = static_cast<float>(mHge->Random_Int(kLeft, kRight));
        point.y = static_cast<float>(mHge->Random_Int(0, 768));
        point.speed = mHge->Random_Float(20.0f, 100.0f);
    }
    // Never 0: xorshift would stay there.
    mTwinkle = static_cast<std::uint32_t>(mHge->Random_Int(1, 0x7FFFFFFF));
}

void Cosmos::update(float dt)
{
    // Every point falls straight down.
    for (Point& point : mPoints) {
        point.y += point.speed * dt;
        if (point.y > kBottom) {
            point.y = -1.0f;
            point.x = static_cast<float>(mHge->Random_Int(kLeft, kRight));
        }
    }
}

void Cosmos::render()
{
    std::uint32_t twinkle = mTwinkle;
    hgeVertex* end = mLines.data();
    const auto put = [&end](float x, float y, DWORD colour) {
        end->x = x;
        end->y = y;
        end->col = colour;
        ++end;
    };
    for (const Point& point : mPoints) {
        twinkle ^= twinkle << 13;
        twinkle ^= twinkle >> 17;
        twinkle ^= twinkle << 5;
        // 50 to 255, as the engine's Random_Int(50, 255) gave.
        const DWORD alpha = 50u + (twinkle >> 8) % 206u;
        const DWORD colour = alpha << 24 | kColour;
        const float x = point.x;
        const float y = point.y;
        put(x, y, colour);
        put(x + 1.0f, y + 1.0f, colour);
        put(x + 1.0f, y + 1.0f, colour);
        put(x - 1.0f, y + 1.0f, colour);
        put(x - 1.0f, y + 1.0f, colour);
        put(x, y, colour);
    }
    mTwinkle = twinkle;
    mHge->Gfx_RenderLines(mLines.data(), kPoints * 3);
}
