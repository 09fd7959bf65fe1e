#pragma once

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
    // Listed entities only (also those queued for removal).
    AbstractEntity* findEntityByName(std::string_view name) const;

protected:
    std::vector<AbstractEntity*> mEntities;
    std::vector<AbstractEntity*> mPendingAdds;
    std::vector<AbstractEntity*> mPendingRemovals;
};
