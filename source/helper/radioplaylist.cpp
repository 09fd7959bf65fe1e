#include "helper/radioplaylist.h"

#include <algorithm>
#include <cmath>

void RadioPlaylist::add(RadioTrack track) { mTracks.push_back(std::move(track)); }

void RadioPlaylist::removeFirstNamed(const std::string& name)
{
    const auto found = std::find_if(mTracks.begin(), mTracks.end(),
                                    [&name](const RadioTrack& track) { return track.name == name; });
    if (found != mTracks.end())
        mTracks.erase(found);
}

void RadioPlaylist::clear()
{
    mTracks.clear();
    mIndex = 0;
}

void RadioPlaylist::normalizeIndex()
{
    if (mIndex < 0 || static_cast<std::size_t>(mIndex) >= mTracks.size())
        mIndex = 0;
}

void RadioPlaylist::advance()
{
    ++mIndex;
    normalizeIndex();
}

const RadioTrack& RadioPlaylist::current()
{
    normalizeIndex();
    return mTracks[static_cast<std::size_t>(mIndex)];
}

void RadioPlaylist::seek(float& seconds)
{
    if (mTracks.empty())
        return;
    normalizeIndex();
    // Whole rounds of the list come back to the same track; taking them off
    // at once keeps a far start from stepping (or, where a float no longer
    // feels a track's length, stalling) round after round.
    long total = 0;
    for (const RadioTrack& track : mTracks)
        total += std::max(track.length, 0);
    if (total > 0 && seconds > static_cast<float>(total)) {
        const double rounds = std::ceil(static_cast<double>(seconds) / total) - 1.0;
        seconds = static_cast<float>(static_cast<double>(seconds) - rounds * total);
    }
    std::size_t idle = 0;
    while (seconds >= 1.0f && static_cast<float>(current().length) < seconds) {
        const int length = current().length;
        if (length > 0) {
            idle = 0;
        } else if (++idle >= mTracks.size()) {
            break;
        }
        seconds -= static_cast<float>(length);
        advance();
    }
}
