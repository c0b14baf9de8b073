#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Vector2.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/TextLabel.h"
#include "WordConnect/Demo/Scripts/WordConnectGridManager.h"
#include "WordConnect/Runtime/Scripts/DataScripts/WordSubmission.h"
#include "WordConnect/Runtime/Scripts/WordConnectManager.h"

#include <string>
#include <vector>

namespace Vyn::WordConnect::Demo {

// Answers every submitted word on the spelled-word bubble and the grid: a wrong word shakes the
// bubble in a warning flash; a word found before flashes its tiles while the bubble says so; a
// new word's letters fly from the bubble to their tiles and the points it earned rise from it.
// Everything is placed from the bubble's and the tiles' own positions.
class WordFeedbackUI : public Engine::Behaviour {
public:
    ENGINE_COMPONENT(WordFeedbackUI)

    static constexpr const char* AlreadyFoundText = "ĐÃ TÌM RỒI";
    // The grid turns a found word's tiles when its letters arrive.
    static constexpr float LetterFlightSeconds = 0.35f;
    static constexpr float ShakeSeconds = 0.45f;
    static constexpr float NoticeSeconds = 0.9f;
    static constexpr float PointsSeconds = 1.1f;

    struct Bubble {
        Engine::RectTransform* rect = nullptr;
        Engine::TextLabel* text = nullptr;
        Engine::CanvasGroup* group = nullptr;
        Engine::Image* warningFlash = nullptr;  // over the bubble, clear until a wrong word
    };

    void SetBubble(const Bubble& bubble);
    void SetGrid(WordConnectGridManager* gridManager) { _gridManager = gridManager; }
    // Flying letters and points are copies of the templates, made in `layer`: a letter is a label,
    // the points a group with a label inside.
    void SetLayer(Engine::RectTransform* layer, Engine::TextLabel* letterTemplate, Engine::CanvasGroup* pointsTemplate);

    void ShowWrongWord(const WordSubmission& submission);
    void ShowRepeatedWord(const WordSubmission& submission);
    void ShowFoundWord(const WordSubmission& submission);

    Engine::Image* WarningFlash() const { return _warningFlash.get(); }
    // The letters and points in flight.
    std::vector<Engine::GameObject*> Flights() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Submitted(const WordSubmission& submission);
    void StateChanged(const WordConnectState& state);
    void LevelStarted();
    void StopBubbleFeedback();
    void EndShake();
    Engine::Routine Notice(std::string text, bool shake);
    Engine::Routine Shake();
    Engine::Routine Fly(Engine::Ref<Engine::RectTransform> letter, Engine::Vector3 fromInBubble, Engine::Ref<LetterTile> to);
    Engine::Routine RisePoints(Engine::Ref<Engine::RectTransform> points, Engine::Ref<LetterTile> first, Engine::Ref<LetterTile> last);
    Engine::Vector3 PointsAnchor(const Engine::Ref<LetterTile>& first, const Engine::Ref<LetterTile>& last) const;
    void SetBubbleOffset(float x);
    const WordTile* TileOf(const std::u16string& word) const;
    Engine::RectTransform* MakeFlight(const Engine::GameObject& original, const std::string& text);
    std::vector<Engine::Vector3> BubbleLetterPoints(const std::u16string& word) const;

    Engine::Ref<WordConnectManager> _controller;
    Engine::Ref<WordConnectGridManager> _gridManager;
    Engine::Ref<Engine::RectTransform> _bubble;
    Engine::Ref<Engine::TextLabel> _bubbleText;
    Engine::Ref<Engine::CanvasGroup> _bubbleGroup;
    Engine::Ref<Engine::Image> _warningFlash;
    Engine::Ref<Engine::RectTransform> _layer;
    Engine::Ref<Engine::TextLabel> _letterTemplate;
    Engine::Ref<Engine::GameObject> _pointsTemplate;
    std::vector<Engine::Ref<Engine::GameObject>> _flights;
    Engine::RoutineHandle _bubbleFeedback;
    Engine::Vector2 _bubbleHome;    // where the layout put the bubble before it shook
    Engine::Vector2 _bubbleShaken;  // where the shake last put it
    bool _shaking = false;
};

}  // namespace Vyn::WordConnect::Demo
