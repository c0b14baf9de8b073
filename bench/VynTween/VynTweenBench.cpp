/*
 * Times one engine frame while many tweens run at once, each calling back into a shared sum.
 */
#include "Engine/Core/Application.h"
#include "Engine/Core/TestHost.h"
#include "VynTween/Runtime/VynTween.h"

#include <benchmark/benchmark.h>

// One frame step with 10,000 tweens running (goal: at most 1 ms, 100 ns per tween).
static void BM_FrameWithRunningTweens(benchmark::State& state)
{
    const int tweens = static_cast<int>(state.range(0));
    Engine::TestHost host;
    float sink = 0;
    // A duration of 1e9 keeps the tweens from finishing during the run.
    for (int i = 0; i < tweens; ++i)
        Vyn::Tweening::VynTween::Value(0, 1, 1e9f, Vyn::Tweening::Easing::EASE_OUT_CUBIC,
            [&sink](float v) { sink += v; }, nullptr);
    host.Step();
    for (auto _ : state)
        host.Step();
    benchmark::DoNotOptimize(sink);
    // Counting tweens as items makes the reported rate tweens per second.
    state.SetItemsProcessed(state.iterations() * tweens);
}
BENCHMARK(BM_FrameWithRunningTweens)->Arg(10000)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
