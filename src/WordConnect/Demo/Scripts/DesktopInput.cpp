/*
 * Answers the pointer queries of InputPlatform straight from the engine's mouse state, with button
 * 0 as the pointer and the position passed on unconverted.
 */
#include "WordConnect/Demo/Scripts/DesktopInput.h"

#include "Engine/Input/Input.h"

namespace Vyn::WordConnect::Demo {

bool DesktopInput::GetPointerDown() const { return Engine::Input::GetMouseButtonDown(0); }
bool DesktopInput::GetPointer() const { return Engine::Input::GetMouseButton(0); }
bool DesktopInput::GetPointerUp() const { return Engine::Input::GetMouseButtonUp(0); }
Engine::Vector2 DesktopInput::GetPointerPosition() const { return Engine::Input::mousePosition(); }

}  // namespace Vyn::WordConnect::Demo
