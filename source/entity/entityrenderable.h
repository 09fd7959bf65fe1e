#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

class AbstractEntity;

// Mix-in that gives a class an owned list of entities with the same deferred
// adding and removing as Modifiable: changes queue until processEntities.
class EntityRenderable
{
public:
    EntityRenderable() = default;
    EntityRenderable(const EntityRenderable&) = delete;
    EntityRenderable& operator=(const EntityRenderable&) = delete;
    virtual ~EntityRenderable();

    // Takes ownership; listed from the next processEntities on.
    void addEntity(AbstractEntity* entity);
    // Queues every listed entity of that name; pending adds stay.
    void removeEntityByName(std::string_view name);
    // Commits the queues, then runs every listed entity's logic step.
    void processEntities();
    void updateEntities(float dt);
    void renderEntities();
    // Hands each listed entity to step, which advances it and answers
    // whether it is spent; spent ones are deleted at once.
    template <class Step>
    void updateEntitiesDropping(Step step)
    {
        for (std::size_t i = 0; i < mEntities.size();) {
            AbstractEntity* entity = mEntities[i];
            if (!step(*entity)) {
                ++i;
                continue;
            }
            mEntities.erase(mEntities.begin() + static_cast<std::ptrdiff_t>(i));
            forgetAndDelete(entity);
        }
    }
    bool hasEntities() const { return !mEntities.empty() || !mPendingAdds.empty(); }
    std::size_t entityCount() const { return mEntities.size(); }
    // Listed entities only (also those queued for removal).
    AbstractEntity* findEntityByName(std::string_view name) const;
    // Entities added since the last processEntities only.
    AbstractEntity* findPendingByName(std::string_view name) const;

protected:
    // Out of the removal queue, then deleted.
    void forgetAndDelete(AbstractEntity* entity);

    std::vector<AbstractEntity*> mEntities;
    std::vector<AbstractEntity*> mPendingAdds;
    std::vector<AbstractEntity*> mPendingRemovals;
};
