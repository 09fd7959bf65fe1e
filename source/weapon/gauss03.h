#pragma once

#include "weapon/gauss02.h"

// The gauss-03 shot: a glowing particle body without a sprite; its hit
// leaves a larger, stronger ring than gauss-02's.
class Gauss03 : public Gauss02
{
public:
    Gauss03(float x, float y, float angle);

    void update(float dt) override;
    void render() override;
    void process() override;
    void hit(AbstractEntity* target) override;
    std::string_view getClassName() const override { return "Gauss03"; }

protected:
    const Blast& blast() const override;
};
