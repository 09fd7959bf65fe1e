#pragma once

#include "modifier/appearance.h"

// An appearance made of the pieces of an explosion.
class AbstractExplosion : public Appearance
{
public:
    AbstractExplosion();
    ~AbstractExplosion() override;

    void update(float) override {}
    void render() override {}
    void apply() override {}
    void start() override {}
};
