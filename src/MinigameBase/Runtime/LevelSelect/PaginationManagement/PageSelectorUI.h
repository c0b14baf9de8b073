/*
 * Declares the row of dots that mirrors the pages of a Pagination. Populate builds it,
 * SetPageActive switches one dot at a time, and a press goes out through PageSelected with the
 * page index. The row does not change its own look on a press; its listener has to see to it that
 * SetPageActive is called.
 */
#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/HorizontalLayoutGroup.h"
#include "MinigameBase/Runtime/LevelSelect/PaginationManagement/PageDotUI.h"
#include "MinigameBase/Runtime/LevelSelect/PaginationManagement/Pagination.h"

#include <vector>

namespace Vyn::MinigameBase::LevelSelect::PaginationManagement {

// The row of page dots; a dot press is reported through PageSelected.
class PageSelectorUI : public Engine::Behaviour {
public:
    ENGINE_COMPONENT(PageSelectorUI)

    Engine::Event<int> PageSelected;

    void SetParts(PageDotUI* pageDotTemplate, Engine::HorizontalLayoutGroup* layout);

    void Populate(const Pagination& pagination, int activePage);
    void SetPageActive(int pageIndex, bool active);
    const std::vector<Engine::Ref<PageDotUI>>& Dots() const { return _pageDotInstances; }

private:
    void DotClicked(int pageIndex) { PageSelected.Raise(pageIndex); }

    Engine::Ref<PageDotUI> _pageDotTemplate;
    Engine::Ref<Engine::HorizontalLayoutGroup> _horizontalLayoutGroup;
    // The dot at position i has Index i; Populate replaces them all.
    std::vector<Engine::Ref<PageDotUI>> _pageDotInstances;
};

}  // namespace Vyn::MinigameBase::LevelSelect::PaginationManagement
