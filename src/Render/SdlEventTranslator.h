#pragma once

#include "Engine/Core/Rect.h"
#include "Engine/Core/Vector2.h"

#include <SDL.h>

#include <cstdint>
#include <map>

namespace Render {

// Turns SDL events into the engine's input events, screen size changes and application pause,
// resume, focus and quit, and keeps SDL's text input in step with what the focused field asks for.
// Positions become renderer pixels with y up from the bottom.
class SdlEventTranslator {
public:
    SdlEventTranslator(SDL_Window* window, SDL_Renderer* renderer);

    void Handle(const SDL_Event& event);
    void SyncTextInput();
    // Sets the engine's screen to the renderer's output size, with the insets in renderer pixels.
    void UpdateScreenSize();
    // Top and bottom insets in window pixels, kept through resizes.
    void SetWindowInsets(float top, float bottom);

private:
    void HandleWindowEvent(const SDL_WindowEvent& event);
    bool TypingThroughTextInput() const;
    void QueueTypedLetterWithoutTextInput(SDL_Keycode key);
    void SetPaused(bool paused);
    int TouchIdFor(std::int64_t finger);
    Engine::Vector2 FromWindow(float x, float y) const;
    Engine::Vector2 FromNormalised(float x, float y) const;
    SDL_Rect ToWindow(Engine::Rect area) const;
    Engine::Vector2 PixelsPerWindowUnit() const;

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    bool paused_ = false;
    bool textInputOn_ = false;
    Engine::Rect textInputArea_;
    std::map<std::int64_t, int> touchIds_;  // fingers down
    float topInset_ = 0.0f;     // window pixels
    float bottomInset_ = 0.0f;
};

}  // namespace Render
