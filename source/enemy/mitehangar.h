#pragma once

#include "enemy/mite.h"

// The Mite carrier as the final battle and the hangar boss release it: the
// Mite's body, wings, guns, rockets and lights, but it hovers in the upper
// band of the screen from the start (a level wave may bring it there along
// its curve first), and instead of escaping once its nine
// milestone parts are down it exposes its core, "mite-basis", which then
// has to be shot away. From then on every hit flashes the whole carrier.
class MiteHangar : public Mite
{
public:
    // The type the level files and the object factory know it by.
    static constexpr const char* kType = "mite-hangar";
    static constexpr const char* kPartsFile = "mite-hangar.xml";
    MiteHangar() = default;

    // Only a level wave's curve and speed are read: the director and the
    // hangar ship pass an empty description and place it after init.
    void init(const EnemyDescription& description) override;
    void onAction(const std::string& name) override;
    bool takesHit(const AbstractPart& part) const override;
    void onPartHit(AbstractPart& part, AbstractWeapon& shot) override;

    bool isBasisVulnerable() const { return mBasisVulnerable; }
    bool isEntering() const { return mEntering; }

protected:
    const DamageTable& damageTable() const override;
    void onFinalDestructions() override;

private:
    void hover();

    bool mBasisVulnerable = false;
    // Still on its wave's entry curve.
    bool mEntering = false;
};
