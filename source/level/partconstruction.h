#pragma once

#include "level/abstractconstruction.h"

#include <memory>

class hgeSprite;

// One piece of the ground: a picture at its centre, turned by its angle and
// mirrored as the map says.
class PartConstruction : public AbstractConstruction
{
public:
    // Takes the sprite (a copy); the size becomes its texture's full image
    // size, the hot spot its middle, and the flips are set on it.
    PartConstruction(std::unique_ptr<hgeSprite> sprite, bool flipHorizontal, bool flipVertical);
    ~PartConstruction() override;

    void render() override;

    hgeSprite* getSprite() const { return mSprite.get(); }
    bool isFlippedHorizontally() const { return mFlipHorizontal; }
    bool isFlippedVertically() const { return mFlipVertical; }
    // Half the larger side: how far the piece reaches from its centre.
    float getReach() const;

private:
    std::unique_ptr<hgeSprite> mSprite;
    bool mFlipHorizontal;
    bool mFlipVertical;
};
