/*
 * Builds a ring of letter buttons, feeds touched letters to the controller and redraws the wheel
 * from the state that the controller publishes. Started rebuilds the buttons and lines, a press or
 * drag calls HandleLetterInput, and StateUpdated runs UpdateUI, the one place where highlights
 * change. Entry i of _letterInputs belongs to entry i of AvailableLetters, and shuffling moves the
 * buttons without reordering either list. UpdateUI sets the anchor of the dynamic line, and Update
 * stretches that line towards the pointer each frame.
 */
#include "WordConnect/Demo/Scripts/LetterInputUI.h"

#include "Engine/Core/Delegate.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/RectTransformUtility.h"
#include "WordConnect/Runtime/Scripts/LetterWheelLayout.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <numbers>
#include <random>

namespace Vyn::WordConnect::Demo {
namespace {

float SquaredDistance(Engine::Vector2 a, Engine::Vector2 b)
{
    const Engine::Vector2 d = a - b;
    return d.x * d.x + d.y * d.y;
}

}  // namespace

void LetterInputUI::Awake()
{
    _letterInputs.clear();
    _inputLines.clear();
    _linePositions.clear();
    _inputHandler = GetComponent<InputHandler>();
}

void LetterInputUI::OnEnable()
{
    _controller = WordConnectManager::Instance();
    if (_controller) {
        if (_inputHandler)
            _inputHandler->PointerUp.Subscribe(this, &LetterInputUI::Submit);
        _controller->Started.Subscribe(this, &LetterInputUI::CreateLetterInputs);
        _controller->Started.Subscribe(this, &LetterInputUI::CreateDynamicInputLine);
        _controller->StateUpdated.Subscribe(this, &LetterInputUI::UpdateUI);
    }
    if (auto* button = _shuffleButton ? _shuffleButton->GetComponent<Engine::Button>() : nullptr)
        button->onClick().Subscribe(this, &LetterInputUI::ShuffleClicked);
}

// Undoes the subscriptions of OnEnable. The shuffle button's was made with or without a
// controller, so it is removed before the early return.
void LetterInputUI::OnDisable()
{
    if (auto* button = _shuffleButton ? _shuffleButton->GetComponent<Engine::Button>() : nullptr)
        button->onClick().Unsubscribe(this, &LetterInputUI::ShuffleClicked);
    if (!_controller)
        return;
    if (_inputHandler)
        _inputHandler->PointerUp.Unsubscribe(this, &LetterInputUI::Submit);
    _controller->Started.Unsubscribe(this, &LetterInputUI::CreateLetterInputs);
    _controller->Started.Unsubscribe(this, &LetterInputUI::CreateDynamicInputLine);
    _controller->StateUpdated.Unsubscribe(this, &LetterInputUI::UpdateUI);
}

void LetterInputUI::Submit()
{
    if (_controller)
        _controller->SubmitWord();
}

void LetterInputUI::ShuffleClicked()
{
    // ShuffleLetterInputs makes the same checks, but they are needed here too so that Shuffled is
    // not raised when the shuffle is refused.
    if (AnyShuffling() || _letterInputs.size() < 2)
        return;
    ShuffleLetterInputs(SHUFFLE_ANIMATION_DURATION);
    Shuffled.Raise();
}

void LetterInputUI::CreateLetterInputs()
{
    for (const auto& button : _letterInputs) {
        if (button)
            Engine::Destroy(button->gameObject());
    }
    // Dropping the old buttons also drops their IsShuffling flags, which would otherwise make the
    // shuffle at the end return early.
    _letterInputs.clear();

    const std::vector<LetterInput>& letters = _controller->AvailableLetters();
    const int n = static_cast<int>(letters.size());
    const Engine::Rect area = _inputContainer->rect();
    const float r = LetterWheelLayout::RingRadius(area.width, area.height);
    const float s = LetterWheelLayout::ButtonSize(r, n);
    for (int i = 0; i < n; ++i) {
        LetterInputButton* button = Engine::Instantiate(_letterInputButton.get(), _inputContainer.get());
        button->gameObject()->SetActive(true);
        _letterInputs.emplace_back(button);
        // The first letter sits at the top and the rest follow counterclockwise: with four letters
        // the angles are 90, 180, 270 and 360 degrees, so the second lies at (-r, 0).
        const float theta = (90.0f + static_cast<float>(i) * 360.0f / static_cast<float>(n)) * std::numbers::pi_v<float> / 180.0f;
        button->Rect()->SetAnchoredPosition({r * std::cos(theta), r * std::sin(theta)});
        button->Rect()->SetSizeDelta({s, s});
        button->SetInputLetterText(letters[static_cast<size_t>(i)].letter);
        button->UpdateColors();
        // The callback captures this copy, so a later change of the letter list cannot leave it
        // with a dangling reference.
        const LetterInput letter = letters[static_cast<size_t>(i)];
        const Engine::Delegate<Engine::PointerEventData&> select(
            this, [this, letter](Engine::PointerEventData&) { OnUserStartSelect(letter); });
        // PointerDown takes the letter where the press begins, PointerEnter the letters that the
        // drag reaches afterwards.
        AddEventTriggerListener(*button->Trigger(), Engine::EventTriggerType::PointerEnter, select);
        AddEventTriggerListener(*button->Trigger(), Engine::EventTriggerType::PointerDown, select);
    }
    ShuffleLetterInputs(0.0f);
}

void LetterInputUI::AddEventTriggerListener(Engine::EventTrigger& trigger, Engine::EventTriggerType eventType,
                                            std::function<void(Engine::PointerEventData&)> callback)
{
    trigger.Subscribe(eventType, std::move(callback));
}

InputLine* LetterInputUI::CreateLine()
{
    InputLine* line = Engine::Instantiate(_inputLine.get(), _inputContainer.get());
    line->gameObject()->SetActive(true);
    line->transform()->SetAsFirstSibling();  // drawn behind the buttons
    line->UpdateColor();
    return line;
}

void LetterInputUI::CreateDynamicInputLine()
{
    if (_dynamicInputLine)
        Engine::Destroy(_dynamicInputLine->gameObject());
    for (const auto& line : _inputLines) {
        if (line)
            Engine::Destroy(line->gameObject());
    }
    _inputLines.clear();
    _dynamicInputLine = CreateLine();
    _dynamicInputLine->Disable();
}

bool LetterInputUI::AnyShuffling() const
{
    return std::any_of(_letterInputs.begin(), _letterInputs.end(),
                       [](const Engine::Ref<LetterInputButton>& button) { return button && button->IsShuffling; });
}

// A touch during a shuffle is ignored, because UpdateUI copies the button positions once and the
// lines would not follow moving buttons.
void LetterInputUI::OnUserStartSelect(LetterInput letterInput)
{
    if (AnyShuffling() || !_inputHandler || !_inputHandler->GetPointer())
        return;  // hovering without a press selects nothing
    _controller->HandleLetterInput(letterInput);
}

void LetterInputUI::UpdateUI(const WordConnectState& state)
{
    const std::vector<LetterInput>& selection = state.CurrentWordInput;
    if (_shuffleButton)
        _shuffleButton->SetActive(selection.empty());

    const std::vector<LetterInput>& letters = _controller->AvailableLetters();
    for (size_t i = 0; i < letters.size() && i < _letterInputs.size(); ++i) {
        LetterInputButton* button = _letterInputs[i].get();
        const bool selected = std::find(selection.begin(), selection.end(), letters[i]) != selection.end();
        // Only a changed letter is animated; otherwise each state update would restart the tweens
        // of every letter.
        if (!button || selected == button->IsHighlighted)
            continue;
        button->IsHighlighted = selected;
        button->AnimateTextColor();
        button->AnimateScale();
    }

    _linePositions.clear();
    for (const LetterInput& selected : selection) {
        // A letter missing from the list gives the index letters.size(); with five letters and
        // five buttons, 5 < 5 fails and no point is added.
        const auto index = std::find(letters.begin(), letters.end(), selected) - letters.begin();
        if (static_cast<size_t>(index) < _letterInputs.size() && _letterInputs[static_cast<size_t>(index)])
            _linePositions.push_back(_letterInputs[static_cast<size_t>(index)]->Rect()->anchoredPosition());
    }

    // The pooled lines are all hidden first, because a shorter selection needs fewer of them than
    // the last one did.
    for (const auto& line : _inputLines) {
        if (line)
            line->Disable();
    }
    if (!_dynamicInputLine)
        return;
    if (selection.empty() || _linePositions.empty()) {
        _dynamicInputLine->Disable();
        return;
    }
    DrawInputLines(_linePositions);
    _dynamicLineAnchorPosition = _linePositions.back();
    _dynamicInputLine->Enable();
}

void LetterInputUI::DrawInputLines(const std::vector<Engine::Vector2>& linePositions)
{
    // Joins neighbours, so three positions use two lines: 0 to 1 and 1 to 2. Writing i + 1 <
    // size() avoids the unsigned wrap that size() - 1 would give for an empty list.
    for (size_t i = 0; i + 1 < linePositions.size(); ++i) {
        if (_inputLines.size() < i + 1)
            _inputLines.emplace_back(CreateLine());
        InputLine* line = _inputLines[i].get();
        line->SetLine(linePositions[i], linePositions[i + 1]);
        line->Enable();
    }
}

std::vector<Engine::Vector2> LetterInputUI::GetLetterInputPositions() const
{
    std::vector<Engine::Vector2> positions;
    // A missing button still takes a slot, so that indexes stay aligned with _letterInputs.
    for (const auto& button : _letterInputs)
        positions.push_back(button ? button->Rect()->anchoredPosition() : Engine::Vector2());
    return positions;
}

// Draws positions without replacement, so the result holds the same positions, possibly in the
// same order; the caller has to reject an unchanged one.
std::vector<Engine::Vector2> LetterInputUI::RandomArrangement(const std::vector<Engine::Vector2>& positions)
{
    // A fresh seed every call: a generator seeded from the clock alone repeats itself within one
    // clock tick, and the redraw below would then never end.
    std::mt19937 generator(std::random_device{}() ^ static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count()));
    std::vector<Engine::Vector2> remaining = positions;
    std::vector<Engine::Vector2> arrangement;
    while (!remaining.empty()) {
        std::uniform_int_distribution<size_t> pick(0, remaining.size() - 1);
        const size_t index = pick(generator);
        arrangement.push_back(remaining[index]);
        remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(index));
    }
    return arrangement;
}

void LetterInputUI::ShuffleLetterInputs(float animationDuration)
{
    if (AnyShuffling())
        return;
    const std::vector<Engine::Vector2> current = GetLetterInputPositions();
    if (current.size() < 2)
        return;  // a single letter has no other arrangement
    std::vector<Engine::Vector2> arrangement;
    // Redraws until something has moved. With two letters, half of the draws repeat the current
    // order; the loop relies on the positions not all being equal.
    do {
        arrangement = RandomArrangement(current);
    } while (arrangement == current);
    for (size_t i = 0; i < current.size(); ++i) {
        // A button that keeps its place is not animated; 1e-10 is a squared length, so the limit
        // is a distance of 0.00001.
        if (_letterInputs[i] && SquaredDistance(arrangement[i], current[i]) >= 1e-10f)
            _letterInputs[i]->AnimateShuffle(animationDuration, arrangement[i]);
    }
}

// SetLine joins the result to a button's anchored position, so both have to be measured from the
// same origin in the container.
Engine::Vector2 LetterInputUI::PointerInContainer() const
{
    Engine::Vector2 local;
    Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*_inputContainer, _inputHandler->GetPointerPosition(),
                                                                     nullptr, local);
    return local;
}

// Moves only the free end of the dynamic line; whether the line shows is decided in UpdateUI and
// read here through activeSelf.
void LetterInputUI::Update()
{
    if (!_controller || !_controller->IsGameActive() || !_dynamicInputLine || !_inputHandler)
        return;
    if (!_dynamicInputLine->gameObject()->activeSelf())
        return;
    // A selection typed on the keyboard has no pointer to follow: its line stays on the last letter.
    const Engine::Vector2 end = _inputHandler->GetPointer() ? PointerInContainer() : _dynamicLineAnchorPosition;
    _dynamicInputLine->SetLine(_dynamicLineAnchorPosition, end);
}

void LetterInputUI::SetParts(Engine::RectTransform* inputContainer, Engine::GameObject* shuffleButton)
{
    _inputContainer = inputContainer;
    _shuffleButton = shuffleButton;
}

void LetterInputUI::SetTemplates(LetterInputButton* letterInputButton, InputLine* inputLine)
{
    _letterInputButton = letterInputButton;
    _inputLine = inputLine;
}

}  // namespace Vyn::WordConnect::Demo
