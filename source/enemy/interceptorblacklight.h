#pragma once

#include "enemy/bossstages.h"
#include "enemy/compositeenemy.h"
#include "level/wavewatch.h"

#include <map>
#include <memory>
#include <string>

class Entity;

// The light black interceptor, a boss: it flaps its upper wings, lights the
// lamps of its lower wings one row after another, grows a spinning sphere
// between them and then fires lamp shots and the sphere. A lost lower wing
// puts out its side for good and starts that side's rocket launcher, which
// fires while the upper wing above it lives. The creator sets it up (parts,
// curve) and starts the first flap. Black holes do not catch it; while its
// main part lives the "linear-enemy" escort waves go on.
class InterceptorBlackLight : public CompositeEnemy, private PartDeathHook
{
public:
    // The type is the name of its parts file (data\\config\\enemy\\).
    static constexpr const char* kType = "interceptor-black-light.xml";
    struct Side;

    InterceptorBlackLight();
    ~InterceptorBlackLight() override;

    void update(float dt) override;
    void render() override;
    void process() override;
    // One flap of the upper wings above the lower wings that are left.
    void start() override;
    void onBlackHole(float x, float y) override {}
    void onAction(const std::string& name) override;
    void onFadeFinished(const std::string& name) override;

    // Pieces by key ("sphere", "light-up-left", "light-down-right3", ...);
    // null for a key that names none.
    Entity* piece(const std::string& key) const;

protected:
    void partRemoved(const AbstractPart& part) override;

private:
    using Pieces = std::map<std::string, std::unique_ptr<Entity>, std::less<>>;

    void buildPieces();
    void onPartDeath(AbstractPart& part) override;
    void handOverFlap(AbstractPart& wing);
    void lightUpper(const Side& side);
    void lightLamp(const Side& side, int row, float speed);
    void growSphere();
    void fireSide(const Side& side);
    void loseWing(const Side& side);
    void fireRocket(const Side& side);
    void fadeIn(Entity& piece, float speed);
    void fadeOut(const std::string& key, float speed);
    bool bothLowerWings() const;

    Pieces mOverPieces;
    Pieces mUnderPieces;
    // The main part, asked for every pass: found at the first pass (the
    // creator loads the parts after construction), forgotten when shot off.
    AbstractPart* mMainPart = nullptr;
    bool mMainPartFound = false;
    WaveWatch mEscortWaves{"linear-enemy"};
    BossStages mStages;
};
