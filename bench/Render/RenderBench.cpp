// A busy game frame at the reference resolution: 500 sprites and 100 labels on one canvas.
#include "Engine/Core/GameObject.h"
#include "Engine/Core/TestHost.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/DrawList.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Sprite.h"
#include "Engine/UI/TextLabel.h"
#include "Engine/UI/Widgets.h"
#include "Render/OffscreenBackend.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

// Both benchmarks use this size for the host as well as the backend, so layout and drawing work on
// the same area.
constexpr int width = 720;
constexpr int height = 1280;

// One texture serves all the images of a frame: BuildFrame calls this once and hands the same
// sprite to each of them.
std::shared_ptr<Engine::Sprite> TileSprite()
{
    auto texture = std::make_shared<Engine::Texture2D>(64, 64);
    // Red grows with x and green with y, so neighbouring pixels differ: pixel (32, 16) gets (0.5,
    // 0.25, 0.5, 1).
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            texture->SetPixel(x, y, {x / 64.0f, y / 64.0f, 0.5f, 1.0f});
    texture->Apply();
    return Engine::Sprite::Create(texture, {0, 0, 64, 64}, {0.5f, 0.5f});
}

Engine::RectTransform* AddRect(Engine::GameObject* canvas, Engine::Vector2 center, Engine::Vector2 size)
{
    return Engine::Widgets::Rect("Item", canvas->transform(), {0, 0}, center, size);
}

// Objects go into the running engine, so the caller needs a live TestHost first.
void BuildFrame(int imageCount, int textCount)
{
    Engine::GameObject* canvas = Engine::GameObject::CreateWith<Engine::RectTransform>("Canvas");
    canvas->AddComponent<Engine::Canvas>();
    const std::shared_ptr<Engine::Sprite> sprite = TileSprite();
    for (int i = 0; i < imageCount; ++i) {
        // Twenty images to a row, 34 apart, leaving 2 between them. Image 45 is column 5 of row 2,
        // at (200, 148); the last of 500 is at (676, 1116), still inside the frame.
        const Engine::Vector2 center{30.0f + static_cast<float>(i % 20) * 34.0f, 60.0f + static_cast<float>(i / 20) * 44.0f};
        AddRect(canvas, center, {32, 32})->gameObject()->AddComponent<Engine::Image>()->SetSprite(sprite);
    }
    for (int i = 0; i < textCount; ++i) {
        // Four labels to a row: the hundredth is at (600, 1192).
        const Engine::Vector2 center{120.0f + static_cast<float>(i % 4) * 160.0f, 40.0f + static_cast<float>(i / 4) * 48.0f};
        auto* label = AddRect(canvas, center, {150, 40})->gameObject()->AddComponent<Engine::TextLabel>();
        // The number makes each label's string different, so no two labels share a text.
        label->SetText("Màn " + std::to_string(i + 1) + " · điểm");
        label->SetFontSize(24.0f);
    }
}

void BM_LayoutAndOffscreenRender(benchmark::State& state)
{
    Engine::TestHost host(width, height);
    Render::OffscreenBackend backend(width, height);
    BuildFrame(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    // One untimed frame first, so that first-use work stays out of the measured ones.
    host.Step();
    backend.RenderFrame();
    for (auto _ : state) {
        host.Step();
        backend.RenderFrame();
    }
}
// Arguments: images, texts. The first row is the goal frame; the others split its cost.
BENCHMARK(BM_LayoutAndOffscreenRender)->Args({500, 100})->Args({500, 0})->Args({0, 100})->Args({0, 0})->Unit(benchmark::kMillisecond);

void BM_LayoutOnly(benchmark::State& state)
{
    Engine::TestHost host(width, height);
    Render::OffscreenBackend backend(width, height);  // the real font metrics
    BuildFrame(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    Engine::DrawList list;
    host.Step();
    // Nothing in the scene changes between iterations, so this is the cost of a steady frame.
    for (auto _ : state) {
        host.Step();
        list.Build();
        benchmark::DoNotOptimize(list.commands.data());
    }
}
BENCHMARK(BM_LayoutOnly)->Args({500, 100})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
