#pragma once

#include "level/abstractconstruction.h"

#include <memory>
#include <vector>

// The ground of a mission: the pieces of its construction map, scrolling
// down the screen together at the construction's speed (pixels per second).
// Pieces that have left the bottom of the screen are deleted.
class Construction : public AbstractConstruction
{
public:
    Construction();
    ~Construction() override;

    void update(float dt) override;
    void render() override;
    void process() override;

    // Appended in map order (the drawing order).
    void addPiece(std::unique_ptr<AbstractConstruction> piece);
    const std::vector<std::unique_ptr<AbstractConstruction>>& getPieces() const { return mPieces; }

protected:
    std::vector<std::unique_ptr<AbstractConstruction>> mPieces;
};
