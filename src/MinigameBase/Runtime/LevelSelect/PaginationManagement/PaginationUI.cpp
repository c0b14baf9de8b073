/*
 * Ties the arrows and page dots to a Pagination in both directions. Arrow and dot presses ask for
 * a page through Pagination::SetPage; an accepted change comes back as PageChanged, on which
 * SetPageUI updates dots and arrows. SetParts has to have set all four parts before OnEnable,
 * which uses them unchecked.
 */
#include "MinigameBase/Runtime/LevelSelect/PaginationManagement/PaginationUI.h"

namespace Vyn::MinigameBase::LevelSelect::PaginationManagement {

void PaginationUI::SetParts(Pagination* pagination, Engine::Button* previousButton, Engine::Button* nextButton,
                            PageSelectorUI* pageSelector)
{
    _pagination = pagination;
    _previousButton = previousButton;
    _nextButton = nextButton;
    _pageSelector = pageSelector;
}

void PaginationUI::OnEnable()
{
    _previousButton->onClick().Subscribe(this, &PaginationUI::Previous);
    _nextButton->onClick().Subscribe(this, &PaginationUI::Next);
    _pagination->PageChanged.Subscribe(this, &PaginationUI::SetPageUI);
    _pageSelector->PageSelected.Subscribe(_pagination.get(), &Pagination::SetPage);
    _pagination->ControlsEnabled.Subscribe(this, &PaginationUI::SetButtonControl);
}

void PaginationUI::OnDisable()
{
    if (_previousButton)
        _previousButton->onClick().Unsubscribe(this, &PaginationUI::Previous);
    if (_nextButton)
        _nextButton->onClick().Unsubscribe(this, &PaginationUI::Next);
    // Without the pagination there is nothing left to detach: it is the target of the dot
    // subscription as well as the source of the other two.
    if (!_pagination)
        return;
    _pagination->PageChanged.Unsubscribe(this, &PaginationUI::SetPageUI);
    if (_pageSelector)
        _pageSelector->PageSelected.Unsubscribe(_pagination.get(), &Pagination::SetPage);
    _pagination->ControlsEnabled.Unsubscribe(this, &PaginationUI::SetButtonControl);
}

void PaginationUI::Start() { StartRoutine(PopulateAfterFirstFrame()); }

Engine::Routine PaginationUI::PopulateAfterFirstFrame()
{
    co_await Engine::NextFrame{};  // by then the level select has populated the pagination
    _pageSelector->Populate(*_pagination, 0);
    ShowArrowsForCurrentPage();
}

void PaginationUI::ShowArrowsForCurrentPage()
{
    // On page 0 of 3 only the next arrow shows, on page 2 only the previous one; on page 0 of 0 or
    // 1 neither does.
    _previousButton->gameObject()->SetActive(_pagination->CurrentPage > 0);
    _nextButton->gameObject()->SetActive(_pagination->CurrentPage < _pagination->TotalPages() - 1);
}

void PaginationUI::SetPageUI(int pageNumber)
{
    // Off before on: when the shown page is set again, LastPage equals pageNumber, and the reverse
    // order would leave its dot inactive.
    _pageSelector->SetPageActive(_pagination->LastPage, false);
    _pageSelector->SetPageActive(pageNumber, true);
    ShowArrowsForCurrentPage();
}

void PaginationUI::SetButtonControl(bool enabled)
{
    _previousButton->SetEnabled(enabled);
    _nextButton->SetEnabled(enabled);
}

}  // namespace Vyn::MinigameBase::LevelSelect::PaginationManagement
