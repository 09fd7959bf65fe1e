// Collisions, bonus pick-up, the player's firing and launching, and the
// level's input.
#include "state/levelstate.h"

#include "appearance/numberuping.h"
#include "bonus/bonus.h"
#include "brief/itemdata.h"
#include "cursor.h"
#include "enemy/abstractenemy.h"
#include "game.h"
#include "helper/property.h"
#include "helper/stream.h"
#include "helper/weaponcreator.h"
#include "level/barenergy.h"
#include "level/barshield.h"
#include "level/uilevel.h"
#include "level/user.h"
#include "levelworld.h"
#include "log.h"
#include "modifier/timermodifier.h"
#include "resourcemanager.h"
#include "enemy/platformplacement.h"
#include "platform/abstractplatform.h"
#include "platform/turret5.h"
#include "weapon/abstractweapon.h"
#include "weapon/blackhole.h"
#include "weapon/homing01.h"
#include "weapon/rocket.h"
#include "weapon/shot6.h"
#include "window/pausewnd.h"
#include "state/levelwindows.h"

#include <guichan/actionevent.hpp>
#include <guichan/key.hpp>
#include <guichan/keyevent.hpp>
#include <guichan/mouseevent.hpp>
#include <guichan/widgets/container.hpp>

#include <chrono>

namespace {

// Adds the time of its scope to the total when asked to.
class StageTimer
{
public:
    // When timing is off the pointer stays null and the clock is not read, so an idle timer costs
    // almost nothing. The total is kept by address and must outlive the timer.
    StageTimer(bool on, double& total)
        : mTotal(on ? &total : nullptr), mFrom(on ? std::chrono::steady_clock::now() : std::chrono::steady_clock::time_point())
    {
    }
    ~StageTimer()
    {
        // Adds to the total and does not replace it: a scope of 0.25 milliseconds raises it by
        // 250. Being in the destructor, it also counts scopes left by an early return.
        if (mTotal)
            *mTotal += std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - mFrom).count();
    }
    // A copy would add the same span a second time when it is destroyed.
    StageTimer(const StageTimer&) = delete;
    StageTimer& operator=(const StageTimer&) = delete;

private:
    // Null means that timing is off.
    double* mTotal;
    std::chrono::steady_clock::time_point mFrom;
};

}  // namespace

// --------------------------------------------------------------- collisions

void LevelState::checkCollisions()
{
    // The name matters: an unnamed timer would end on this line and measure nothing. The pass runs
    // in a fixed order: player shots, bonuses, ramming, then enemy shots.
    const StageTimer timer(mTimeCollisions, mCollisionMicroseconds);
    // The targets are prepared before either shot list is offered. Enemies born from enemy shots
    // later in this pass are therefore not met by player shots until the next one.
    mShotHits.prepare(mEnemies, {&mPlatforms, &mSpawnedPlatforms});
    mShotHits.offer(mPlayerShots, true);
    mShotHits.offer(mExtraPlayerShots, false);

    // A ship that is not alive takes nothing, and the bonuses stay in the list.
    if (mUser->mDeathState == User::kAlive) {
        for (auto it = mBonuses.begin(); it != mBonuses.end();) {
            Bonus* bonus = *it;
            if (!mUser->hullIntersects(bonus->mRect)) {
                ++it;
                continue;
            }
            // Both applyBonus and the number effect read the bonus, so it is deleted only after
            // them. A value of 0 shows no number.
            applyBonus(*bonus);
            if (bonus->mValue != 0)
                mEffects.push_back(std::make_unique<NumberUping>(*bonus, bonus->mValue));
            delete bonus;
            // The list holds plain pointers: erasing the entry frees nothing, which is why the
            // delete stands before it. The returned iterator is the next bonus, so the loop has no
            // step of its own.
            it = mBonuses.erase(it);
        }
    }

    // Both switches turn off ramming only; the enemy shots below are handled all the same.
    if (!mWorld->mGodMode && Property::getInt("invisible-mode") == 0) {
        for (const auto& enemy : mEnemies) {
            // The list may hold empty entries, hence the null test before mSolid is read.
            if (enemy && enemy->mSolid)
                mUser->ram(enemy.get());
        }
    }

    for (auto it = mEnemyShots.begin(); it != mEnemyShots.end();) {
        AbstractWeapon* shot = *it;
        shot->process();
        if (mUser->hasHellOrGoldShield()) {
            const float dx = shot->mX - mUser->mCenterX;
            const float dy = shot->mY - mUser->mCenterY;
            // Squares are compared to save the root. With a radius of 50, a shot 30 off on both
            // axes gives 1800 against 2500 and is turned; one at 40 and 30 gives exactly 2500 and
            // goes on to hit the ship.
            if (dx * dx + dy * dy < mUser->mShieldRadius * mUser->mShieldRadius) {
                AbstractWeapon* turned = mUser->reflectShot(shot);
                // Some shots come back as a new player shot: the enemy shot
                // they were is no one's any more.
                if (turned != shot)
                    delete shot;
                // The single shot is wrapped in a list so that it gets the same treatment as
                // launched weapons. If it is moved to the black-hole list, the splice below has
                // nothing left to move.
                WeaponList reflected{turned};
                handOverPlayerWeapons(reflected);
                mPlayerShots.splice(mPlayerShots.end(), reflected);
                // The shot may be deleted by now, or be a player shot, so the rest of the loop
                // body must not run for it.
                it = mEnemyShots.erase(it);
                continue;
            }
        }
        mUser->hitByShot(shot);
        for (const auto& child : shot->mSpawnedEnemies) {
            // Enemies released by a shot need the level's lists before they join the others, since
            // they work on the level's own shots.
            child->mEnemyShots = &mEnemyShots;
            child->mExtraPlayerShots = &mExtraPlayerShots;
        }
        // The splice moves the entries and leaves the shot's list empty. It must come before the
        // delete below, which would destroy that list along with any enemies still in it.
        mEnemies.splice(mEnemies.end(), shot->mSpawnedEnemies);
        if (shot->mDead) {
            delete shot;
            it = mEnemyShots.erase(it);
        } else {
            ++it;
        }
    }
}

ItemData* LevelState::findGoods(const ItemList& items) const
{
    // Returns the first match, or null when no goods are held yet; applyBonus then creates the
    // item.
    for (ItemData* item : items) {
        if (item->id == ITEM_GOODS_01)
            return item;
    }
    return nullptr;
}

void LevelState::applyBonus(Bonus& bonus)
{
    // Counted before the name is looked at, so a bonus that ends up giving nothing is in the tally
    // too.
    ++mTally.mBonusesTaken;
    const std::string& name = bonus.mName;
    Stream* stream = Stream::instance();
    ResourceManager* resources = ResourceManager::instance();

    // Counts from 1, and 0 means no rocket bonus. "homing-01" gives 2, which is index 1 in the
    // rocket list and the digit 2 for the selection. Three names share type 4.
    int rocketType = 0;
    if (name == "simple-01")
        rocketType = 1;
    else if (name == "homing-01")
        rocketType = 2;
    else if (name == "fragmentary-01")
        rocketType = 3;
    else if (name == "time" || name == "deflatener" || name == "bomb")
        rocketType = 4;
    if (rocketType > 0) {
        stream->playEffect("take-bonus-flash");
        // Level files and installations drop rocket bonuses for any
        // launcher: a type the fitted one lacks gives nothing.
        if (mRockets && static_cast<std::size_t>(rocketType) <= mRockets->size()) {
            (*mRockets)[static_cast<std::size_t>(rocketType - 1)]->mQuantity += bonus.mValue;
            // Picking up rockets also selects their type, by the same path as a key press, so the
            // sound and the HUD follow.
            pressDigit(rocketType);
        }
        return;
    }

    if (name == "battery-shield") {
        stream->playEffect("take-bonus-flash");
        // Negative damage refills the bar: a value of 30 is passed as -30. The energy bar below
        // works the same way.
        mUiLevel->mShield->damage(-static_cast<float>(bonus.mValue));
    } else if (name == "battery-energy") {
        stream->playEffect("take-bonus-flash");
        mUiLevel->mEnergy->damage(-static_cast<float>(bonus.mValue));
    } else if (name == "rocket-flash-simple") {
        stream->playEffect("rocket-flash-simple", false, false, true);
        // Without a description or a positive value the bonus ends with its sound alone.
        const WeaponDescription* description = resources->getWeapon("rocket-flash-simple");
        if (!description || bonus.mValue <= 0)
            return;
        for (int i = 0; i < bonus.mValue; ++i) {
            // The rockets are spread evenly over the full circle: a value of 4 gives 0, 90, 180
            // and 270 degrees.
            const float angle = static_cast<float>(i) * 360.0f / static_cast<float>(bonus.mValue);
            auto* rocket = new Rocket(description->mAnimation, description->mParticle, bonus.mX, bonus.mY, angle);
            rocket->mDamage = description->mDamage;
            rocket->setSpeed(description->mSpeed);
            mPlayerShots.push_back(rocket);
        }
    } else if (name == "goods-01") {
        stream->playEffect("take-bonus-flash");
        const float cost = Property::getFloat("cost-goods-in-level");
        // The mission keeps a single goods item and lets its price grow. With a cost of 100, the
        // first bonus creates the item at 100 and the second raises it to 200. The amount comes
        // from the property, not from the bonus's value.
        if (ItemData* goods = findGoods(mGoods)) {
            goods->price += cost;
        } else {
            auto* item = new ItemData(ITEM_GOODS_01, "goods-01", "goods-01-tooltip", ItemData::kOwnerPlayer,
                                      CATEGORY_GOODS);
            item->price = cost;
            mGoods.push_back(item);
        }
    } else if (name == "shield-invisible") {
        stream->playEffect("take-bonus-flash");
        mUser->applyInvisibleShield(static_cast<float>(bonus.mValue));
    } else if (name == "shield-hell") {
        stream->playEffect("take-bonus-flash");
        mUser->applyHellShield(static_cast<float>(bonus.mValue));
    } else if (name == "plasma-reflect") {
        resources->playSound("plasma-disjoint");
        firePlasmaRing(bonus);
    } else if (name == Turret5::kBonus) {
        resources->playSound("turret5-take");
        dropAlliedTurret(bonus);
    }
}

void LevelState::dropAlliedTurret(const Bonus& bonus)
{
    // Centred on the bonus, scrolling slowly with the ground.
    PlatformPlacement placement;
    // A bonus at 400, 300 puts the turret at 357, 257.
    placement.mX = bonus.mX - 43.0f;
    placement.mY = bonus.mY - 43.0f;
    placement.mSpeed = 13.0f;
    placement.mFileName = Turret5::kFile;
    AbstractPlatform* turret = createPlatform(placement);
    // createPlatform only builds and wires the turret; without this line it would be in no list of
    // the level.
    mPlatforms.push_back(turret);
    if (auto* allied = dynamic_cast<Turret5*>(turret))
        allied->playAppearance();
}

void LevelState::firePlasmaRing(const Bonus& bonus)
{
    // Without the description neither the ring nor its timers are started.
    const WeaponDescription* description = ResourceManager::instance()->getWeapon("shot-plasma-reflect");
    if (!description)
        return;
    // Counting from 1 gives the headings 60, 120 and so on up to 360: six shots, evenly spaced.
    for (int i = 1; i <= 6; ++i) {
        auto* shot = new Shot6(description->mSprite, description->mParticle, bonus.mX, bonus.mY,
                               static_cast<float>(i) * 60.0f);
        shot->mDamage = description->mDamage;
        shot->setSpeed(description->mSpeed);
        shot->setScale(description->mScale);
        mPlayerShots.push_back(shot);
    }
    // Both timers name this level as their listener and are told apart by their ids. The stop, at
    // 0.65, has to come later than the split, at 0.16.
    addModifier(new TimerModifier("disjoint", this, 0.16f));
    addModifier(new TimerModifier("stop-disjoint", this, 0.65f));
}

// ------------------------------------------------------------------- firing

void LevelState::fireGuns()
{
    // The factor stretches each gun's own delay: with a factor of 3, a shotDelay of 0.2 becomes
    // 0.6. Whether the fire button is held is not asked here, so that is up to the caller.
    const float factor = reloadFactor();
    for (ItemData* item : *mFitted) {
        if (item->category != CATEGORY_WEAPON || item->fireTimer < item->shotDelay * factor)
            continue;
        // The timer restarts from 0, so time beyond the delay is not carried over. This happens
        // before the shots are made, and a gun that yields none still has to reload.
        item->fireTimer = 0.0f;
        GunFireRequest request;
        // The casings the guns throw out join the scenery list.
        request.mEffects = &mConstructions;
        request.mExplosions = &mExplosions;
        request.mItemId = item->id;
        request.mMountSide = item->mount;
        if (std::optional<WeaponList> shots = WeaponCreator::createGunShots(request)) {
            // Counted before the splice, which empties the list.
            mTally.mShotsFired += static_cast<int>(shots->size());
            mPlayerShots.splice(mPlayerShots.end(), *shots);
        }
    }
}

void LevelState::launchRocket()
{
    // Cleared before any check, so one press asks for one launch at most, even when nothing is
    // selected or the rocket is still reloading. Holding the button does not repeat it.
    mLaunchHeld = false;
    // -1 stands for no rocket type selected.
    if (mLauncherSlot < 0)
        return;
    const auto slot = static_cast<std::size_t>(mLauncherSlot);
    for (ItemData* item : *mFitted) {
        if (item->category != CATEGORY_LAUNCHER)
            continue;
        MissileList* rockets = ResourceManager::instance()->getLauncher(item->id);
        // A launcher without a rocket list, or with fewer types than the selected index, is passed
        // over; other fitted launchers still get their turn.
        if (!rockets || slot >= rockets->size())
            continue;
        WeaponDescription& rocket = *(*rockets)[slot];
        // The reload timer belongs to the rocket type, not to the launcher item, and unlike the
        // guns' delay it is not stretched by the reload factor.
        if (rocket.mTimer < rocket.mShotDelay)
            continue;
        rocket.mTimer = 0.0f;
        // A launcher has no mount of its own (its record says none, which
        // names no barrels): its missiles leave from the ship's centre.
        if (std::optional<WeaponList> missiles = WeaponCreator::createPlayerWeapons(item->id, mLauncherSlot, MOUNT_CENTER)) {
            // The count is taken before the hand-over, which moves black holes out of this list;
            // they would be missing from the tally otherwise.
            mTally.mShotsFired += static_cast<int>(missiles->size());
            handOverPlayerWeapons(*missiles);
            mPlayerShots.splice(mPlayerShots.end(), *missiles);
        }
        // One launch costs one rocket, however many missiles it put into the list. At 0 the
        // selection moves to a type that still has some.
        --rocket.mQuantity;
        if (rocket.mQuantity <= 0)
            selectNextLoadedSlot();
    }
}

void LevelState::selectNextLoadedSlot()
{
    ItemData* launcher = findFittedLauncher();
    if (!launcher)
        LOG_FATAL("Can not load current laucher");
    MissileList* rockets = ResourceManager::instance()->getLauncher(launcher->id);
    if (!rockets)
        return;
    // A fourth type is never chosen here.
    const std::size_t looked = rockets->size() == 2 ? 2 : std::min<std::size_t>(3, rockets->size());
    // The search starts at the first type, not after the current one, so the lowest loaded type
    // wins. With counts 0, 5, 2 it presses digit 2. When all are empty the selection stays as it
    // is.
    for (std::size_t i = 0; i < looked; ++i) {
        if ((*rockets)[i]->mQuantity >= 1) {
            pressDigit(static_cast<int>(i) + 1);
            return;
        }
    }
}

void LevelState::handOverPlayerWeapons(WeaponList& weapons)
{
    for (auto it = weapons.begin(); it != weapons.end();) {
        AbstractWeapon* weapon = *it;
        // Both homing kinds are cast to Homing01 without a check at run time, so whatever carries
        // either kind must be a Homing01 or derive from it. The target list is set before steer,
        // which is there to pick from it.
        if (weapon->mKind == AbstractWeapon::kHoming01 || weapon->mKind == AbstractWeapon::kHoming02) {
            auto* homing = static_cast<Homing01*>(weapon);
            homing->mTargets = &mEnemies;
            homing->steer();
        } else if (weapon->mKind == AbstractWeapon::kBlackHole) {
            auto* hole = static_cast<BlackHole*>(weapon);
            hole->mEnemies = &mEnemies;
            hole->mEnemyShots = &mEnemyShots;
            // The hole changes lists, and only one may keep it: it is added here and erased from
            // the incoming list, which frees nothing. Erase already gives the next entry, so the
            // step at the end is skipped.
            mBlackHoles.push_back(weapon);
            it = weapons.erase(it);
            continue;
        }
        ++it;
    }
}

// -------------------------------------------------------------------- input

void LevelState::pressDigit(int digit)
{
    // Digit 2 becomes the character '2'. Only 1 to 4 have an effect, because keyPressed ignores
    // other digits.
    gcn::KeyEvent event(nullptr, false, false, false, false, gcn::KeyEvent::PRESSED, false,
                        gcn::Key(static_cast<int>('0') + digit));
    keyPressed(event);
}

void LevelState::keyPressed(gcn::KeyEvent& keyEvent)
{
    const int key = keyEvent.getKey().getValue();
    if (key >= '1' && key <= '4') {
        // Keys 1 to 4 stand for indices 0 to 3. A type the launcher lacks is refused, and then
        // neither the sound nor the HUD reacts. Digits are handled before the check for leaving,
        // so that check does not stop them.
        if (selectLauncherSlot(static_cast<unsigned>(key - '1'))) {
            Stream::instance()->playEffect("select-weapon");
            mUiLevel->keyPressed(keyEvent);
        }
        return;
    }
    // Once the mission has asked for the next screen the fade runs out: a
    // pause window now would pause the sounds the next screen inherits.
    if (key != gcn::Key::ESCAPE || isLeaving())
        return;

    // From here on Escape acts on one thing per press, in this order: the message box, the hint
    // box, the open pause window, and only then a new pause.
    if (auto* box = dynamic_cast<gcn::ActionListener*>(mTop->findWidgetById("msgboxex"));
        box && LevelWindows::isShown(mTop->findWidgetById("msgboxex"))) {
        box->action(gcn::ActionEvent(mTop->findWidgetById("msgboxex"), "ok"));
        return;
    }
    if (gcn::Widget* info = mTop->findWidgetById("infobox"); LevelWindows::isShown(info)) {
        // The hint box closes on its own button's event, not on "ok".
        if (auto* box = dynamic_cast<gcn::ActionListener*>(info))
            box->action(gcn::ActionEvent(info, "ok-info-box"));
        return;
    }
    if (mPauseShown) {
        ResourceManager::instance()->playSound("close-msg");
        resumeFromPause();
        return;
    }

    // What is set here is undone by resumeFromPause; a step added to one of them usually needs its
    // counterpart in the other.
    mPauseShown = true;
    Game::instance()->pauseAll();
    setPaused();
    Stream::instance()->setResumeLock(true);
    Cursor* cursor = Cursor::instance();
    cursor->mVisible = true;
    // The position is saved so that resumeFromPause can put the cursor back where it was, however
    // far it moves over the pause window.
    cursor->mSavedX = cursor->mX;
    cursor->mSavedY = cursor->mY;
    mTop->add(new PauseWnd(this));
    ResourceManager::instance()->playSound("show-msg");
}

void LevelState::resumeFromPause()
{
    Stream* stream = Stream::instance();
    // The lock set when pausing is lifted first, before resumeAll is called.
    stream->setResumeLock(false);
    Cursor* cursor = Cursor::instance();
    cursor->restoreSavedPosition();
    Game::instance()->resumeAll();
    mPauseShown = false;
    cursor->mVisible = false;
    // The window is found by its id, so the pause window must keep the id "pausewnd".
    gcn::Widget* window = mTop->findWidgetById("pausewnd");
    if (!window)
        LOG_FATAL("Can not find pause window.");
    // The window hears "continue" last, when the flag, the cursor and the game are already back in
    // their running state.
    if (auto* pause = dynamic_cast<gcn::ActionListener*>(window))
        pause->action(gcn::ActionEvent(window, "continue"));
}

void LevelState::mousePressed(gcn::MouseEvent& mouseEvent)
{
    // Nothing is fired here; the buttons are only noted in flags. The launch flag is also cleared
    // by launchRocket, while the fire flag stays set until the button is released.
    if (mouseEvent.getButton() == gcn::MouseEvent::LEFT)
        mFireHeld = true;
    else if (mouseEvent.getButton() == gcn::MouseEvent::RIGHT)
        mLaunchHeld = true;
}

void LevelState::mouseReleased(gcn::MouseEvent& mouseEvent)
{
    // Releasing the right button also drops a launch that has not been carried out yet.
    if (mouseEvent.getButton() == gcn::MouseEvent::LEFT)
        mFireHeld = false;
    else if (mouseEvent.getButton() == gcn::MouseEvent::RIGHT)
        mLaunchHeld = false;
}

void LevelState::mouseWheelMovedUp(gcn::MouseEvent&)
{
    // The wheel is ignored during a pause, when the ship is not alive, and without a launcher.
    if (isPaused() || mWorld->mUser->mDeathState != User::kAlive || !findFittedLauncher())
        return;
    // Digits count from 1 and slots from 0, so the slot's own number is the digit of the type
    // before it: slot 2 presses digit 2, which selects slot 1. At slot 0 nothing happens; the
    // wheel does not wrap round.
    if (mLauncherSlot > 0)
        pressDigit(mLauncherSlot);
}

void LevelState::mouseWheelMovedDown(gcn::MouseEvent&)
{
    if (isPaused() || mWorld->mUser->mDeathState != User::kAlive || !findFittedLauncher() || !mRockets)
        return;
    // The size is cast to int to keep the comparison signed: a slot of -1 would otherwise count as
    // a huge number. With nothing selected, -1 + 2 presses digit 1, the first type; slot 1 presses
    // digit 3, which selects slot 2. At the last type nothing happens.
    if (mLauncherSlot < static_cast<int>(mRockets->size()) - 1)
        pressDigit(mLauncherSlot + 2);
}
