#pragma once

#include "explosion/abstractexplosion.h"

#include <memory>

// An explosion at one point: it runs its pieces, draws the first ones
// below the later ones, drops each piece once it is finished and is itself
// finished when no piece is left. The level's explosion list updates it in
// its update pass, applies it in its logic pass and deletes it once
// finished.
class Explosion : public AbstractExplosion
{
public:
    Explosion(float x, float y);

    void update(float dt) override;
    void render() override;
    void apply() override;
    bool isFinished() override { return mDebris.empty(); }

    // Appends a piece: shared with the caller, or a new one (a unique_ptr)
    // taken into shared ownership. Null adds nothing.
    void addDebris(std::shared_ptr<AbstractDebris> piece);

    // The point it was made at; the pieces keep their own positions.
    float mX = 0.0f;
    float mY = 0.0f;
};
