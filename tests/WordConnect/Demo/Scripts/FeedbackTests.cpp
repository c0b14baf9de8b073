#include "WordConnect/Demo/Scripts/Support/ScreenFixture.h"
#include "WordConnect/Demo/Scripts/Support/TestLevels.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Text.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextLabel.h"
#include "WordConnect/Demo/Scripts/CelebrationUI.h"
#include "WordConnect/Demo/Scripts/StreakUI.h"
#include "WordConnect/Demo/Scripts/WordFeedbackUI.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace ScreenTests {
namespace {

using namespace Engine;
using namespace Vyn::WordConnect;
using namespace Vyn::WordConnect::Demo;

// What the screen showed in the half second after a submission.
struct Answer {
    bool warned = false;      // the bubble flashed its warning colour
    bool shaken = false;      // the bubble left its place
    std::string notice;       // what the bubble said while it showed
    bool tilesFlashed = false;  // the tiles of "set", found before, flashed
    int flyingLetters = 0;    // letters on their way to the grid
    std::string points;       // the "+N" that rose
    int streak = 0;           // the streak indicator afterwards
    int pointsAwarded = 0;    // what the score grew by
};

class FeedbackTest : public ScreenFixture {
protected:
    WordFeedbackUI& Feedback() const { return *FindFirstObjectByType<WordFeedbackUI>(); }
    RectTransform& Bubble() const { return *FindRect("Spelled Word"); }
    int Score() const { return controller->WordConnectState()->CurrentScore + controller->WordConnectState()->CurrentStreakBonusScore; }

    // Lets every answer of what came before end.
    void Settle() { host.StepSeconds(2.0f); }

    Answer Observe(const std::function<void()>& submit)
    {
        Answer seen;
        const Vector2 home = Bubble().anchoredPosition();
        const int before = Score();
        submit();
        seen.pointsAwarded = Score() - before;
        for (int frame = 0; frame < 30; ++frame) {
            Look(seen, home);
            host.Step();
        }
        seen.streak = FindFirstObjectByType<StreakUI>()->ShownStreak();
        return seen;
    }

    void Look(Answer& seen, Vector2 home)
    {
        seen.warned = seen.warned || Feedback().WarningFlash()->color().a > 0.1f;
        seen.shaken = seen.shaken || std::abs(Bubble().anchoredPosition().x - home.x) > 2.0f;
        if (Bubble().GetComponent<CanvasGroup>()->alpha() > 0.5f && seen.notice.empty())
            seen.notice = Bubble().Find("Text")->gameObject()->GetComponent<TextLabel>()->text();
        // A flash swaps a tile's colours: its letter takes the colour of the tile.
        for (const auto& letter : Tile(u"set").LetterTiles())
            seen.tilesFlashed = seen.tilesFlashed || Near(letter->LetterDisplay->color(), letter->GetStateColors().second);
        int letters = 0;
        for (GameObject* flight : Feedback().Flights()) {
            if (flight->name().starts_with("Points Popup") && flight->activeSelf())
                seen.points = flight->GetComponentInChildren<TextLabel>()->text();
            else if (flight->name().starts_with("Flying Letter"))
                ++letters;
        }
        seen.flyingLetters = std::max(seen.flyingLetters, letters);
    }

    static bool Near(Color a, Color b)
    {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) + std::abs(a.a - b.a) < 0.1f;
    }

    const WordTile& Tile(const std::u16string& word) const
    {
        const auto& tiles = grid->WordTiles();
        return **std::find_if(tiles.begin(), tiles.end(), [&](const auto& tile) { return tile->WordHint->Word == word; });
    }
};

// Each answer comes for its own case and never for another: a wrong word, a repeated one, a new
// one, a new one in a streak, and a word completed by a hint (which answers nothing).
TEST_F(FeedbackTest, EverySubmissionGetsItsOwnAnswerAndNoOther)
{
    struct Case {
        const char* name;
        std::vector<std::u16string> before;
        std::function<void()> act;
        bool warned;
        std::string notice;
        bool tilesFlashed;
        int flyingLetters;
        std::string points;
        int streak;
    };
    const auto spell = [this](std::u16string word) { return [this, word] { Spell(word); }; };
    const std::vector<Case> cases{
        {"wrong", {u"set", u"stone"}, spell(u"tone"), true, "TONE", false, 0, "", 0},
        {"repeated", {u"set"}, spell(u"set"), false, WordFeedbackUI::AlreadyFoundText, true, 0, "", 0},
        {"found", {}, spell(u"set"), false, "", false, 3, "+100", 0},
        {"found in a streak", {u"set"}, spell(u"stone"), false, "", false, 5, "+120", 2},
        {"completed by a hint", {u"set"}, [this] { controller->RevealWordHint(); }, false, "", false, 0, "", 0},
    };
    for (const Case& c : cases) {
        controller->ForceStop();
        Start(StoneLevel());
        for (const std::u16string& word : c.before)
            Spell(word);
        Settle();
        const Answer seen = Observe(c.act);
        EXPECT_EQ(seen.warned, c.warned) << c.name;
        EXPECT_EQ(seen.shaken, c.warned) << c.name;
        EXPECT_EQ(seen.notice, c.notice) << c.name;
        EXPECT_EQ(seen.tilesFlashed, c.tilesFlashed) << c.name;
        EXPECT_EQ(seen.flyingLetters, c.flyingLetters) << c.name;
        EXPECT_EQ(seen.points, c.points) << c.name;
        if (!seen.points.empty()) {
            EXPECT_EQ(seen.points, "+" + std::to_string(seen.pointsAwarded)) << c.name << ": the points actually awarded";
        }
        EXPECT_EQ(seen.streak, c.streak) << c.name;
    }
}

// A new word's letters land on its tiles, and only then do the tiles turn.
TEST_F(FeedbackTest, TheLettersLandBeforeTheTilesTurn)
{
    Start(StoneLevel());
    Spell(u"set");
    const LetterTile& last = *Tile(u"set").LetterTiles().back();
    const Color regular = last.BackgroundImage->color();
    host.StepSeconds(WordFeedbackUI::LetterFlightSeconds * 0.8f);
    EXPECT_EQ(last.BackgroundImage->color(), regular) << "the tile waits for its letter";
    const auto flights = Feedback().Flights();
    const auto letter = std::find_if(flights.begin(), flights.end(), [](GameObject* f) { return f->name().starts_with("Flying Letter"); });
    ASSERT_NE(letter, flights.end());
    const Vector3 tile = last.transform()->position();
    EXPECT_LT(std::abs((*letter)->transform()->position().x - tile.x) + std::abs((*letter)->transform()->position().y - tile.y), 200.0f);
    host.StepSeconds(1.0f);
    EXPECT_TRUE(Near(last.BackgroundImage->color(), last.GetStateColors().second));
    const auto after = Feedback().Flights();
    EXPECT_TRUE(std::none_of(after.begin(), after.end(), [](GameObject* f) { return f->name().starts_with("Flying Letter"); }));
}

// The streak indicator grows with each word of a run and empties when a wrong word ends it, even
// when the next word comes while it is still emptying.
TEST_F(FeedbackTest, TheStreakIndicatorGrowsWithTheRunAndEmptiesWhenItEnds)
{
    auto* streak = FindFirstObjectByType<StreakUI>();
    auto* group = streak->GetComponent<CanvasGroup>();
    Start(StoneLevel());
    Spell(u"set");
    host.StepSeconds(0.5f);
    EXPECT_EQ(group->alpha(), 0.0f) << "one word is no streak yet";
    Spell(u"stone");
    host.StepSeconds(0.5f);
    EXPECT_EQ(group->alpha(), 1.0f);
    EXPECT_EQ(streak->GetComponentInChildren<TextLabel>()->text(), StreakUI::Caption(2));
    EXPECT_EQ(StreakUI::Caption(3), "Chuỗi ×3");
    Spell(u"tone");
    host.Step();
    EXPECT_GT(group->alpha(), 0.0f) << "still emptying";
    Spell(u"notes");
    host.StepSeconds(0.5f);
    EXPECT_EQ(streak->ShownStreak(), 0);
    EXPECT_EQ(group->alpha(), 0.0f);
}

TEST_F(FeedbackTest, AFinishedLevelThrowsConfettiThatClearsAway)
{
    auto* celebration = FindFirstObjectByType<CelebrationUI>();
    Start(MakeLevel({{u"ta", 0, 0, false, u""}}));
    Spell(u"ta");
    host.Step();
    EXPECT_EQ(celebration->LiveParticles(), CelebrationUI::ParticleCount);
    host.StepSeconds(CelebrationUI::Seconds + 0.2f);
    EXPECT_EQ(celebration->LiveParticles(), 0);
}

}  // namespace
}  // namespace ScreenTests
