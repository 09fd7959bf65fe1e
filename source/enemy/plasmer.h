#pragma once

#include "enemy/compositeenemy.h"

#include <string>

// A small launched ship that drifts sideways in steps with pauses between.
// When its body dies two side pieces spin apart and explode a moment later.
// Its launcher places it and flies it to its first point.
class Plasmer : public CompositeEnemy
{
public:
    // The part-death walk of the ships that split when their body dies:
    // the body explodes centred and without a bonus chance and tells its
    // enemy the split event; turned pieces explode where they were drawn.
    class BodySplit : public PartDeathHook
    {
    public:
        BodySplit(CompositeEnemy& enemy, const char* body, const char* event)
            : mEnemy(enemy), mBody(body), mEvent(event)
        {
        }
        bool isCentred(const AbstractPart& part) const override;
        void onPartDeath(AbstractPart& part) override;
        void walk();

    private:
        CompositeEnemy& mEnemy;
        const char* mBody;
        std::string mEvent;
    };

    Plasmer();
    ~Plasmer() override;

    void process() override;
    // Parts from the file the description names; position, speed and path
    // are the launcher's.
    void init(const EnemyDescription& description) override;
    std::string findNearestTarget(PathPoint& point) override { return nearestTarget(*this, point); }
    void onAction(const std::string& name) override;

    // After a 2 s pause a 200 to 400 px step: right from the upper-left
    // quarter, left anywhere else; its end starts the next.
    static void startMove(CompositeEnemy& enemy);
    // The nearest hittable part to the ship within 2000 px: its middle, or
    // the enemy's position for a part with a hot spot.
    static std::string nearestTarget(const CompositeEnemy& enemy, PathPoint& point);
    // Health -1 and parts from the description's file, drop code 13.
    static void initParts(CompositeEnemy& enemy, const EnemyDescription& description);

private:
    BodySplit mDeaths;
    AbstractPart* mRight = nullptr;
    AbstractPart* mLeft = nullptr;

protected:
    void partRemoved(const AbstractPart& part) override;
};
