/*
 * Polls the current progress notice every frame and shows its text in the panel, or hides the
 * panel when there is none.
 */
#include "MinigameBase/Runtime/LevelSelect/StorageNotice.h"

#include "Progress/ProgressNotice.h"

namespace Vyn::MinigameBase::LevelSelect {

void StorageNotice::SetParts(Engine::GameObject* panel, Engine::TextLabel* label)
{
    _panel = panel;
    _label = label;
}

void StorageNotice::Update()
{
    if (!_panel || !_label)
        return;
    const auto notice = Korvel::WordConnect::ProgressNotice::Current();
    // Acts only on a change, so VisibilityChanged is not raised every frame.
    if (_panel->activeSelf() != notice.has_value()) {
        _panel->SetActive(notice.has_value());
        VisibilityChanged.Raise();
    }
    if (notice && _label->text() != *notice)
        _label->SetText(*notice);
}

}  // namespace Vyn::MinigameBase::LevelSelect
