#pragma once

#include "Engine/Core/Behaviour.h"

namespace Korvel::WordConnect {

// Tries a failed save of the progress store again every few seconds of real time, and once more
// when the app pauses or quits, until one succeeds. Lives on the persistent services object.
class ProgressSaveRetry final : public Engine::Behaviour {
public:
    ENGINE_COMPONENT(ProgressSaveRetry)

    static constexpr double retrySeconds = 5.0;

protected:
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    double nextTry_ = 0.0;
};

}  // namespace Korvel::WordConnect
