#pragma once

namespace Vyn::WordConnect {

// The upper case of one UTF-16 unit on its own (a unit whose upper case needs more than one unit
// stays as it is). Answers from a table filled on first use, because the layout search compares
// letters in its innermost loop. Main thread only.
class LetterCase {
public:
    static char16_t Upper(char16_t letter);
};

}  // namespace Vyn::WordConnect
