/*
 * Drives a draggable UI element with simulated pointer input and checks that it moves by what its
 * Drag event reports, and that a handle with no canvas above it logs a warning. The drag needs the
 * whole input chain in the scene: an EventSystem, a Canvas with a GraphicRaycaster, and an Image
 * on the element for the pointer to hit.
 */
#include "Engine/Core/GameObject.h"
#include "Engine/Core/LogCapture.h"
#include "Engine/Core/TestHost.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/GraphicRaycaster.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RawImage.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UITestDriver.h"
#include "MinigameBase/Runtime/Handles/MoveHandle.h"

#include <gtest/gtest.h>

namespace MinigameBaseTests {
namespace {

using namespace Engine;
using namespace Vyn::MinigameBase;

TEST(MoveHandleTest, OnAnOverlayCanvasTheElementFollowsTheDrag)
{
    TestHost host;
    UITestDriver driver(host);
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    GameObject* canvas = GameObject::CreateWith<RectTransform>("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<GraphicRaycaster>();
    GameObject* element = GameObject::CreateWith<RectTransform>("Element", canvas->transform());
    static_cast<RectTransform*>(element->transform())->SetSizeDelta({120, 120});
    element->AddComponent<Image>();
    auto* handle = element->AddComponent<Handles::MoveHandle>();
    Vector2 dragged;
    handle->Drag.Subscribe([&dragged](PointerEventData& data) { dragged += data.delta; });
    host.Step();
    const Vector3 start = element->transform()->position();
    const Vector2 from = UITestDriver::Center(*static_cast<RectTransform*>(element->transform()));
    driver.Drag(from, from + Vector2{60, 40}, 10);
    // Without this check a drag that never started would pass, as 0 moved equals 0 dragged.
    EXPECT_GT(dragged.x, 0.0f);
    // Compared with the summed deltas rather than with the 60 by 40 of the pointer's path, so the
    // test doesn't depend on how much of that path is reported as drag.
    EXPECT_NEAR(element->transform()->position().x - start.x, dragged.x, 1e-3f);
    EXPECT_NEAR(element->transform()->position().y - start.y, dragged.y, 1e-3f);
}

TEST(MoveHandleTest, AHandleOutsideACanvasWarns)
{
    TestHost host;
    LogCapture log;
    GameObject::CreateWith<RectTransform>("Loose")->AddComponent<Handles::MoveHandle>();
    host.Step();
    EXPECT_EQ(log.Count(LogLevel::Warning, Handles::MoveHandle::NotInCanvasWarning("Loose")), 1u);
}

}  // namespace
}  // namespace MinigameBaseTests
