/*
 * Answers the pointer queries from touches: a held pointer means at least one touch, and the press
 * and release tests look only at touch 0, after checking that it exists.
 */
#include "WordConnect/Demo/Scripts/MobileInput.h"

#include "Engine/Input/Input.h"

namespace Vyn::WordConnect::Demo {

using Engine::Input;
using Engine::TouchPhase;

bool MobileInput::GetPointer() const { return Input::touchCount() > 0; }
bool MobileInput::GetPointerDown() const { return GetPointer() && Input::GetTouch(0).phase == TouchPhase::Began; }
bool MobileInput::GetPointerUp() const { return GetPointer() && Input::GetTouch(0).phase == TouchPhase::Ended; }
Engine::Vector2 MobileInput::GetPointerPosition() const { return Input::mousePosition(); }

}  // namespace Vyn::WordConnect::Demo
