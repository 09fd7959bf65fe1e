// The player's side of the weapon creator: the volleys of the guns.

#include "helper/weaponcreator.h"

#include "helper/datanumber.h"
#include "cursor.h"
#include "explosion/explosion.h"
#include "explosion/flash.h"
#include "helper/enum.h"
#include "helper/gunfirerequest.h"
#include "helper/stream.h"
#include "log.h"
#include "modifier/anglemodifier.h"
#include "modifier/movemodifier.h"
#include "modifier/rotationmodifier.h"
#include "modifier/sequencemodifier.h"
#include "resourcemanager.h"
#include "weapon/fulgurator01.h"
#include "weapon/gatling01.h"
#include "weapon/gatling03.h"
#include "weapon/gauss01.h"
#include "weapon/gauss02.h"
#include "weapon/gauss03.h"
#include "weapon/laser01.h"
#include "weapon/laser02.h"
#include "weapon/laser03.h"
#include "weapon/shell.h"
#include "weapon/shotcorner.h"
#include "weapon/shotsin.h"
#include "weapon/vulcan01.h"
#include "weapon/vulcan02.h"
#include "weapon/vulcan03.h"

#include <hge.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// The engine reference a call takes for its random numbers, given back
// however the call ends.
struct EngineRef
{
    // hgeCreate adds a reference to the engine's count and Release takes one off, so one
    // construction has to meet exactly one Release.
    EngineRef() : hge(hgeCreate(HGE_VERSION)) {}
    ~EngineRef() { hge->Release(); }
    // A copy would hold the same pointer and release the reference a second time.
    EngineRef(const EngineRef&) = delete;
    EngineRef& operator=(const EngineRef&) = delete;
    HGE* hge;
};

// The gun items, with the sound their centre mount plays (the item's name)
// and the weapon description their shots are built from.
struct GunItem
{
    int id;
    const char* name;
    const char* description;
};

// The name and the description differ in one row: neutron-01 has a sound of its own but fires the
// fulgurator-01 description. Launcher items are not listed.
constexpr GunItem kGuns[] = {
    {ITEM_LASER_01, "laser-01", "laser-01"},       {ITEM_LASER_02, "laser-02", "laser-02"},
    {ITEM_LASER_03, "laser-03", "laser-03"},       {ITEM_VULCAN_01, "vulcan-01", "vulcan-01"},
    {ITEM_VULCAN_02, "vulcan-02", "vulcan-02"},    {ITEM_VULCAN_03, "vulcan-03", "vulcan-03"},
    {ITEM_GATLING_01, "gatling-01", "gatling-01"}, {ITEM_GATLING_02, "gatling-02", "gatling-02"},
    {ITEM_GATLING_03, "gatling-03", "gatling-03"}, {ITEM_GAUSS_00, "gauss-00", "gauss-00"},
    {ITEM_GAUSS_01, "gauss-01", "gauss-01"},       {ITEM_GAUSS_02, "gauss-02", "gauss-02"},
    {ITEM_GAUSS_03, "gauss-03", "gauss-03"},       {ITEM_NEUTRON_01, "neutron-01", "fulgurator-01"},
    {ITEM_FULGURATOR_01, "fulgurator-01", "fulgurator-01"},
};

// Null is an ordinary answer here, meaning the item is not a gun. createGunShots then leaves the
// item to createPlayerWeapons, which handles the launchers before it asks the same question.
const GunItem* findGun(int id)
{
    for (const GunItem& gun : kGuns) {
        if (gun.id == id)
            return &gun;
    }
    return nullptr;
}

// The descriptions come with weapons-user.xml; a gun whose description is
// missing there cannot fire at all.
WeaponDescription& description(const char* name)
{
    WeaponDescription* found = ResourceManager::instance()->getWeapon(name);
    if (!found)
        LOG_FATAL("Can not find weapon description " << name << " in data\\config\\weapons-user.xml");
    // This dereference relies on LOG_FATAL not coming back when the lookup gave null.
    return *found;
}

void playEffect(const std::string& name)
{
    Stream::instance()->playEffect(name, false, false, false, true);
}

// A corner shot's weave: 10 degrees out, then five swings of 20 across.
void addWeave(AbstractWeapon& shot, int s)
{
    constexpr float kRate = 150.0f;
    // The signs alternate and only the first step is half as wide, so the shot swings evenly about
    // its barrel's line. With s = 1 the turns are +10, -20, +20, -20, +20, -20, which leaves it 10
    // degrees to the other side at the end.
    const int directions[] = {s, -s, s, -s, s, -s};
    auto* weave = new SequenceModifier();
    for (int i = 0; i < 6; ++i)
        weave->addModifier(new AngleModifier(&shot, kRate, directions[i], i == 0 ? 10.0f : 20.0f));
    // The modifiers were given the shot's address, so the shot has to stay where it is in memory
    // while they run.
    shot.addModifier(weave);
}

// Shots made so far, freed unless handed out: a fatal report about a
// missing resource may unwind a volley half made.
struct ShotGuard
{
    ShotGuard() = default;
    ShotGuard(const ShotGuard&) = delete;
    ShotGuard& operator=(const ShotGuard&) = delete;
    ~ShotGuard()
    {
        for (AbstractWeapon* shot : mShots)
            delete shot;
    }
    // The exchange leaves an empty list behind, so the destructor then deletes nothing and the
    // caller owns the shots.
    WeaponList release() { return std::exchange(mShots, WeaponList()); }

    WeaponList mShots;
};

// Collects the shots of one mount side. The ship position is read once, so all barrels fire from
// the same point even though the shots are built one by one. The description and the barrel list
// are held by reference and must outlive the volley.
class Volley : public ShotGuard
{
public:
    Volley(const WeaponDescription& d, int side) : mDescription(d), mBarrels(d.barrelsOf(side))
    {
        Cursor::instance()->getShipPosition(mX, mY);
    }

    // Takes the shot, armed with the description's damage and speed.
    void add(AbstractWeapon* shot)
    {
        // Arming writes the damage and speed, so a shot with values of its own goes straight into
        // mShots instead of through here.
        shot->arm(mDescription);
        mShots.push_back(shot);
    }

    // A barrel's y with up to 16 pixels of scatter below it.
    float scatteredY(HGE* hge, const Barrel& b) const
    {
        // The cast drops the fraction before the draw, and both ends of the range can come up: a
        // barrel at -10.5 gives a whole offset from -10 to 6.
        const int y = static_cast<int>(b.mY);
        return mY + static_cast<float>(hge->Random_Int(y, y + 16));
    }

    const WeaponDescription& mDescription;
    const std::vector<Barrel>& mBarrels;
    float mX = 0.0f;
    float mY = 0.0f;
};

// The gatling-02 and gatling-03 volleys: the shots of barrels 0 and 3 weave.
WeaponList weaveVolley(const WeaponDescription& d, int side, bool third)
{
    Volley volley(d, side);
    for (std::size_t i = 0; i < volley.mBarrels.size(); ++i) {
        const Barrel& b = volley.mBarrels[i];
        const float x = volley.mX + b.mX;
        const float y = volley.mY + b.mY;
        // The weaving barrels are chosen by their place in the list, so the order of the barrels
        // in the description matters. In a list of four these are the first and the last.
        const bool corner = i == 0 || i == 3;
        AbstractWeapon* shot = nullptr;
        if (third) {
            shot = new Gatling03("weapon-gatling-03", x, y, b.mAngle);
        } else if (!corner) {
            shot = new Gatling01("weapon-gatling-02", x, y, b.mAngle);
        } else {
            shot = new ShotSin("weapon-gatling-01", x, y, b.mAngle);
            shot->setAngle(b.mAngle);
        }
        if (!corner) {
            volley.add(shot);
            continue;
        }
        // The weaving shots are never armed, so their damage is fixed here and does not follow the
        // description. The speed does, at two thirds: 600 becomes 400. Passing them to add() would
        // overwrite both.
        shot->mDamage = third ? 3.0f : 2.0f;
        if (third)
            shot->setScale(0.6f);
        shot->setSpeed(d.mSpeed / 1.5f);
        // Opposite signs make the two weaves mirror each other.
        addWeave(*shot, i == 0 ? -1 : 1);
        volley.mShots.push_back(shot);
    }
    return volley.release();
}

}  // namespace

std::optional<WeaponList> WeaponCreator::createGunShots(GunFireRequest& request)
{
    // For an item that is no gun the request's position and description stay as they were, and no
    // gun sound is played.
    const GunItem* gun = findGun(request.mItemId);
    if (!gun)
        return createPlayerWeapons(request.mItemId, -1, request.mMountSide);
    Cursor::instance()->getShipPosition(request.mX, request.mY);
    // The request keeps a pointer to the shared description. addVulcanFireEffect finds the barrel
    // of a flash through it, so it must be set before the loop below.
    request.mDescription = &description(gun->description);
    if (request.mMountSide == MOUNT_CENTER)
        playEffect(gun->name);

    const int item = request.mItemId;
    // The vulcans are built here because their casings and flashes need the request, which
    // createPlayerWeapons does not get. The other guns go there, and it looks up the description
    // and the ship position again for itself.
    if (item != ITEM_VULCAN_01 && item != ITEM_VULCAN_02 && item != ITEM_VULCAN_03)
        return createPlayerWeapons(item, -1, request.mMountSide);

    const WeaponDescription& d = *request.mDescription;
    // The looks a shot asks for are named by its description's file.
    const DataNumber::SourceScope from({d.mFile, "weapon", d.mName});
    const std::vector<Barrel>& list = d.barrelsOf(request.mMountSide);
    // The corners are barrels 0 and 3 for vulcan-02, 0 and 4 for vulcan-03: the two ends of a list
    // of four or five.
    const std::size_t secondCorner = item == ITEM_VULCAN_03 ? 4 : 3;
    // The side the next corner shot starts on, as a sign. It flips after a corner only, so the
    // straight barrels in between do not disturb it.
    int d20 = -1;
    ShotGuard made;
    WeaponList& shots = made.mShots;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Barrel& b = list[i];
        const float x = request.mX + b.mX;
        const float y = request.mY + b.mY;
        AbstractWeapon* shot = nullptr;
        // All barrels of vulcan-01 fire straight and from their exact position, without the
        // scatter createPlayerWeapons gives the same gun.
        if (item == ITEM_VULCAN_01) {
            shot = new Vulcan01(x, y, b.mAngle);
            shot->arm(d);
        } else if (i != 0 && i != secondCorner) {
            if (item == ITEM_VULCAN_02)
                shot = new Vulcan02(x, y, b.mAngle);
            else
                shot = new Vulcan03(x, y, b.mAngle);
            shot->arm(d);
        } else {
            // The corners start 20 degrees to one side and swing across.
            auto* corner = new ShotCorner(item == ITEM_VULCAN_02 ? "weapon-vulcan-02" : "weapon-vulcan-03", x, y,
                                          b.mAngle + 20.0f * static_cast<float>(d20));
            // The swing runs against the starting offset and is twice as wide. A barrel at 270
            // degrees starts its first corner at 250 and swings up to 290; the second starts at
            // 290 and swings down to 250.
            corner->mTurnDirection = -d20;
            corner->mTurnStep = 40.0f;
            corner->mPeriod = 0.12f;
            // Like the weaving gatling shots, a corner is not armed: the damage is fixed and the
            // speed is two thirds of the description's.
            corner->mDamage = item == ITEM_VULCAN_02 ? 2.0f : 3.0f;
            corner->setSpeed(d.mSpeed / 1.5f);
            corner->init(nullptr);
            d20 = -d20;
            shot = corner;
        }
        shots.push_back(shot);
        // The index has to be that of the barrel just fired, since the flashes are placed from it
        // and not from x and y.
        addVulcanFireEffect(static_cast<int>(x), static_cast<int>(y), static_cast<int>(i), request);
    }
    return made.release();
}

std::optional<WeaponList> WeaponCreator::createPlayerWeapons(int itemId, int launcherSlot, int mountSide)
{
    // Guns pass -1 and stay silent here. The sound starts before the item is examined, so it does
    // not depend on whether a list comes back.
    if (launcherSlot >= 0 && launcherSlot <= 2)
        playEffect("fire-by-right-button-" + std::to_string(launcherSlot));

    // This has to come before findGun, which knows no launchers and would end the call with no
    // list.
    if (itemId >= ITEM_LAUNCHER_01 && itemId <= ITEM_LAUNCHER_05) {
        float x = 0.0f;
        float y = 0.0f;
        Cursor::instance()->getShipPosition(x, y);
        return createLauncherShots(itemId, launcherSlot, mountSide, x, y);
    }
    const GunItem* gun = findGun(itemId);
    // Items without a builder fire nothing.
    if (!gun)
        return std::nullopt;
    // These two are built in createGunShots only, since the switch below has no case for them.
    if (itemId == ITEM_VULCAN_02 || itemId == ITEM_VULCAN_03)
        LOG_FATAL("Not exist weapon type VULCAN02");

    const WeaponDescription& d = description(gun->description);
    // The looks a shot asks for are named by its description's file.
    const DataNumber::SourceScope from({d.mFile, "weapon", d.mName});
    Volley volley(d, mountSide);
    const EngineRef engine;
    HGE* hge = engine.hge;
    const float x = volley.mX;
    const float y = volley.mY;
    switch (itemId) {
    case ITEM_LASER_01:
        // Only the first barrel fires, however many are listed. Without barrels the result is an
        // empty list, not a missing one.
        if (!volley.mBarrels.empty()) {
            const Barrel& b = volley.mBarrels.front();
            volley.add(new Laser01(x + b.mX, y + b.mY, b.mAngle));
        }
        break;
    case ITEM_GATLING_02:
    case ITEM_GATLING_03:
        // The volley is still empty at this point, so the assignment loses no shots.
        volley.mShots = weaveVolley(d, mountSide, itemId == ITEM_GATLING_03);
        break;
    case ITEM_NEUTRON_01:
    case ITEM_FULGURATOR_01:
        // The discharge keeps the barrel's offset and follows the ship.
        for (const Barrel& b : volley.mBarrels) {
            auto* discharge = new Fulgurator01(b.mX, b.mY, b.mAngle);
            // Not armed, because the description's speed serves as a frame rate here and is passed
            // on only when above 0.
            discharge->mDamage = d.mDamage;
            if (d.mSpeed > 0.0f)
                discharge->setSpeed(d.mSpeed);
            else
                LOG_WARNING("weapon " << d.mName << " has speed " << d.mSpeed
                                      << ", not a frame rate: the discharge plays at its animation's own rate");
            volley.mShots.push_back(discharge);
        }
        break;
    default:
        // A new gun needs both a row in kGuns and a case here; with the row alone it would return
        // an empty list.
        for (const Barrel& b : volley.mBarrels) {
            const float bx = x + b.mX;
            const float by = y + b.mY;
            switch (itemId) {
            case ITEM_LASER_02: volley.add(new Laser02(bx, by, b.mAngle)); break;
            case ITEM_LASER_03: volley.add(new Laser03(bx, by, b.mAngle)); break;
            // Each barrel draws its own scatter, so the shots of one volley start at uneven
            // heights.
            case ITEM_VULCAN_01: volley.add(new Vulcan01(bx, volley.scatteredY(hge, b), b.mAngle)); break;
            case ITEM_GATLING_01:
                volley.add(new Gatling01("weapon-gatling-01", bx, volley.scatteredY(hge, b), b.mAngle));
                break;
            // Both items share a class and differ by the description that add() arms them with.
            case ITEM_GAUSS_00:
            case ITEM_GAUSS_01: volley.add(new Gauss01(bx, by, b.mAngle)); break;
            case ITEM_GAUSS_02: volley.add(new Gauss02(bx, by, b.mAngle)); break;
            case ITEM_GAUSS_03: volley.add(new Gauss03(bx, by, b.mAngle)); break;
            default: break;
            }
        }
        break;
    }
    return volley.release();
}

void WeaponCreator::addVulcanFireEffect(int x, int y, int barrelIndex, GunFireRequest& request)
{
    const EngineRef engine;
    HGE* hge = engine.hge;
    auto shell = std::make_unique<Shell>(static_cast<float>(x), static_cast<float>(y));
    // Thrown out to the left from the left mount, to the right otherwise.
    float heading = -1.0f;
    // A mount side other than these three leaves the heading at -1, and the casing is then not
    // thrown.
    if (request.mMountSide == MOUNT_LEFT)
        heading = hge->Random_Float(190.0f, 225.0f);
    else if (request.mMountSide == MOUNT_CENTER || request.mMountSide == MOUNT_RIGHT)
        heading = hge->Random_Float(335.0f, 350.0f);
    if (heading >= 0.0f)
        shell->addModifier(new MoveModifier(shell.get(), 400.0f, heading, 200.0f));
    shell->addAlphaModifier(shell->getSprite(), 700.0f, -1, nullptr, std::string());
    // Spinning for as long as the fade takes (255 / 700 s).
    shell->addModifier(new RotationModifier(shell.get(), 600.0f, 0.3642857f));
    // Moving the pointer leaves the shell at its address, so its modifiers still point to it.
    // Without an effects list the casing is freed on return.
    if (request.mEffects)
        request.mEffects->push_back(std::move(shell));

    // The flashes need a description and a valid barrel index; the casing above needs neither.
    const std::vector<Barrel>* list = request.mDescription ? &request.mDescription->barrelsOf(request.mMountSide) : nullptr;
    if (request.mExplosions && list && barrelIndex >= 0 && static_cast<std::size_t>(barrelIndex) < list->size()) {
        const Barrel& b = (*list)[static_cast<std::size_t>(barrelIndex)];
        // The flashes take the barrel's offsets, not screen positions; x and y place only the
        // casing.
        auto explosion = std::make_unique<Explosion>(0.0f, 0.0f);
        explosion->add(Flash("flash-vulcan-01", b.mX, b.mY));
        explosion->add(Flash("flyght-flash-vulcan-01-" + Enum::mountPositionName(request.mMountSide), b.mX, b.mY - 5.0f));
        request.mExplosions->push_back(explosion.release());
    }
}
