#pragma once

#include "weapon/abstractweapon.h"

#include <memory>
#include <string>
#include <vector>

class Entity;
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
    void onAction(const std::string& id) override;
    std::string_view getClassName() const override { return "Shot7"; }

    hgeSprite* getSprite() const { return mSprite.get(); }
    std::size_t getShadeCount() const { return mTrail.size(); }

private:
    void addShade();

    std::unique_ptr<hgeSprite> mSprite;
    // The shades still fading; faded ones leave the trail.
    std::vector<std::unique_ptr<Entity>> mTrail;
    std::string mSpriteName;
};
