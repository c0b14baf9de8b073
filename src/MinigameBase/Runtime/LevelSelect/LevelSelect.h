#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/RectTransform.h"
#include "MinigameBase/Runtime/LevelSelect/LevelButton.h"
#include "MinigameBase/Runtime/LevelSelect/LevelData.h"
#include "MinigameBase/Runtime/LevelSelect/LevelDatabase.h"
#include "MinigameBase/Runtime/LevelSelect/PaginationManagement/Pagination.h"

#include <memory>
#include <string>
#include <vector>

namespace Vyn::MinigameBase::LevelSelect {

// The level select screen: pages of level buttons that grow in one after another, named by
// chapter, and the report of the level the player pressed.
class LevelSelect : public Engine::Behaviour {
public:
    ENGINE_COMPONENT(LevelSelect)

    static constexpr const char* SCENE_NAME = "Vyn Level Select";
    static constexpr int ItemsPerPage = 15;
    static constexpr float ShrinkSeconds = 0.3f;
    static constexpr float GrowSeconds = 0.3f;
    static constexpr float GrowStagger = 0.05f;

    Engine::Event<LevelData> LevelSelected;
    Engine::Ref<LevelButton> SelectedLevel;

    void SetParts(PaginationManagement::Pagination* pagination, LevelButton* levelButtonTemplate, Engine::RectTransform* buttonsParent);

    // The chapter name of each level (position = level number − 1), shown over the first button of
    // each chapter and over the first button of a page.
    void SetChapterNames(std::vector<std::string> names) { _chapterNames = std::move(names); }
    void Populate(std::shared_ptr<LevelDatabase> database);
    void RefreshProgress();
    // Reloads the levels and marks, on the buttons shown, the levels left unfinished.
    void RefreshResumableMarks();
    // The page shown is always the pagination's current page; the argument is the event's.
    void DisplayPageLevels(int pageNumber);
    void AddLevels();
    void ClearLevels();
    void OnLevelSelected(LevelButton* button);

    const std::vector<Engine::Ref<LevelButton>>& LevelButtons() const { return _levelButtonInstances; }
    PaginationManagement::Pagination* PaginationState() const { return _pagination.get(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShrinkAway(LevelButton* button);
    void GrowIn(LevelButton* button, int position, bool lastOfPage);
    // The name the button of `levelNumber` shows: its chapter's where the chapter or the page begins.
    std::string ChapterTagOf(int32_t levelNumber, bool firstOfPage) const;

    Engine::Ref<PaginationManagement::Pagination> _pagination;
    Engine::Ref<LevelButton> _levelButtonTemplate;
    Engine::Ref<Engine::RectTransform> _buttonsParent;
    std::shared_ptr<LevelDatabase> _database;
    std::vector<Engine::Ref<LevelButton>> _levelButtonInstances;
    std::vector<std::string> _chapterNames;
};

}  // namespace Vyn::MinigameBase::LevelSelect
