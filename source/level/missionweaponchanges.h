#pragma once

#include <string>
#include <string_view>
#include <vector>

class WeaponDescription;

// Changes a mission makes to registered weapon descriptions, which every
// enemy of that mission then fires (a carrier whose eye dies straightens the
// homing rockets of every carrier). The registered descriptions may outlive
// the mission (whoever loaded their file keeps them), so the mission's end
// undoes the changes: the next mission starts from the file's values.
class MissionWeaponChanges
{
public:
    // Sets the turn rate of the registered description of that name; nothing
    // when none is registered. Its value before the first change of the
    // mission is kept for undo.
    void setTurnRate(std::string_view name, float rate);
    // Puts back every changed value whose description is still registered
    // under its name; one unloaded since then is left alone. Then forgets the
    // changes.
    void undo();
    bool empty() const { return mChanges.empty(); }

private:
    struct Change
    {
        std::string name;
        const WeaponDescription* changed;
        float turnRate;
    };
    std::vector<Change> mChanges;
};
