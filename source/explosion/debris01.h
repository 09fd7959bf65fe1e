#pragma once

#include "explosion/abstractdebris.h"
#include "hge/hgeparticle.h"

#include <string>

// A particle emitter that flies outward from the blast, trailing its
// particles, and stops emitting once it has gone its distance.
class Debris01 : public AbstractDebris
{
public:
    Debris01(const std::string& particleName, float x, float y, float distanceMin, float distanceMax,
             float speed, float angle);

    void update(float dt);
    void render();
    void process();
    bool isFinished() const;

    const hgeParticleSystem* getParticles() const { return &mParticles; }

private:
    bool arrived() const { return mTravelled >= mLimit || cannotMove(mSpeed); }

    // Its own copy, held by value: an explosion's pieces sit in one array.
    hgeParticleSystem mParticles;
    // Stopping the system before it has run once would show nothing at
    // all; an explosion made in the update pass is applied before it is
    // advanced.
    bool mStarted = false;
};
