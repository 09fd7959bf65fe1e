#pragma once

#include "entity/abstractentity.h"

#include <list>
#include <memory>
#include <vector>

class FragmentGlass;
class hgeSprite;

// The cockpit glass: as the armour falls below 100, 80, 60, 40, 30 and 20
// percent a crack appears near the screen's edge, every hit shakes the
// cracks and sheds splinters, and as the armour regenerates the newest crack
// fades away again. On death a crack over the whole glass sheds a shower.
class Crack : public AbstractEntity
{
public:
    struct Piece
    {
        // The resource manager's.
        hgeSprite* sprite;
        int splinters;
        float x;
        float y;
        float low = 0.0f;
        float high = 0.0f;
        // The armour the crack fades against; -1 not set.
        int armourAtCrack = -1;
    };
    struct Range
    {
        float low;
        float high;
    };

    Crack();
    ~Crack() override;

    void update(float dt) override;
    void render() override;
    void process() override;

    // After armour damage, with the armour bar's new whole percent.
    void setArmour(float armour);
    // The ship has died.
    void finish();
    // Every shown piece's splinters, or only the given piece's.
    void dropFragments(const Piece* piece);
    void dropFragment(const Piece& piece);

    std::list<Piece> mPool;
    std::list<Piece> mShown;
    std::vector<std::unique_ptr<FragmentGlass>> mFragments;
    std::vector<Range> mRanges;
    float mShakeClock = 0.5f;
    float mShakeX = 0.0f;
    float mShakeY = 0.0f;

private:
    // The armour bar's percent through the level world (100 without a HUD).
    float armourPercent() const;
};
