/*
 * Runs a stationary damage ring that grows while it fades. The update changes scale and alpha,
 * process writes the alpha into the sprite's colour, and render draws the result. Enemies are
 * tested against the current radius, so the ring's reach widens with its picture. Composite
 * enemies take the damage on the body and again on their visible parts.
 */
#include "weapon/waveweapon.h"

#include "enemy/cargo.h"
#include "enemy/compositeenemy.h"
#include "enemy/part/abstractpart.h"
#include "hge/hgesprite.h"
#include "resourcemanager.h"

#include <algorithm>
#include <typeinfo>

namespace {

constexpr float kStartScale = 0.2f;
constexpr float kStartDamage = 500.0f;
// The ring drawn on a sprite reaches this far into its picture.
constexpr float kRadiusDivisor = 2.3f;

}  // namespace

WaveWeapon::WaveWeapon(std::string_view spriteName, float x, float y)
    : mSprite(ResourceManager::instance()->getSprite(spriteName, true, true))
{
    mX = x;
    mY = y;
    mScale = kStartScale;
    mDamage = kStartDamage;
    mPointTest = false;
    const HTEXTURE texture = mSprite->GetTexture();
    const float width = static_cast<float>(mHge->Texture_GetWidth(texture, true));
    const float height = static_cast<float>(mHge->Texture_GetHeight(texture, true));
    mSprite->SetHotSpot(width / 2.0f, height / 2.0f);
    // The longer side decides: a 230 by 200 image gives a base radius of 100, which is 20 at the
    // starting scale of 0.2.
    mBaseRadius = std::max(width, height) / kRadiusDivisor;
}

// Defined here because the header only forward-declares hgeSprite, and unique_ptr needs the full
// type to delete it.
WaveWeapon::~WaveWeapon() = default;

void WaveWeapon::grow(float dt)
{
    mAlpha -= mFade * dt;
    mScale += mGrowth * dt;
    // With the default values 220 / 600 gives about 0.37 seconds of life, in which the scale grows
    // from 0.2 to about 3.1. The clamp keeps a negative alpha out of tint.
    if (mAlpha < 0.0f) {
        mAlpha = 0.0f;
        mDead = true;
    }
}

void WaveWeapon::update(float dt)
{
    grow(dt);
    updateModifiers(dt);
}

void WaveWeapon::tint()
{
    const unsigned int alpha = static_cast<unsigned int>(static_cast<int>(mAlpha) % 256);
    mSprite->SetColor((alpha << 24) | 0xFFFFFFu);
}

void WaveWeapon::process()
{
    processModifiers();
    tint();
}

void WaveWeapon::render()
{
    mSprite->RenderEx(mX, mY, 0.0f, mScale);
}

bool WaveWeapon::touches(const AbstractEnemy& enemy) const
{
    // Whole pixels, truncated toward zero.
    const int dx = static_cast<int>(enemy.mX - mX);
    const int dy = static_cast<int>(enemy.mY - mY);
    // The sum is truncated after adding, and the comparison is strict: offsets 3 and 4 give 25,
    // which a radius of 5.9, cut to 5, does not reach.
    const int r = static_cast<int>(enemy.mRadius + radius());
    return dx * dx + dy * dy < r * r;
}

void WaveWeapon::damageVisibleParts(CompositeEnemy& enemy, bool releaseCargo)
{
    // Exactly a Cargo: one blast for each part the ring reaches.
    Cargo* cargo = releaseCargo && typeid(enemy) == typeid(Cargo) ? static_cast<Cargo*>(&enemy) : nullptr;
    for (const auto& part : enemy.getParts()) {
        if (!part->mVisible)
            continue;
        // Each visible part loses the full damage, undivided, and its own distance to the ring is
        // not tested.
        part->mHealth -= mDamage;
        part->mTint = 0.0f;
        if (cargo)
            cargo->releaseBlastWave();
    }
}

bool WaveWeapon::hitEnemy(AbstractEnemy* enemy)
{
    if (!touches(*enemy))
        return false;
    if (auto* composite = asComposite(enemy)) {
        composite->takeDamage(mDamage);
        // The ring meets the enemy on every pass; its shell breaks once.
        if (composite->mShell)
            composite->turnShieldOff();
        damageVisibleParts(*composite, false);
    } else {
        enemy->takeDamage(mDamage);
    }
    // The ring stays active: it hurts the enemy again on the next pass.
    return true;
}

CompositeEnemy* WaveWeapon::asComposite(AbstractEnemy* enemy)
{
    // The kind is compared first, so the dynamic cast runs only for enemies marked composite.
    return enemy->mKind == AbstractEnemy::KindComposite ? dynamic_cast<CompositeEnemy*>(enemy) : nullptr;
}
