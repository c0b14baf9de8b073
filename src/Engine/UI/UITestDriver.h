#pragma once

#include "Engine/Core/Vector2.h"
#include "Engine/Input/KeyCode.h"

#include <string_view>

namespace Engine {

class RectTransform;
class TestHost;

// Plays the user for tests: each action injects its input and runs one frame of the host, so its
// effects (events, Update) are visible when it returns. Positions are screen pixels, y up.
class UITestDriver {
public:
    explicit UITestDriver(TestHost& host) : host_(host) {}

    // With the mouse.
    void Press(Vector2 screenPoint);
    void MoveTo(Vector2 screenPoint);
    void Release(Vector2 screenPoint);
    void Click(Vector2 screenPoint);
    void Click(const RectTransform& rect);
    // Press at `from`, move to `to` in `steps` frames; `release` lets go there.
    void Drag(Vector2 from, Vector2 to, int steps = 10, bool release = true);

    // With a finger.
    void TouchBegin(int touchId, Vector2 screenPoint);
    void TouchMove(int touchId, Vector2 screenPoint);
    void TouchEnd(int touchId, Vector2 screenPoint);
    void Tap(const RectTransform& rect, int touchId = 0);

    // With the keyboard.
    void Type(std::string_view utf8);
    void PressKey(KeyCode key);

    static Vector2 Center(const RectTransform& rect);

private:
    TestHost& host_;
};

}  // namespace Engine
