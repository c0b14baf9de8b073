/*
 * Builds one dot per page from a template and marks single dots as active or not, while presses
 * come back through DotClicked.
 */
#include "MinigameBase/Runtime/LevelSelect/PaginationManagement/PageSelectorUI.h"

#include "Engine/UI/LayoutRebuilder.h"

namespace Vyn::MinigameBase::LevelSelect::PaginationManagement {

void PageSelectorUI::SetParts(PageDotUI* pageDotTemplate, Engine::HorizontalLayoutGroup* layout)
{
    _pageDotTemplate = pageDotTemplate;
    _horizontalLayoutGroup = layout;
}

// Can be called again: the old dots are unsubscribed and destroyed before the new ones are made.
// With 0 pages the row ends up empty, and SetPageActive then does nothing.
void PageSelectorUI::Populate(const Pagination& pagination, int activePage)
{
    for (const auto& dot : _pageDotInstances) {
        if (!dot)
            continue;
        dot->OnClick.Unsubscribe(this, &PageSelectorUI::DotClicked);
        Engine::Destroy(dot->gameObject());
    }
    _pageDotInstances.clear();
    for (int i = 0; i < pagination.TotalPages(); ++i) {
        PageDotUI* dot = Engine::Instantiate(_pageDotTemplate.get(), transform());
        // A copy of a template that is kept inactive has to be switched on to show.
        dot->gameObject()->SetActive(true);
        dot->Index = i;
        dot->OnClick.Subscribe(this, &PageSelectorUI::DotClicked);
        _pageDotInstances.emplace_back(dot);
    }
    if (_horizontalLayoutGroup)
        Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(static_cast<Engine::RectTransform*>(_horizontalLayoutGroup->transform()));
    SetPageActive(activePage, true);
}

void PageSelectorUI::SetPageActive(int pageIndex, bool active)
{
    // Also covers calls before Populate, when there are no dots yet, and −1, the value of LastPage
    // until a page has been set.
    if (pageIndex < 0 || pageIndex >= static_cast<int>(_pageDotInstances.size()) || !_pageDotInstances[static_cast<size_t>(pageIndex)])
        return;
    _pageDotInstances[static_cast<size_t>(pageIndex)]->SetDotActive(active);
}

}  // namespace Vyn::MinigameBase::LevelSelect::PaginationManagement
