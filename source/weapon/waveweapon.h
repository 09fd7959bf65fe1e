#pragma once

#include "weapon/abstractweapon.h"

#include <memory>
#include <string_view>

class CompositeEnemy;
class hgeSprite;

// A damage ring that never moves: it grows and fades, and while it lasts it
// damages what it touches through hitEnemy and hitPart, which targets ask
// before their own hit test. A hit never ends it. The plain ring is the
// cargo blast: it damages every enemy inside it on every collision pass.
class WaveWeapon : public AbstractWeapon
{
public:
    WaveWeapon(std::string_view spriteName, float x, float y);
    ~WaveWeapon() override;

    void update(float dt) override;
    void render() override;
    void process() override;
    bool hitEnemy(AbstractEnemy* enemy) override;
    std::string_view getClassName() const override { return "WaveWeapon"; }

    // The ring's radius now.
    float radius() const { return mBaseRadius * mScale; }
    // The whole-pixel ring test of an enemy.
    bool touches(const AbstractEnemy& enemy) const;

    hgeSprite* getSprite() const { return mSprite.get(); }

    // 0..255 (the nuclear ring starts at 256: transparent until it falls).
    float mAlpha = 220.0f;
    // Alpha units per second.
    float mFade = 600.0f;
    // Scale units per second.
    float mGrowth = 8.0f;
    // Pixels at scale 1.
    float mBaseRadius = 0.0f;

protected:
    // Fading and growing; the dead flag once the alpha falls below 0.
    void grow(float dt);
    // The sprite's colour: white with the alpha's whole part modulo 256.
    void tint();
    // Every visible part of a composite enemy loses the damage and flashes;
    // with releaseCargo a cargo enemy releases a blast for each.
    void damageVisibleParts(CompositeEnemy& enemy, bool releaseCargo);
    // The enemy as a composite one (kind 12), else null.
    static CompositeEnemy* asComposite(AbstractEnemy* enemy);

    std::unique_ptr<hgeSprite> mSprite;
};
