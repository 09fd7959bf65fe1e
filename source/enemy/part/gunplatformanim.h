#pragma once

#include "enemy/part/gunplatform.h"

#include <memory>

class hgeAnimation;

// A turning gun drawn with an animation that its configure step takes from
// the description's animation name.
class GunPlatformAnim : public GunPlatform
{
public:
    GunPlatformAnim();
    ~GunPlatformAnim() override;

    void update(float dt) override;
    void configure(const WeaponDescription& description) override;

    hgeAnimation* getAnimation() const { return mAnimation.get(); }

protected:
    hgeSprite* image() const override;

private:
    std::unique_ptr<hgeAnimation> mAnimation;
};
