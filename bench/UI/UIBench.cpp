// Layout and draw-list cost of a busy 720 × 1280 frame: 500 images in grids and 100 texts in rows.
#include "Engine/Core/GameObject.h"
#include "Engine/Core/TestHost.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/DrawList.h"
#include "Engine/UI/GridLayoutGroup.h"
#include "Engine/UI/HorizontalLayoutGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/LayoutRebuilder.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Sprite.h"
#include "Engine/UI/TextLabel.h"
#include "Engine/UI/Texture2D.h"
#include "Engine/UI/Widgets.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Engine;

// The scene is built once in the constructor, and each benchmark makes its own, so changes one
// makes to the texts do not reach another.
class BusyFrame {
public:
    BusyFrame()
    {
        GameObject* canvasObject = GameObject::CreateWith<RectTransform>("Canvas");
        canvasObject->AddComponent<Canvas>();
        auto* scaler = canvasObject->AddComponent<CanvasScaler>();
        scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
        Transform* root = canvasObject->transform();

        // All 500 images share this sprite. Its borders of 18 on each side leave a centre of 12 ×
        // 12 pixels for the sliced images.
        auto texture = std::make_shared<Texture2D>(48, 48);
        auto sprite = Sprite::Create(texture, {0, 0, 48, 48}, {0.5f, 0.5f}, 100.0f, {18, 18, 18, 18});
        // Five grids of 100 images, centred at heights 500, 330, 160, -10 and -180. Ten columns
        // take 10 × 60 + 9 × 6 = 654 of the 700 available.
        for (int g = 0; g < 5; ++g) {
            RectTransform* grid =
                Widgets::Rect("Grid " + std::to_string(g), root, Widgets::centre, {0, 500.0f - g * 170.0f}, {700, 160});
            auto* layout = grid->gameObject()->AddComponent<GridLayoutGroup>();
            layout->SetCellSize({60, 30});
            layout->SetSpacing({6, 4});
            layout->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
            layout->SetConstraintCount(10);
            for (int i = 0; i < 100; ++i) {
                auto* image = Widgets::Rect("Image", grid, Widgets::centre, {}, {10, 10})->gameObject()->AddComponent<Image>();
                image->SetSprite(sprite);
                // Even images are sliced and odd ones simple, 250 of each, so the frame exercises
                // both types.
                image->SetType(i % 2 == 0 ? Image::Type::Sliced : Image::Type::Simple);
                image->SetColor({0.2f, 0.4f, 0.8f, 1.0f});
            }
        }
        // Ten rows from height -400 down to -616, 24 apart. Ten texts of 60 with gaps of 4 take
        // 636 of the 700.
        for (int r = 0; r < 10; ++r) {
            RectTransform* row =
                Widgets::Rect("Row " + std::to_string(r), root, Widgets::centre, {0, -400.0f - r * 24.0f}, {700, 22});
            row->gameObject()->AddComponent<HorizontalLayoutGroup>()->SetSpacing(4);
            for (int i = 0; i < 10; ++i) {
                auto* text = Widgets::Rect("Text", row, Widgets::centre, {}, {60, 22})->gameObject()->AddComponent<TextLabel>();
                // Numbers run from 0 to 99 without repeats: row 3, text 7 shows 37.
                text->SetText("Điểm " + std::to_string(r * 10 + i));
                text->SetFontSize(18);
                texts.push_back(text);
            }
        }
        // The first frame runs here, outside the timing of the benchmarks.
        host.Step();
    }

    // Members are constructed before the constructor body, so the host is already up when the
    // canvas is created.
    TestHost host{720, 1280};
    // Plain pointers to the labels, kept so that BM_LayoutWithChangedTexts can rewrite them; this
    // class does not delete them.
    std::vector<TextLabel*> texts;
    DrawList list;
};

// Nothing is changed between the calls, so this is the cost of a rebuild over an unchanged frame.
void BM_LayoutRebuild(benchmark::State& state)
{
    BusyFrame frame;
    for (auto _ : state)
        LayoutRebuilder::RebuildAll();
}
BENCHMARK(BM_LayoutRebuild)->Unit(benchmark::kMicrosecond);

// Layout with every text laid out again (each text changed since the last frame).
void BM_LayoutWithChangedTexts(benchmark::State& state)
{
    BusyFrame frame;
    // Keeps counting across iterations, so a label never gets the string it already has: the first
    // label goes from 0 to 1, then to 101.
    int counter = 0;
    for (auto _ : state) {
        for (TextLabel* text : frame.texts)
            text->SetText("Điểm " + std::to_string(++counter));
        LayoutRebuilder::RebuildAll();
        // Asking for each label's layout puts that work inside the timing, even where the rebuild
        // itself did not need it.
        for (const TextLabel* text : frame.texts)
            benchmark::DoNotOptimize(text->layout());
    }
}
BENCHMARK(BM_LayoutWithChangedTexts)->Unit(benchmark::kMicrosecond);

// No frame is stepped in the loop: the same laid-out scene is turned into draw commands again and
// again.
void BM_DrawListBuild(benchmark::State& state)
{
    BusyFrame frame;
    for (auto _ : state) {
        frame.list.Build();
        benchmark::DoNotOptimize(frame.list.commands.data());
    }
    // The size of the last list built, not a sum over the iterations.
    state.counters["commands"] = static_cast<double>(frame.list.commands.size());
}
BENCHMARK(BM_DrawListBuild)->Unit(benchmark::kMicrosecond);

// A whole engine frame (input, events, updates, layout) and its draw list.
void BM_FrameAndDrawList(benchmark::State& state)
{
    BusyFrame frame;
    for (auto _ : state) {
        // The step comes first, so the list is built from the frame just laid out.
        frame.host.Step();
        frame.list.Build();
    }
}
BENCHMARK(BM_FrameAndDrawList)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
