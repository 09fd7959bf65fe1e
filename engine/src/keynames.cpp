/*
 * Translates between key codes and their names in both directions. Keys with irregular names come
 * from one table, while letters, digits, numpad digits and function keys are computed as offsets
 * from the first code of their run. Looking up a code by name tries the computed forms before
 * scanning the table; looking up a name by code reads an array filled from the same table and
 * rules on first use.
 */
#include "keynames.h"

#include "hge.h"

#include <array>
#include <cctype>
#include <string>

namespace hgeimpl {

namespace {

// The script name is matched ignoring case, the display name is shown as written, and code indexes
// a 256-entry array, so it must stay within 0..255.
struct NamedKey {
    int code;
    const char* script;
    const char* display;
};

// Letters, digits and function keys are made by rule below.
constexpr NamedKey kNamedKeys[] = {
    {HGEK_LBUTTON, "lbutton", "Left Mouse Button"},
    {HGEK_RBUTTON, "rbutton", "Right Mouse Button"},
    {HGEK_MBUTTON, "mbutton", "Middle Mouse Button"},
    {HGEK_ESCAPE, "escape", "Escape"},
    {HGEK_BACKSPACE, "backspace", "Backspace"},
    {HGEK_TAB, "tab", "Tab"},
    {HGEK_ENTER, "enter", "Enter"},
    {HGEK_SPACE, "space", "Space"},
    {HGEK_SHIFT, "shift", "Shift"},
    {HGEK_CTRL, "ctrl", "Ctrl"},
    {HGEK_ALT, "alt", "Alt"},
    {HGEK_LWIN, "lwin", "Left Win"},
    {HGEK_RWIN, "rwin", "Right Win"},
    {HGEK_APPS, "apps", "Application"},
    {HGEK_PAUSE, "pause", "Pause"},
    {HGEK_CAPSLOCK, "capslock", "Caps Lock"},
    {HGEK_NUMLOCK, "numlock", "Num Lock"},
    {HGEK_SCROLLLOCK, "scrolllock", "Scroll Lock"},
    {HGEK_PGUP, "pgup", "Page Up"},
    {HGEK_PGDN, "pgdn", "Page Down"},
    {HGEK_HOME, "home", "Home"},
    {HGEK_END, "end", "End"},
    {HGEK_INSERT, "insert", "Insert"},
    {HGEK_DELETE, "delete", "Delete"},
    {HGEK_LEFT, "left", "Left Arrow"},
    {HGEK_UP, "up", "Up Arrow"},
    {HGEK_RIGHT, "right", "Right Arrow"},
    {HGEK_DOWN, "down", "Down Arrow"},
    {HGEK_GRAVE, "grave", "Grave"},
    {HGEK_MINUS, "minus", "Minus"},
    {HGEK_EQUALS, "equals", "Equals"},
    {HGEK_BACKSLASH, "backslash", "Backslash"},
    {HGEK_LBRACKET, "lbracket", "Left Bracket"},
    {HGEK_RBRACKET, "rbracket", "Right Bracket"},
    {HGEK_SEMICOLON, "semicolon", "Semicolon"},
    {HGEK_APOSTROPHE, "apostrophe", "Apostrophe"},
    {HGEK_COMMA, "comma", "Comma"},
    {HGEK_PERIOD, "period", "Period"},
    {HGEK_SLASH, "slash", "Slash"},
    {HGEK_MULTIPLY, "multiply", "Numpad *"},
    {HGEK_DIVIDE, "divide", "Numpad /"},
    {HGEK_ADD, "add", "Numpad +"},
    {HGEK_SUBTRACT, "subtract", "Numpad -"},
    {HGEK_DECIMAL, "decimal", "Numpad ."},
};

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // The casts keep bytes above 127 from reaching tolower as negative values, for which it is
    // undefined.
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// Appended rather than written as "text" + std::to_string(n): GCC 12 warns
// falsely (-Wrestrict) about the insert at the front that the latter makes.
std::string prefixed(const char* prefix, int number) {
    std::string text = prefix;
    text += std::to_string(number);
    return text;
}

// Indexed by key code; codes that nothing fills keep an empty string, which keyDisplayName reports
// as "?".
std::array<std::string, 256> buildDisplayNames() {
    std::array<std::string, 256> names;
    for (const NamedKey& key : kNamedKeys) names[key.code] = key.display;
    for (int i = 0; i < 26; ++i) names[HGEK_A + i] = std::string(1, static_cast<char>('A' + i));
    for (int i = 0; i < 10; ++i) {
        names[HGEK_0 + i] = std::string(1, static_cast<char>('0' + i));
        names[HGEK_NUMPAD0 + i] = prefixed("Numpad ", i);
    }
    for (int i = 0; i < 12; ++i) names[HGEK_F1 + i] = prefixed("F", i + 1);
    return names;
}

}  // namespace

int keyFromName(std::string_view name) {
    if (name.size() == 1) {
        auto c = static_cast<unsigned char>(std::tolower(static_cast<unsigned char>(name[0])));
        if (c >= 'a' && c <= 'z') return HGEK_A + (c - 'a');
        if (c >= '0' && c <= '9') return HGEK_0 + (c - '0');
    }
    // Decided here without reaching the table: "f12" gives 1 * 10 + 2 = 12 and so HGEK_F1 + 11,
    // while "f13" and "fx" give 0. A table name of two or three letters starting with f would
    // never be found.
    if (name.size() >= 2 && name.size() <= 3 && (name[0] == 'f' || name[0] == 'F')) {
        int number = 0;
        for (char c : name.substr(1)) {
            if (c < '0' || c > '9') return 0;
            number = number * 10 + (c - '0');
        }
        return number >= 1 && number <= 12 ? HGEK_F1 + number - 1 : 0;
    }
    if (name.size() == 7 && equalsIgnoringCase(name.substr(0, 6), "numpad") && name[6] >= '0' &&
        name[6] <= '9')
        return HGEK_NUMPAD0 + (name[6] - '0');
    for (const NamedKey& key : kNamedKeys)
        if (equalsIgnoringCase(name, key.script)) return key.code;
    return 0;
}

const char* keyDisplayName(int key) {
    // Built once, on the first call, and kept for the life of the program, so the returned
    // pointers stay valid.
    static const std::array<std::string, 256> names = buildDisplayNames();
    // The range is tested before the array is indexed.
    if (key < 0 || key >= 256 || names[key].empty()) return "?";
    return names[key].c_str();
}

}  // namespace hgeimpl
