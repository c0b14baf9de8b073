#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Event.h"

namespace Vyn::MinigameBase::LevelSelect::PaginationManagement {

// Which page of a paged list is shown, and whether page changes are accepted right now.
class Pagination : public Engine::Behaviour {
public:
    ENGINE_COMPONENT(Pagination)

    Engine::Event<int> PageChanged;
    Engine::Event<bool> ControlsEnabled;
    int CurrentPage = 0;
    int LastPage = -1;

    int TotalPages() const { return _totalPages; }
    int ItemsPerPage() const { return _itemsPerPage; }
    bool ControlsAreEnabled() const { return _controlsAreEnabled; }
    void SetControlsAreEnabled(bool enabled);

    // Ignored outside 0 … TotalPages − 1 and while the controls are disabled; the page already shown
    // is not refused (it is rebuilt).
    void SetPage(int pageNumber);
    void NextPage() { SetPage(CurrentPage + 1); }
    void PreviousPage() { SetPage(CurrentPage - 1); }
    void Populate(int totalPages, int itemsPerPage);

private:
    int _itemsPerPage = 0;
    int _totalPages = 0;
    bool _controlsAreEnabled = true;
};

}  // namespace Vyn::MinigameBase::LevelSelect::PaginationManagement
