/*
 * Polls the store in each update and spaces its save attempts by real time.
 */
#include "Progress/ProgressSaveRetry.h"

#include "Engine/Core/Time.h"
#include "Progress/ProgressStore.h"

namespace Korvel::WordConnect {

void ProgressSaveRetry::Update()
{
    const double now = Engine::Time::realtimeSinceStartup();
    // The deadline slides while all is well: last healthy at 10.0, a failure is first retried at
    // 15.0 or later.
    if (!ProgressStore::SavePending() && !ProgressStore::StoreFault()) {
        nextTry_ = now + retrySeconds;
        return;
    }
    if (now < nextTry_)
        return;
    nextTry_ = now + retrySeconds;
    ProgressStore::RetrySave();
}

void ProgressSaveRetry::OnApplicationPause(bool /*paused*/) { ProgressStore::RetrySave(); }

void ProgressSaveRetry::OnApplicationQuit() { ProgressStore::RetrySave(); }

}  // namespace Korvel::WordConnect
