#pragma once

#include "enemy/compositeenemy.h"

// The black interceptor: a light composite that drops into the screen with
// an easing move (or flies the wave's curve); on arrival it slows down,
// sways on a small ellipse and patrols the upper screen. Black holes catch
// it like any composite.
class InterceptorBlack : public CompositeEnemy
{
public:
    // The type is the name of its parts file (data\\config\\enemy\\).
    static constexpr const char* kType = "interceptor-black.xml";
    InterceptorBlack();
    ~InterceptorBlack() override;

    void onAction(const std::string& name) override;
};
