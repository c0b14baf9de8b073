/*
 * Hooks the UI into the application's frame, with canvases and events early and layout at the end.
 */
#include "Engine/UI/UISystem.h"

#include "Engine/Core/Application.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/LayoutRebuilder.h"

namespace Engine {

void UISystem::Install()
{
    // A local static is initialised once, so later calls add no second pair of hooks.
    static const bool installed = [] {
        Application::AddFrameHook(FramePhase::EarlyUpdate, [] {
            // Canvases come first so that events meet this frame's screen rectangles.
            UpdateCanvases();
            ProcessEvents();
        });
        Application::AddFrameHook(FramePhase::EndOfFrame, [] { LayoutRebuilder::RebuildAll(); });
        return true;
    }();
    (void)installed;
}

void UISystem::UpdateCanvases()
{
    const std::vector<Canvas*> canvases = Canvas::ActiveCanvases();
    for (Canvas* canvas : canvases)
        canvas->UpdateScreenRect();
}

void UISystem::ProcessEvents()
{
    if (EventSystem* system = EventSystem::current(); system && system->isActiveAndEnabled())
        system->Process();
}

}  // namespace Engine
