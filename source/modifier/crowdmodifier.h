#pragma once

#include "modifier/modifier.h"

#include <vector>

// Runs its children all at once and ends (reporting its id) when the last
// of them has ended.
class CrowdModifier : public Modifier
{
public:
    CrowdModifier() = default;
    ~CrowdModifier() override;

    // Takes ownership.
    void addModifier(Modifier* child);

    void update(float dt) override;
    void apply() override;
    bool isFinished() override;

    std::size_t childCount() const { return mChildren.size(); }

private:
    std::vector<Modifier*> mChildren;
};
