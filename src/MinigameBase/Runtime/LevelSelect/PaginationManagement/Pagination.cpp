/*
 * Checks and announces page changes and the switching of the controls.
 */
#include "MinigameBase/Runtime/LevelSelect/PaginationManagement/Pagination.h"

namespace Vyn::MinigameBase::LevelSelect::PaginationManagement {

void Pagination::SetControlsAreEnabled(bool enabled)
{
    // Raised before the field changes, so handlers have to take the new state from the argument.
    if (enabled != _controlsAreEnabled)
        ControlsEnabled.Raise(enabled);
    _controlsAreEnabled = enabled;
}

void Pagination::SetPage(int pageNumber)
{
    if (pageNumber < 0 || pageNumber > TotalPages() - 1 || !_controlsAreEnabled)
        return;
    // Both pages are stored before the event, as PaginationUI::SetPageUI reads them while handling
    // it.
    LastPage = CurrentPage;
    CurrentPage = pageNumber;
    PageChanged.Raise(pageNumber);
}

void Pagination::Populate(int totalPages, int itemsPerPage)
{
    _totalPages = totalPages;
    _itemsPerPage = itemsPerPage;
}

}  // namespace Vyn::MinigameBase::LevelSelect::PaginationManagement
