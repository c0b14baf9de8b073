#pragma once

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/UI/CanvasGroup.h"
#include "MinigameBase/Runtime/IMinigame.h"
#include "MinigameBase/Runtime/LevelSelect/LevelDatabase.h"
#include "MinigameBase/Runtime/LevelSelect/LevelSelect.h"
#include "MinigameBase/Runtime/LevelSelect/LevelSelectFade.h"
#include "MinigameBase/Runtime/LevelSelect/LevelSelectHandlerBase.h"

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace Vyn::MinigameBase::LevelSelect {

// Joins the level select screen, the game controller and the stored progress: loads the screen on
// top of the game scene, starts the level the player picks, records each finished level's score
// and moves on to the next level on request.
template <class TConfig, class TResult, class TMinigame>
class LevelSelectHandler : public LevelSelectHandlerBase {
    static_assert(std::is_base_of_v<IMinigame<TConfig, TResult>, TMinigame>);

public:
    static constexpr const char* MissingSceneError =
        "The scene 'Level Select' should be added to the Build Settings so it can be loaded in!";

    void SetLevelDatabase(std::shared_ptr<LevelDatabase> database) { _levelDatabase = std::move(database); }
    // The chapter name of each level, for the level select (position = level number − 1).
    void SetChapterNames(std::vector<std::string> names) { _chapterNames = std::move(names); }
    void SetReturnToLevelSelectOnFinish(bool value) { _returnToLevelSelectOnFinish = value; }

    Engine::Event<> LevelSelectOpened;
    Engine::Event<> LevelSelectClosed;
    // The daily puzzle finished; nothing of it went into the levels' progress.
    Engine::Event<TResult> DailyFinished;

    int CurrentLevel() const override { return _currentLevel; }
    bool IsLevelSelectionVisible() const override { return _levelSelectCanvasGroup && _levelSelectCanvasGroup->interactable(); }
    bool HasNextLevel() const override
    {
        return _levelDatabase && _currentLevel >= 1 && _currentLevel < _levelDatabase->LevelCount();
    }
    bool IsDailyLevel() const override { return _dailyLevel; }

    void HideLevelSelect() override
    {
        if (!_levelSelectCanvasGroup)
            return;
        LevelSelectClosed.Raise();
        LevelSelectFade::To(_levelSelectCanvasGroup.get(), 0.0f, {});
        _levelSelectCanvasGroup->SetInteractable(false);
        _levelSelectCanvasGroup->SetBlocksRaycasts(false);
    }

    void ShowLevelSelect() override
    {
        if (!_levelSelectCanvasGroup)
            return;
        if (_levelSelect)
            _levelSelect->RefreshResumableMarks();  // the level just left may be one
        LevelSelectFade::To(_levelSelectCanvasGroup.get(), 1.0f,
                            Engine::Delegate<>(this, [this] { LevelSelectOpened.Raise(); }));
        _levelSelectCanvasGroup->SetInteractable(true);
        _levelSelectCanvasGroup->SetBlocksRaycasts(true);
    }

    void NextLevel() override
    {
        if (!HasNextLevel() || !Playable(_levelDatabase->Data()[static_cast<size_t>(_currentLevel)])) {
            ShowLevelSelect();
            return;
        }
        ++_currentLevel;
        _dailyLevel = false;
        StopMinigame();
        StartLevel(_currentLevel);
        HideLevelSelect();
    }

    // Plays the daily puzzle: no numbered level is current while it runs (so none follows it), and
    // its finish raises DailyFinished instead of reaching the levels' progress.
    void StartDaily(TConfig config)
    {
        _currentLevel = 0;
        _dailyLevel = true;
        StopMinigame();
        _minigame->StartGame(std::move(config));
        HideLevelSelect();
    }

    virtual void OnLevelSelected(LevelData levelData)
    {
        if (!Playable(levelData))
            return;
        _currentLevel = levelData.levelNumber;
        _dailyLevel = false;
        // A level left paused under the level select ("home") is still active, and the controller
        // ignores a start while one is: stop it first, as NextLevel does.
        StopMinigame();
        StartLevel(_currentLevel);
        HideLevelSelect();
    }

    virtual void OnMinigameFinished(TResult result)
    {
        if (_dailyLevel) {
            DailyFinished.Raise(result);
            if (_returnToLevelSelectOnFinish)
                ShowLevelSelect();
            return;
        }
        const float score = CalculateScore(result);
        int level = _currentLevel;
        if (level < 1)
            level = _levelSelect && _levelSelect->SelectedLevel ? _levelSelect->SelectedLevel->LevelNumber() : 1;
        _levelDatabase->CompleteLevel(level, score);
        if (_levelSelect)
            _levelSelect->Populate(_levelDatabase);
        if (_returnToLevelSelectOnFinish)
            ShowLevelSelect();
    }

    virtual void StopMinigame() {}
    // Starts the level chosen or the next one; a game may take up a level left unfinished instead.
    virtual void StartLevel(int levelNumber) { _minigame->StartGame(GetConfig(levelNumber)); }
    virtual TConfig GetConfig(int levelNumber) = 0;
    virtual float CalculateScore(const TResult& result) = 0;
    // Whether the game has a level to play under this number (its file may be missing or refused).
    virtual bool IsLevelAvailable(int /*levelNumber*/) { return true; }

    LevelSelect* Screen() const { return _levelSelect.get(); }
    Engine::CanvasGroup* ScreenGroup() const { return _levelSelectCanvasGroup.get(); }

protected:
    TMinigame* Minigame() const { return _minigame.get(); }

    void Awake() override
    {
        _minigame = Engine::FindFirstObjectByType<TMinigame>();
        auto loading = Engine::SceneManager::LoadSceneAsync(LevelSelect::SCENE_NAME, Engine::LoadSceneMode::Additive);
        if (!loading) {
            Engine::Log::Error(MissingSceneError);
            return;
        }
        StartRoutine(SetUpWhenLoaded(std::move(loading)));
    }

    void OnEnable() override
    {
        if (_minigame)
            _minigame->SubscribeFinish(FinishHandler());
    }

    void OnDisable() override
    {
        if (_minigame)
            _minigame->UnsubscribeFinish(FinishHandler());
    }

private:
    static bool Playable(const LevelData& level) { return !level.locked && !level.unavailable; }

    std::vector<int32_t> UnavailableLevels()
    {
        std::vector<int32_t> levels;
        for (int level = 1; level <= _levelDatabase->LevelCount(); ++level) {
            if (!IsLevelAvailable(level))
                levels.push_back(level);
        }
        return levels;
    }

    Engine::Delegate<TResult> FinishHandler() { return Engine::Delegate<TResult>(this, &LevelSelectHandler::OnMinigameFinished); }

    Engine::Routine SetUpWhenLoaded(std::shared_ptr<Engine::AsyncOperation> loading)
    {
        co_await loading;
        _levelSelect = Engine::FindFirstObjectByType<LevelSelect>();
        if (!_levelSelect)
            co_return;
        _levelSelectCanvasGroup = _levelSelect->transform()->root()->gameObject()->template AddComponent<Engine::CanvasGroup>();
        _levelDatabase->SetUnavailableLevels(UnavailableLevels());
        _levelDatabase->Load();
        _levelSelect->SetChapterNames(_chapterNames);
        _levelSelect->Populate(_levelDatabase);
        _levelSelect->LevelSelected.Subscribe(this, &LevelSelectHandler::OnLevelSelected);
    }

    std::shared_ptr<LevelDatabase> _levelDatabase;
    std::vector<std::string> _chapterNames;
    bool _returnToLevelSelectOnFinish = false;
    int _currentLevel = 0;
    bool _dailyLevel = false;
    Engine::Ref<LevelSelect> _levelSelect;
    Engine::Ref<TMinigame> _minigame;
    Engine::Ref<Engine::CanvasGroup> _levelSelectCanvasGroup;
};

}  // namespace Vyn::MinigameBase::LevelSelect
