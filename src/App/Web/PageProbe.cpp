/*
 * Builds a JSON snapshot of the running game whenever JavaScript asks for one. Install hangs a
 * function on the page's Module that calls wordconnect_probe and parses the text it returns. The
 * scene objects are looked up anew on each call and one helper fills each larger section, so only
 * the text buffer outlives a call. Positions are fractions of the screen, and null stands for a
 * control or panel that is absent or not showing.
 */
#include "App/Web/PageProbe.h"

#include "Engine/Core/Screen.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Core/Text.h"
#include "Engine/Core/Time.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/RectTransformUtility.h"
#include "Engine/UI/TextLabel.h"
#include "MinigameBase/Runtime/LevelSelect/LevelSelect.h"
#include "Progress/ProgressStore.h"
#include "Runtime/KorvelAccountPanel.h"
#include "WordConnect/Demo/Scripts/LetterInputUI.h"
#include "WordConnect/Demo/Scripts/ResultsUI.h"
#include "WordConnect/Demo/Scripts/WordConnectLevelSelectHandler.h"
#include "WordConnect/Runtime/Scripts/WordConnectManager.h"

#include <emscripten/emscripten.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <string>
#include <vector>

namespace App {
namespace {

using Json = nlohmann::json;
using namespace Vyn::WordConnect;

// A point in canvas units from the top left, as the page's pointer events give them.
Json Point(Engine::Vector2 screen)
{
    // Dividing by the screen size gives fractions, and y is flipped because screen y grows
    // upwards: on an 800 by 600 screen the point (200, 450) becomes x 0.25, y 0.25.
    return {{"x", screen.x / static_cast<float>(Engine::Screen::width())},
            {"y", 1.0f - screen.y / static_cast<float>(Engine::Screen::height())}};
}

Json Centre(const Engine::Component* component)
{
    // Null for a missing or hidden control. Otherwise the cast needs the component to sit on an
    // object whose transform is a RectTransform.
    if (!component || !component->gameObject()->activeInHierarchy())
        return nullptr;
    return Point(Engine::RectTransformUtility::ScreenCenter(*static_cast<Engine::RectTransform*>(component->transform())));
}

Json LevelSelect(Editor::WordConnectLevelSelectHandler* handler)
{
    const auto* screen = handler ? handler->Screen() : nullptr;
    // The null test comes first because the later terms use the screen. While the group's alpha is
    // below 1 the screen is still fading, and no buttons are listed.
    const bool ready = screen && handler->IsLevelSelectionVisible() && handler->ScreenGroup()->alpha() >= 1.0f &&
                       screen->PaginationState()->ControlsAreEnabled() && !screen->LevelButtons().empty();
    Json buttons = Json::array();
    if (ready) {
        for (const auto& button : screen->LevelButtons()) {
            if (button)
                buttons.push_back({{"level", button->LevelNumber()}, {"at", Centre(button.get())}});
        }
    }
    return {{"ready", ready}, {"buttons", buttons}};
}

// For each word of the level in play, the wheel letters to drag across, in order.
Json WordPaths(WordConnectManager* controller)
{
    const auto* wheel = Engine::FindFirstObjectByType<Demo::LetterInputUI>();
    Json paths = Json::array();
    if (!controller || !controller->IsGameActive() || !wheel)
        return paths;
    const auto& letters = controller->AvailableLetters();
    for (const auto& placed : controller->Configuration()->WordVectors()) {
        // The marks start afresh for each word, since words share the wheel. Within a word they
        // keep a doubled letter from taking the same position twice.
        std::vector<bool> used(letters.size(), false);
        Json path = Json::array();
        for (const char16_t letter : placed.WordHintPair->Word) {
            size_t index = 0;
            // Takes the first unused match, ignoring case: with the wheel L, O, O, T the word TOOL
            // gives the indices 3, 1, 2, 0.
            while (index < letters.size() &&
                   (used[index] || !Engine::Text::EqualsIgnoreCase(std::u16string(1, letters[index].letter), std::u16string(1, letter))))
                ++index;
            // A letter the wheel lacks ends the path early. The shortened path is still added, so
            // the paths stay in step with the words.
            if (index == letters.size())
                break;
            used[index] = true;
            // Relies on LetterInputs having the same order as AvailableLetters.
            path.push_back(Centre(wheel->LetterInputs()[index]));
        }
        paths.push_back(path);
    }
    return paths;
}

Json Results()
{
    const auto* results = Engine::FindFirstObjectByType<Demo::ResultsUI>();
    if (!results || !results->Panel()->activeInHierarchy())
        return nullptr;
    const auto* group = results->Panel()->GetComponent<Engine::CanvasGroup>();
    if (group && group->alpha() < 1.0f)
        return nullptr;
    return {{"next", Centre(results->NextLevelButton())}};
}

Json Account()
{
    const auto* panel = Engine::FindFirstObjectByType<Korvel::WordConnect::KorvelAccountPanel>();
    if (!panel)
        return nullptr;
    return {{"pill", Centre(panel->accountTriggerBtn())},
            {"pillText", panel->accountTriggerText() ? panel->accountTriggerText()->text() : ""},
            {"identifier", Centre(panel->identifierInput())},
            {"password", Centre(panel->passwordInput())},
            {"signIn", Centre(panel->loginBtn())},
            {"signedIn", panel->loggedInView() && panel->loggedInView()->activeInHierarchy()},
            {"name", panel->profileName() ? panel->profileName()->text() : ""},
            {"open", panel->modalContainer() && panel->modalContainer()->activeInHierarchy()}};
}

Json Stars()
{
    Json stars = Json::array();
    // The small addend absorbs rounding: a score stored as 0.66666 gives 1.99998, which would
    // floor to 1, but with it counts as 2.
    for (const auto& level : Korvel::WordConnect::ProgressStore::Snapshot().levels)
        stars.push_back(static_cast<int>(std::floor(level.score * 3.0f + 1e-4f)));
    return stars;
}

}  // namespace

void PageProbe::Install()
{
    EM_ASM({ Module.probe = () => JSON.parse(UTF8ToString(Module._wordconnect_probe())); });
}

}  // namespace App

extern "C" EMSCRIPTEN_KEEPALIVE const char* wordconnect_probe()
{
    using namespace App;
    // Static, so the returned pointer outlives the call. The next call overwrites the text, which
    // the page's function has copied by then.
    static std::string text;
    auto* handler = Engine::FindFirstObjectByType<Vyn::WordConnect::Editor::WordConnectLevelSelectHandler>();
    auto* controller = Engine::FindFirstObjectByType<Vyn::WordConnect::WordConnectManager>();
    const Json probe{{"frame", Engine::Time::frameCount()},
                     {"levelSelect", LevelSelect(handler)},
                     {"playing", controller && controller->IsGameActive() && handler ? handler->CurrentLevel() : 0},
                     {"words", WordPaths(controller)},
                     {"results", Results()},
                     {"account", Account()},
                     {"stars", Stars()}};
    text = probe.dump();
    return text.c_str();
}
