#include "entity/entityrenderable.h"

#include "entity/abstractentity.h"

#include <algorithm>

EntityRenderable::~EntityRenderable()
{
    for (AbstractEntity* entity : mEntities) {
        delete entity;
    }
    for (AbstractEntity* entity : mPendingAdds) {
        delete entity;
    }
}

void EntityRenderable::addEntity(AbstractEntity* entity)
{
    if (entity) {
        mPendingAdds.push_back(entity);
    }
}

void EntityRenderable::removeEntityByName(std::string_view name)
{
    for (AbstractEntity* entity : mEntities) {
        if (entity->mName == name) {
            mPendingRemovals.push_back(entity);
        }
    }
}

void EntityRenderable::processEntities()
{
    if (!mPendingAdds.empty()) {
        mEntities.insert(mEntities.end(), mPendingAdds.begin(), mPendingAdds.end());
        mPendingAdds.clear();
    }
    if (!mPendingRemovals.empty()) {
        for (AbstractEntity* removed : mPendingRemovals) {
            const auto found = std::find(mEntities.begin(), mEntities.end(), removed);
            if (found != mEntities.end()) {
                mEntities.erase(found);
                delete removed;
            }
        }
        mPendingRemovals.clear();
    }
    // By index: an entity's logic step may queue more entities.
    for (std::size_t i = 0; i < mEntities.size(); ++i) {
        mEntities[i]->process();
    }
}

void EntityRenderable::updateEntities(float dt)
{
    for (AbstractEntity* entity : mEntities) {
        entity->update(dt);
    }
}

void EntityRenderable::renderEntities()
{
    for (AbstractEntity* entity : mEntities) {
        entity->render();
    }
}

AbstractEntity* EntityRenderable::findEntityByName(std::string_view name) const
{
    for (AbstractEntity* entity : mEntities) {
        if (entity->mName == name) {
            return entity;
        }
    }
    return nullptr;
}
