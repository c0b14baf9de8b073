#pragma once

#include <cstdint>

namespace Vyn::WordConnect {

// One button of the letter wheel.
struct LetterInput {
    int32_t id = 0;
    char16_t letter = u'\0';

    LetterInput(int32_t identifier, char16_t inputLetter) : id(identifier), letter(inputLetter) {}

    bool operator==(const LetterInput&) const = default;
};

}  // namespace Vyn::WordConnect
