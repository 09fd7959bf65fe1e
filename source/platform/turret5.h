#pragma once

#include "entity/entityrenderable.h"
#include "modifier/modifiable.h"
#include "platform/abstractplatform.h"

#include <memory>

class Entity;

// The allied turret that the "turret" bonus drops, 86 x 86: its arrival
// bursts four fragments out of its middle with a particle flash, shows the
// turret after 0.45 s and opens its gun ("turret5-open") 0.5 s later; from
// then on the gun (a GunTurret5) fights the player's enemies by itself.
class Turret5 : public AbstractPlatform, public Modifiable, public EntityRenderable
{
public:
    // The type its files give and the object factory knows.
    static constexpr const char* kType = "turret5";
    // Its file (data\\config\\platforms\\), and the bonus that drops it.
    static constexpr const char* kFile = "turret5.xml";
    static constexpr const char* kBonus = "turret";
    Turret5();
    ~Turret5() override;

    void update(float dt) override;
    void render() override;
    void process() override;
    // "init": the size; "start-render": the body shows and the gun's
    // opening is timed; "start-open": the gun opens.
    void onAction(const std::string& name) override;

    // The arrival show; call once, right after building and wiring it.
    void playAppearance();

    bool isBodyVisible() const { return mBodyVisible; }
    Entity* getAppearance() const { return mAppearance.get(); }

private:
    bool mBodyVisible = false;
    std::unique_ptr<Entity> mAppearance;
};
