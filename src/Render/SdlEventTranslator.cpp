/*
 * Handle takes one SDL event at a time and either queues input on the engine's InputSystem or
 * reports a screen, pause, focus or quit change. Mouse and finger positions are scaled by the
 * engine's Screen size, so UpdateScreenSize has to run before they are translated; the constructor
 * sees to the first run and size-changed events to later ones. SyncTextInput works the other way,
 * reading what the engine wants and starting or stopping SDL's text input. The state it leaves in
 * textInputOn_ decides whether Handle also turns letter keys into text.
 */
#include "Render/SdlEventTranslator.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/Screen.h"
#include "Engine/Input/InputSystem.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

namespace Render {
namespace {

using Engine::InputEvent;
using Engine::KeyCode;

// Works from scancodes, which name a key's place on the keyboard and not the letter printed on it.
// The two range cases count from the first key, so they need KeyCode's letters and digits to run
// in the same unbroken order as SDL's: SDL_SCANCODE_C is two past A and gives KeyCode::A + 2.
KeyCode ToKeyCode(SDL_Scancode code)
{
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (code - SDL_SCANCODE_A));
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha1) + (code - SDL_SCANCODE_1));
    // SDL puts 0 after 9, so it cannot join the 1 to 9 range above and is listed here with the
    // keys that follow no common order.
    static constexpr std::array<std::pair<SDL_Scancode, KeyCode>, 23> named{{
        {SDL_SCANCODE_0, KeyCode::Alpha0},           {SDL_SCANCODE_BACKSPACE, KeyCode::Backspace},
        {SDL_SCANCODE_TAB, KeyCode::Tab},            {SDL_SCANCODE_RETURN, KeyCode::Return},
        {SDL_SCANCODE_ESCAPE, KeyCode::Escape},      {SDL_SCANCODE_SPACE, KeyCode::Space},
        {SDL_SCANCODE_DELETE, KeyCode::Delete},      {SDL_SCANCODE_HOME, KeyCode::Home},
        {SDL_SCANCODE_END, KeyCode::End},            {SDL_SCANCODE_PAGEUP, KeyCode::PageUp},
        {SDL_SCANCODE_PAGEDOWN, KeyCode::PageDown},  {SDL_SCANCODE_LEFT, KeyCode::LeftArrow},
        {SDL_SCANCODE_RIGHT, KeyCode::RightArrow},   {SDL_SCANCODE_UP, KeyCode::UpArrow},
        {SDL_SCANCODE_DOWN, KeyCode::DownArrow},     {SDL_SCANCODE_KP_ENTER, KeyCode::KeypadEnter},
        {SDL_SCANCODE_LSHIFT, KeyCode::LeftShift},   {SDL_SCANCODE_RSHIFT, KeyCode::RightShift},
        {SDL_SCANCODE_LCTRL, KeyCode::LeftControl},  {SDL_SCANCODE_RCTRL, KeyCode::RightControl},
        {SDL_SCANCODE_LALT, KeyCode::LeftAlt},       {SDL_SCANCODE_RALT, KeyCode::RightAlt},
        {SDL_SCANCODE_AC_BACK, KeyCode::Back},
    }};
    for (const auto& [scancode, key] : named) {
        if (scancode == code)
            return key;
    }
    return KeyCode::None;
}

// Extra buttons, such as the side buttons of a mouse, count as left.
Engine::MouseButton ToMouseButton(Uint8 button)
{
    switch (button) {
    case SDL_BUTTON_RIGHT: return Engine::MouseButton::Right;
    case SDL_BUTTON_MIDDLE: return Engine::MouseButton::Middle;
    default: return Engine::MouseButton::Left;
    }
}

InputEvent PositionEvent(InputEvent::Type type, Engine::Vector2 position)
{
    InputEvent event;
    event.type = type;
    event.position = position;
    return event;
}

void Queue(InputEvent event) { Engine::InputSystem::QueueEvent(std::move(event)); }

}  // namespace

SdlEventTranslator::SdlEventTranslator(SDL_Window* window, SDL_Renderer* renderer) : window_(window), renderer_(renderer)
{
    // Brings SDL in line with textInputOn_, which starts false; SDL may begin with text input
    // already on.
    SDL_StopTextInput();
    UpdateScreenSize();
}

void SdlEventTranslator::Handle(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        if (event.button.which == SDL_TOUCH_MOUSEID)
            break;  // the touch events themselves arrive too
        InputEvent input;
        input.type = event.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Type::PointerDown : InputEvent::Type::PointerUp;
        input.position = FromWindow(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
        input.button = ToMouseButton(event.button.button);
        Queue(std::move(input));
        break;
    }
    case SDL_MOUSEMOTION:
        if (event.motion.which == SDL_TOUCH_MOUSEID)
            break;
        Queue(PositionEvent(InputEvent::Type::PointerMove,
                            FromWindow(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y))));
        break;
    case SDL_MOUSEWHEEL:
        // For a scroll, position holds the wheel's movement, fractions included, and not a place
        // on the screen, so it is not converted.
        Queue(PositionEvent(InputEvent::Type::Scroll, {event.wheel.preciseX, event.wheel.preciseY}));
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        InputEvent input;
        input.type = event.type == SDL_FINGERDOWN   ? InputEvent::Type::TouchBegin
                     : event.type == SDL_FINGERUP ? InputEvent::Type::TouchEnd
                                                  : InputEvent::Type::TouchMove;
        input.position = FromNormalised(event.tfinger.x, event.tfinger.y);
        // Looked up before the erase below, so that the end event carries the same id as the
        // finger's begin and move events. Erasing on finger up is what frees the id for the next
        // finger.
        input.touchId = TouchIdFor(event.tfinger.fingerId);
        if (event.type == SDL_FINGERUP)
            touchIds_.erase(event.tfinger.fingerId);
        Queue(std::move(input));
        break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        // Keys without a KeyCode stop here and queue nothing, neither a key event nor a typed
        // letter.
        const KeyCode key = ToKeyCode(event.key.keysym.scancode);
        if (key == KeyCode::None)
            break;
        InputEvent input;
        input.type = event.type == SDL_KEYDOWN ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp;
        input.key = key;
        input.repeat = event.key.repeat != 0;
        Queue(std::move(input));
        // Comes after the key event, so the engine gets the key first and its letter second.
        // Repeats pass through here too, so a held letter key types again.
        if (event.type == SDL_KEYDOWN)
            QueueTypedLetterWithoutTextInput(event.key.keysym.sym);
        break;
    }
    case SDL_TEXTINPUT: {
        InputEvent input;
        input.type = InputEvent::Type::Text;
        input.text = event.text.text;
        Queue(std::move(input));
        break;
    }
    case SDL_WINDOWEVENT:
        HandleWindowEvent(event.window);
        break;
    case SDL_APP_WILLENTERBACKGROUND: SetPaused(true); break;
    case SDL_APP_DIDENTERFOREGROUND: SetPaused(false); break;
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
        Engine::Application::Quit();
        break;
    default: break;
    }
}

void SdlEventTranslator::HandleWindowEvent(const SDL_WindowEvent& event)
{
    switch (event.event) {
    // SDL sends this for sizes set by the program as well as by the user, where its plain resized
    // event covers only the latter.
    case SDL_WINDOWEVENT_SIZE_CHANGED: UpdateScreenSize(); break;
    case SDL_WINDOWEVENT_MINIMIZED: SetPaused(true); break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN: SetPaused(false); break;
    case SDL_WINDOWEVENT_FOCUS_LOST: Engine::Application::NotifyFocus(false); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: Engine::Application::NotifyFocus(true); break;
    default: break;
    }
}

// Several events can report the same state, such as a window that is restored and shown, or one
// shown at the start when nothing was paused. Comparing with paused_ lets the engine hear of a
// change once.
void SdlEventTranslator::SetPaused(bool paused)
{
    if (paused == paused_)
        return;
    paused_ = paused;
    Engine::Application::NotifyPause(paused);
}

void SdlEventTranslator::UpdateScreenSize()
{
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    // Must come before PixelsPerWindowUnit, which reads the size back from Screen; the other way
    // round, the insets would be scaled by the old size. With a window 800 high and an output of
    // 1600, the factor is 2 and a top inset of 40 becomes 80.
    Engine::Screen::SetSize(width, height);
    const float pixelsPerUnit = PixelsPerWindowUnit().y;
    Engine::Screen::SetSafeAreaInsets(topInset_ * pixelsPerUnit, bottomInset_ * pixelsPerUnit);
}

void SdlEventTranslator::SetWindowInsets(float top, float bottom)
{
    topInset_ = top;
    bottomInset_ = bottom;
    UpdateScreenSize();
}

// Typing without a field asks for no on-screen keyboard: where starting SDL's text input would
// show one, a hardware keyboard's letter keys stand in for the text they type.
bool SdlEventTranslator::TypingThroughTextInput() const { return !SDL_HasScreenKeyboardSupport(); }

void SdlEventTranslator::QueueTypedLetterWithoutTextInput(SDL_Keycode key)
{
    // While SDL's text input is on, the same key press also arrives as SDL_TEXTINPUT, so queuing
    // it here would type the letter twice. The range check is also what makes the cast below hold:
    // SDLK_a to SDLK_z equal the ASCII codes of the lower-case letters. Shift is not looked at, so
    // the text is lower case.
    if (textInputOn_ || !Engine::InputSystem::typingWanted() || TypingThroughTextInput() || key < SDLK_a || key > SDLK_z)
        return;
    InputEvent input;
    input.type = InputEvent::Type::Text;
    input.text = std::string(1, static_cast<char>(key));
    Queue(std::move(input));
}

// Compares what the engine wants now with what was last set, and calls SDL just for the
// difference. Turning on sets the area and then starts input; a field that moves while input is on
// updates the area alone; turning off stops it. Calling this again with nothing changed does
// nothing in SDL.
void SdlEventTranslator::SyncTextInput()
{
    const bool wanted = Engine::InputSystem::textInputActive() ||
                        (Engine::InputSystem::typingWanted() && TypingThroughTextInput());
    const Engine::Rect area = Engine::InputSystem::textInputArea();
    if (wanted && (!textInputOn_ || !(area == textInputArea_))) {
        const SDL_Rect rect = ToWindow(area);
        // Set before starting, so that an on-screen keyboard or candidate list opens knowing where
        // the field is.
        SDL_SetTextInputRect(&rect);
        if (!textInputOn_)
            SDL_StartTextInput();
    } else if (!wanted && textInputOn_) {
        SDL_StopTextInput();
    }
    textInputOn_ = wanted;
    textInputArea_ = area;
}

// The factor differs from 1 on high-density displays, where the renderer has more pixels than the
// window has units: an output 1600 high in a window 800 high gives 2.
Engine::Vector2 SdlEventTranslator::PixelsPerWindowUnit() const
{
    int windowWidth = 0, windowHeight = 0;
    SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
    // A window without a size would make the divisions below divide by zero.
    if (windowWidth <= 0 || windowHeight <= 0)
        return {1.0f, 1.0f};
    return {static_cast<float>(Engine::Screen::width()) / static_cast<float>(windowWidth),
            static_cast<float>(Engine::Screen::height()) / static_cast<float>(windowHeight)};
}

// SDL finger ids are arbitrary 64-bit values (any value on Android, -1 included, which is the
// mouse's pointer id): each finger down gets the smallest id no other finger holds.
int SdlEventTranslator::TouchIdFor(std::int64_t finger)
{
    // A finger already down keeps its id for as long as it touches.
    if (const auto found = touchIds_.find(finger); found != touchIds_.end())
        return found->second;
    int id = 0;
    // With ids 0, 1 and 2 held, lifting the finger with id 1 leaves a gap, and the next finger
    // down gets 1 and not 3. Ids thus stay small however large SDL's finger ids are.
    while (std::any_of(touchIds_.begin(), touchIds_.end(), [id](const auto& entry) { return entry.second == id; }))
        ++id;
    touchIds_.emplace(finger, id);
    return id;
}

// Scales first and flips second, because the height is in renderer pixels. In a 400 × 800 window
// with an 800 × 1600 output, (100, 200) becomes (200, 1600 − 400) = (200, 1200).
Engine::Vector2 SdlEventTranslator::FromWindow(float x, float y) const
{
    const Engine::Vector2 scale = PixelsPerWindowUnit();
    return {x * scale.x, static_cast<float>(Engine::Screen::height()) - y * scale.y};
}

// SDL gives finger positions as fractions of the window from its top left, so no window size is
// needed: y = 0.25 on a screen 1600 high becomes 1200.
Engine::Vector2 SdlEventTranslator::FromNormalised(float x, float y) const
{
    return {x * static_cast<float>(Engine::Screen::width()), (1.0f - y) * static_cast<float>(Engine::Screen::height())};
}

// The reverse of FromWindow, for a rectangle. SDL wants the top edge, which is yMax when y runs
// up: at a factor of 2 on a screen 1600 high, a yMax of 300 gives 1300 and then 650 window units.
// Fractions are cut off.
SDL_Rect SdlEventTranslator::ToWindow(Engine::Rect area) const
{
    const Engine::Vector2 scale = PixelsPerWindowUnit();
    const float top = static_cast<float>(Engine::Screen::height()) - area.yMax();
    return {static_cast<int>(area.x / scale.x), static_cast<int>(top / scale.y), static_cast<int>(area.width / scale.x),
            static_cast<int>(area.height / scale.y)};
}

}  // namespace Render
