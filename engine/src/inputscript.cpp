/*
 * Turns a text script into input events, snapshots and a quit, each tied to a frame number.
 * Parsing goes line by line: the frame, a command word, then that command's arguments; the first
 * bad line stops it with a message. The result is sorted by frame, which both lookups depend on.
 * snapshotAt can ask about any frame, while take moves a cursor forward and so must be called with
 * frames in rising order.
 */
#include "inputscript.h"

#include "keynames.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string_view>

namespace hgeimpl {

namespace {

// The carriage return counts as blank, so scripts with CRLF line ends parse the same.
std::string_view trim(std::string_view text) {
    const char* blanks = " \t\r";
    size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// Splits off the first word of the text.
std::string_view nextWord(std::string_view& text) {
    text = trim(text);
    size_t end = text.find_first_of(" \t");
    std::string_view word = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : trim(text.substr(end));
    return word;
}

// Refuses an empty word, since strtol would leave end at the terminator and it would pass as 0.
// The end check refuses trailing text such as 12x, and errno catches values too large for long.
bool parseInt(std::string_view word, long& value) {
    if (word.empty() || word.size() > 18) return false;
    std::string text(word);
    char* end = nullptr;
    errno = 0;
    value = std::strtol(text.c_str(), &end, 10);
    return errno == 0 && *end == 0;
}

bool parseFloat(std::string_view word, float& value) {
    if (word.empty()) return false;
    std::string text(word);
    char* end = nullptr;
    value = std::strtof(text.c_str(), &end);
    // Only NaN differs from itself, so this refuses the word nan, which strtof accepts.
    return *end == 0 && value == value;
}

// The character a key gives on a US layout with these modifiers.
int characterOf(int key, int flags) {
    bool shift = flags & HGEINP_SHIFT;
    if (key >= HGEK_A && key <= HGEK_Z) {
        int letter = key - HGEK_A;
        // Ctrl wins over shift and gives the control code: ctrl+c is 2 + 1 = 3.
        if (flags & HGEINP_CTRL) return letter + 1;
        return (shift ? 'A' : 'a') + letter;
    }
    // The string is indexed by digit: shift+2 gives the third character, @.
    if (key >= HGEK_0 && key <= HGEK_9) return shift ? ")!@#$%^&*("[key - HGEK_0] : '0' + key - HGEK_0;
    switch (key) {
        case HGEK_SPACE: return ' ';
        case HGEK_ENTER: return 13;
        case HGEK_ESCAPE: return 27;
        case HGEK_BACKSPACE: return 8;
        case HGEK_TAB: return 9;
        default: return 0;
    }
}

// "ctrl+shift+a" -> key and modifier flags; false when a part is unknown.
bool parseKey(std::string_view text, hgeInputEvent& event, std::string& problem) {
    int flags = 0;
    size_t plus;
    // A plus sign at the very end is left in the key name: ctrl++ yields the modifier ctrl and
    // then the name +.
    while ((plus = text.find('+')) != std::string_view::npos && plus + 1 < text.size()) {
        std::string_view modifier = text.substr(0, plus);
        if (modifier == "ctrl") flags |= HGEINP_CTRL;
        else if (modifier == "shift") flags |= HGEINP_SHIFT;
        else if (modifier == "alt") flags |= HGEINP_ALT;
        else {
            problem = "unknown modifier '" + std::string(modifier) + "'";
            return false;
        }
        text.remove_prefix(plus + 1);
    }
    int key = keyFromName(text);
    if (key == 0) {
        problem = "unknown key '" + std::string(text) + "'";
        return false;
    }
    event.key = key;
    event.flags = flags;
    return true;
}

int buttonOf(std::string_view name) {
    if (name == "l") return HGEK_LBUTTON;
    if (name == "r") return HGEK_RBUTTON;
    if (name == "m") return HGEK_MBUTTON;
    return 0;
}

// One non-blank, non-comment line; false with the reason when malformed.
bool parseLine(std::string_view text, ScriptAction& action, std::string& problem) {
    long frame = 0;
    std::string_view frameWord = nextWord(text);
    // The upper bound is the largest 32-bit int, so the cast below keeps the value.
    if (!parseInt(frameWord, frame) || frame < 0 || frame > 0x7FFFFFFF) {
        problem = "the frame must be a number from 0";
        return false;
    }
    action.frame = static_cast<int>(frame);
    std::string_view command = nextWord(text);
    // The input commands fill in this event and leave action.kind at its default.
    hgeInputEvent& event = action.event;

    if (command == "snapshot") {
        // Handled before the rest is split into words, so the file name may contain spaces.
        if (text.empty()) {
            problem = "snapshot needs a file name";
            return false;
        }
        action.kind = ScriptAction::Snapshot;
        action.path = std::string(text);
        return true;
    }

    // Every other command has a fixed number of words.
    std::vector<std::string_view> args;
    while (!text.empty()) args.push_back(nextWord(text));
    auto expect = [&](size_t count) {
        if (args.size() == count) return true;
        problem = std::string(command) + " takes " + std::to_string(count) + " argument" +
                  (count == 1 ? "" : "s");
        return false;
    };

    if (command == "quit") {
        action.kind = ScriptAction::Quit;
        return expect(0);
    }
    if (command == "move") {
        if (!expect(2)) return false;
        event.type = INPUT_MOUSEMOVE;
        if (!parseFloat(args[0], event.x) || !parseFloat(args[1], event.y)) {
            problem = "move takes two numbers";
            return false;
        }
        return true;
    }
    if (command == "press" || command == "release") {
        if (!expect(1)) return false;
        event.type = command == "press" ? INPUT_MBUTTONDOWN : INPUT_MBUTTONUP;
        event.key = buttonOf(args[0]);
        if (event.key == 0) {
            problem = "the button must be l, r or m";
            return false;
        }
        return true;
    }
    if (command == "wheel") {
        long steps = 0;
        if (!expect(1)) return false;
        if (!parseInt(args[0], steps) || steps < -100000 || steps > 100000) {
            problem = "wheel takes a whole number";
            return false;
        }
        event.type = INPUT_MOUSEWHEEL;
        event.wheel = static_cast<int>(steps);
        return true;
    }
    if (command == "key" || command == "keyup") {
        if (!expect(1) || !parseKey(args[0], event, problem)) return false;
        bool down = command == "key";
        event.type = down ? INPUT_KEYDOWN : INPUT_KEYUP;
        // A character comes with the press alone; a release carries 0.
        event.chr = down ? characterOf(event.key, event.flags) : 0;
        return true;
    }
    problem = command.empty() ? "a command is missing" : "unknown command '" + std::string(command) + "'";
    return false;
}

}  // namespace

bool InputScript::parse(const std::string& text, std::string& error) {
    // Collected aside, so an error leaves the loaded actions and the cursor untouched.
    std::vector<ScriptAction> actions;
    std::string_view rest(text);
    int lineNumber = 0;
    while (!rest.empty()) {
        size_t end = rest.find('\n');
        std::string_view raw = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        // Counted before blank and comment lines are skipped, so the number in an error matches
        // the text.
        ++lineNumber;
        std::string_view line = trim(raw);
        if (line.empty() || line.front() == '#') continue;
        ScriptAction action;
        std::string problem;
        if (!parseLine(line, action, problem)) {
            error = "Input script line " + std::to_string(lineNumber) + " \"" + std::string(line) +
                    "\": " + problem;
            return false;
        }
        actions.push_back(std::move(action));
    }
    // Stable, so actions of one frame keep their written order: a move before a press stays before
    // it.
    std::stable_sort(actions.begin(), actions.end(),
                     [](const ScriptAction& a, const ScriptAction& b) { return a.frame < b.frame; });
    mActions = std::move(actions);
    mNext = 0;
    return true;
}

bool InputScript::load(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "Can't open input script " + path;
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    std::string parseError;
    if (!parse(text.str(), parseError)) {
        error = path + ": " + parseError;
        return false;
    }
    return true;
}

bool InputScript::snapshotAt(int frame) const {
    // The binary search finds the first action of the frame, and the cursor isn't touched, so
    // asking here uses up nothing that take would return.
    auto first = std::lower_bound(mActions.begin(), mActions.end(), frame,
                                  [](const ScriptAction& action, int f) { return action.frame < f; });
    for (; first != mActions.end() && first->frame == frame; ++first)
        if (first->kind == ScriptAction::Snapshot) return true;
    return false;
}

// With actions at frames 0, 3, 3 and 7, take(3) first passes over frame 0 and returns two actions;
// a second take(3) returns none. Skipped actions are gone until the next parse. The span points
// into mActions, so it is valid only until a parse replaces them.
std::span<const ScriptAction> InputScript::take(int frame) {
    while (mNext < mActions.size() && mActions[mNext].frame < frame) ++mNext;
    size_t first = mNext;
    while (mNext < mActions.size() && mActions[mNext].frame == frame) ++mNext;
    return {mActions.data() + first, mNext - first};
}

}  // namespace hgeimpl
