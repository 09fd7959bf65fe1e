#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class AbstractEntity;
class AppearanceListener;
class Modifier;
class hgeSprite;

// Mix-in for anything that carries modifiers. Adding and removing only queue,
// so listener handlers may do both while the lists are walked; the queues are
// committed at the start of the next processModifiers.
class Modifiable
{
public:
    Modifiable() = default;
    Modifiable(const Modifiable&) = delete;
    Modifiable& operator=(const Modifiable&) = delete;
    virtual ~Modifiable();

    // Takes ownership; the modifier runs from the next processModifiers on.
    void addModifier(Modifier* modifier);
    // Queues every active modifier of that kind name; pending adds stay.
    void removeModifierByName(std::string_view name);
    // Queues every active modifier with that id and deletes, unreported,
    // every pending add with it.
    void removeModifierById(std::string_view id);
    void removeAllModifiers();
    // Active modifiers first (also those queued for removal), then pending adds.
    Modifier* findModifierByName(std::string_view name) const;
    Modifier* findModifierById(std::string_view id) const;

    void updateModifiers(float dt);
    void renderModifiers();
    // Commits the queues, then applies each active modifier and deletes the
    // ones that finished (they report from inside isFinished).
    void processModifiers();

    bool hasModifiers() const { return !mModifiers.empty() || !mPendingAdds.empty(); }
    // Committed modifiers only (those queued for removal included).
    std::size_t activeModifierCount() const { return mModifiers.size(); }
    // Active modifiers, then pending adds.
    std::vector<Modifier*> allModifiers() const;

    // A fade of the sprite from transparent (direction > 0) or opaque.
    void addAlphaModifier(hgeSprite* sprite, float speed, int direction,
                          AppearanceListener* listener, const std::string& id);
    // One swing by swingDegrees in the given direction.
    void addRotationLimitModifier(AbstractEntity* target, float degreesPerSecond,
                                  float swingDegrees, int direction,
                                  AppearanceListener* listener, const std::string& id);

protected:
    std::vector<Modifier*> mModifiers;
    std::vector<Modifier*> mPendingAdds;
    std::vector<Modifier*> mPendingRemovals;

private:
    void forgetPendingRemoval(const Modifier* modifier);
};
