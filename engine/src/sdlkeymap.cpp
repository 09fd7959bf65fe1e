/*
 * Translates SDL key presses and typed text into the game's key codes and code page 1251
 * characters. A key-down goes through hgeKeyFromSdl(), and charFromKey() then derives a
 * provisional character from the resulting code. If SDL sends text for the same key, the driver
 * overwrites that character with the result of cp1251FromUtf8(). The functions keep no state, and
 * 0 means no key or no character throughout.
 */
#include "sdlkeymap.h"

#include "hge.h"

#include <cstdint>

namespace hgeimpl {

namespace {

// Keys that type a Latin character: the code follows the layout.
int keyFromAscii(SDL_Keycode code) {
    // Relies on the HGEK letter codes being consecutive, as the digits must be below: 'c' gives
    // HGEK_A + 2.
    if (code >= 'a' && code <= 'z') return HGEK_A + (code - 'a');
    if (code >= '0' && code <= '9') return HGEK_0 + (code - '0');
    switch (code) {
    case '`': return HGEK_GRAVE;
    case '-': return HGEK_MINUS;
    case '=': return HGEK_EQUALS;
    case '\\': return HGEK_BACKSLASH;
    case '[': return HGEK_LBRACKET;
    case ']': return HGEK_RBRACKET;
    case ';': return HGEK_SEMICOLON;
    case '\'': return HGEK_APOSTROPHE;
    case ',': return HGEK_COMMA;
    case '.': return HGEK_PERIOD;
    case '/': return HGEK_SLASH;
    // A letter outside Latin, such as keycode 0x0444, ends here, and hgeKeyFromSdl() falls back to
    // the key's position.
    default: return 0;
    }
}

// Without num lock the keypad is a second set of cursor keys.
int keypadWithoutNumLock(SDL_Scancode scancode) {
    switch (scancode) {
    case SDL_SCANCODE_KP_0: return HGEK_INSERT;
    case SDL_SCANCODE_KP_1: return HGEK_END;
    case SDL_SCANCODE_KP_2: return HGEK_DOWN;
    case SDL_SCANCODE_KP_3: return HGEK_PGDN;
    case SDL_SCANCODE_KP_4: return HGEK_LEFT;
    case SDL_SCANCODE_KP_5: return 0x0C;  // the "clear" key
    case SDL_SCANCODE_KP_6: return HGEK_RIGHT;
    case SDL_SCANCODE_KP_7: return HGEK_HOME;
    case SDL_SCANCODE_KP_8: return HGEK_UP;
    case SDL_SCANCODE_KP_9: return HGEK_PGUP;
    case SDL_SCANCODE_KP_PERIOD: return HGEK_DELETE;
    // Keypad operators and Enter have no second meaning, so they fall through to
    // keyFromScancode().
    default: return 0;
    }
}

// The physical key, named after its place on a US keyboard.
int keyFromScancode(SDL_Scancode scancode) {
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z)
        return HGEK_A + (scancode - SDL_SCANCODE_A);
    // SDL orders the digits 1 to 9 and then 0, so 0 can't be part of the range and has its own
    // case below. The keypad is ordered the same way.
    if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9)
        return HGEK_1 + (scancode - SDL_SCANCODE_1);
    if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F12)
        return HGEK_F1 + (scancode - SDL_SCANCODE_F1);
    if (scancode >= SDL_SCANCODE_KP_1 && scancode <= SDL_SCANCODE_KP_9)
        return HGEK_NUMPAD1 + (scancode - SDL_SCANCODE_KP_1);
    switch (scancode) {
    case SDL_SCANCODE_0: return HGEK_0;
    case SDL_SCANCODE_RETURN: return HGEK_ENTER;
    // The game can't tell the two Enter keys apart; likewise the left and right Ctrl, Shift and
    // Alt below share one code each.
    case SDL_SCANCODE_KP_ENTER: return HGEK_ENTER;
    case SDL_SCANCODE_ESCAPE: return HGEK_ESCAPE;
    case SDL_SCANCODE_BACKSPACE: return HGEK_BACKSPACE;
    case SDL_SCANCODE_TAB: return HGEK_TAB;
    case SDL_SCANCODE_SPACE: return HGEK_SPACE;
    case SDL_SCANCODE_MINUS: return HGEK_MINUS;
    case SDL_SCANCODE_EQUALS: return HGEK_EQUALS;
    case SDL_SCANCODE_LEFTBRACKET: return HGEK_LBRACKET;
    case SDL_SCANCODE_RIGHTBRACKET: return HGEK_RBRACKET;
    case SDL_SCANCODE_BACKSLASH: return HGEK_BACKSLASH;
    case SDL_SCANCODE_NONUSHASH: return HGEK_BACKSLASH;
    case SDL_SCANCODE_SEMICOLON: return HGEK_SEMICOLON;
    case SDL_SCANCODE_APOSTROPHE: return HGEK_APOSTROPHE;
    case SDL_SCANCODE_GRAVE: return HGEK_GRAVE;
    case SDL_SCANCODE_COMMA: return HGEK_COMMA;
    case SDL_SCANCODE_PERIOD: return HGEK_PERIOD;
    case SDL_SCANCODE_SLASH: return HGEK_SLASH;
    case SDL_SCANCODE_CAPSLOCK: return HGEK_CAPSLOCK;
    case SDL_SCANCODE_SCROLLLOCK: return HGEK_SCROLLLOCK;
    case SDL_SCANCODE_PAUSE: return HGEK_PAUSE;
    case SDL_SCANCODE_INSERT: return HGEK_INSERT;
    case SDL_SCANCODE_HOME: return HGEK_HOME;
    case SDL_SCANCODE_PAGEUP: return HGEK_PGUP;
    case SDL_SCANCODE_DELETE: return HGEK_DELETE;
    case SDL_SCANCODE_END: return HGEK_END;
    case SDL_SCANCODE_PAGEDOWN: return HGEK_PGDN;
    case SDL_SCANCODE_RIGHT: return HGEK_RIGHT;
    case SDL_SCANCODE_LEFT: return HGEK_LEFT;
    case SDL_SCANCODE_DOWN: return HGEK_DOWN;
    case SDL_SCANCODE_UP: return HGEK_UP;
    case SDL_SCANCODE_NUMLOCKCLEAR: return HGEK_NUMLOCK;
    case SDL_SCANCODE_KP_DIVIDE: return HGEK_DIVIDE;
    case SDL_SCANCODE_KP_MULTIPLY: return HGEK_MULTIPLY;
    case SDL_SCANCODE_KP_MINUS: return HGEK_SUBTRACT;
    case SDL_SCANCODE_KP_PLUS: return HGEK_ADD;
    case SDL_SCANCODE_KP_0: return HGEK_NUMPAD0;
    case SDL_SCANCODE_KP_PERIOD: return HGEK_DECIMAL;
    case SDL_SCANCODE_APPLICATION: return HGEK_APPS;
    case SDL_SCANCODE_LCTRL:
    case SDL_SCANCODE_RCTRL: return HGEK_CTRL;
    case SDL_SCANCODE_LSHIFT:
    case SDL_SCANCODE_RSHIFT: return HGEK_SHIFT;
    case SDL_SCANCODE_LALT:
    case SDL_SCANCODE_RALT: return HGEK_ALT;
    case SDL_SCANCODE_LGUI: return HGEK_LWIN;
    case SDL_SCANCODE_RGUI: return HGEK_RWIN;
    default: return 0;
    }
}

// Two ranges, because SDL places Return, Escape, Backspace, Tab and Space between 0 and minus.
// Those keys keep their codes whatever the layout.
bool typesCharacter(SDL_Scancode scancode) {
    return (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_0) ||
           (scancode >= SDL_SCANCODE_MINUS && scancode <= SDL_SCANCODE_SLASH);
}

// Code page 1251 bytes 0x80..0xFF as Unicode (0 where the code page has a gap).
constexpr uint16_t kCp1251High[128] = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0000, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,
};

// The first code point of a UTF-8 text; -1 when it is malformed.
long firstCodePoint(const unsigned char* s) {
    unsigned char lead = s[0];
    if (lead < 0x80) return lead;
    int extra;
    long cp;
    // The smallest value that needs this many bytes; anything lower is an overlong encoding and is
    // refused below.
    long least;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1, cp = lead & 0x1F, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, cp = lead & 0x0F, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, cp = lead & 0x07, least = 0x10000;
    } else {
        return -1;
    }
    for (int i = 1; i <= extra; ++i) {
        if ((s[i] & 0xC0) != 0x80) return -1;  // also stops at the terminator
        // Each continuation byte adds six bits: for D0 96 the lead leaves 0x10, and (0x10 << 6) |
        // 0x16 is 0x0416.
        cp = (cp << 6) | (s[i] & 0x3F);
    }
    // Surrogate halves are not characters, and Unicode ends at 0x10FFFF.
    if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return -1;
    return cp;
}

}  // namespace

int hgeKeyFromSdl(const SDL_Keysym& keysym) {
    if (typesCharacter(keysym.scancode)) {
        // The layout comes first: on a French keyboard the key in the US Q position types 'a' and
        // gives HGEK_A. Its digit row has '&' where the US one has 1, which keyFromAscii() doesn't
        // know, so the position supplies HGEK_1.
        if (int key = keyFromAscii(keysym.sym)) return key;
        return keyFromScancode(keysym.scancode);
    }
    // With num lock off, keypad 7 is HGEK_HOME; with it on, the test is skipped and the key
    // becomes HGEK_NUMPAD7. Keys outside the keypad get 0 here and go on to the scancode table.
    if (!(keysym.mod & KMOD_NUM)) {
        if (int key = keypadWithoutNumLock(keysym.scancode)) return key;
    }
    return keyFromScancode(keysym.scancode);
}

// Works from the key code alone, so caps lock and the layout's shifted symbols are not considered;
// text input corrects those afterwards. Punctuation gives 0 here and depends on that text
// entirely.
int charFromKey(int hgeKey, bool shift, bool ctrl) {
    if (hgeKey >= HGEK_A && hgeKey <= HGEK_Z) {
        int offset = hgeKey - HGEK_A;
        // Ctrl wins over shift and gives the ASCII control characters: Ctrl+C is 2 + 1 = 3.
        if (ctrl) return offset + 1;
        return (shift ? 'A' : 'a') + offset;
    }
    // Shift is ignored, so Shift+1 stays '1' until the text event replaces it.
    if (hgeKey >= HGEK_0 && hgeKey <= HGEK_9) return ctrl ? 0 : '0' + (hgeKey - HGEK_0);
    if (hgeKey >= HGEK_NUMPAD0 && hgeKey <= HGEK_NUMPAD9) return '0' + (hgeKey - HGEK_NUMPAD0);
    switch (hgeKey) {
    case HGEK_SPACE: return ' ';
    case HGEK_ENTER: return 13;
    case HGEK_ESCAPE: return 27;
    case HGEK_BACKSPACE: return 8;
    case HGEK_TAB: return 9;
    default: return 0;
    }
}

// Converts only the first character of the text; whatever follows it is dropped.
int cp1251FromUtf8(const char* text) {
    if (!text || !text[0]) return 0;
    long cp = firstCodePoint(reinterpret_cast<const unsigned char*>(text));
    if (cp < 0) return 0;
    if (cp < 0x80) return static_cast<int>(cp);
    // The 64 letters from U+0410 to U+044F fill bytes 0xC0 to 0xFF in order, so no search is
    // needed: 0x0416 becomes 0xC6.
    if (cp >= 0x0410 && cp <= 0x044F) return static_cast<int>(cp - 0x0410 + 0xC0);
    for (int i = 0; i < 128; ++i) {
        // The table's 0 for the gap can't match, since ASCII has already returned. U+0401 is found
        // at index 40 and gives 0xA8.
        if (kCp1251High[i] == cp) return 0x80 + i;
    }
    // The code page has no such character. The driver still delivers the key-down if it has a key
    // code.
    return 0;
}

}  // namespace hgeimpl
