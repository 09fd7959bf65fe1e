#pragma once

// Stored names (pack directory, profile records) are kept in a scrambled form
// so they do not read as plain text. The transform is byte-wise and depends
// only on the position, so the stored form has exactly the text's length and
// unscrambleText(scrambleText(t)) == t for every t.

#include <string>

namespace Utils {

std::string scrambleText(std::string text);
std::string unscrambleText(std::string text);

}  // namespace Utils
