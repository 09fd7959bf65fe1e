/*
 * Owns the map pieces, moves them down at a shared speed, and deletes those past the bottom edge.
 */
#include "level/construction.h"

#include "level/backdrop.h"

#include <algorithm>

Construction::Construction() = default;

Construction::~Construction() = default;

void Construction::addPiece(std::unique_ptr<AbstractConstruction> piece)
{
    mPieces.push_back(std::move(piece));
}

void Construction::update(float dt)
{
    for (const auto& piece : mPieces)
        piece->mY += mSpeed * dt;
    updateModifiers(dt);
}

void Construction::process()
{
    const float bottom = Backdrop::screenHeight();
    for (auto it = mPieces.begin(); it != mPieces.end();) {
        AbstractConstruction& piece = **it;
        piece.process();
        // Half the longer side serves as the margin around mY: with the bottom at 768, a 100 by
        // 300 piece goes once mY exceeds 918.
        if (piece.mY - std::max(piece.mWidth, piece.mHeight) / 2.0f > bottom)
            it = mPieces.erase(it);
        else
            ++it;
    }
    processModifiers();
}

void Construction::render()
{
    for (const auto& piece : mPieces)
        piece->render();
}
