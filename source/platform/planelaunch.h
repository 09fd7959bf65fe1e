#pragma once

#include <memory>
#include <string>

class AbstractPlatform;
class AppearanceListener;
class LinearEnemy;
class Modifiable;

// What an installation that sends small planes at the ship varies: its
// plane parts ("<prefix>1" to "<prefix><count>"), the line its bottom edge
// must pass before the first one leaves, and the planes' picture.
struct PlaneLaunchRecord
{
    const char* prefix;
    int count;
    float triggerBottom;
    const char* sprite;
};

// The launches of one installation: once its bottom edge passes the line,
// each plane part in turn grows (0.7 to 1 in 0.6 s), then is hidden and
// replaced by a plane in the level's enemy list that turns toward where
// the ship was and flies there in a straight line; the next part starts
// 0.4 s after. A part destroyed before its turn ends the launches.
class PlaneLauncher
{
public:
    explicit PlaneLauncher(const PlaneLaunchRecord& record) : mRecord(record) {}

    // Called from "init": the first plane is next.
    void reset() { mNext = 1; }
    // Raises "scale" on the listener once, when the bottom edge passes the
    // line.
    void checkOpen(const AbstractPlatform& platform, AppearanceListener& listener);
    // Handles "scale" and "end-scale"; other names are left to the caller.
    // The timers between planes go to timers, reporting to listener.
    bool onAction(const std::string& name, AbstractPlatform& platform, Modifiable& timers,
                  AppearanceListener& listener);

    // One plane at (x, y) with its picture's nose at angle, not yet moving.
    static std::unique_ptr<LinearEnemy> makePlane(const char* sprite, float x, float y, float angle);

    int nextPlane() const { return mNext; }
    bool isArmed() const { return mArmed; }

private:
    std::string partName() const;
    void launch(AbstractPlatform& platform, Modifiable& timers, AppearanceListener& listener);

    const PlaneLaunchRecord& mRecord;
    int mNext = 1;
    bool mArmed = true;
};
