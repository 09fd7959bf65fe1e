/*
 * Owns a holder's modifiers and drives them through three passes: update, render and process.
 * Requests to add or remove go into two queues, so the active list keeps its size while update or
 * render walks it. processModifiers commits both queues, then applies each active modifier, tests
 * whether it has finished and deletes it if so. Reports come out of update or isFinished, and
 * their handlers may call back into the add and remove methods here.
 */
#include "modifier/modifiable.h"

#include "helper/deferredlist.h"
#include "modifier/alphamodifier.h"
#include "modifier/modifier.h"
#include "modifier/rotationlimitmodifier.h"

#include <algorithm>

namespace {

auto hasName(std::string_view name)
{
    return [name](const Modifier* modifier) { return modifier->getName() == name; };
}

auto hasId(std::string_view id)
{
    return [id](const Modifier* modifier) { return modifier->getId() == id; };
}

}  // namespace

Modifiable::~Modifiable()
{
    // The removal queue is left out because its entries point at modifiers that the active list
    // already owns.
    DeferredList::deleteOwned(mModifiers, mPendingAdds);
}

void Modifiable::addModifier(Modifier* modifier)
{
    if (modifier) {
        mPendingAdds.push_back(modifier);
    }
}

std::vector<Modifier*> Modifiable::allModifiers() const
{
    std::vector<Modifier*> all = mModifiers;
    all.insert(all.end(), mPendingAdds.begin(), mPendingAdds.end());
    return all;
}

void Modifiable::removeModifierByName(std::string_view name)
{
    DeferredList::queueRemovals(mModifiers, mPendingRemovals, hasName(name));
}

void Modifiable::removeModifierById(std::string_view id)
{
    DeferredList::queueRemovals(mModifiers, mPendingRemovals, hasId(id));
    // Pending modifiers are in no walk yet, so they can be deleted at once. The survivors are
    // packed forward in order: with three pending and the second matching, the first and third end
    // up in the first two slots and the erase cuts the leftover slot.
    auto kept = mPendingAdds.begin();
    for (Modifier* modifier : mPendingAdds) {
        if (modifier->getId() == id) {
            delete modifier;
        } else {
            *kept++ = modifier;
        }
    }
    mPendingAdds.erase(kept, mPendingAdds.end());
}

void Modifiable::removeAllModifiers()
{
    // Active modifiers are only queued, since the caller may be a handler running inside one of
    // them.
    mPendingRemovals.insert(mPendingRemovals.end(), mModifiers.begin(), mModifiers.end());
    for (Modifier* modifier : mPendingAdds) {
        delete modifier;
    }
    mPendingAdds.clear();
}

Modifier* Modifiable::findModifierByName(std::string_view name) const
{
    Modifier* found = DeferredList::findFirst(mModifiers, hasName(name));
    return found ? found : DeferredList::findFirst(mPendingAdds, hasName(name));
}

Modifier* Modifiable::findModifierById(std::string_view id) const
{
    Modifier* found = DeferredList::findFirst(mModifiers, hasId(id));
    return found ? found : DeferredList::findFirst(mPendingAdds, hasId(id));
}

void Modifiable::updateModifiers(float dt)
{
    for (Modifier* modifier : mModifiers) {
        // A modifier removed in the logic pass may point at what its owner
        // let go there (a shield dropped as the ship dies): it runs no more.
        if (!mPendingRemovals.empty() &&
            std::find(mPendingRemovals.begin(), mPendingRemovals.end(), modifier) != mPendingRemovals.end())
            continue;
        modifier->update(dt);
    }
}

void Modifiable::renderModifiers()
{
    for (Modifier* modifier : mModifiers) {
        modifier->render();
    }
}

void Modifiable::processModifiers()
{
    if (!mPendingAdds.empty()) {
        DeferredList::commitAdds(mModifiers, mPendingAdds);
    }
    // Committed before the walk, so a modifier queued since the last call is neither applied nor
    // asked whether it has finished. One that a handler queues during the walk still gets its turn
    // if it lies ahead.
    if (!mPendingRemovals.empty()) {
        DeferredList::commitRemovals(mModifiers, mPendingRemovals);
    }
    // Handlers called from isFinished only queue, so the active list keeps
    // its shape during the walk except for the erase below.
    for (std::size_t i = 0; i < mModifiers.size();) {
        Modifier* modifier = mModifiers[i];
        // Applied before the end test, so the final value still reaches the target: RedModifier
        // sets full white in the same pass that ends it.
        modifier->apply();
        if (modifier->isFinished()) {
            // The next modifier slides into slot i, so i stays: with three modifiers and the one
            // at 1 finished, the old third is visited at 1 next.
            mModifiers.erase(mModifiers.begin() + static_cast<std::ptrdiff_t>(i));
            if (!mPendingRemovals.empty()) {
                forgetPendingRemoval(modifier);
            }
            delete modifier;
        } else {
            ++i;
        }
    }
}

void Modifiable::forgetPendingRemoval(const Modifier* modifier)
{
    // A removal queued for a modifier that has just finished and been deleted
    // must not match a later modifier that happens to get the same address.
    mPendingRemovals.erase(std::remove(mPendingRemovals.begin(), mPendingRemovals.end(), modifier),
                           mPendingRemovals.end());
}

void Modifiable::addAlphaModifier(hgeSprite* sprite, float speed, int direction,
                                  AppearanceListener* listener, const std::string& id)
{
    auto* modifier = new AlphaModifier(sprite, speed, direction, false);
    if (listener) {
        modifier->setListener(listener);
        modifier->setId(id);
    }
    addModifier(modifier);
}

void Modifiable::addRotationLimitModifier(AbstractEntity* target, float degreesPerSecond,
                                          float swingDegrees, int direction,
                                          AppearanceListener* listener, const std::string& id)
{
    auto* modifier = new RotationLimitModifier(target, degreesPerSecond, swingDegrees);
    modifier->setDirection(direction);
    // One swing instead of the default two, so the target stays turned instead of swinging back.
    modifier->setSwingCount(1);
    if (listener) {
        modifier->setListener(listener);
        modifier->setId(id);
    }
    addModifier(modifier);
}
