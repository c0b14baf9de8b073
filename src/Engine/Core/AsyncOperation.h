#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Routine.h"

namespace Engine {

// A scene load in progress. Progress stops at 0.9 while activation is held.
class AsyncOperation : public CustomYieldInstruction {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool allowSceneActivation() const { return allowSceneActivation_; }
    void SetAllowSceneActivation(bool allow) { allowSceneActivation_ = allow; }
    bool keepWaiting() const override { return !done_; }

    Event<AsyncOperation&> completed;

private:
    friend class SceneManager;
    float progress_ = 0.0f;
    bool done_ = false;
    bool allowSceneActivation_ = true;
};

}  // namespace Engine
