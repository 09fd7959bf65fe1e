#pragma once

#include "weapon/abstractweapon.h"

#include <memory>
#include <string>
#include <vector>

class hgeSprite;

// An enemy shot ("shot7") that leaves a fading trail of shades: every
// 0.005 s a copy of its "<sprite>-shade" picture appears where it is and
// fades from alpha 100 to 0. A hit makes it invisible and harmless; it keeps
// laying shades until it leaves the screen.
class Shot7 : public AbstractWeapon
{
public:
    Shot7();
    ~Shot7() override;

    void init(const ShotRequest* request) override;
    void update(float dt) override;
    void render() override;
    void process() override;
    void hit(AbstractEntity* target) override;
    void suckIntoBlackHole(float x, float y) override;
    void onPullArrived() override;
    std::string_view getClassName() const override { return "Shot7"; }

    hgeSprite* getSprite() const { return mSprite.get(); }
    std::size_t getShadeCount() const { return mShades.size(); }

private:
    // One shade of the trail, by value: hundreds of these shots fly at once
    // and each lays a shade every few frames.
    struct Shade
    {
        float x;
        float y;
        float angle;
        // Fading from 100; the colour drawn is the alpha of the last logic
        // pass, and a new shade fades from the pass after its first.
        float alpha;
        float shown;
        bool fading;
    };

    void addShade();

    std::unique_ptr<hgeSprite> mSprite;
    // The one picture every shade is drawn with, in its own alpha.
    std::unique_ptr<hgeSprite> mShadeSprite;
    // The shades still fading; faded ones leave the trail.
    std::vector<Shade> mShades;
    // The clock to the next shade. A new period starts counting from the
    // logic pass after the one that laid the shade, as a timer added then
    // would; the pull of a black hole stops it.
    float mShadeClock = 0.0f;
    bool mShadeClockWaits = true;
    bool mTrailStopped = true;
};
