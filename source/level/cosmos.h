#pragma once

#include "entity/abstractentity.h"

#include <array>

// A field of 300 tiny points falling at their own speeds and twinkling: each
// is drawn as a small triangle of lines with a new alpha every frame.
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
};
