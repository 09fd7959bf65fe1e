#pragma once

#include <cstddef>
#include <string>
#include <vector>

// One radio track: the music it plays, the title shown when it starts and its
// length in whole seconds.
struct RadioTrack
{
    std::string name;
    std::string title;
    int length = 0;
};

// The tracks the mission radio plays one after the other, in load order, and
// the position in them. Tracks come and go with the sound files that name
// them, so the position is brought back into the list whenever it is used.
class RadioPlaylist
{
public:
    void add(RadioTrack track);
    // Removes the first track of that name; the position stays as it is.
    void removeFirstNamed(const std::string& name);
    void clear();

    bool empty() const { return mTracks.empty(); }
    std::size_t size() const { return mTracks.size(); }
    const std::vector<RadioTrack>& getTracks() const { return mTracks; }

    int getIndex() const { return mIndex; }
    void setIndex(int index) { mIndex = index; }
    // The next track, wrapping to the first after the last.
    void advance();
    // The track at the position (the first when the position is outside the
    // list). The list must not be empty.
    const RadioTrack& current();

    // Walks forward over whole tracks that end before the given time, taking
    // their lengths off it, so that the track at the position holds the
    // moment and seconds is the offset into it. Tracks shorter than a second
    // (or ones that could not be measured) count 0 s: once a whole round
    // of them brought the time no nearer, the walk stops where it is.
    void seek(float& seconds);

private:
    void normalizeIndex();

    std::vector<RadioTrack> mTracks;
    int mIndex = 0;
};
