#pragma once

// Stand-in: replaced by InterceptorBlackLight, the bosses' light black
// interceptor. Until then it only flies the curve the enemy creator gives it.

#include "enemy/compositeenemy.h"

class InterceptorBlackLight : public CompositeEnemy
{
public:
    void start() override {}
};
