/*
 * Drives the letter wheel with simulated mouse and touch input and checks where the buttons stand,
 * which letters a drag selects, what is drawn meanwhile and what a release submits. Moving onto a
 * button while pressed adds its letter, moving back onto the previous one takes the last letter
 * away, and the release hands the word to the controller and empties the selection. Tests look at
 * the selection in the controller's state and at the wheel's lines and highlights, so both sides
 * must agree. Places on the wheel are random after a shuffle, hence buttons are found by letter
 * and arrangements compared without regard to order where needed.
 */
#include "WordConnect/Demo/Scripts/Support/ScreenFixture.h"
#include "WordConnect/Demo/Scripts/Support/TestLevels.h"

#include "Engine/Core/Text.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransformUtility.h"
#include "Engine/UI/TextLabel.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ScreenTests {
namespace {

using namespace Engine;
using namespace Vyn::WordConnect;
using namespace Vyn::WordConnect::Demo;

class LetterWheelTest : public ScreenFixture {
protected:
    std::u16string Selection() const { return controller->WordConnectState()->GetCurrentWordInput(); }
    // Counts active lines, since hidden ones stay in the list. A selection of n letters shows n -
    // 1 of them: three for STON, none for a single S.
    int ShownSegmentLines() const
    {
        const auto& lines = wheel->InputLines();
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [](const auto& line) { return line->gameObject()->activeSelf(); }));
    }
    // This is the line that is shown from the first selected letter until the release, even when
    // there are no segments yet.
    bool DynamicLineShown() const { return wheel->DynamicInputLine()->gameObject()->activeSelf(); }
};

TEST_F(LetterWheelTest, FiveLettersInA400By300ContainerSitOnARingOfRadius75)
{
    // Resized before Start, because the buttons are placed when the level begins.
    FindRect("Canvas/Safe Area/Wheel Panel/Letter Input Container")->SetSizeDelta({400, 300});
    Start(StoneLevel());
    ASSERT_EQ(controller->AvailableLetters().size(), 5u);
    std::vector<Vector2> expected;
    // Five places lie 360 / 5 = 72 degrees apart, starting at the top and going anticlockwise; 306
    // + 72 = 378 wraps to 18. The first place is (0, 75), the second about (-71.3, 23.2).
    for (float degrees : {90.0f, 162.0f, 234.0f, 306.0f, 18.0f}) {
        const float theta = degrees * std::numbers::pi_v<float> / 180.0f;
        expected.push_back({75.0f * std::cos(theta), 75.0f * std::sin(theta)});
    }
    // The first arrangement is shuffled: every button stands on one of the ring's places.
    for (const Vector2& position : wheel->GetLetterInputPositions()) {
        const auto match = std::find_if(expected.begin(), expected.end(),
                                        [&](Vector2 place) { return Vector2::Distance(place, position) < 1e-3f; });
        // An assertion rather than an expectation, since the erase below needs a real match.
        ASSERT_NE(match, expected.end()) << position.x << ", " << position.y;
        // A place can be taken once. Without the erase, two buttons on the same spot would pass.
        expected.erase(match);
    }
    for (const auto& button : wheel->LetterInputs())
        EXPECT_EQ(button->Rect()->sizeDelta(), Vector2(55, 55));
}

// Mend: a button takes the pointer only inside its disc, so a drag that cuts the corner of a
// neighbour's square on the seven-letter wheel leaves it out.
TEST_F(LetterWheelTest, ADragThroughTheCornerOfAButtonsSquarePicksOnlyInsideItsDisc)
{
    Start(MakeLevel({{u"chương", 0, 0, false, u""}, {u"nhà", 4, 0, true, u""}}));
    // The letters are c, h, ư, ơ, n, g and à: "nhà" adds just its à, as n and h are there already.
    ASSERT_EQ(controller->AvailableLetters().size(), 7u);
    const auto& buttons = wheel->LetterInputs();
    const RectTransform& first = *buttons[0]->Rect();
    const RectTransform& neighbour = *buttons[1]->Rect();
    const Vector2 centre = ScreenPointOf(*FindRect("Canvas/Safe Area/Wheel Panel/Letter Input Container"));
    const Vector2 middle = ScreenPointOf(neighbour);
    const Rect square = RectTransformUtility::ScreenRect(neighbour);
    // The square's corner away from the wheel's centre: inside the square, outside every disc.
    const Vector2 corner{middle.x + (middle.x > centre.x ? 0.45f : -0.45f) * square.width,
                         middle.y + (middle.y > centre.y ? 0.45f : -0.45f) * square.height};

    driver.Press(ScreenPointOf(first));
    // The offset of 0.45 of the side on both axes puts the point about 0.64 of the side from the
    // middle (0.45 × 1.414). That is beyond the 0.5 where a disc inscribed in the square ends, yet
    // still inside the square.
    driver.MoveTo(corner);
    EXPECT_EQ(controller->WordConnectState()->CurrentWordInput.size(), 1u);
    driver.MoveTo(middle);
    EXPECT_EQ(controller->WordConnectState()->CurrentWordInput.size(), 2u);
    driver.Release(middle);
}

TEST_F(LetterWheelTest, PressAndDragSpellsAndTheReleaseSubmitsTheWord)
{
    Start(StoneLevel());
    EXPECT_EQ(TextOf("Canvas/Safe Area/Top Bar/Words Left/Value"), "3");
    // With false the pointer stays down after the last letter, so the unfinished selection can be
    // examined.
    Spell(u"ston", false);
    EXPECT_EQ(Text::ToUtf8(Selection()), "STON");
    EXPECT_EQ(TextOf("Canvas/Safe Area/Wheel Panel/Spelled Word/Text"), "STON");
    EXPECT_TRUE(Button(u's')->IsHighlighted);
    EXPECT_EQ(ShownSegmentLines(), 3);
    EXPECT_TRUE(DynamicLineShown());
    // The shuffle button makes way while letters are selected and is back after the release.
    EXPECT_FALSE(Find("Canvas/Safe Area/Wheel Panel/Letter Input Container/Shuffle Button")->activeSelf());

    driver.MoveTo(ButtonPoint(u'e'));
    driver.Release(ButtonPoint(u'e'));
    EXPECT_TRUE(Selection().empty());
    EXPECT_EQ(TextOf("Canvas/Safe Area/Top Bar/Score/Value"), "100");
    EXPECT_EQ(TextOf("Canvas/Safe Area/Top Bar/Words Left/Value"), "2");
    EXPECT_TRUE(Find("Canvas/Safe Area/Wheel Panel/Letter Input Container/Shuffle Button")->activeSelf());
    EXPECT_FALSE(DynamicLineShown());
    EXPECT_EQ(ShownSegmentLines(), 0);
}

TEST_F(LetterWheelTest, DraggingBackOntoThePreviousButtonRemovesTheLastLetter)
{
    Start(StoneLevel());
    Spell(u"sto", false);
    // The selection is S, T, O and the pointer returns to T, the last but one, so O is dropped and
    // T is not added twice.
    driver.MoveTo(ButtonPoint(u't'));
    EXPECT_EQ(Text::ToUtf8(Selection()), "ST");
    EXPECT_EQ(ShownSegmentLines(), 1);
    driver.MoveTo(ButtonPoint(u's'));
    EXPECT_EQ(Text::ToUtf8(Selection()), "S");
    EXPECT_EQ(ShownSegmentLines(), 0);
    // One letter is still held, so the line to the pointer remains although no segment does.
    EXPECT_TRUE(DynamicLineShown());
    // Gives the deselected button time to animate back; its background shrinks to nothing.
    host.StepSeconds(0.3f);
    EXPECT_FALSE(Button(u't')->IsHighlighted);
    EXPECT_EQ(Button(u't')->Background()->transform()->localScale().x, 0.0f);
    EXPECT_NEAR(Button(u't')->Text()->color().r, Button(u't')->TextColor().r, 1e-5f) << "its letter back to normal";
    EXPECT_NEAR(Button(u's')->Text()->color().g, 1.0f, 1e-5f) << "a selected letter turns white";
}

TEST_F(LetterWheelTest, AReleaseOutsideTheWheelStillSubmits)
{
    Start(StoneLevel());
    Spell(u"set", false);
    // Leaves the buttons before letting go. The selection must survive the move and be submitted
    // from there.
    driver.MoveTo({360, 1200});
    driver.Release({360, 1200});
    EXPECT_TRUE(Selection().empty());
    EXPECT_EQ(controller->WordConnectState()->CorrectlyAddedWords, std::vector<std::u16string>{u"set"});
}

TEST_F(LetterWheelTest, HoveringWithoutAPressSelectsNothing)
{
    Start(StoneLevel());
    // Passes over the buttons of a valid word with no press, so a wheel that reacts to movement
    // alone would select letters here.
    for (char16_t letter : std::u16string(u"stone"))
        driver.MoveTo(ButtonPoint(letter));
    EXPECT_TRUE(Selection().empty());
    EXPECT_FALSE(Button(u's')->IsHighlighted);
}

TEST_F(LetterWheelTest, ShuffleIgnoresASecondPressWhileButtonsMoveAndNeverRepeatsTheArrangement)
{
    Start(StoneLevel());
    const auto shuffle = FindRect("Canvas/Safe Area/Wheel Panel/Letter Input Container/Shuffle Button");
    // The shuffle is random, so one round could pass by luck. Five buttons have 120 arrangements,
    // and a uniform shuffle would repeat the current one about once in 120 tries.
    for (int round = 0; round < 12; ++round) {
        // Positions are listed by button, so the same places held by other buttons make a
        // different list.
        const std::vector<Vector2> before = wheel->GetLetterInputPositions();
        driver.Click(*shuffle);
        const auto moving = [&] {
            return std::any_of(wheel->LetterInputs().begin(), wheel->LetterInputs().end(),
                               [](const auto& button) { return button->IsShuffling; });
        };
        ASSERT_TRUE(moving());
        host.StepSeconds(0.1f);
        const std::vector<Vector2> midway = wheel->GetLetterInputPositions();
        driver.Click(*shuffle);  // ignored: the buttons are still on their way
        host.StepSeconds(0.6f);
        ASSERT_FALSE(moving());
        const std::vector<Vector2> after = wheel->GetLetterInputPositions();
        EXPECT_NE(after, before);
        // Sorting copies removes the question of which button stands where and leaves the set of
        // places, which must not change.
        std::vector<Vector2> sortedBefore = before, sortedAfter = after;
        // The x alone decides on this ring: its five places lie at 0, ±0.59 and ±0.95 of the
        // radius, so rounding cannot swap two neighbours in the order.
        const auto byPlace = [](Vector2 a, Vector2 b) { return a.x != b.x ? a.x < b.x : a.y < b.y; };
        std::sort(sortedBefore.begin(), sortedBefore.end(), byPlace);
        std::sort(sortedAfter.begin(), sortedAfter.end(), byPlace);
        for (size_t i = 0; i < after.size(); ++i)
            EXPECT_LT(Vector2::Distance(sortedBefore[i], sortedAfter[i]), 1e-3f) << "the buttons keep the ring's places";
        // Proves that the second press really came during the movement.
        EXPECT_NE(midway, after);
    }
}

TEST_F(LetterWheelTest, AFingerSpellsTooOnTheMobilePlatform)
{
    // Switched before the level starts, so that the whole drag below is read as touch.
    FindFirstObjectByType<InputHandler>()->inputPlatform = InputHandler::Platform::MOBILE;
    Start(StoneLevel());
    driver.TouchBegin(0, ButtonPoint(u'n'));
    driver.TouchMove(0, ButtonPoint(u'o'));
    driver.TouchMove(0, ButtonPoint(u't'));
    EXPECT_EQ(Text::ToUtf8(Selection()), "NOT");
    driver.TouchMove(0, ButtonPoint(u'e'));
    driver.TouchMove(0, ButtonPoint(u's'));
    driver.TouchEnd(0, ButtonPoint(u's'));
    EXPECT_EQ(controller->WordConnectState()->CorrectlyAddedWords, std::vector<std::u16string>{u"notes"});
}

}  // namespace
}  // namespace ScreenTests
