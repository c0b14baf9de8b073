/*
 * Maps a UTF-16 unit to its upper case by asking the engine once for each distinct unit and
 * reading the stored answer from then on.
 */
#include "WordConnect/Runtime/Scripts/GridRelated/LetterCase.h"

#include "Engine/Core/Text.h"

#include <array>
#include <bitset>
#include <string_view>

namespace Vyn::WordConnect {
namespace {

constexpr size_t unitCount = 0x10000;

struct UpperTable {
    std::array<char16_t, unitCount> upper{};
    // Marks filled entries apart from their values, so that no char16_t, zero included, has to
    // stand for an unfilled one.
    std::bitset<unitCount> known;
};

UpperTable& Table()
{
    static UpperTable table;
    return table;
}

char16_t ComputeUpper(char16_t letter)
{
    const std::u16string upper = Engine::Text::ToUpper(std::u16string_view(&letter, 1));
    return upper.size() == 1 ? upper[0] : letter;
}

}  // namespace

char16_t LetterCase::Upper(char16_t letter)
{
    UpperTable& table = Table();
    if (!table.known[letter]) {
        table.upper[letter] = ComputeUpper(letter);
        table.known[letter] = true;
    }
    return table.upper[letter];
}

}  // namespace Vyn::WordConnect
