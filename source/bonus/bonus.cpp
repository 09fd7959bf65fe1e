/*
 * Lets a bonus rise first and then fall on a swinging path, and marks it dead once it is below the
 * screen.
 */
#include "bonus/bonus.h"

#include "hge/hgeanim.h"

#include <cmath>

namespace {

constexpr float kFallSpeed = 90.0f;
constexpr float kSwingRate = 90.0f;
constexpr float kBottom = 1024.0f;
constexpr float kDegreesToRadians = 3.14159265f / 180.0f;

}  // namespace

Bonus::Bonus(const std::string& name, float x, float y) : AbstractBonus(name, x, y) {}

Bonus* Bonus::create(const BonusEntry& entry, float x, float y)
{
    auto* bonus = new Bonus(entry.mName, x, y);
    bonus->mValue = entry.mValue;
    return bonus;
}

void Bonus::update(float dt)
{
    mAnimation->Update(dt);
    if (popUp(dt))
        return;
    mAngle = std::fmod(mAngle + kSwingRate * dt, 360.0f);
    if (mAngle < 0.0f)
        mAngle += 360.0f;
    // The angle starts at 270, where the cosine is 0, so the swing sets out to the right; at 90
    // degrees a second it repeats every 4 s.
    mX += std::cos(mAngle * kDegreesToRadians) * mSwaySpeed * dt;
    mY += kFallSpeed * dt + mVerticalSway * dt;
}

void Bonus::render()
{
    mAnimation->Render(mX, mY);
}

void Bonus::process()
{
    if (mY > kBottom)
        mDead = true;
}
