#include "modifier/modifiable.h"

#include "modifier/alphamodifier.h"
#include "modifier/modifier.h"
#include "modifier/rotationlimitmodifier.h"

#include <algorithm>

Modifiable::~Modifiable()
{
    for (Modifier* modifier : mModifiers) {
        delete modifier;
    }
    for (Modifier* modifier : mPendingAdds) {
        delete modifier;
    }
}

void Modifiable::addModifier(Modifier* modifier)
{
    if (modifier) {
        mPendingAdds.push_back(modifier);
    }
}

void Modifiable::removeModifierByName(std::string_view name)
{
    for (Modifier* modifier : mModifiers) {
        if (modifier->getName() == name) {
            mPendingRemovals.push_back(modifier);
        }
    }
}

void Modifiable::removeModifierById(std::string_view id)
{
    for (Modifier* modifier : mModifiers) {
        if (modifier->getId() == id) {
            mPendingRemovals.push_back(modifier);
        }
    }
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
    mPendingRemovals.insert(mPendingRemovals.end(), mModifiers.begin(), mModifiers.end());
    for (Modifier* modifier : mPendingAdds) {
        delete modifier;
    }
    mPendingAdds.clear();
}

Modifier* Modifiable::findModifierByName(std::string_view name) const
{
    for (Modifier* modifier : mModifiers) {
        if (modifier->getName() == name) {
            return modifier;
        }
    }
    for (Modifier* modifier : mPendingAdds) {
        if (modifier->getName() == name) {
            return modifier;
        }
    }
    return nullptr;
}

Modifier* Modifiable::findModifierById(std::string_view id) const
{
    for (Modifier* modifier : mModifiers) {
        if (modifier->getId() == id) {
            return modifier;
        }
    }
    for (Modifier* modifier : mPendingAdds) {
        if (modifier->getId() == id) {
            return modifier;
        }
    }
    return nullptr;
}

void Modifiable::updateModifiers(float dt)
{
    for (Modifier* modifier : mModifiers) {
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
        commitAdds();
    }
    if (!mPendingRemovals.empty()) {
        commitRemovals();
    }
    // Handlers called from isFinished only queue, so the active list keeps
    // its shape during the walk except for the erase below.
    for (std::size_t i = 0; i < mModifiers.size();) {
        Modifier* modifier = mModifiers[i];
        modifier->apply();
        if (modifier->isFinished()) {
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

void Modifiable::commitAdds()
{
    mModifiers.insert(mModifiers.end(), mPendingAdds.begin(), mPendingAdds.end());
    mPendingAdds.clear();
}

void Modifiable::commitRemovals()
{
    for (Modifier* removed : mPendingRemovals) {
        const auto found = std::find(mModifiers.begin(), mModifiers.end(), removed);
        if (found != mModifiers.end()) {
            mModifiers.erase(found);
            delete removed;
        }
    }
    mPendingRemovals.clear();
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
    modifier->setSwingCount(1);
    if (listener) {
        modifier->setListener(listener);
        modifier->setId(id);
    }
    addModifier(modifier);
}
