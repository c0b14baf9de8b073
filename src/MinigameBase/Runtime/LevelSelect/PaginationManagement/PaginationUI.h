#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Button.h"
#include "MinigameBase/Runtime/LevelSelect/PaginationManagement/PageSelectorUI.h"
#include "MinigameBase/Runtime/LevelSelect/PaginationManagement/Pagination.h"

namespace Vyn::MinigameBase::LevelSelect::PaginationManagement {

// The previous and next buttons and the page dots of a pagination.
class PaginationUI : public Engine::Behaviour {
public:
    ENGINE_COMPONENT(PaginationUI)

    void SetParts(Pagination* pagination, Engine::Button* previousButton, Engine::Button* nextButton, PageSelectorUI* pageSelector);

    // Switches the previous and next buttons on or off without changing their visibility.
    void SetButtonControl(bool enabled);
    void SetPageUI(int pageNumber);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    Engine::Routine PopulateAfterFirstFrame();
    void ShowArrowsForCurrentPage();
    void Previous() { _pagination->PreviousPage(); }
    void Next() { _pagination->NextPage(); }

    Engine::Ref<Pagination> _pagination;
    Engine::Ref<Engine::Button> _previousButton;
    Engine::Ref<Engine::Button> _nextButton;
    Engine::Ref<PageSelectorUI> _pageSelector;
};

}  // namespace Vyn::MinigameBase::LevelSelect::PaginationManagement
