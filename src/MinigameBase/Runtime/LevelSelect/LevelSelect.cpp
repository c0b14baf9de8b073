/*
 * Fills the level select with one page of buttons at a time and animates the change between pages.
 * A page change disables the pagination's controls, shrinks the old buttons away and creates new
 * ones from the template, which grow in one after another. The controls come back when the page is
 * complete. A press on a button is looked up in the database and raised as LevelSelected. Parts
 * must be set before enabling, and a database given through Populate before any page is displayed.
 */
#include "MinigameBase/Runtime/LevelSelect/LevelSelect.h"

#include "Engine/Core/GameObject.h"
#include "VynTween/Runtime/VynTween.h"

#include <cmath>
#include <string>

namespace Vyn::MinigameBase::LevelSelect {

using Tweening::Easing;
using Tweening::VynTween;

namespace {

void SetUniformScale(Engine::Transform* transform, float scale) { transform->SetLocalScale({scale, scale, scale}); }

}  // namespace

void LevelSelect::SetParts(PaginationManagement::Pagination* pagination, LevelButton* levelButtonTemplate,
                           Engine::RectTransform* buttonsParent)
{
    _pagination = pagination;
    _levelButtonTemplate = levelButtonTemplate;
    _buttonsParent = buttonsParent;
}

// The pagination is used unchecked here, whereas OnDisable allows for it being gone already.
void LevelSelect::OnEnable() { _pagination->PageChanged.Subscribe(this, &LevelSelect::DisplayPageLevels); }

void LevelSelect::OnDisable()
{
    if (_pagination)
        _pagination->PageChanged.Unsubscribe(this, &LevelSelect::DisplayPageLevels);
}

void LevelSelect::Populate(std::shared_ptr<LevelDatabase> database)
{
    _database = std::move(database);
    const int levelCount = _database->LevelCount();
    // Rounds the page count up: 60 levels give 74 / 15 = 4 pages, and 61 would give 75 / 15 = 5.
    _pagination->Populate((levelCount + ItemsPerPage - 1) / ItemsPerPage, ItemsPerPage);
    DisplayPageLevels(_pagination->CurrentPage);
}

void LevelSelect::RefreshProgress()
{
    if (!_database)
        return;
    _database->Load();
    DisplayPageLevels(_pagination->CurrentPage);
}

// Changes the existing buttons in place, so unlike RefreshProgress it does not replay the page
// animation.
void LevelSelect::RefreshResumableMarks()
{
    if (!_database)
        return;
    _database->Load();
    // Taken after Load, which replaces the list that the span views.
    const auto data = _database->Data();
    for (const auto& button : _levelButtonInstances) {
        if (button)
            button->SetResumable(data[static_cast<size_t>(button->LevelNumber() - 1)].resumable);
    }
}

void LevelSelect::DisplayPageLevels(int /*pageNumber*/)
{
    _pagination->SetControlsAreEnabled(false);  // page changes wait until the new page has appeared
    ClearLevels();
    AddLevels();
}

void LevelSelect::ClearLevels()
{
    for (const auto& button : _levelButtonInstances) {
        if (button)
            ShrinkAway(button.get());
    }
    // The old buttons now belong to their shrink tweens alone, which destroy them at the end.
    _levelButtonInstances.clear();
}

void LevelSelect::ShrinkAway(LevelButton* button)
{
    // Out of the layout, keeping its place, so that the layout takes the new buttons at once.
    button->transform()->SetParent(_buttonsParent->parent(), true);
    // The tween runs on after this call, so it checks through the Ref that the button still
    // exists.
    const Engine::Ref<LevelButton> shrinking(button);
    VynTween::Value(
        button->transform()->localScale().x, 0.0f, ShrinkSeconds, Easing::EASE_IN_BACK,
        [shrinking](float scale) {
            if (shrinking)
                SetUniformScale(shrinking->transform(), scale);
        },
        [shrinking] {
            if (shrinking)
                Engine::Destroy(shrinking->gameObject());
        });
}

void LevelSelect::AddLevels()
{
    const int page = _pagination->CurrentPage;
    const int perPage = _pagination->ItemsPerPage();
    const auto data = _database->Data();
    for (int i = 0; i < perPage; ++i) {
        // Pages count from 0. With 40 levels and 15 per page, page 2 has 40 - 30 = 10 left, so the
        // loop ends at i = 10. On a full last page i never reaches the remainder, and the last
        // button's GrowIn enables the controls instead.
        if (i == _database->LevelCount() - perPage * page) {
            _pagination->SetControlsAreEnabled(true);  // a short last page: every level is placed
            return;
        }
        LevelButton* button = Engine::Instantiate(_levelButtonTemplate.get(), _buttonsParent.get());
        button->gameObject()->SetActive(true);
        _levelButtonInstances.emplace_back(button);
        GrowIn(button, i, i == perPage - 1);
        const LevelData& level = data[static_cast<size_t>(i + page * perPage)];
        button->gameObject()->SetName("Level Button - " + std::to_string(level.levelNumber));
        button->PressedThis.Subscribe(this, &LevelSelect::OnLevelSelected);
        // Rounds down to whole stars: a score of 0.5 gives 1, 0.7 gives 2, and only a full 1.0
        // gives 3.
        button->SetStarsAmount(static_cast<int>(std::floor(level.score * 3.0f)));
        button->SetLevelNumber(level.levelNumber);
        // Has to follow SetStarsAmount, which unlocks the button. SetUnavailable comes later
        // still, as it hides both stars and lock.
        if (level.locked)
            button->SetLocked(true);
        button->SetUnavailable(level.unavailable);
        button->SetResumable(level.resumable);
        button->SetChapterName(ChapterTagOf(level.levelNumber, i == 0));
    }
}

// Compares the level's name with the one before it. For names A, A, B, levels 1 and 3 get a tag,
// while level 2 gets one only as the first of a page. Numbers outside the list count as having an
// empty name, which hides the tag.
std::string LevelSelect::ChapterTagOf(int32_t levelNumber, bool firstOfPage) const
{
    const auto nameOf = [this](int32_t level) {
        return level >= 1 && static_cast<size_t>(level) <= _chapterNames.size() ? _chapterNames[static_cast<size_t>(level - 1)]
                                                                                : std::string();
    };
    const std::string name = nameOf(levelNumber);
    return firstOfPage || name != nameOf(levelNumber - 1) ? name : std::string();
}

void LevelSelect::GrowIn(LevelButton* button, int position, bool lastOfPage)
{
    // Keeps the button unseen during its delay. Position 14 waits 14 * 0.05 = 0.7 s and is full
    // size at 1.0 s, when a full page's controls come back.
    SetUniformScale(button->transform(), 0.0f);
    const Engine::Ref<LevelButton> growing(button);
    const Engine::Ref<PaginationManagement::Pagination> pagination(_pagination);
    VynTween::Value(
        0.0f, 1.0f, GrowSeconds, static_cast<float>(position) * GrowStagger, Easing::EASE_OUT_BACK,
        [growing](float scale) {
            if (growing)
                SetUniformScale(growing->transform(), scale);
        },
        [growing, pagination, lastOfPage] {
            // A button cleared away before it finished growing belongs to a page no longer shown.
            if (!growing)
                return;
            SetUniformScale(growing->transform(), 1.0f);
            if (lastOfPage && pagination)
                pagination->SetControlsAreEnabled(true);
        });
}

void LevelSelect::OnLevelSelected(LevelButton* button)
{
    // Set before the event is raised, so that subscribers already find the pressed button here.
    SelectedLevel = button;
    if (!LevelSelected.Empty())
        LevelSelected.Raise(_database->Data()[static_cast<size_t>(button->LevelNumber() - 1)]);
}

}  // namespace Vyn::MinigameBase::LevelSelect
