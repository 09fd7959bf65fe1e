// Translation of SDL's keyboard view into the key codes and 8-bit characters
// the game was written for (virtual-key codes, code page 1251 text).
#pragma once

#include <SDL2/SDL.h>

namespace hgeimpl {

// The HGEK_ code for a key, or 0 for a key the game has no code for. Letters,
// digits and punctuation follow the keyboard layout while it is a Latin one
// and fall back to the physical key otherwise, so that the keys of a
// Cyrillic layout still give the codes of the letters printed beside them.
int hgeKeyFromSdl(const SDL_Keysym& keysym);

// The character a key-down types by itself, before any text the layout adds:
// letters (upper case with shift, control codes with ctrl), digits, space,
// enter, escape, backspace and tab; 0 for the rest.
int charFromKey(int hgeKey, bool shift, bool ctrl);

// The first character of a UTF-8 text as a code page 1251 byte; 0 when the
// text is empty, malformed, or holds a character that code page lacks.
int cp1251FromUtf8(const char* text);

}  // namespace hgeimpl
