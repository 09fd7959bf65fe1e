#pragma once

#include "enemy/geo.h"

// The Geo of the waves: always flies its two curves and leaves downward
// after its set time.
class Geo2 : public Geo
{
public:
    void init(const EnemyDescription& description) override;
    void onAction(const std::string& name) override;
};
