#pragma once

#include "entity/abstractentity.h"

#include <memory>

class hgeSprite;

// The ring-shaped flash where a shot hits an enemy, a part or an
// installation: centred on the target, turned toward the hit, drawn as wide
// as the target and gone within a fraction of a second. The target keeps it
// among its effects and deletes it once its alpha is 0. The entity's speed
// is the fade rate (alpha units per second).
class Shield : public AbstractEntity
{
public:
    // angle: toward the hit, in degrees; size: the ring's width in pixels.
    // The weapon's category is accepted for the hit handlers' sake and not
    // used.
    Shield(float x, float y, float angle, int category, float size);
    ~Shield() override;

    void update(float dt) override;
    void render() override;
    void process() override;

    // A flash that starts weaker also fades more slowly: at 0 a quarter of
    // the rate. Below 0 counts as 0.
    void setAlpha(float alpha);
    bool isFaded() const { return mAlpha <= 0.0f; }

    hgeSprite* getSprite() const { return mSprite.get(); }

    float mAlpha = 255.0f;

protected:
    // For subclasses that draw something else; no sprite.
    Shield(float x, float y, float angle);

    // Alpha down by the fade rate, not below 0.
    void fade(float dt);

    std::unique_ptr<hgeSprite> mSprite;
};
