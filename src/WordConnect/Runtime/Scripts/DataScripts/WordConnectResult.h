#pragma once

namespace Vyn::WordConnect {

// The result of a finished level.
struct WordConnectResult {
    float timeTaken = 0.0f;     // whole seconds
    float finalScore = 0.0f;    // points earned / the level's maximum
    float displayScore = 0.0f;  // points earned

    WordConnectResult() = default;
    WordConnectResult(float time, float score, float display) : timeTaken(time), finalScore(score), displayScore(display) {}

    bool operator==(const WordConnectResult&) const = default;
};

}  // namespace Vyn::WordConnect
