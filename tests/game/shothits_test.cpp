// The player shots' broad phase against the plain loop that offers every
// shot to every enemy: on generated scenes both must make the same hits in
// the same order and leave the enemies in the same state.
#include "enemy_support.h"

#include "enemy/enemy.h"
#include "enemy/gnat.h"
#include "enemy/hitgate.h"
#include "helper/hitgrid.h"
#include "hge/hgerect.h"
#include "level/shothits.h"
#include "weapon/abstractweapon.h"

#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <random>
#include <utility>
#include <vector>

namespace {

using Hit = std::pair<int, int>;  // shot, enemy

// A shot that notes each hit. Piercing shots stay active after a hit;
// exploding ones set their explosion flag; the others only end their
// activity (which not every enemy's test looks at).
class LoggingShot : public AbstractWeapon
{
public:
    enum Style { kPiercing, kExploding, kEnding };

    LoggingShot(int id, Style style, std::vector<std::pair<int, const AbstractEntity*>>& log)
        : mId(id), mStyle(style), mLog(log)
    {
        mKind = kVulcan01;
        mDamage = 10.0f;
    }

    void hit(AbstractEntity* target) override
    {
        mLog.push_back({mId, target});
        if (mStyle == kPiercing)
            return;
        AbstractWeapon::hit(target);
        if (mStyle == kExploding)
            mExplode = true;
    }

private:
    int mId;
    Style mStyle;
    std::vector<std::pair<int, const AbstractEntity*>>& mLog;
};

// A target whose own test reaches beyond any box it could give: a wide
// rectangle, offered every shot.
class WideEnemy : public Enemy
{
public:
    void hitBy(AbstractWeapon* shot) override
    {
        if (!HitGate::passes(*this, *shot, 0) || !mRect.TestPoint(shot->mX, shot->mY))
            return;
        takeDamage(shot->mDamage);
        shot->hit(this);
    }
    bool hitBounds(hgeRect&) const override { return false; }

    hgeRect mRect;
};

struct Scene
{
    EnemyList enemies;
    std::vector<std::unique_ptr<LoggingShot>> shots;
    std::vector<std::pair<int, const AbstractEntity*>> log;
};

// Cell edges of the broad phase's grid (64 px cells from (-256, -768)).
float onEdge(std::mt19937& random)
{
    return -256.0f + 64.0f * static_cast<float>(random() % 30);
}

void makeScene(Scene& scene, unsigned seed, ExplosionList& explosions, WeaponList& enemyShots)
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> x(-400.0f, 1500.0f);
    std::uniform_real_distribution<float> y(-900.0f, 1100.0f);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    const float huge = 1.0e30f;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (int i = 0; i < 120; ++i) {
        std::shared_ptr<AbstractEnemy> enemy;
        const float pick = unit(random);
        if (pick < 0.1f) {
            auto wide = std::make_shared<WideEnemy>();
            const float left = x(random);
            const float top = y(random);
            wide->mRect.Set(left, top, left + 600.0f * unit(random), top + 400.0f * unit(random));
            enemy = wide;
        } else if (pick < 0.25f) {
            auto gnat = std::make_shared<Gnat>();
            gnat->mWidth = 100.0f;
            gnat->mHeight = 80.0f;
            enemy = gnat;
        } else {
            enemy = std::make_shared<Enemy>();
        }
        // Clusters on a few spots make overlapping enemies.
        if (i % 3 == 0)
            enemy->setPosition(400.0f + static_cast<float>(i % 4) * 7.0f, 300.0f + static_cast<float>(i % 5) * 5.0f);
        else if (i % 17 == 0)
            enemy->setPosition(onEdge(random), onEdge(random));
        else
            enemy->setPosition(x(random), y(random));
        enemy->mRadius = i % 23 == 0 ? 700.0f : (i % 29 == 0 ? -40.0f : 8.0f + 90.0f * unit(random));
        enemy->mHealth = enemy->mMaxHealth = 15.0f + 60.0f * unit(random);
        enemy->mSolid = i % 13 != 0;
        enemy->mDestroyed = i % 31 == 0;
        enemy->mExplosions = &explosions;
        enemy->mEnemyShots = &enemyShots;
        scene.enemies.push_back(enemy);
        if (i == 50)
            scene.enemies.push_back(nullptr);
    }
    // Far off and not a number: they must never index outside the grid.
    for (const auto& [ex, ey] : {std::pair{huge, huge}, {-huge, 300.0f}, {nan, 200.0f}, {300.0f, -huge}}) {
        auto stray = std::make_shared<Enemy>();
        stray->setPosition(ex, ey);
        stray->mRadius = 30.0f;
        stray->mHealth = stray->mMaxHealth = 100.0f;
        stray->mExplosions = &explosions;
        scene.enemies.push_back(stray);
    }
    for (int i = 0; i < 3000; ++i) {
        const auto style = static_cast<LoggingShot::Style>(i % 3);
        auto shot = std::make_unique<LoggingShot>(i, style, scene.log);
        const int place = i % 20;
        if (place < 6)
            shot->setPosition(400.0f + 40.0f * unit(random) - 20.0f, 300.0f + 40.0f * unit(random) - 20.0f);
        else if (place < 9)
            shot->setPosition(onEdge(random), onEdge(random));
        else if (place == 9)
            shot->setPosition(i % 40 == 9 ? huge : nan, i % 80 == 9 ? -huge : y(random));
        else
            shot->setPosition(x(random), y(random));
        if (i % 97 == 0)
            shot->mKind = 31;
        if (i % 89 == 0)
            shot->mPointTest = false;
        scene.shots.push_back(std::move(shot));
    }
}

// The hits of a scene as (shot, enemy's place in the list), in order, and
// the enemies' health after them.
std::pair<std::vector<Hit>, std::vector<float>> outcome(const Scene& scene)
{
    std::map<const AbstractEntity*, int> places;
    int place = 0;
    for (const auto& enemy : scene.enemies)
        places[enemy.get()] = place++;
    std::vector<Hit> hits;
    for (const auto& [shot, target] : scene.log)
        hits.emplace_back(shot, places.at(target));
    std::vector<float> health;
    for (const auto& enemy : scene.enemies)
        health.push_back(enemy ? enemy->mHealth : 0.0f);
    return {hits, health};
}

WeaponList listOf(const Scene& scene)
{
    WeaponList shots;
    for (const auto& shot : scene.shots)
        shots.push_back(shot.get());
    return shots;
}

class ShotHitsTest : public EnemyTest
{
};

TEST_F(ShotHitsTest, GridMakesThePlainLoopsHitsInItsOrder)
{
    for (unsigned seed : {1u, 2u, 3u, 4u}) {
        Scene plain;
        Scene binned;
        makeScene(plain, seed, mExplosions, mEnemyShots);
        makeScene(binned, seed, mExplosions, mEnemyShots);

        for (const auto& shot : plain.shots) {
            for (const auto& enemy : plain.enemies) {
                if (enemy)
                    enemy->hitBy(shot.get());
            }
        }
        ShotHits hits;
        hits.prepare(binned.enemies, {});
        hits.offer(listOf(binned), true);

        const auto expected = outcome(plain);
        const auto got = outcome(binned);
        ASSERT_GT(expected.first.size(), 200u) << "seed " << seed << ": the scene makes too few hits to tell";
        std::size_t same = 0;
        while (same < got.first.size() && same < expected.first.size() && got.first[same] == expected.first[same])
            ++same;
        EXPECT_EQ(same, expected.first.size()) << "seed " << seed << ": the hits part at " << same;
        EXPECT_EQ(got.first.size(), expected.first.size()) << "seed " << seed;
        EXPECT_EQ(got.second, expected.second) << "seed " << seed;
        // And it does prune: far fewer hit tests than shots times enemies.
        EXPECT_LT(hits.calls(), plain.shots.size() * plain.enemies.size() / 3) << "seed " << seed;
    }
}

TEST(HitGridTest, PointsMeetTheBoxesThatHoldThemInOrderWhereverTheyAre)
{
    const float huge = 1.0e30f;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    HitGrid grid(0.0f, 0.0f, 256.0f, 256.0f, 64.0f);
    grid.add(10.0f, 10.0f, 20.0f, 20.0f);           // 0: one cell
    grid.addEverywhere();                           // 1
    grid.add(64.0f, 64.0f, 128.0f, 128.0f);         // 2: edges on cell borders
    grid.add(-500.0f, -500.0f, -400.0f, -400.0f);   // 3: outside, clamps to the corner
    grid.add(0.0f, 0.0f, huge, 100.0f);             // 4: reaching far right
    grid.add(nan, 0.0f, 10.0f, 10.0f);              // 5: not a number: everywhere
    grid.build();
    struct Case
    {
        float x, y;
        std::vector<std::size_t> met;
    };
    const Case cases[] = {
        {15.0f, 15.0f, {0, 1, 4, 5}},
        {64.0f, 64.0f, {1, 2, 4, 5}},
        {128.0f, 128.0f, {1, 2, 5}},
        {63.9f, 63.9f, {1, 4, 5}},
        {-450.0f, -450.0f, {1, 3, 5}},
        {5000.0f, 50.0f, {1, 4, 5}},
        {huge, huge, {1, 5}},
        {nan, 10.0f, {0, 1, 2, 3, 4, 5}},
        {-huge, -huge, {1, 5}},
    };
    for (const Case& c : cases) {
        std::vector<std::size_t> met;
        grid.forCandidates(c.x, c.y, [&](std::size_t n) {
            met.push_back(n);
            return true;
        });
        EXPECT_EQ(met, c.met) << c.x << ", " << c.y;
    }
    // Cleared and filled again, the old boxes are gone.
    grid.clear();
    grid.add(10.0f, 10.0f, 20.0f, 20.0f);
    grid.build();
    std::vector<std::size_t> met;
    grid.forCandidates(15.0f, 15.0f, [&](std::size_t n) {
        met.push_back(n);
        return true;
    });
    EXPECT_EQ(met, std::vector<std::size_t>{0});
}

}  // namespace
