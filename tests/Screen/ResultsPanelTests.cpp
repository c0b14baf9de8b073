#include "Screen/ScreenFixture.h"
#include "Screen/TestLevels.h"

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
    int Amount(const std::string& row) const { return std::stoi(AmountText(row)); }
};

// Mend: the time bonus depends on the fractions of a second the level took; the panel shows the
// controller's own lines, which add up to the total it reports, and the stars the result earned.
TEST_F(ResultsPanelTest, TheLinesAddUpToTheTotalAndTheStarsShow)
{
    auto level = MakeLevel({{u"stone", 0, 0, false, u""}, {u"set", 0, 0, true, u""}});
    level->SetCompletionPointTimeCurve(AnimationCurve({{0, 1, -1, -1}, {1, 0, -1, -1}}));  // 500 points falling to 0
    level->SetExpectedTimeCompletion(10);
    Start(level);
    std::optional<WordConnectResult> result;
    {
        const ScopedConnection onFinish =
            controller->Finish.Subscribe([&result](WordConnectResult finished) { result = finished; });
        host.StepSeconds(4.5f);
        Spell(u"stone");
        Spell(u"set");
    }
    ASSERT_TRUE(result);
    host.StepSeconds(ResultsUI::RevealSeconds + 0.2f);

    const int words = Amount("Results Words");
    const int streak = Amount("Results Streak");
    const int bonus = Amount("Results Time Bonus");
    const int total = Amount("Results Total");
    EXPECT_EQ(words, 200);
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

}  // namespace
}  // namespace ScreenTests
