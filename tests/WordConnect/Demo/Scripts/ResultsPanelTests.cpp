/*
 * Finishes short levels and checks the results panel: its lines against the score the controller
 * reports, and the order in which stars and amounts appear. A controlled time curve makes the
 * bonus predictable, and the panel's own timing constants decide how far to step before looking.
 */
#include "WordConnect/Demo/Scripts/Support/ScreenFixture.h"
#include "WordConnect/Demo/Scripts/Support/TestLevels.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/ScopedConnection.h"
#include "Engine/UI/TextLabel.h"
#include "WordConnect/Demo/Scripts/ResultsUI.h"

#include <optional>
#include <string>

namespace ScreenTests {
namespace {

using namespace Engine;
using namespace Vyn::WordConnect;
using namespace Vyn::WordConnect::Demo;

class ResultsPanelTest : public ScreenFixture {
protected:
    std::string AmountText(const std::string& row) const
    {
        return Find(row)->transform()->Find("Amount")->gameObject()->GetComponent<TextLabel>()->text();
    }
    // Reads the leading digits, so amounts must be shown as plain whole numbers: "1,000" would be
    // read as 1.
    int Amount(const std::string& row) const { return std::stoi(AmountText(row)); }
};

// Mend: the time bonus depends on the fractions of a second the level took; the panel shows the
// controller's own lines, which add up to the total it reports, and the stars the result earned.
TEST_F(ResultsPanelTest, TheLinesAddUpToTheTotalAndTheStarsShow)
{
    auto level = MakeLevel({{u"stone", 0, 0, false, u""}, {u"set", 0, 0, true, u""}});
    level->SetCompletionPointTimeCurve(AnimationCurve({{0, 1, -1, -1}, {1, 0, -1, -1}}));  // 500 points falling to 0
    // With 10 s expected, each second costs 50 points. At 4.5 s the bonus is 500 × 0.55 = 275,
    // while the 4 whole seconds on the clock would give 300. Spelling takes some more time, hence
    // a bonus below 275.
    level->SetExpectedTimeCompletion(10);
    Start(level);
    std::optional<WordConnectResult> result;
    {
        // The connection ends with this block, before the result it writes to goes out of scope.
        const ScopedConnection onFinish =
            controller->Finish.Subscribe([&result](WordConnectResult finished) { result = finished; });
        host.StepSeconds(4.5f);
        Spell(u"stone");
        Spell(u"set");
    }
    ASSERT_TRUE(result);
    // Waits until the reveal is over, as the amounts are still counting up before that.
    host.StepSeconds(ResultsUI::RevealSeconds + 0.2f);

    const int words = Amount("Results Words");
    const int streak = Amount("Results Streak");
    const int bonus = Amount("Results Time Bonus");
    const int total = Amount("Results Total");
    EXPECT_EQ(words, 200);
    // The second word in a row earns 120 instead of 100.
    EXPECT_EQ(streak, 20);
    EXPECT_LT(bonus, 275) << "the bonus of 4.5 s and more, not of the 4 whole seconds shown";
    EXPECT_EQ(words + streak + bonus, total);
    EXPECT_EQ(static_cast<float>(total), result->displayScore);
    EXPECT_EQ(result->finalScore, controller->FinishedScore().FinalScore());
    EXPECT_EQ(AmountText("Results Time"), "00:04");

    const auto* panel = FindFirstObjectByType<ResultsUI>();
    EXPECT_EQ(panel->ShownStars(), ResultsUI::StarCount(result->finalScore));
    EXPECT_EQ(panel->ShownStars(), 2);  // about two thirds of the 720 points
}

// As the panel appears the stars earned come one by one, then the lines count up to their amounts.
TEST_F(ResultsPanelTest, TheStarsComeOneByOneThenTheLinesCountUp)
{
    auto level = MakeLevel({{u"stone", 0, 0, false, u""}, {u"set", 0, 0, true, u""}});
    level->SetCompletionPointTimeCurve(AnimationCurve({{0, 1, -1, -1}, {1, 0, -1, -1}}));  // 500 points falling to 0
    // At 100 s expected a second costs 5 points, so a quick solve keeps nearly the full bonus and
    // earns three stars.
    level->SetExpectedTimeCompletion(100);
    Start(level);
    Spell(u"stone");
    Spell(u"set");
    auto* panel = FindFirstObjectByType<ResultsUI>();
    // The number of stars is settled at the finish, before the first has appeared.
    const int stars = panel->ShownStars();
    ASSERT_EQ(stars, 3) << "a quick solve";
    Transform* row = Find("Results Stars")->transform();
    const auto scaleOf = [row](int star) { return row->GetChild(star)->Find("Star")->localScale().x; };

    // Stops as the first star completes its entrance, when the later ones have yet to come.
    host.StepSeconds(ResultsUI::FinishRevealDelay + ResultsUI::StarsDelay + ResultsUI::StarSeconds);
    EXPECT_GT(scaleOf(0), 0.5f);
    EXPECT_EQ(scaleOf(2), 0.0f) << "the third star waits its turn";
    EXPECT_EQ(Amount("Results Total"), 0) << "the lines count after the stars";
    // Passes the remaining stars and lands about a third into the count, where the total must lie
    // strictly between zero and its final value.
    host.StepSeconds(3 * ResultsUI::StarStagger + ResultsUI::CountSeconds * 0.3f);
    const int counting = Amount("Results Total");
    EXPECT_GT(counting, 0);
    EXPECT_LT(counting, static_cast<int>(controller->FinishedScore().total));
    // A full count duration on top of the part already run takes the amounts past their end.
    host.StepSeconds(ResultsUI::CountSeconds);
    EXPECT_EQ(Amount("Results Total"), controller->FinishedScore().total);
    for (int star = 0; star < 3; ++star)
        EXPECT_EQ(scaleOf(star), 1.0f);
}

}  // namespace
}  // namespace ScreenTests
