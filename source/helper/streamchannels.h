#pragma once

#include <hge.h>

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

// The sound channels the sound manager answers for: one kept channel per name
// (music and effects that are stopped or asked about by name later) and the
// tracked effect channels, in play order, that pause and stop with the game.
class StreamChannels
{
public:
    explicit StreamChannels(HGE* hge);

    // Replaces the channel kept under the name.
    void keep(const std::string& name, HCHANNEL channel);
    // The channel kept under the name, or 0.
    HCHANNEL getKept(const std::string& name) const;
    // Stops the kept channel and forgets it.
    void stopKept(const std::string& name);

    // Remembers an effect channel; channels that have ended are dropped here
    // and on every walk, so the list holds no more than what still sounds.
    void track(const std::string& name, HCHANNEL channel);
    // Stops and forgets every tracked channel played under the name.
    void stopTracked(const std::string& name);
    std::size_t getTrackedCount() const { return mTracked.size(); }

    // Kept channels that are playing are paused and marked; tracked ones are
    // paused. Resuming undoes exactly that.
    void pauseAll();
    void resumeAll();

    void clear();

private:
    struct KeptChannel
    {
        HCHANNEL channel = 0;
        bool paused = false;
    };
    struct TrackedChannel
    {
        HCHANNEL channel = 0;
        std::string name;
    };

    // A paused channel no longer plays but keeps its length; one that ran
    // out or was stopped has neither.
    bool hasEnded(HCHANNEL channel) const;
    void dropEnded();

    HGE* mHge;
    std::unordered_map<std::string, KeptChannel> mKept;
    std::vector<TrackedChannel> mTracked;
};
