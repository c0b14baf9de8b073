#pragma once

#include <cstdint>

namespace Engine {

// Keyboard keys, by their position on a US layout.
enum class KeyCode : uint8_t {
    None,
    Backspace, Tab, Return, Escape, Space, Delete,
    Home, End, PageUp, PageDown, LeftArrow, RightArrow, UpArrow, DownArrow, KeypadEnter,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    Back,  // the Android Back key
    Count
};

constexpr int keyCodeCount = static_cast<int>(KeyCode::Count);

}  // namespace Engine
