/*
 * Checks the scrolling of a pattern on two levels: first the plain offset for each direction, then
 * the component that adds such offsets to a RawImage's uv rect frame after frame. The offset runs
 * opposite to the named direction, because moving the uv window one way makes the picture appear
 * to move the other way.
 */
#include "Engine/Core/GameObject.h"
#include "Engine/Core/TestHost.h"
#include "Engine/UI/RawImage.h"
#include "Engine/UI/RectTransform.h"
#include "MinigameBase/Runtime/BackgroundMover/BackgroundMover.h"

#include <gtest/gtest.h>

namespace MinigameBaseTests {
namespace {

using namespace Engine;
using namespace Vyn::MinigameBase;

TEST(BackgroundMoverTest, ThePatternsUvMovesAgainstItsDirectionBySpeedTimesFrameTime)
{
    const struct {
        Background::PatternDirection direction;
        Vector2 offset;
    } cases[] = {
        {Background::PatternDirection::NORTH, {0, -1}},     {Background::PatternDirection::EAST, {-1, 0}},
        {Background::PatternDirection::SOUTH, {0, 1}},      {Background::PatternDirection::WEST, {1, 0}},
        {Background::PatternDirection::NORTHEAST, {-1, -1}}, {Background::PatternDirection::NORTHWEST, {1, -1}},
        {Background::PatternDirection::SOUTHEAST, {-1, 1}}, {Background::PatternDirection::SOUTHWEST, {1, 1}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Background::BackgroundMover::Offset(c.direction, 1.0f), c.offset) << static_cast<int>(c.direction);

    TestHost host;
    GameObject* object = GameObject::CreateWith<RectTransform>("Pattern");
    auto* pattern = object->AddComponent<RawImage>();
    pattern->SetUvRect({0, 0, 2, 3});
    object->AddComponent<Background::BackgroundMover>()->SetPattern(pattern, 0.5f, Background::PatternDirection::NORTHWEST);
    // NORTHWEST gives {1, -1}, so two frames of 0.1 s at speed 0.5 add up to 2 * 0.5 * 0.1 = 0.1
    // on x and -0.1 on y; the width and height must stay 2 and 3.
    host.StepFrames(2, 0.1f);
    EXPECT_NEAR(pattern->uvRect().x, 0.1f, 1e-5f);
    EXPECT_NEAR(pattern->uvRect().y, -0.1f, 1e-5f);
    EXPECT_FLOAT_EQ(pattern->uvRect().width, 2.0f);
    EXPECT_FLOAT_EQ(pattern->uvRect().height, 3.0f);
}

}  // namespace
}  // namespace MinigameBaseTests
