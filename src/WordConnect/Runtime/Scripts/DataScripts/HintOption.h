#pragma once

#include <string>
#include <vector>

namespace Vyn::WordConnect {

// The hint bookkeeping of one word: which letters hints have revealed and whether its clue was
// shown. Shared by reference between the lists of the game state.
class HintOption {
public:
    HintOption(std::u16string wordHintOption, std::u16string descriptionHint);

    void SetLetterRevealed(int index);
    void SetWordRevealed();
    void SetDescriptionRevealed();
    bool AllLettersRevealed() const;

    std::u16string Word;
    std::u16string WordDescription;
    std::vector<bool> LetterRevealed;
    bool DescriptionRevealed = false;
};

}  // namespace Vyn::WordConnect
