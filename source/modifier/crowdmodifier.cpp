#include "modifier/crowdmodifier.h"

#include "modifier/modifiernames.h"

CrowdModifier::~CrowdModifier()
{
    for (Modifier* child : mChildren) {
        delete child;
    }
}

void CrowdModifier::addModifier(Modifier* child)
{
    if (child) {
        mChildren.push_back(child);
    }
}

void CrowdModifier::update(float dt)
{
    // By index: a child can report from update (a swing) and the listener
    // may add to this crowd, which can move the children's storage.
    for (std::size_t i = 0; i < mChildren.size(); ++i) {
        mChildren[i]->update(dt);
    }
}

void CrowdModifier::apply()
{
    // By index: a child's handler may add to this crowd while it is walked.
    for (std::size_t i = 0; i < mChildren.size();) {
        Modifier* child = mChildren[i];
        child->apply();
        if (child->isFinished()) {
            mChildren.erase(mChildren.begin() + static_cast<std::ptrdiff_t>(i));
            delete child;
        } else {
            ++i;
        }
    }
}

bool CrowdModifier::isFinished()
{
    if (!mChildren.empty()) {
        return false;
    }
    reportPlain(ModifierNames::modifier());
    return true;
}
