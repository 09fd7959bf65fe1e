#pragma once

// The stages a boss has shown, each said once in the log with the mission
// clock ("geo turbine at 163 s"), so that a run's log tells how much of the
// fight the player saw. A stage is reached on a script event, never per
// frame; the record is a bit set and holds no text.
class BossStages
{
public:
    // Logs text the first time the stage of that number (0 to 31) is reached.
    void reach(unsigned stage, const char* text);
    bool reached(unsigned stage) const { return (mSeen >> stage) & 1u; }
    // The running mission's clock in whole seconds (0 outside a mission).
    static int missionSeconds();

private:
    unsigned mSeen = 0;
};
