/*
 * Runs several flip types over one quad and checks where its four corners end up. Only positions
 * may change: the uv stay with their vertices, and that is what makes the picture look flipped or
 * turned. One component serves all cases, so setting a type must also replace the one before.
 */
#include "Engine/Core/GameObject.h"
#include "Engine/Core/TestHost.h"
#include "MinigameBase/Runtime/UI/UIFlip.h"

#include <gtest/gtest.h>

#include <vector>

namespace MinigameBaseTests {
namespace {

using namespace Engine;
using namespace Vyn::MinigameBase;

TEST(UIFlipTest, EachFlagMovesTheQuadsPositionsOnly)
{
    TestHost host;
    auto* flip = GameObject::Create("Flip")->AddComponent<UI::UIFlip>();
    using Positions = std::vector<Vector3>;
    const struct {
        UI::FlipType type;
        Positions expected;
    } cases[] = {
        {UI::FlipType::FLIP_X, {{10, 0, 0}, {10, 20, 0}, {0, 20, 0}, {0, 0, 0}}},
        {UI::FlipType::FLIP_Y, {{0, 20, 0}, {0, 0, 0}, {10, 0, 0}, {10, 20, 0}}},
        {UI::FlipType::CLOCKWISE, {{0, 20, 0}, {10, 20, 0}, {10, 0, 0}, {0, 0, 0}}},
        {UI::FlipType::COUNTER_CLOCKWISE, {{10, 0, 0}, {0, 0, 0}, {0, 20, 0}, {10, 20, 0}}},
        {UI::FlipType::FLIP_X | UI::FlipType::FLIP_Y, {{10, 20, 0}, {10, 0, 0}, {0, 0, 0}, {0, 20, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        VertexHelper mesh;
        // The corners run (0,0), (0,20), (10,20), (10,0). CLOCKWISE gives vertex 0 the place of
        // vertex 1, (0,20), and both flips together send it to the opposite corner, (10,20).
        mesh.AddQuad({0, 0}, {10, 20}, Color::White(), {0, 0}, {1, 1});
        // A copy, because ModifyMesh changes the mesh in place.
        const std::vector<UIVertex> before = mesh.vertices();
        flip->SetFlipType(c.type);
        flip->ModifyMesh(mesh);
        for (int i = 0; i < 4; ++i) {
            const UIVertex& vertex = mesh.vertices()[static_cast<size_t>(i)];
            EXPECT_EQ(vertex.position, c.expected[static_cast<size_t>(i)]) << "vertex " << i;
            EXPECT_EQ(vertex.uv, before[static_cast<size_t>(i)].uv);
        }
    }
}

}  // namespace
}  // namespace MinigameBaseTests
