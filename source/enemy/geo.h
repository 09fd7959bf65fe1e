#pragma once

#include "enemy/bossstages.h"
#include "enemy/compositeenemy.h"
#include "enemy/enemydescription.h"

#include <string>

// A winged composite that wags its two wings; after each wag a wing tilts,
// its turbine fires for 2 s and the wing tilts back. Apart from that it
// fires its fraction volley 2 s out of every 6. Each wing's cycle stops
// when the wing is gone.
class Geo : public CompositeEnemy
{
public:
    // The type the level files and the object factory know it by.
    static constexpr const char* kType = "geo";
    static constexpr const char* kPartsFile = "geo.xml";
    Geo();
    ~Geo() override;

    void init(const EnemyDescription& description) override;
    void fire(float dt, WeaponList& shots) override;
    void onAction(const std::string& name) override;

    // Swings the named part (when there is one) count times by the degrees,
    // starting in the direction; the enemy hears the event when done.
    void swingPart(const std::string& name, float degrees, int direction, int count, const std::string& event);

    const EnemyDescription& description() const { return mDescription; }

    struct Wing;

protected:
    // The copy of the wave description later paths are taken from.
    void keepDescription(const EnemyDescription& description);
    // The wings start wagging, the fraction volley is armed.
    void startCycles();
    void arm(const std::string& name, float seconds);

    EnemyDescription mDescription;
    BossStages mStages;
};
