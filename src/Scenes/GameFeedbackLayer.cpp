/*
 * Adds to a built game screen the layer that answers play: letters and points for found words, a
 * warning flash on the spelled word, the streak pill, the hint tips and tutorial hand, and
 * keyboard input for the wheel. The builder looks up the bubble, the score, the hint buttons and
 * the wheel by object name under the canvas and wires the new views to them. Those objects must
 * therefore exist under these exact names before the build starts. The portrait scene runs it
 * after the hints and before the coins and clue panel, while the canvas is still inactive.
 */
#include "Scenes/GameFeedbackLayer.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/TextLabel.h"
#include "Engine/UI/Widgets.h"
#include "Scenes/ScenePalette.h"
#include "WordConnect/Demo/Scripts/ColorThemeController.h"
#include "WordConnect/Demo/Scripts/FirstLevelTutorial.h"
#include "WordConnect/Demo/Scripts/LetterInputUI.h"
#include "WordConnect/Demo/Scripts/LetterKeyboardInput.h"
#include "WordConnect/Demo/Scripts/RectFollower.h"
#include "WordConnect/Demo/Scripts/StreakUI.h"
#include "WordConnect/Demo/Scripts/WordFeedbackUI.h"

#include <string>

namespace Scenes {

using namespace Engine;
using namespace Vyn::WordConnect;
using namespace Vyn::WordConnect::Demo;

namespace {

constexpr Color white = ScenePalette::white;
constexpr Color warning{0.91f, 0.22f, 0.28f, 1.0f};
constexpr Color gold{1.0f, 0.84f, 0.3f, 1.0f};
constexpr Color tipColor{0.12f, 0.07f, 0.26f, 0.94f};
constexpr Color pointsBackground{0.12f, 0.07f, 0.26f, 0.85f};
constexpr Vector2 handSize{120, 120};
constexpr Vector2 fingertip{27.0f / 64.0f, 59.0f / 64.0f};  // in Hand.svg

// Lives for one build only. It holds the caller's parts by reference, so nothing it creates may
// keep a pointer back to it.
class Builder {
public:
    explicit Builder(const GameFeedbackLayer::Parts& parts) : parts_(parts), ui_(parts.artFolder) {}

    void Build();

private:
    // Found by name wherever the screen's layout put it.
    RectTransform* Part(const std::string& name) const { return Widgets::FindByName(parts_.canvas, name); }
    TextLabel* LabelTemplate(const std::string& name, float size, Color color) const;
    void BuildWordFeedback(RectTransform* layer) const;
    CanvasGroup* PointsTemplate() const;
    void BuildStreak(RectTransform* layer) const;
    void BuildTutorial(RectTransform* layer) const;
    CanvasGroup* HintTip(RectTransform* layer, const std::string& button, const std::string& text) const;

    const GameFeedbackLayer::Parts& parts_;
    const Widgets ui_;
};

// The box is 1.4 times the font size high, so size 40 gives 56. In the portrait scene the
// templates' parent stays inactive, so the label itself is never drawn.
TextLabel* Builder::LabelTemplate(const std::string& name, float size, Color color) const
{
    RectTransform* rect = ui_.Rect(name, parts_.templates, Widgets::centre, {}, {240, size * 1.4f});
    TextLabel* label = ui_.Label(rect, "", size, color);
    label->SetEnableWordWrapping(false);
    return label;
}

void Builder::BuildWordFeedback(RectTransform* layer) const
{
    RectTransform* bubble = Part("Spelled Word");
    RectTransform* flash = ui_.Stretch("Warning Flash", bubble);
    flash->SetAsFirstSibling();  // under the word
    // Starts with no alpha, so the bubble looks normal until a warning. The radius of 36 is the
    // bubble's own; change both together or the flash shows a different outline.
    Image* flashImage = ui_.Rounded(flash, warning.WithAlpha(0.0f), 36);
    flashImage->SetRaycastTarget(false);

    auto* feedback = layer->gameObject()->AddComponent<WordFeedbackUI>();
    // The bubble's "Text" child and its canvas group come from the wheel's build; renaming the
    // child there breaks this lookup.
    feedback->SetBubble({bubble, bubble->Find("Text")->gameObject()->GetComponent<TextLabel>(),
                         bubble->gameObject()->GetComponent<CanvasGroup>(), flashImage});
    feedback->SetGrid(parts_.gridManager);
    feedback->SetLayer(layer, LabelTemplate("Flying Letter", 40, white), PointsTemplate());
    // The grid waits exactly as long as a letter flies, so a changed flight time moves the reveal
    // with it.
    parts_.gridManager->SetFoundRevealDelay(WordFeedbackUI::LetterFlightSeconds);
}

// "+100" on a dark pill, readable over found tiles of any theme.
CanvasGroup* Builder::PointsTemplate() const
{
    // The radius is half of the 60 unit height, which makes the ends full half circles.
    RectTransform* pill = ui_.Rect("Points Popup", parts_.templates, Widgets::centre, {}, {136, 60});
    ui_.Rounded(pill, pointsBackground, 30)->SetRaycastTarget(false);
    TextLabel* label = ui_.Label(ui_.Stretch("Points", pill), "+0", 38, gold);
    label->SetEnableWordWrapping(false);
    return pill->gameObject()->AddComponent<CanvasGroup>();
}

// Under the score, in the colour of the bubble.
void Builder::BuildStreak(RectTransform* layer) const
{
    RectTransform* pill = ui_.Rect("Streak", layer, Widgets::centre, {}, {132, 36}, {0.5f, 1.0f});
    Image* face = ui_.Rounded(pill, white, 18);
    face->SetRaycastTarget(false);
    // The theme is optional here: with no controller on the canvas, the pill keeps its white face.
    if (auto* theme = parts_.canvas->gameObject()->GetComponent<ColorThemeController>())
        theme->HighlightElements().emplace_back(face);
    TextLabel* label = ui_.Caption(pill, StreakUI::Caption(StreakUI::ShownFrom), 22, white);
    // The pill's pivot is the middle of its top edge and the followed point the middle of the
    // score's bottom edge, so the offset leaves a gap of 6 units.
    pill->gameObject()->AddComponent<RectFollower>()->Follow(Part("Score"), {0.5f, 0.0f}, {0.0f, -6.0f});
    pill->gameObject()->AddComponent<StreakUI>()->SetParts(pill, label, pill->gameObject()->AddComponent<CanvasGroup>());
}

// One line on a pill as wide as the line.
CanvasGroup* Builder::HintTip(RectTransform* layer, const std::string& button, const std::string& text) const
{
    // The suffix keeps the tip's name apart from the button's, which is looked up below when the
    // tip is already in the tree.
    RectTransform* tip = ui_.Rect(button + " Tip", layer, Widgets::centre, {}, {300, 52});
    ui_.Rounded(tip, tipColor, 26)->SetRaycastTarget(false);
    TextLabel* label = ui_.Caption(tip, text, 24, white, FontStyle::Normal);
    label->SetEnableWordWrapping(false);
    tip->SetSizeDelta({label->preferredWidth() + 44.0f, 52.0f});
    tip->gameObject()->AddComponent<RectFollower>()->FollowBeside(Part(button), 12.0f);
    return tip->gameObject()->AddComponent<CanvasGroup>();
}

void Builder::BuildTutorial(RectTransform* layer) const
{
    auto* tutorial = layer->gameObject()->AddComponent<FirstLevelTutorial>();
    // Each tip comes with a function that reads its own hint's balance from the state passed in,
    // so no count is stored here.
    tutorial->AddHintTip("letterHint", HintTip(layer, "Letter Hint", "Mở một chữ cái"),
                         [](const WordConnectState& state) { return state.LetterHintBalance; });
    tutorial->AddHintTip("wordHint", HintTip(layer, "Word Hint", "Mở cả một từ"),
                         [](const WordConnectState& state) { return state.WordHintBalance; });
    tutorial->AddHintTip("clueHint", HintTip(layer, "Clue Hint", "Xem gợi ý của một từ"),
                         [](const WordConnectState& state) { return state.DescriptiveHintBalance; });

    // Created after the tips, so it is drawn over them. With the fingertip as pivot, placing the
    // hand at a point puts the finger there, not the picture's centre.
    RectTransform* hand = ui_.Rect("Tutorial Hand", layer, Widgets::centre, {}, handSize, fingertip);
    ui_.ArtOr("Hand.svg", hand, white);
    RectTransform* wheel = Part("Letter Input Container");
    tutorial->SetHand(hand, hand->gameObject()->AddComponent<CanvasGroup>(), wheel->gameObject()->GetComponent<LetterInputUI>());
}

void Builder::Build()
{
    RectTransform* layer = ui_.Stretch("Feedback Layer", parts_.canvas);
    BuildWordFeedback(layer);
    BuildStreak(layer);
    BuildTutorial(layer);
    GameObject* wheel = Part("Letter Input Container")->gameObject();
    // Sits on the wheel's own object, beside the input view it drives, so both are active or
    // inactive together.
    wheel->AddComponent<LetterKeyboardInput>()->SetWheel(wheel->GetComponent<LetterInputUI>());
}

}  // namespace

void GameFeedbackLayer::Build(const Parts& parts) { Builder(parts).Build(); }

}  // namespace Scenes
