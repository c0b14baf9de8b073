#pragma once

namespace Engine {

// The enhanced touch API switch. Off after start-up and after an engine reset.
class EnhancedTouchSupport {
public:
    static bool enabled();
    static void Enable();
    static void Disable();
};

}  // namespace Engine
