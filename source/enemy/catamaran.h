#pragma once

#include "enemy/compositeenemy.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

class Entity;

// A twin-hulled gunship that fires rocket salvos from two pods and falls
// apart part by part: lost pods show their wrecks and push it aside, the
// wrecked hull arms the top gun with plasma, and at the end its cabin jumps
// off before the hull explodes. Its part names are a contract with its part
// file.
class Catamaran : public CompositeEnemy, private PartDeathHook
{
public:
    // The type the level files and the object factory know it by.
    static constexpr const char* kType = "catamaran";
    static constexpr const char* kPartsFile = "catamaran.xml";
    enum Role {
        Body,
        BodyDamaged,
        CabinPart,
        JumpCabin,
        RocketLeft,
        RocketRight,
        RocketLeftDamaged,
        RocketRightDamaged,
        Gun,
        GunDamaged,
        GunDown,
        GunDownDamaged,
        RoleCount
    };

    Catamaran();
    ~Catamaran() override;

    void update(float dt) override;
    void render() override;
    void process() override;
    void setScale(float scale) override;
    void init(const EnemyDescription& description) override;
    void start() override {}
    void onBlackHole(float x, float y) override;
    void hitBy(AbstractWeapon* shot) override;
    void fire(float dt, WeaponList& shots) override;
    void onAction(const std::string& name) override;

    // Smoke or flame at an offset from the top-left corner.
    void addEffect(float x, float y, const char* particle);
    void jumpCabin();
    void switchToDamagedBody();

    AbstractPart* part(Role role) const { return mRoles[role]; }
    const std::vector<std::unique_ptr<Entity>>& effects() const { return mEffects; }

    struct Side;

protected:
    void partRemoved(const AbstractPart& part) override;

private:
    bool walksHidden(const AbstractPart& part) const override;
    void onPartDeath(AbstractPart& part) override;
    void loseRocketPod(const Side& side);
    void salvo(const Side& side, int step);
    void show(Role role);
    void arm(const std::string& name, float seconds);

    std::array<AbstractPart*, RoleCount> mRoles{};
    std::vector<std::unique_ptr<Entity>> mEffects;
};
