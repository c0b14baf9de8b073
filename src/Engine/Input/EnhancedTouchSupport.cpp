/*
 * Passes the enhanced touch switch through to InputSystem, which stores the flag and turns it off
 * in its reset.
 */
#include "Engine/Input/EnhancedTouchSupport.h"

#include "Engine/Input/InputSystem.h"

namespace Engine {

bool EnhancedTouchSupport::enabled() { return InputSystem::enhancedTouchEnabled(); }

void EnhancedTouchSupport::Enable() { InputSystem::SetEnhancedTouchEnabled(true); }

void EnhancedTouchSupport::Disable() { InputSystem::SetEnhancedTouchEnabled(false); }

}  // namespace Engine
