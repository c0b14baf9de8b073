/*
 * Rewrites the label from the manager's game timer on each update once a configuration exists, and
 * asks for another redraw only while that timer runs.
 */
#include "WordConnect/Demo/Scripts/TimeUI.h"

#include "Engine/Core/Redraw.h"
#include "Engine/Core/Time.h"

#include <cmath>
#include <cstdio>

namespace Vyn::WordConnect::Demo {

void TimeUI::Start() { _gameManager = WordConnectManager::Instance(); }

void TimeUI::Update()
{
    if (_gameManager && _gameManager->Configuration())
        UpdateText();
}

void TimeUI::UpdateText()
{
    const Engine::Stopwatch& timer = _gameManager->GameTimer();
    // Read once, so that the text and the redraw time agree: at 12.3 seconds the label shows
    // second 12 and the redraw is requested 0.7 seconds from now.
    const double elapsed = timer.ElapsedSeconds();
    _textField->SetText(FormatElapsed(elapsed, _useMinuteFormatting));
    // The shown time changes at the next whole second.
    if (timer.IsRunning())
        Engine::Redraw::RequestAt(Engine::Time::realtimeSinceStartup() + std::floor(elapsed) + 1.0 - elapsed);
}

std::string TimeUI::FormatElapsed(double elapsedSeconds, bool useMinuteFormatting)
{
    const auto wholeSeconds = static_cast<long long>(std::floor(elapsedSeconds));
    if (!useMinuteFormatting)
        return std::to_string(wholeSeconds);
    char text[16];
    std::snprintf(text, sizeof text, "%02lld:%02lld", (wholeSeconds / 60) % 60, wholeSeconds % 60);
    return text;
}

}  // namespace Vyn::WordConnect::Demo
