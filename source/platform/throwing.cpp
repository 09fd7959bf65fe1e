/*
 * Makes the two things a platform can throw. A stone is a full enemy that goes into the platform's
 * enemy list and is left to it; a debris piece is a plain entity owned by the spray. throwPiece
 * arms a timer that raises kDebrisEvent on the platform, which has to call throwPiece again to
 * keep the spray going. The spray's owner calls follow, update, process and render, and
 * removeFaded after process.
 */
#include "platform/throwing.h"

#include "enemy/enemydescription.h"
#include "enemy/stone.h"
#include "entity/entity.h"
#include "hge/hgesprite.h"
#include "modifier/alphamodifier.h"
#include "modifier/modifiable.h"
#include "modifier/movemodifier.h"
#include "modifier/rotationmodifier.h"
#include "modifier/scalemodifier.h"
#include "modifier/timermodifier.h"
#include "platform/abstractplatform.h"
#include "resourcemanager.h"

#include <hge.h>

#include <algorithm>

namespace Throwing {

namespace {

constexpr float kStoneGrowth = 10.0f;
constexpr float kStoneSmallest = 0.0001f;
constexpr float kStoneSpin = 210.0f;

constexpr float kDebrisSpeed = 200.0f;
constexpr float kDebrisSpin = 190.0f;
// A piece keeps its endless move and spin once its fade has gone.
constexpr std::size_t kFadedPieceModifiers = 2;
// Pieces live under a second and come every 0.08 s: room for all of them,
// so that frames without a throw never grow the list.
constexpr std::size_t kPiecesReserved = 16;

}  // namespace

void throwStone(AbstractPlatform& platform, const StoneKind& kind, float dx, float dy, float angle)
{
    // A platform without an enemy list throws nothing.
    if (!platform.mEnemies)
        return;
    auto stone = std::make_shared<Stone>();
    // Drawn once, so that the description, the stone's speed and its move agree.
    const float speed = platform.mHge->Random_Float(kind.minSpeed, kind.maxSpeed);
    {
        EnemyDescription description;
        description.mSprite = kind.sprite;
        description.mExplosion = "stone-explosion";
        description.mHealth = kind.health;
        description.mSpeed = speed;
        description.mAngle = angle;
        stone->init(description);
    }
    // The stone's own flight is replaced by the thrower's.
    stone->removeAllModifiers();
    stone->setSpeed(speed);
    // At 10 a second the growth from 0.0001 to 1 takes about 0.1 s.
    stone->addModifier(new ScaleModifier(1, stone.get(), kStoneGrowth, kStoneSmallest, 1.0f));
    stone->addModifier(new RotationModifier(stone.get(), kStoneSpin, -1.0f));
    stone->addModifier(new MoveModifier(stone.get(), speed, angle, -1.0f));
    stone->setPosition(platform.mX + dx, platform.mY + dy);
    platform.mEnemies->push_back(std::move(stone));
}

DebrisSpray::DebrisSpray()
{
    mPieces.reserve(kPiecesReserved);
}

DebrisSpray::~DebrisSpray() = default;

void DebrisSpray::throwPiece(AbstractPlatform& platform, Modifiable& timers, float x, float y)
{
    HGE* hge = platform.mHge;
    auto piece = std::make_unique<Entity>();
    piece->setSprite(ResourceManager::instance()->getSprite("stone14", true, true));
    piece->centerHotSpot();
    piece->mOffsetX = platform.mX;
    piece->mOffsetY = platform.mY;
    // The point is relative to the platform, whose place sits in the offset and is renewed by
    // follow.
    piece->setPosition(x, y);
    piece->setScale(hge->Random_Float(0.65f, 0.8f));
    piece->addModifier(new MoveModifier(piece.get(), kDebrisSpeed, hge->Random_Float(0.0f, 359.0f), -1.0f));
    piece->addModifier(new RotationModifier(piece.get(), kDebrisSpin, -1.0f));
    // From 255 at 300 to 400 a second the fade takes 0.64 to 0.85 s; at one piece every 0.08 s
    // about 11 are alive at most.
    piece->addModifier(new AlphaModifier(piece->getSprite(), hge->Random_Float(300.0f, 400.0f), -1, false));
    mPieces.push_back(std::move(piece));
    timers.addModifier(new TimerModifier(kDebrisEvent, &platform, kDebrisInterval));
}

void DebrisSpray::follow(float x, float y)
{
    for (const auto& piece : mPieces) {
        piece->mOffsetX = x;
        piece->mOffsetY = y;
    }
}

void DebrisSpray::update(float dt)
{
    for (const auto& piece : mPieces)
        piece->update(dt);
}

void DebrisSpray::process()
{
    for (const auto& piece : mPieces)
        piece->process();
}

void DebrisSpray::removeFaded()
{
    std::erase_if(mPieces, [](const std::unique_ptr<Entity>& piece) {
        // Until its fade ends a piece has three modifiers. Giving pieces another lasting one means
        // raising the constant, or faded pieces would stay in the list.
        return piece->activeModifierCount() == kFadedPieceModifiers;
    });
}

void DebrisSpray::clear()
{
    mPieces.clear();
}

void DebrisSpray::render()
{
    for (const auto& piece : mPieces)
        piece->render();
}

}  // namespace Throwing
