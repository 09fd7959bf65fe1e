/*
 * Runs owned children in order: update drives the current one, apply tests it, and a finished
 * child is deleted before the next is started.
 */
#include "modifier/sequencemodifier.h"

SequenceModifier::~SequenceModifier()
{
    for (std::size_t i = mCurrent; i < mChildren.size(); ++i) {
        delete mChildren[i];
    }
}

void SequenceModifier::addModifier(Modifier* child)
{
    if (child) {
        mChildren.push_back(child);
    }
}

void SequenceModifier::update(float dt)
{
    if (mCurrent < mChildren.size()) {
        mChildren[mCurrent]->update(dt);
    }
}

void SequenceModifier::apply()
{
    if (mCurrent >= mChildren.size()) {
        return;
    }
    Modifier* child = mChildren[mCurrent];
    // A child that answers true is deleted straight away below, so its isFinished, which may
    // report, is not called a second time.
    if (!child->isFinished()) {
        child->apply();
        return;
    }
    delete child;
    mChildren[mCurrent] = nullptr;
    ++mCurrent;
    if (mCurrent < mChildren.size()) {
        mChildren[mCurrent]->start();
    }
}

bool SequenceModifier::isFinished()
{
    return mCurrent >= mChildren.size();
}
