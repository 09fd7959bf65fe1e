#pragma once

#include "explosion/abstractdebris.h"

#include <hge.h>

#include <memory>

class hgeSprite;

// A shard: a few pixels cut from the destroyed object's texture that spin
// away from the centre, slow down and fade over the second half of their
// flight.
class Debris02 : public AbstractDebris
{
public:
    // speed: pixels per second; the heading is random.
    Debris02(HTEXTURE texture, float x, float y, float distanceMin, float distanceMax, float speed);
    ~Debris02() override;

    void update(float dt) override;
    void render() override;
    void process() override;
    bool isFinished() override;

    hgeSprite* getSprite() const { return mSprite.get(); }

    float mAlpha = 255.0f;
    // Alpha units per second; below 0 until the fade starts.
    float mFadeRate = -1.0f;
    float mInitialSpeed = 0.0f;
    // Degrees per second.
    float mSpinSpeed = 0.0f;
    float mSpinAngle = 0.0f;

protected:
    // For strips: the heading is given and the piece is cut by the subclass.
    Debris02(float x, float y, float speed, float angle);

    // A width x height rectangle from around the middle of the texture's
    // image; a width of 0 cuts a random square of 1 to 5 pixels.
    void cut(HTEXTURE texture, float width, float height);
    float randomLimit(float distanceMin, float distanceMax);

    std::unique_ptr<hgeSprite> mSprite;
};
