#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

class AbstractPart;
class AppearanceListener;
class Entity;
class Fire;
class hgeSprite;
struct BonusEntry;

// A rectangle of an installation part, as an offset from the installation's
// position: the ship dies on touching it, and it may stop player shots.
struct FlyZone
{
    std::string mId;
    // Stops player shots.
    bool mWeaponCollision = false;
    // A stopped shot explodes (else it vanishes).
    bool mWeaponExplosion = true;
    float mX = 0.0f;
    float mY = 0.0f;
    float mWidth = 0.0f;
    float mHeight = 0.0f;
};

// One part of an installation with what its destruction leaves behind.
struct PlatformPartRecord
{
    PlatformPartRecord();
    ~PlatformPartRecord();
    PlatformPartRecord(const PlatformPartRecord&) = delete;
    PlatformPartRecord& operator=(const PlatformPartRecord&) = delete;

    std::unique_ptr<AbstractPart> mPart;
    // Where the description file put the part, for scripts that put it
    // back.
    float mHomeX = 0.0f;
    float mHomeY = 0.0f;
    // The wreck sprite; empty for none.
    std::string mAfterTexture;
    float mAfterX = 0.0f;
    float mAfterY = 0.0f;
    float mAfterHotSpotX = 0.0f;
    float mAfterHotSpotY = 0.0f;
    std::unique_ptr<BonusEntry> mBonus;
    // Started when the part is destroyed; the installation takes them then.
    std::vector<std::unique_ptr<Fire>> mFires;
    std::vector<FlyZone> mFlyZones;
    // Raised (or zone name armed) when the part is destroyed; empty for none.
    std::string mAction;
    AppearanceListener* mActionListener = nullptr;
    // Destroyed and handled, yet kept in the list (a part the class brings
    // back later): it has been beaten once.
    bool mBroken = false;
};

// A delayed explosion of an installation, armed by destroyed parts.
struct ExplosionZoneRecord
{
    ExplosionZoneRecord();
    ~ExplosionZoneRecord();
    ExplosionZoneRecord(ExplosionZoneRecord&&) noexcept;
    ExplosionZoneRecord& operator=(ExplosionZoneRecord&&) noexcept;

    // Shown once the zone has exploded; its texture gives the shards.
    std::string mTexture;
    float mTextureX = 0.0f;
    float mTextureY = 0.0f;
    std::string mExplosionName;
    float mExplosionX = 0.0f;
    float mExplosionY = 0.0f;
    // Sent when the zone explodes.
    std::vector<std::pair<std::string, AppearanceListener*>> mZoneActions;
    // The zone's name: armed by a destroyed part's equal action, and raised
    // after the zone exploded.
    std::string mAction;
    float mCountdown = 0.0f;
    float mDelay = 0.0f;
    bool mArmed = false;
    std::vector<std::unique_ptr<Fire>> mFires;
};

// A wreck or other look drawn with the installation: its own entity, or a
// shared sprite at an offset from the installation.
struct PlatformDecoration
{
    PlatformDecoration();
    ~PlatformDecoration();
    PlatformDecoration(PlatformDecoration&&) noexcept;
    PlatformDecoration& operator=(PlatformDecoration&&) noexcept;

    std::unique_ptr<Entity> mEntity;
    hgeSprite* mSprite = nullptr;
    float mX = 0.0f;
    float mY = 0.0f;
};

// A named animation of the description file, drawn at an offset.
struct PlatformAnimation
{
    PlatformAnimation();
    ~PlatformAnimation();

    std::unique_ptr<Entity> mEntity;
    float mX = 0.0f;
    float mY = 0.0f;
    std::string mName;
};
