#pragma once

#include "modifier/appearance.h"

#include <memory>
#include <vector>

class AbstractDebris;

// An appearance made of debris pieces. It holds one reference to each piece;
// a piece may be shared with whoever made it.
class AbstractExplosion : public Appearance
{
public:
    AbstractExplosion();
    ~AbstractExplosion() override;

    void update(float) override {}
    void render() override {}
    void apply() override {}
    void start() override {}

    using DebrisList = std::vector<std::shared_ptr<AbstractDebris>>;
    const DebrisList& getDebris() const { return mDebris; }

protected:
    DebrisList mDebris;
};
