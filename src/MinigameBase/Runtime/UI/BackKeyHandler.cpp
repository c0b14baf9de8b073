/*
 * Runs the added steps on Escape or Back until one reports that it acted.
 */
#include "MinigameBase/Runtime/UI/BackKeyHandler.h"

#include "Engine/Input/Input.h"

namespace Vyn::MinigameBase::UI {

void BackKeyHandler::Update()
{
    // One test for both keys, so both in one frame count as a single step back.
    if (Engine::Input::GetKeyDown(Engine::KeyCode::Escape) || Engine::Input::GetKeyDown(Engine::KeyCode::Back))
        GoBack();
}

void BackKeyHandler::GoBack()
{
    for (const Step& step : _steps) {
        if (step())
            return;
    }
}

}  // namespace Vyn::MinigameBase::UI
