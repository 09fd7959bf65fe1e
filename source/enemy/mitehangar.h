#pragma once

#include "enemy/mite.h"

// The Mite carrier as the final battle and the hangar boss release it: the
// Mite's body, wings, guns, rockets and lights, but it hovers in the upper
// band of the screen from the start, and instead of escaping once its nine
// milestone parts are down it exposes its core, "mite-basis", which then
// has to be shot away. From then on every hit flashes the whole carrier.
class MiteHangar : public Mite
{
public:
    MiteHangar() = default;

    // The description is not read: callers may pass an empty one.
    void init(const EnemyDescription& description) override;
    void onAction(const std::string& name) override;
    bool takesHit(const AbstractPart& part) const override;
    void onPartHit(AbstractPart& part, AbstractWeapon& shot) override;

    bool isBasisVulnerable() const { return mBasisVulnerable; }

protected:
    const DamageTable& damageTable() const override;
    void onFinalDestructions() override;

private:
    bool mBasisVulnerable = false;
};
