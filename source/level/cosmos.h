#pragma once

#include "entity/abstractentity.h"

#include <hge.h>

#include <array>
#include <cstdint>
#include <vector>

// A field of 300 tiny points falling at their own speeds and twinkling: each
// is drawn as a small triangle of lines with a new alpha every frame, all
// of them in one batch.
class Cosmos : public AbstractEntity
{
public:
    static constexpr int kPoints = 300;

    Cosmos();

    void update(float dt) override;
    void render() override;

    struct Point
    {
        float x;
        float y;
        float speed;
    };
    const std::array<Point, kPoints>& getPoints() const { return mPoints; }

private:
    std::array<Point, kPoints> mPoints;
    // The twinkle's own generator (xorshift), seeded from the engine's: 300
    // draws a frame without a call into the engine each.
    std::uint32_t mTwinkle = 1;
    // Three lines (six ends) per point, refilled each frame; depth and
    // texture coordinates never change.
    std::vector<hgeVertex> mLines;
};
