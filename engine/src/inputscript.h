// A recorded session of input: lines "<frame> <command>" that feed mouse and
// keyboard events, take snapshots and end the run at given frames, so a run
// of the game can be replayed without a person at the keyboard.
#pragma once

#include "hge.h"

#include <span>
#include <string>
#include <vector>

namespace hgeimpl {

struct ScriptAction {
    enum Kind { Input, Snapshot, Quit };
    int frame = 0;
    Kind kind = Input;
    // Input: every event but a mouse move takes the pointer's position when
    // it is delivered.
    hgeInputEvent event = {};
    std::string path;  // Snapshot
};

class InputScript {
public:
    // False with a message naming the line when a line is malformed; the
    // script is then left as it was.
    bool parse(const std::string& text, std::string& error);
    // Reads and parses a script file.
    bool load(const std::string& path, std::string& error);

    bool empty() const { return mActions.empty(); }
    // The actions of the frame, in script order; earlier frames not asked
    // for are passed over. Frames are asked for in rising order.
    std::span<const ScriptAction> take(int frame);
    // Whether a snapshot is asked for at the frame.
    bool snapshotAt(int frame) const;

private:
    std::vector<ScriptAction> mActions;  // sorted by frame
    size_t mNext = 0;
};

}  // namespace hgeimpl
