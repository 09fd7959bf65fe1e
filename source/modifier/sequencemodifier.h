#pragma once

#include "modifier/modifier.h"

#include <vector>

// Runs its children one after another. A child's end is tested once per
// logic pass; the next child is started then and first advances in the
// update pass that follows. The sequence itself never reports: the last
// child carries the event when one is needed.
class SequenceModifier : public Modifier
{
public:
    SequenceModifier() = default;
    ~SequenceModifier() override;

    // Takes ownership; appended after the children already there.
    void addModifier(Modifier* child);

    void update(float dt) override;
    void apply() override;
    bool isFinished() override;

    std::size_t childCount() const { return mChildren.size() - mCurrent; }

protected:
    std::vector<Modifier*> mChildren;
    // Children before it are finished and deleted.
    std::size_t mCurrent = 0;
};
