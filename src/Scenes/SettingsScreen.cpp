/*
 * Builds the settings panel in code, plus the button that opens it. A short-lived builder creates
 * the canvas inactive, lays a dim and a card over it, fills the card from top to bottom, hands the
 * finished controls to one panel component on the canvas, and only then activates the whole. The
 * helpers return the control they made, so data flows upward: rows give toggles and sliders,
 * groups pair them, and the final wiring passes them on. Sizes and positions are fixed numbers in
 * card units that depend on each other.
 */
#include "Scenes/SettingsScreen.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/GraphicRaycaster.h"
#include "Engine/UI/GridLayoutGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/SafeAreaLayout.h"
#include "Engine/UI/SafeAreaRect.h"
#include "Engine/UI/ShrinkToFit.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/TextLabel.h"
#include "Engine/UI/Toggle.h"
#include "Engine/UI/Widgets.h"
#include "MinigameBase/Runtime/UI/ButtonSound.h"
#include "MinigameBase/Runtime/UI/SettingsButton.h"
#include "MinigameBase/Runtime/UI/ToggleSwitch.h"
#include "Runtime/PrivacyOptionsButton.h"
#include "Scenes/ScenePalette.h"

#include <string>

namespace Scenes {

using namespace Engine;
using Vyn::MinigameBase::UI::ButtonSound;
using Vyn::MinigameBase::UI::SettingsButton;
using Vyn::MinigameBase::UI::SettingsPanel;
using Vyn::MinigameBase::UI::ToggleSwitch;

namespace {

constexpr Vector2 centre = Widgets::centre;
constexpr Vector2 top{0.5f, 1.0f};
constexpr Color white = ScenePalette::white;
constexpr Color ink = ScenePalette::ink;
constexpr Color accent = ScenePalette::accent;
constexpr Color switchOff = ink.WithAlpha(0.6f);  // stands out on the card
constexpr Color track = ink.WithAlpha(0.25f);
constexpr Color dim = ScenePalette::dim;
constexpr Vector2 cardSize{600, 760};
constexpr float rowWidth = 520.0f;
constexpr Vector2 switchSize{104, 56};
// Leaves a rim of (56 - 44) / 2 = 6 units around the knob inside the switch.
constexpr float knobSize = 44.0f;
constexpr float handleSize = 48.0f;
constexpr Vector2 linkSize{440, 80};

// Lives only for the one expression that builds the panel, so nothing it creates may keep a
// pointer to `ui_`.
class Builder {
public:
    explicit Builder(const std::filesystem::path& artFolder) : ui_(artFolder) {}

    SettingsPanel* Build();

private:
    SettingsPanel::GroupControls SoundGroup(RectTransform* card, const std::string& name, const std::string& caption, float y);
    Toggle* Switch(RectTransform* row);
    Slider* VolumeSlider(RectTransform* card, const std::string& name, float y);
    Button* LinkButton(Transform* stack, const std::string& name, const std::string& caption, Color color);
    void BuildPrivacyOptions(RectTransform* stack);

    Widgets ui_;
};

// The group's name with its switch on one line, its volume below.
SettingsPanel::GroupControls Builder::SoundGroup(RectTransform* card, const std::string& name, const std::string& caption, float y)
{
    RectTransform* row = ui_.Rect(name, card, top, {0, y}, {rowWidth, 64});
    // The x offset of 170 is half the caption's width of 340; change the two together, or the text
    // leaves the row's left edge.
    TextLabel* label = ui_.Label(ui_.Rect("Caption", row, {0, 0.5f}, {170, 0}, {340, 64}), caption, 32, ink);
    label->SetAlignment(TextAnchor::MiddleLeft);
    // The braces evaluate left to right, so the switch is made before the slider. The slider hangs
    // from the card, not the row: a group at -170 has its volume at -250, clear of the next group
    // at -340.
    return {Switch(row), VolumeSlider(card, name + " Volume", y - 80)};
}

// A pill whose lit track shows while on, and whose knob slides to the side of the state.
Toggle* Builder::Switch(RectTransform* row)
{
    RectTransform* rect = ui_.Rect("Switch", row, {1, 0.5f}, {-switchSize.x * 0.5f, 0}, switchSize);
    Image* off = ui_.Rounded(rect, switchOff, switchSize.y * 0.5f);
    auto* toggle = rect->gameObject()->AddComponent<Toggle>();
    // The unlit pill is the part that takes presses; the lit pill and the knob above it give up
    // theirs.
    toggle->SetTargetGraphic(off);
    Image* lit = ui_.Rounded(ui_.Stretch("On", rect), accent, switchSize.y * 0.5f);
    lit->SetRaycastTarget(false);
    toggle->SetGraphic(lit);
    RectTransform* knob = ui_.Rect("Knob", rect, centre, {}, {knobSize, knobSize});
    ui_.Disc(knob, white)->SetRaycastTarget(false);
    // The knob's distance from the centre in either state: (104 - 56) / 2 = 24. Its edge then
    // reaches 24 + 22 = 46 of the 52 units to the pill's end, the same 6 unit rim as above and
    // below.
    rect->gameObject()->AddComponent<ToggleSwitch>()->SetKnob(knob, (switchSize.x - switchSize.y) * 0.5f);
    rect->gameObject()->AddComponent<ButtonSound>();
    return toggle;
}

// A thin track, its lit part up to the volume and a round handle on it.
Slider* Builder::VolumeSlider(RectTransform* card, const std::string& name, float y)
{
    RectTransform* rect = ui_.Rect(name, card, top, {0, y}, {rowWidth, handleSize + 8});
    // Invisible, but the one part of the slider that takes presses, since track, fill and handle
    // all turn theirs off. It is 56 units high, so the 12 unit track is easier to hit.
    ui_.Plain(rect, Color::Clear());
    auto* slider = rect->gameObject()->AddComponent<Slider>();
    slider->SetTransition(Selectable::Transition::None);
    // Stretches a part across the slider at mid height, less half a handle at each end, so that
    // the handle stays within the row at both extremes: its centre travels 520 - 48 = 472 units.
    // It replaces the anchors and offsets of Stretch, so it has to run after it.
    const auto inset = [](RectTransform* part, float height) {
        part->SetAnchors({0, 0.5f}, {1, 0.5f});
        part->SetOffsetMin({handleSize * 0.5f, -height * 0.5f});
        part->SetOffsetMax({-handleSize * 0.5f, height * 0.5f});
    };
    RectTransform* trackRect = ui_.Stretch("Track", rect);
    inset(trackRect, 12);
    ui_.Rounded(trackRect, track, 6)->SetRaycastTarget(false);
    // Has the same horizontal inset as the handle's area, so fill and handle measure the volume
    // over the same span.
    RectTransform* fillArea = ui_.Stretch("Fill Area", rect);
    inset(fillArea, 12);
    RectTransform* fill = ui_.Stretch("Fill", fillArea);
    ui_.Rounded(fill, accent, 6)->SetRaycastTarget(false);
    RectTransform* handleArea = ui_.Stretch("Handle Area", rect);
    inset(handleArea, handleSize);
    RectTransform* handle = ui_.Rect("Handle", handleArea, centre, {}, {handleSize, 0});
    ui_.Disc(handle, accent)->SetRaycastTarget(false);
    slider->SetFillRect(fill);
    slider->SetHandleRect(handle);
    return slider;
}

// The corner radius is half the height, 80 / 2 = 40, which makes the ends half circles. The
// caption is white, so `color` needs to be dark enough to read it on.
Button* Builder::LinkButton(Transform* stack, const std::string& name, const std::string& caption, Color color)
{
    Image* face = ui_.Rounded(ui_.Rect(name, stack, centre, {}, linkSize), color, linkSize.y * 0.5f);
    return ButtonSound::AddTo(ui_.CaptionedButton(face, caption, 28, white));
}

// Shown while the player must be offered the ad network's privacy options: the component stays
// on the stack, watching, while its entry comes and goes.
void Builder::BuildPrivacyOptions(RectTransform* stack)
{
    Button* button = LinkButton(stack, "Privacy Options", "Tùy chọn quyền riêng tư", ink);
    // Starts hidden, so the entry takes no place among the links until the component on the stack
    // shows it.
    button->gameObject()->SetActive(false);
    stack->gameObject()->AddComponent<Korvel::WordConnect::PrivacyOptionsButton>()->SetParts(button->gameObject(), button);
}

SettingsPanel* Builder::Build()
{
    GameObject* canvasObject = GameObject::CreateWith<RectTransform>("Settings");
    // Stays inactive until the panel component has all its parts; activating earlier would let
    // components start on a half-built screen.
    canvasObject->SetActive(false);
    Widgets::AddSafeAreaCanvas(canvasObject, SettingsScreen::sortingOrder);  // scaled for the screen's shape
    canvasObject->AddComponent<GraphicRaycaster>();

    // All that is visible sits under this child, while the panel component goes on the canvas
    // object. The content can thus be switched off without switching off the component that
    // controls it.
    RectTransform* content = ui_.Stretch("Settings Content", canvasObject->transform());
    auto* group = content->gameObject()->AddComponent<CanvasGroup>();
    // Made before the safe area, so it lies under the card, and outside it, so it also covers the
    // screen's edges.
    RectTransform* backdrop = ui_.Stretch("Settings Dim", content);
    Button* backdropButton = ui_.MakeButton(backdrop, ui_.Plain(backdrop, dim));
    // Keeps the dim from changing its tint when it is pressed like a button.
    backdropButton->SetTransition(Selectable::Transition::None);

    RectTransform* area = ui_.Stretch("Settings Safe Area", content);
    area->gameObject()->AddComponent<SafeAreaRect>();
    RectTransform* card = ui_.Rect("Settings Card", area, centre, {}, cardSize);
    card->gameObject()->AddComponent<ShrinkToFit>();
    // Unlike the decorative images, the card's face remains a raycast target, so a tap between the
    // controls does not fall through to the dim and close the panel.
    ui_.Rounded(card, white, 40);
    ui_.Label(ui_.Rect("Settings Title", card, top, {0, -70}, {400, 72}), "CÀI ĐẶT", 52, ink);
    RectTransform* closeRect = ui_.Rect("Settings Close", card, {1, 1}, {-58, -58}, {72, 72});
    Button* close = ButtonSound::AddTo(ui_.MakeButton(closeRect, ui_.Disc(closeRect, ink)));
    ui_.Label(ui_.Stretch("Mark", closeRect), "✕", 32, white);

    const SettingsPanel::GroupControls effects = SoundGroup(card, "Sound Effects", "Âm thanh", -170);
    const SettingsPanel::GroupControls music = SoundGroup(card, "Music", "Nhạc nền", -340);

    // The entries that come and go: the rest move up.
    RectTransform* stack = ui_.Rect("Settings Links", card, top, {0, -520}, {linkSize.x, linkSize.y * 2 + 16}, top);
    // One column, filled from the top. The stack's height fits two entries, 2 * 80 + 16 = 176; a
    // third would need 272 and, starting 520 down, pass the end of the 760 unit card.
    auto* stackLayout = stack->gameObject()->AddComponent<GridLayoutGroup>();
    stackLayout->SetCellSize(linkSize);
    stackLayout->SetSpacing({0, 16});
    stackLayout->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    stackLayout->SetConstraintCount(1);
    stackLayout->SetChildAlignment(TextAnchor::UpperCenter);
    // Created before the privacy entry because the layout follows the order of the children.
    Button* tutorial = LinkButton(stack, "Replay Tutorial", "Xem lại hướng dẫn", accent);
    BuildPrivacyOptions(stack);

    TextLabel* version = ui_.Label(ui_.Rect("Settings Version", card, {0.5f, 0}, {0, 40}, {rowWidth, 36}),
                                   "Phiên bản " + Application::version(), 22, ink.WithAlpha(0.75f), FontStyle::Normal);
    version->SetRaycastTarget(false);

    auto* panel = canvasObject->AddComponent<SettingsPanel>();
    panel->SetPanel(content->gameObject(), group);
    panel->SetControls(effects, music);
    // The cross and the dim close the panel alike.
    panel->SetCloseButtons({close, backdropButton});
    panel->SetTutorialButton(tutorial);
    canvasObject->SetActive(true);
    return panel;
}

}  // namespace

SettingsPanel* SettingsScreen::Build(const std::filesystem::path& artFolder) { return Builder(artFolder).Build(); }

// Everything scales with `size`: at 100 the corners get a radius of 30 and the icon a side of 60.
// No panel is passed in; opening it is left to the SettingsButton component.
Button* SettingsScreen::OpenButton(const Widgets& ui, const std::string& name, Transform* parent, Vector2 anchor,
                                   Vector2 position, float size, Color face, Color icon)
{
    RectTransform* rect = ui.Rect(name, parent, anchor, position, {size, size});
    Button* button = ButtonSound::AddTo(ui.MakeButton(rect, ui.Rounded(rect, face, size * 0.3f)));
    // Presses must land on the button's face, not on the icon over it.
    ui.Art("Settings.svg", ui.Rect("Icon", rect, centre, {}, {size * 0.6f, size * 0.6f}), icon)->SetRaycastTarget(false);
    rect->gameObject()->AddComponent<SettingsButton>();
    return button;
}

}  // namespace Scenes
