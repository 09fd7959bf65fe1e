#pragma once

#include "explosion/abstractexplosion.h"
#include "explosion/blast01.h"
#include "explosion/debris01.h"
#include "explosion/debris02.h"
#include "explosion/debris03.h"
#include "explosion/flashenemy.h"
#include "explosion/smoke.h"
#include "explosion/wave.h"

#include <hge.h>

#include <cstddef>
#include <vector>

// An explosion at one point: it runs its pieces, drops each piece once it
// is finished and is itself finished when no piece is left. The pieces live
// by value, each kind in an array of its own, and are drawn kind by kind in
// the order the explosion creator makes them (shards, smoke, wave, blast,
// strips, emitters), muzzle flashes last; shards and strips go to the
// renderer as one batch each. The level's explosion list updates it in its
// update pass, applies it in its logic pass and deletes it once finished.
class Explosion : public AbstractExplosion
{
public:
    Explosion(float x, float y);
    ~Explosion() override;

    void update(float dt) override;
    void render() override;
    void apply() override;
    bool isFinished() override { return pieceCount() == 0; }

    // Appends a piece of its kind.
    void add(Debris02 shard) { mShards.push_back(std::move(shard)); }
    void add(Debris03 strip) { mStrips.push_back(std::move(strip)); }
    void add(Smoke smoke) { mSmokes.push_back(std::move(smoke)); }
    void add(Wave wave) { mWaves.push_back(std::move(wave)); }
    void add(Blast01 blast) { mBlasts.push_back(std::move(blast)); }
    void add(Debris01 emitter) { mEmitters.push_back(std::move(emitter)); }
    void add(Flash flash) { mFlashes.push_back(std::move(flash)); }
    void add(FlashEnemy flash) { mEnemyFlashes.push_back(std::move(flash)); }
    // Room for that many shards and strips, or emitters, before they are
    // added.
    void reserve(std::size_t shards, std::size_t strips);
    void reserveEmitters(std::size_t emitters) { mEmitters.reserve(emitters); }

    std::size_t pieceCount() const;
    // The live pieces of each kind.
    const std::vector<Debris02>& shards() const { return mShards; }
    const std::vector<Smoke>& smokes() const { return mSmokes; }
    const std::vector<Wave>& waves() const { return mWaves; }
    const std::vector<Blast01>& blasts() const { return mBlasts; }
    const std::vector<Debris03>& strips() const { return mStrips; }
    const std::vector<Debris01>& emitters() const { return mEmitters; }
    const std::vector<Flash>& flashes() const { return mFlashes; }
    const std::vector<FlashEnemy>& enemyFlashes() const { return mEnemyFlashes; }

    // The point it was made at; the pieces keep their own positions.
    float mX = 0.0f;
    float mY = 0.0f;

private:
    HGE* mHge;
    std::vector<Debris02> mShards;
    std::vector<Smoke> mSmokes;
    std::vector<Wave> mWaves;
    std::vector<Blast01> mBlasts;
    std::vector<Debris03> mStrips;
    std::vector<Debris01> mEmitters;
    std::vector<Flash> mFlashes;
    std::vector<FlashEnemy> mEnemyFlashes;
};
