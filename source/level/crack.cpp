/*
 * Keeps the cracks as pieces that move between two lists, mPool for those not shown and mShown,
 * while mRanges holds the armour ranges that have no crack yet. setArmour moves pieces to mShown
 * and uses up ranges; update fades the last shown piece and, once it is invisible, gives piece and
 * range back. setArmour and finish also fill mFragments, which update moves and process empties.
 */
#include "level/crack.h"

#include "helper/stream.h"
#include "hge/hgesprite.h"
#include "level/bararmor3.h"
#include "level/fragmentglass.h"
#include "level/uilevel.h"
#include "level/user.h"
#include "levelworld.h"
#include "resourcemanager.h"

#include <hge.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

constexpr float kShakeTime = 0.08f;
constexpr int kFinishSplinters = 850;

Crack::Piece piece(const char* name, float x, float y, int splinters)
{
    return {ResourceManager::instance()->getSprite(name, false, true), splinters, x, y};
}

}  // namespace

Crack::Crack()
{
    mPool = {piece("crack1", 447.0f, 740.0f, 40), piece("crack2", 0.0f, 584.0f, 50), piece("crack3", 822.0f, 0.0f, 40),
             piece("crack4", 951.0f, 267.0f, 40), piece("crack5", 838.0f, 618.0f, 40), piece("crack6", 314.0f, 0.0f, 40)};
    mRanges = {{80.0f, 100.0f}, {60.0f, 80.0f}, {40.0f, 60.0f}, {30.0f, 40.0f}, {20.0f, 30.0f}, {10.0f, 20.0f}};
}

Crack::~Crack() = default;

float Crack::armourPercent() const
{
    const UILevel* hud = LevelWorld::instance()->mUiLevel;
    return hud ? static_cast<float>(hud->mArmor->getPercent()) : 100.0f;
}

// Each free range whose upper end lies above the armour takes one random piece, so a big hit can
// open several at once: at 55 the ranges up to 100, 80 and 60 are used, while the one up to 40
// stays. Splinters fall even when no crack is added.
void Crack::setArmour(float armour)
{
    if (!mPool.empty()) {
        for (Piece& shown : mShown) {
            // A piece that was fading must be solid before a newer one takes its place at the
            // back, since update only fades the last one.
            shown.armourAtCrack = -1;
            shown.sprite->SetColor(0xFFFFFFFF);
        }
        for (auto range = mRanges.begin(); range != mRanges.end() && !mPool.empty();) {
            if (range->high <= armour) {
                ++range;
                continue;
            }
            const int i = mHge->Random_Int(0, static_cast<int>(mPool.size()) - 1);
            Stream::instance()->playEffect("glass" + std::to_string(i + 1));
            auto taken = std::next(mPool.begin(), i);
            taken->low = range->low;
            taken->high = range->high;
            taken->armourAtCrack = static_cast<int>(armourPercent());
            mShown.splice(mShown.end(), mPool, taken);
            range = mRanges.erase(range);
        }
    }
    dropFragments(nullptr);
}

void Crack::finish()
{
    Piece whole = piece("crack-finish", 0.0f, 0.0f, kFinishSplinters);
    mShown.push_back(whole);
    dropFragments(&mShown.back());
}

void Crack::dropFragments(const Piece* only)
{
    if (only) {
        for (int i = 0; i < only->splinters; ++i)
            dropFragment(*only);
        return;
    }
    for (const Piece& shown : mShown) {
        for (int i = 0; i < shown.splinters; ++i)
            dropFragment(shown);
    }
}

void Crack::dropFragment(const Piece& from)
{
    const int n = mHge->Random_Int(1, 10);
    const HTEXTURE texture = from.sprite->GetTexture();
    mFragments.push_back(std::make_unique<FragmentGlass>(
        "fragment" + std::to_string(n), from.x, from.y, static_cast<float>(mHge->Texture_GetWidth(texture, true)),
        static_cast<float>(mHge->Texture_GetHeight(texture, true))));
}

void Crack::update(float dt)
{
    // The clock starts at 0.5, past kShakeTime, so nothing shakes until it is set back below 0.08.
    if (mShakeClock < kShakeTime) {
        const float x = mHge->Random_Float(3.0f, 6.0f);
        mShakeX = mHge->Random_Int(0, 1) == 1 ? x : -x;
        const float y = mHge->Random_Float(3.0f, 6.0f);
        mShakeY = mHge->Random_Int(0, 1) == 1 ? y : -y;
        mShakeClock += dt;
    } else {
        mShakeX = 0.0f;
        mShakeY = 0.0f;
    }

    for (const auto& fragment : mFragments)
        fragment->update(dt);

    const User* user = LevelWorld::instance()->mUser;
    // The crack from finish has the range 0 to 0, which gives alpha 0 below; leaving here once the
    // ship is no longer alive keeps it from being taken away at once.
    if (mShown.empty() || !user || user->mDeathState != User::kAlive)
        return;
    Piece& newest = mShown.back();
    const float a = armourPercent();
    if (newest.armourAtCrack == -1 || newest.low > static_cast<float>(newest.armourAtCrack))
        newest.armourAtCrack = static_cast<int>(newest.low);
    // Opaque at the base armour, gone at the upper end: with 60 to 80 and a base of 70, armour 75
    // gives 5 * 255 / 10, cut to 127. A base below the range was raised to its lower end above,
    // and an empty span counts as faded.
    const float span = newest.high - static_cast<float>(newest.armourAtCrack);
    const float alpha = span > 0.0f ? std::clamp((newest.high - a) * 255.0f / span, 0.0f, 255.0f) : 0.0f;
    newest.sprite->SetColor((static_cast<unsigned>(alpha) << 24) | 0xFFFFFFu);
    if (static_cast<int>(alpha) == 0) {
        newest.armourAtCrack = -1;
        newest.sprite->SetColor(0xFFFFFFFF);
        mRanges.push_back({newest.low, newest.high});
        mPool.splice(mPool.begin(), mShown, std::prev(mShown.end()));
    }
}

void Crack::render()
{
    for (const Piece& shown : mShown)
        shown.sprite->Render(shown.x + mShakeX, shown.y + mShakeY);
    for (const auto& fragment : mFragments)
        fragment->render();
}

void Crack::process()
{
    for (auto it = mFragments.begin(); it != mFragments.end();) {
        (*it)->process();
        if ((*it)->isFaded())
            it = mFragments.erase(it);
        else
            ++it;
    }
}
