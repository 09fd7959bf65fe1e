/*
 * Stores the id, arguments and listener of an appearance and turns its end into calls on that
 * listener.
 */
#include "modifier/appearance.h"

void Appearance::setParams(std::unique_ptr<AppearanceParams> params,
                           AppearanceListener* listener)
{
    mParams = std::move(params);
    mListener = listener;
    if (mParams) {
        // Without this entry an id set earlier stays in use.
        const auto found = mParams->find("actionId");
        if (found != mParams->end()) {
            mId = found->second;
        }
    }
}

void Appearance::reportPlain(const std::string& defaultName)
{
    if (mListener) {
        mListener->onAction(eventName(defaultName));
    }
}

void Appearance::reportArgs(const std::string& defaultName)
{
    if (!mListener) {
        return;
    }
    if (mParams) {
        // The move empties mParams before the listener's code runs, so a second report sends the
        // event name instead.
        mListener->onActionParams(std::move(mParams));
        return;
    }
    mListener->onAction(eventName(defaultName));
}

void Appearance::reportFade(const std::string& defaultName)
{
    if (!mListener) {
        return;
    }
    const std::string& name = eventName(defaultName);
    mListener->onAction(name);
    mListener->onFadeFinished(name);
}
