#pragma once

#include "enemy/geo.h"

// The Geo of the waves: always flies its two curves and leaves downward
// after its set time.
class Geo2 : public Geo
{
public:
    // The type the level files and the object factory know it by.
    static constexpr const char* kType = "geo2";
    void init(const EnemyDescription& description) override;
    void onAction(const std::string& name) override;
};
