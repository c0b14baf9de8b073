#include "WordConnect/Demo/Scripts/Support/ScreenFixture.h"
#include "WordConnect/Demo/Scripts/Support/TestLevels.h"

#include "Engine/Core/Text.h"
#include "Engine/Input/Input.h"
#include "WordConnect/Demo/Scripts/LetterKeyboardInput.h"

#include <string>
#include <vector>

namespace ScreenTests {
namespace {

using namespace Engine;
using namespace Vyn::WordConnect;
using namespace Vyn::WordConnect::Demo;

class KeyboardTest : public ScreenFixture {
protected:
    std::u16string Selection() const { return controller->WordConnectState()->GetCurrentWordInput(); }
};

TEST_F(KeyboardTest, TypedLettersSpellBackspaceTakesBackEnterSubmits)
{
    Start(StoneLevel());
    EXPECT_TRUE(Input::listeningForTyping()) << "a level in play reads typed letters";
    driver.Type("s");
    driver.Type("E");  // either case
    driver.Type("x");  // not on the wheel
    driver.Type("t");
    EXPECT_EQ(Selection(), u"SET");
    driver.PressKey(KeyCode::Backspace);
    EXPECT_EQ(Selection(), u"SE");
    driver.Type("t");
    driver.PressKey(KeyCode::Return);
    EXPECT_EQ(controller->WordConnectState()->CorrectlyAddedWords, (std::vector<std::u16string>{u"set"}));
    driver.Type("set");  // one event of three letters, as an input method may send
    EXPECT_EQ(Selection(), u"SET");
}

TEST_F(KeyboardTest, SpaceShufflesOnlyWhileNothingIsSelected)
{
    Start(StoneLevel());
    host.StepSeconds(1.0f);
    const auto before = wheel->GetLetterInputPositions();
    driver.Type("s");
    driver.PressKey(KeyCode::Space);
    host.StepSeconds(1.0f);
    EXPECT_EQ(wheel->GetLetterInputPositions(), before);
    driver.PressKey(KeyCode::Backspace);
    driver.PressKey(KeyCode::Space);
    host.StepSeconds(1.0f);
    EXPECT_NE(wheel->GetLetterInputPositions(), before);
}

// The exact letter first; else the one unused letter with that base letter, if only one has it.
TEST_F(KeyboardTest, ALetterWithoutItsMarksFindsTheOneWheelLetterThatHasThem)
{
    struct Case {
        std::vector<PlacedWord> level;
        std::string typed;
        std::u16string selected;
    };
    const std::vector<Case> cases{
        {{{u"mắt", 0, 0, false, u""}}, "ma", u"MẮ"},
        {{{u"mắt", 0, 0, false, u""}}, "mắ", u"MẮ"},
        {{{u"mắt", 0, 0, false, u""}}, "ma\xcc\x86\xcc\x81", u"MẮ"},  // a with breve and acute, uncomposed
        {{{u"đi", 0, 0, false, u""}}, "d", u"Đ"},
        {{{u"cá", 0, 0, false, u""}, {u"cà", 0, 0, true, u""}}, "ca", u"C"},  // á or à: no telling which
        {{{u"cá", 0, 0, false, u""}, {u"cà", 0, 0, true, u""}}, "cà", u"CÀ"},
        {{{u"ca", 0, 0, false, u""}, {u"cá", 0, 0, true, u""}}, "ca", u"CA"},  // the exact letter wins
    };
    for (const Case& c : cases) {
        controller->ForceStop();
        Start(MakeLevel(c.level));
        driver.Type(c.typed);
        EXPECT_EQ(Selection(), c.selected) << c.typed;
    }
}

// Keys go to what is on top: a paused level or an open clue takes no letters.
TEST_F(KeyboardTest, TheWheelTakesNoKeysWhilePausedOrCovered)
{
    Start(StoneLevel());
    controller->Pause();
    host.Step();
    EXPECT_FALSE(Input::listeningForTyping());
    driver.Type("s");
    EXPECT_EQ(Selection(), u"");
    controller->Continue();
    controller->RevealDescriptiveHint();
    host.StepSeconds(0.6f);
    driver.Type("s");
    driver.PressKey(KeyCode::Return);
    EXPECT_EQ(Selection(), u"");
    EXPECT_FALSE(FindFirstObjectByType<LetterKeyboardInput>()->IsListening());
}

}  // namespace
}  // namespace ScreenTests
