/*
 * Keeps HGE channels by name in two stores: a map with one entry per name and a play-order list in
 * which a name may repeat. Channels can run out inside the engine without notice, so the list is
 * swept with hasEnded whenever it is added to or walked, while a map entry stays until it is
 * replaced, stopped or cleared.
 */
#include "helper/streamchannels.h"

#include <algorithm>

StreamChannels::StreamChannels(HGE* hge)
    : mHge(hge)
{
}

void StreamChannels::keep(const std::string& name, HCHANNEL channel)
{
    // A channel already kept under the name is forgotten without being stopped.
    mKept.insert_or_assign(name, KeptChannel{channel, false});
}

HCHANNEL StreamChannels::getKept(const std::string& name) const
{
    const auto found = mKept.find(name);
    return found == mKept.end() ? 0 : found->second.channel;
}

void StreamChannels::stopKept(const std::string& name)
{
    const auto found = mKept.find(name);
    if (found == mKept.end())
        return;
    mHge->Channel_Stop(found->second.channel);
    mKept.erase(found);
}

bool StreamChannels::hasEnded(HCHANNEL channel) const
{
    return !mHge->Channel_IsPlaying(channel) && mHge->Channel_GetLength(channel) <= 0.0f;
}

void StreamChannels::dropEnded()
{
    std::erase_if(mTracked, [this](const TrackedChannel& tracked) { return hasEnded(tracked.channel); });
}

void StreamChannels::track(const std::string& name, HCHANNEL channel)
{
    dropEnded();
    mTracked.push_back(TrackedChannel{channel, name});
}

void StreamChannels::stopTracked(const std::string& name)
{
    // The predicate does the stopping itself, so one pass also drops ended channels of other
    // names.
    std::erase_if(mTracked, [this, &name](const TrackedChannel& tracked) {
        if (tracked.name != name)
            return hasEnded(tracked.channel);
        mHge->Channel_Stop(tracked.channel);
        return true;
    });
}

void StreamChannels::pauseAll()
{
    for (auto& [name, kept] : mKept) {
        if (mHge->Channel_IsPlaying(kept.channel)) {
            // A second pauseAll finds this channel silent and leaves its mark set, so one
            // resumeAll still restarts it.
            mHge->Channel_Pause(kept.channel);
            kept.paused = true;
        }
    }
    dropEnded();
    for (const TrackedChannel& tracked : mTracked)
        mHge->Channel_Pause(tracked.channel);
}

void StreamChannels::resumeAll()
{
    for (auto& [name, kept] : mKept) {
        if (kept.paused) {
            mHge->Channel_Resume(kept.channel);
            kept.paused = false;
        }
    }
    dropEnded();
    for (const TrackedChannel& tracked : mTracked)
        mHge->Channel_Resume(tracked.channel);
}

void StreamChannels::clear()
{
    // Only the records go; no channel is stopped here.
    mKept.clear();
    mTracked.clear();
}
