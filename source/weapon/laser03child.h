#pragma once

#include "weapon/abstractweapon.h"
#include "weapon/shotparticles.h"

#include <memory>
#include <string_view>
#include <vector>

class Entity;

// A child shot that a hit releases: the four split beams of laser-03 and the
// base of the vulcan-03 and gatling-03 children. It has no flight of its own
// (its maker gives it a move) and passes through the targets it was told to
// ignore: the one that stopped its parent.
class Laser03Child : public AbstractWeapon
{
public:
    Laser03Child();
    ~Laser03Child() override;

    void update(float dt) override;
    void render() override;
    void process() override;
    void hit(AbstractEntity* target) override;
    bool hitEnemy(AbstractEnemy* enemy) override;
    std::string_view getClassName() const override { return "Laser03Child"; }

    // Its look: a copy of the named sprite (must exist), centred, turned and
    // scaled as the shot is; the shot takes the sprite's size.
    void setSprite(std::string_view name);
    // Only compared, never followed; null may be among them.
    void addIgnoredTarget(const AbstractEntity* target) { mIgnored.push_back(target); }
    bool isIgnored(const AbstractEntity* target) const;

    Entity* getVisual() const { return mVisual.get(); }

protected:
    // Modifiers, the dead flag in state 3, the burst, the look following.
    void updateChild(float dt);
    bool moveStateOffScreen();

    std::unique_ptr<Entity> mVisual;
    ShotParticles mExplosion;
    std::vector<const AbstractEntity*> mIgnored;
};
