/*
 * Answers each submitted word with motion: a wrong word shakes the bubble, a repeated one shows a
 * notice and flashes its tiles, and a found one sends letters from the bubble to the grid,
 * followed by rising points. The bubble has one feedback routine at a time, held in
 * _bubbleFeedback, while flights run side by side and are tracked in _flights. A new selection
 * stops only the bubble's feedback; a level start stops everything and removes the flights.
 */
#include "WordConnect/Demo/Scripts/WordFeedbackUI.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Text.h"
#include "VynTween/Runtime/VynTween.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Vyn::WordConnect::Demo {

using Engine::Vector3;
using Tweening::Easing;
using Tweening::VynTween;

namespace {

constexpr float shakeAmplitude = 18.0f;  // layout units
constexpr float shakeTurns = 3.0f;
constexpr float warningOpacity = 0.9f;
constexpr float fadeSeconds = 0.25f;
constexpr float flightArc = 40.0f;
constexpr float pointsRise = 110.0f;
constexpr float repeatFlashSeconds = 0.6f;
constexpr float repeatPulseSeconds = 0.4f;
constexpr float repeatPulseStagger = 0.06f;

Vector3 Lerp(Vector3 a, Vector3 b, float t) { return Vector3::Lerp(a, b, std::clamp(t, 0.0f, 1.0f)); }

bool IsVisible(const LetterTile& tile) { return tile.gameObject()->activeInHierarchy(); }

}  // namespace

void WordFeedbackUI::SetBubble(const Bubble& bubble)
{
    _bubble = bubble.rect;
    _bubbleText = bubble.text;
    _bubbleGroup = bubble.group;
    _warningFlash = bubble.warningFlash;
}

// Taking the points template as a CanvasGroup ensures that it has the component RisePoints fades;
// the copies also need a text label on themselves or a child for MakeFlight to fill.
void WordFeedbackUI::SetLayer(Engine::RectTransform* layer, Engine::TextLabel* letterTemplate, Engine::CanvasGroup* pointsTemplate)
{
    _layer = layer;
    _letterTemplate = letterTemplate;
    _pointsTemplate = pointsTemplate->gameObject();
}

void WordFeedbackUI::OnEnable()
{
    _controller = WordConnectManager::Instance();
    if (!_controller)
        return;
    _controller->WordSubmitted.Subscribe(this, &WordFeedbackUI::Submitted);
    _controller->StateUpdated.Subscribe(this, &WordFeedbackUI::StateChanged);
    _controller->Started.Subscribe(this, &WordFeedbackUI::LevelStarted);
}

void WordFeedbackUI::OnDisable()
{
    if (!_controller)
        return;
    _controller->WordSubmitted.Unsubscribe(this, &WordFeedbackUI::Submitted);
    _controller->StateUpdated.Unsubscribe(this, &WordFeedbackUI::StateChanged);
    _controller->Started.Unsubscribe(this, &WordFeedbackUI::LevelStarted);
}

void WordFeedbackUI::Submitted(const WordSubmission& submission)
{
    switch (submission.outcome) {
    case WordSubmission::Outcome::Wrong: ShowWrongWord(submission); break;
    case WordSubmission::Outcome::AlreadyFound: ShowRepeatedWord(submission); break;
    case WordSubmission::Outcome::Found: ShowFoundWord(submission); break;
    default: break;  // an outcome this view has no answer for
    }
}

// A new selection takes the bubble back from a notice still showing.
void WordFeedbackUI::StateChanged(const WordConnectState& state)
{
    // Updates with an empty input leave the notice running; only a selection with letters in it
    // ends the notice.
    if (!state.CurrentWordInput.empty())
        StopBubbleFeedback();
}

void WordFeedbackUI::LevelStarted()
{
    StopBubbleFeedback();
    // Stopped flight routines never reach the line that destroys their own copy, so the copies
    // still alive are destroyed here.
    StopAllRoutines();
    for (const auto& flight : _flights) {
        if (flight)
            Engine::Destroy(flight.get());
    }
    _flights.clear();
}

std::vector<Engine::GameObject*> WordFeedbackUI::Flights() const
{
    std::vector<Engine::GameObject*> flights;
    for (const auto& flight : _flights) {
        if (flight)
            flights.push_back(flight.get());
    }
    return flights;
}

void WordFeedbackUI::ShowWrongWord(const WordSubmission& submission)
{
    StopBubbleFeedback();
    _bubbleFeedback = StartRoutine(Notice(Engine::Text::ToUtf8(Engine::Text::ToUpper(submission.word)), true));
}

// The notice does not depend on the grid: without a matching tile it still shows, and only the
// flash is left out.
void WordFeedbackUI::ShowRepeatedWord(const WordSubmission& submission)
{
    StopBubbleFeedback();
    _bubbleFeedback = StartRoutine(Notice(AlreadyFoundText, false));
    const WordTile* tile = TileOf(submission.word);
    if (!tile)
        return;
    const auto& letters = tile->LetterTiles();
    for (size_t i = 0; i < letters.size(); ++i) {
        LetterTile* letter = letters[i].get();
        if (!letter || !IsVisible(*letter))
            continue;
        // The tile's two colours change places for a moment, then blend back.
        const auto [text, background] = letter->GetStateColors();
        if (letter->LetterDisplay)
            letter->LetterDisplay->SetColor(background);
        if (letter->BackgroundImage)
            letter->BackgroundImage->SetColor(text);
        letter->AnimateColors(repeatFlashSeconds);
        // Each letter gets 0.06 more than the one before it, so the fourth, with i = 3, gets 0.18
        // and the pulse runs along the word.
        letter->AnimateLetterCompletion(repeatPulseSeconds, static_cast<float>(i) * repeatPulseStagger);
    }
}

// Letters that have no visible tile to land on are skipped, but the points are always shown. If
// the word has no tiles, first and last stay null and PointsAnchor falls back to the bubble.
void WordFeedbackUI::ShowFoundWord(const WordSubmission& submission)
{
    const WordTile* tile = TileOf(submission.word);
    const std::u16string upper = Engine::Text::ToUpper(submission.word);
    // Measured on the upper-case word because that is the text the flights carry; other letter
    // shapes would have other widths.
    const std::vector<Vector3> starts = BubbleLetterPoints(upper);
    Engine::Ref<LetterTile> first, last;
    if (tile && !tile->LetterTiles().empty()) {
        const auto& letters = tile->LetterTiles();
        // Bounded by both lists, so a tile count that differs from the word's length cannot index
        // past either.
        for (size_t i = 0; i < letters.size() && i < starts.size(); ++i) {
            if (!letters[i] || !IsVisible(*letters[i]))
                continue;
            Engine::RectTransform* flight = MakeFlight(*_letterTemplate->gameObject(), Engine::Text::ToUtf8(upper[i]));
            StartRoutine(Fly(flight, starts[i], letters[i]));
        }
        first = letters.front();
        last = letters.back();
    }
    Engine::RectTransform* points = MakeFlight(*_pointsTemplate, "+" + std::to_string(submission.pointsAwarded));
    points->gameObject()->SetActive(false);  // rises once the letters have landed
    StartRoutine(RisePoints(points, first, last));
}

Engine::RectTransform* WordFeedbackUI::MakeFlight(const Engine::GameObject& original, const std::string& text)
{
    Engine::GameObject* copy = Engine::Instantiate(&original, _layer.get());
    copy->SetActive(true);
    copy->GetComponentInChildren<Engine::TextLabel>()->SetText(text);
    _flights.emplace_back(copy);
    // References to destroyed flights turn null but stay listed, so each new flight clears them
    // out and the list does not grow through a level.
    std::erase_if(_flights, [](const auto& flight) { return !flight; });
    return static_cast<Engine::RectTransform*>(copy->transform());
}

// The centres of the word's letters as the bubble would show them, in the bubble's own space:
// each is the width of the letters before it and half its own, measured in the bubble's type.
std::vector<Vector3> WordFeedbackUI::BubbleLetterPoints(const std::u16string& word) const
{
    // Measuring overwrites the template's own text. This does not show in the flights, since
    // MakeFlight sets the text of each copy.
    const auto widthOf = [this](std::u16string_view text) {
        _letterTemplate->SetText(Engine::Text::ToUtf8(text));
        return _letterTemplate->preferredWidth();
    };
    // With letter widths 10, 20 and 30 around a centre of 0, the total is 60 and the points lie at
    // -25, -10 and 15.
    const float width = widthOf(word);
    const Engine::Vector2 centre = _bubble->rect().center();
    std::vector<Vector3> points;
    for (size_t i = 0; i < word.size(); ++i) {
        const float before = widthOf(std::u16string_view(word).substr(0, i));
        const float own = widthOf(std::u16string_view(word).substr(i, 1));
        points.emplace_back(centre.x - width * 0.5f + before + own * 0.5f, centre.y, 0.0f);
    }
    return points;
}

// Both ends are read as the letter flies, so that it keeps between them if the screen is laid out
// anew meanwhile.
Engine::Routine WordFeedbackUI::Fly(Engine::Ref<Engine::RectTransform> letter, Vector3 fromInBubble, Engine::Ref<LetterTile> to)
{
    // The references are captured and checked at each step, because the tile can be destroyed by a
    // grid rebuild while the letter is in the air.
    const auto step = [this, letter, fromInBubble, to](float t) {
        if (!letter || !to || !_bubble)
            return;
        const float layerScale = _layer->lossyScale().x;
        // Dividing by the layer's scale turns the tile's overall scale into a local one for a
        // child of the layer: a tile at 0.6 under a layer at 0.5 needs 1.2.
        const float target = to->transform()->lossyScale().x / layerScale;
        Vector3 point = Lerp(_bubble->TransformPoint(fromInBubble), to->transform()->position(), t);
        // The sine is 0 at both ends and 1 halfway, so the arc lifts the path without moving its
        // start or landing point. The height is in layer units and is scaled to match the world
        // position.
        point.y += std::sin(std::numbers::pi_v<float> * std::clamp(t, 0.0f, 1.0f)) * flightArc * layerScale;
        letter->SetPosition(point);
        const float scale = 1.0f + (target - 1.0f) * std::clamp(t, 0.0f, 1.0f);
        letter->SetLocalScale({scale, scale, 1.0f});
    };
    // Places the copy at its start at once, so it is not seen where it was instantiated before the
    // tween's first step.
    step(0.0f);
    Engine::Routine tween = VynTween::ValueC(0.0f, 1.0f, LetterFlightSeconds, 0.0f, Easing::EASE_IN_OUT_CUBIC, step, {});
    co_await std::move(tween);
    if (letter)
        Engine::Destroy(letter->gameObject());
}

// From the middle of the word's tiles (of the bubble when the grid shows none), wherever they are.
Vector3 WordFeedbackUI::PointsAnchor(const Engine::Ref<LetterTile>& first, const Engine::Ref<LetterTile>& last) const
{
    if (first && last)
        return Lerp(first->transform()->position(), last->transform()->position(), 0.5f);
    return _bubble->TransformPoint(Vector3(_bubble->rect().center(), 0.0f));
}

Engine::Routine WordFeedbackUI::RisePoints(Engine::Ref<Engine::RectTransform> points, Engine::Ref<LetterTile> first,
                                           Engine::Ref<LetterTile> last)
{
    // The same duration as a letter's flight, so the points appear as the letters land; changing
    // only one of the two would separate them.
    co_await Engine::WaitForSeconds{LetterFlightSeconds};
    if (!points)
        co_return;
    points->gameObject()->SetActive(true);
    const Engine::Ref<Engine::CanvasGroup> group(points->GetComponent<Engine::CanvasGroup>());
    const auto step = [this, points, group, first, last](float t) {
        if (!points || !group)
            return;
        // The anchor is read again at each step, so the rise follows the tiles if the layout
        // moves.
        const Vector3 from = PointsAnchor(first, last);
        points->SetPosition({from.x, from.y + pointsRise * _layer->lossyScale().y * t, from.z});
        const float pop = std::min(1.0f, 0.6f + t * 4.0f);  // grows in over the first tenth
        points->SetLocalScale({pop, pop, 1.0f});
        // Opaque up to t = 0.6, then falling evenly: 0.5 at t = 0.8 and 0 at t = 1.
        group->SetAlpha(t < 0.6f ? 1.0f : (1.0f - t) / 0.4f);
    };
    step(0.0f);
    Engine::Routine tween = VynTween::ValueC(0.0f, 1.0f, PointsSeconds, 0.0f, Easing::EASE_OUT_CUBIC, step, {});
    co_await std::move(tween);
    if (points)
        Engine::Destroy(points->gameObject());
}

// Text and full opacity are set first because an earlier notice may have been stopped partway
// through its fade. The fade starts only after the shake or the wait has ended.
Engine::Routine WordFeedbackUI::Notice(std::string text, bool shake)
{
    _bubbleText->SetText(std::move(text));
    _bubbleGroup->SetAlpha(1.0f);
    if (shake)
        co_await Shake();
    else
        co_await Engine::WaitForSeconds{NoticeSeconds};
    const Engine::Ref<Engine::CanvasGroup> group(_bubbleGroup);
    const auto fade = [group](float alpha) {
        if (group)
            group->SetAlpha(alpha);
    };
    Engine::Routine tween = VynTween::ValueC(1.0f, 0.0f, fadeSeconds, 0.0f, Easing::EASE_OUT_QUAD, fade, [fade] { fade(0.0f); });
    co_await std::move(tween);
}

Engine::Routine WordFeedbackUI::Shake()
{
    // The home position is recorded before any offset is applied. _bubbleShaken remembers where
    // the shake last put the bubble, which lets later steps tell their own movement from the
    // layout's.
    _bubbleHome = _bubble->anchoredPosition();
    _bubbleShaken = _bubbleHome;
    _shaking = true;
    const auto step = [this](float t) {
        const float decay = 1.0f - std::clamp(t, 0.0f, 1.0f);
        // Three full swings that shrink to nothing. The first peak, at t = 1/12, is 18 * 11/12 =
        // 16.5 units, with the flash at 0.9 * 11/12 = 0.825 opacity.
        SetBubbleOffset(std::sin(t * shakeTurns * 2.0f * std::numbers::pi_v<float>) * decay * shakeAmplitude);
        _warningFlash->SetColor(_warningFlash->color().WithAlpha(warningOpacity * decay));
    };
    Engine::Routine tween = VynTween::ValueC(0.0f, 1.0f, ShakeSeconds, 0.0f, Easing::EASE_OUT_SINE, step, {});
    co_await std::move(tween);
    EndShake();
}

// If the shake left the bubble at x = 110 and the layout then moved it to 200, 200 becomes the new
// home and an offset of 5 gives 205. Without the check the next step would pull the bubble back to
// its old place.
void WordFeedbackUI::SetBubbleOffset(float x)
{
    if (!(_bubble->anchoredPosition() == _bubbleShaken))
        _bubbleHome = _bubble->anchoredPosition();  // the layout moved the bubble meanwhile
    _bubbleShaken = _bubbleHome + Engine::Vector2(x, 0.0f);
    _bubble->SetAnchoredPosition(_bubbleShaken);
}

// Stops a notice or shake and gives the bubble back its place; its text and opacity stay with the
// spelled-word view.
void WordFeedbackUI::StopBubbleFeedback()
{
    // The routine is stopped first, so that no later step can move the bubble after EndShake has
    // put it back.
    _bubbleFeedback.Stop();
    EndShake();
}

// Reached at the natural end of a shake and on each stop, even when nothing was shaking. The
// bubble returns home only if it is still where the shake put it, so a newer layout position is
// kept; the flash is hidden in either case.
void WordFeedbackUI::EndShake()
{
    if (_shaking && _bubble->anchoredPosition() == _bubbleShaken)
        _bubble->SetAnchoredPosition(_bubbleHome);
    _shaking = false;
    _warningFlash->SetColor(_warningFlash->color().WithAlpha(0.0f));
}

// Ignores case and returns the first match, or null without a grid or a match. The grid's list
// owns the tile, so the pointer must not be kept past a rebuild.
const WordTile* WordFeedbackUI::TileOf(const std::u16string& word) const
{
    if (!_gridManager)
        return nullptr;
    for (const auto& tile : _gridManager->WordTiles()) {
        if (tile && Engine::Text::EqualsIgnoreCase(tile->WordHint->Word, word))
            return tile.get();
    }
    return nullptr;
}

}  // namespace Vyn::WordConnect::Demo
