/*
 * Builds draw lists from small UI scenes and checks the resulting commands, vertices and text
 * spans. A test sets up graphics in the scene, calls Build(), and looks up a graphic's command,
 * which points by index and count into the vertex or span arrays shared by the whole list. The
 * list is a snapshot, so after a component changes the test has to build again before it reads.
 * Expected positions are in screen pixels, with the canvas centre at (360, 640).
 */
#include "Engine/UI/Support/UITestScene.h"

#include "Engine/UI/BaseMeshEffect.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/DrawList.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Sprite.h"
#include "Engine/UI/TextLabel.h"
#include "Engine/UI/Texture2D.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace {

using namespace Engine;
using UITest::UITestScene;

class DrawListTest : public ::testing::Test {
protected:
    // The returned reference is to the fixture's own list, so a later call changes what an earlier
    // caller sees.
    const DrawList& Build()
    {
        list.Build();
        return list;
    }

    // Copies the graphic's slice out of the shared vertex array, so the result stays usable after
    // the next Build(). A graphic without a command gives an empty vector; check for that before
    // calling front() on it.
    std::vector<DrawVertex> VerticesOf(const Graphic* graphic)
    {
        const DrawCommand* command = list.Find(graphic);
        if (!command)
            return {};
        return {list.vertices.begin() + command->firstVertex,
                list.vertices.begin() + command->firstVertex + command->vertexCount};
    }

    UITestScene scene;
    DrawList list;
};

// The distinct x (or y) positions of a mesh, in order.
std::vector<float> Distinct(const std::vector<DrawVertex>& vertices, bool alongX)
{
    // The set both sorts and drops duplicates. It compares floats exactly, so two edges that
    // differ only by rounding would count as two positions.
    std::set<float> values;
    for (const DrawVertex& v : vertices)
        values.insert(alongX ? v.position.x : v.position.y);
    return {values.begin(), values.end()};
}

TEST_F(DrawListTest, NineSlicedImageKeepsItsBordersAtAnySize)
{
    // 48-pixel texture with an 18-pixel border, 100 pixels per unit on a 100-reference canvas:
    // borders are 18 layout units (and pixels here) whatever the image's size.
    auto texture = std::make_shared<Texture2D>(48, 48);
    auto sprite = Sprite::Create(texture, {0, 0, 48, 48}, {0.5f, 0.5f}, 100.0f, {18, 18, 18, 18});
    ASSERT_NE(sprite, nullptr);
    RectTransform* rect = scene.Child("Sliced", {0, 0}, {100, 100});
    auto* image = rect->gameObject()->AddComponent<Image>();
    image->SetSprite(sprite);
    image->SetType(Image::Type::Sliced);

    // A wide, a tall and a nearly minimal size. At 37 the two borders take 36 pixels and leave a
    // centre strip of one pixel.
    for (Vector2 size : {Vector2(480, 48), Vector2(60, 300), Vector2(37, 37)}) {
        rect->SetSizeDelta(size);
        Build();
        const std::vector<DrawVertex> vertices = VerticesOf(image);
        // Nine quads with four vertices each make 36, so neighbouring quads do not share vertices.
        // Their positions still coincide, which leaves four distinct values per axis: two outer
        // edges and two border lines.
        ASSERT_EQ(vertices.size(), 36u) << "nine quads";
        const std::vector<float> xs = Distinct(vertices, true);
        const std::vector<float> ys = Distinct(vertices, false);
        ASSERT_EQ(xs.size(), 4u);
        ASSERT_EQ(ys.size(), 4u);
        // The image is centred on the canvas: at 480 × 48 the left edge is 360 - 240 = 120 and the
        // bottom edge 640 - 24 = 616.
        const float left = 360 - size.x / 2, bottom = 640 - size.y / 2;
        // A border may take at most half the image. None of the three sizes reaches that limit,
        // since even 37 / 2 = 18.5 is above 18, so 18 is expected throughout.
        const float borderX = std::min(18.0f, size.x / 2), borderY = std::min(18.0f, size.y / 2);
        EXPECT_FLOAT_EQ(xs[1] - xs[0], borderX) << size.x;
        EXPECT_FLOAT_EQ(xs[3] - xs[2], borderX);
        EXPECT_FLOAT_EQ(ys[1] - ys[0], borderY) << size.y;
        EXPECT_FLOAT_EQ(ys[3] - ys[2], borderY);
        EXPECT_FLOAT_EQ(xs[0], left);
        EXPECT_FLOAT_EQ(ys[0], bottom);
        // The corner quads map the border texels exactly.
        const auto corner = std::find_if(vertices.begin(), vertices.end(), [&](const DrawVertex& v) {
            // Exact comparison works here because xs and ys were taken from these same vertices.
            // Several quads meet at this point and the first match is used.
            return v.position.x == xs[1] && v.position.y == ys[1];
        });
        ASSERT_NE(corner, vertices.end());
        EXPECT_FLOAT_EQ(corner->uv.x, 18.0f / 48.0f);
        EXPECT_FLOAT_EQ(corner->uv.y, 18.0f / 48.0f);
    }
}

TEST_F(DrawListTest, GroupAlphaMultipliesDownTheTreeUnlessAGroupIgnoresItsParents)
{
    RectTransform* outer = scene.Child("Outer", {0, 0}, {300, 300});
    // The two groups give 0.5 × 0.5 = 0.25. The image multiplies that by its own 0.8 for an alpha
    // of 0.2, while the label, whose colour is not set, ends at 0.25.
    outer->gameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    RectTransform* inner = UITestScene::Child("Inner", outer, {0, 0}, {200, 200});
    auto* innerGroup = inner->gameObject()->AddComponent<CanvasGroup>();
    innerGroup->SetAlpha(0.5f);
    auto* image = UITestScene::Child("Image", inner, {0, 0}, {100, 100})->gameObject()->AddComponent<Image>();
    image->SetColor({1, 0, 0, 0.8f});
    auto* label = UITestScene::Child("Label", inner, {0, 0}, {100, 100})->gameObject()->AddComponent<TextLabel>();
    label->SetText("A");

    Build();
    for (const DrawVertex& v : VerticesOf(image))
        EXPECT_FLOAT_EQ(v.color.a, 0.8f * 0.25f);
    const DrawCommand* text = list.Find(label);
    ASSERT_NE(text, nullptr);
    // Text carries its colour in its spans, so the label is checked there and not through
    // VerticesOf().
    EXPECT_FLOAT_EQ(list.spans[static_cast<size_t>(text->firstSpan)].color.a, 0.25f);

    // The inner group now drops the outer 0.5 and keeps its own, which leaves 0.8 × 0.5 = 0.4 for
    // the image.
    innerGroup->SetIgnoreParentGroups(true);
    Build();
    EXPECT_FLOAT_EQ(VerticesOf(image).front().color.a, 0.8f * 0.5f);

    innerGroup->SetAlpha(0.0f);
    Build();
    EXPECT_EQ(list.Find(image), nullptr) << "invisible graphics make no command";
    EXPECT_EQ(list.Find(label), nullptr);
}

// Negates the x of each vertex in local space, where the origin is the pivot, so the mesh flips
// about the pivot and not about its own middle.
class Mirror final : public BaseMeshEffect {
public:
    ENGINE_COMPONENT(Mirror)
    void ModifyMesh(VertexHelper& mesh) override
    {
        for (int i = 0; i < mesh.currentVertCount(); ++i) {
            UIVertex v;
            // The vertex is read into a local, changed and written back; without the SetUIVertex
            // call the mesh would keep its old position.
            mesh.PopulateUIVertex(v, i);
            v.position.x = -v.position.x;
            mesh.SetUIVertex(v, i);
        }
    }
};

TEST_F(DrawListTest, MeshModifiersChangeTheDrawnVerticesOnly)
{
    RectTransform* rect = scene.Child("Image", {0, 0}, {100, 50});
    // The pivot on the left edge puts that edge at x = 360, so the image covers 360 to 460.
    // Mirrored it covers 260 to 360, a shift that a centred pivot would hide.
    rect->SetPivot({0, 0.5f});
    auto* image = rect->gameObject()->AddComponent<Image>();
    Build();
    const std::vector<float> before = Distinct(VerticesOf(image), true);
    auto* mirror = rect->gameObject()->AddComponent<Mirror>();
    Build();
    const std::vector<float> after = Distinct(VerticesOf(image), true);
    EXPECT_EQ(before, (std::vector<float>{360, 460}));
    EXPECT_EQ(after, (std::vector<float>{260, 360}));
    // A disabled modifier has to drop out at the next build and give back the original positions.
    mirror->SetEnabled(false);
    Build();
    EXPECT_EQ(Distinct(VerticesOf(image), true), before);
}

TEST_F(DrawListTest, CanvasesDrawBySortingOrderAndTextSpansKeepVietnameseText)
{
    auto* front = GameObject::CreateWith<RectTransform>("Front");
    // The higher sorting order puts this canvas's image last in the list, although the label on
    // the scene's canvas is created after it.
    front->AddComponent<Canvas>()->SetSortingOrder(2);
    auto* top = UITestScene::Child("Top", front->transform(), {}, {10, 10})->gameObject()->AddComponent<Image>();
    auto* bottom = scene.Child("Bottom", {}, {400, 100})->gameObject()->AddComponent<TextLabel>();
    bottom->SetText("Ổn định, Đặng, Nghiêm, Ỷ 🎮");
    bottom->SetEnableWordWrapping(false);

    Build();
    ASSERT_EQ(list.commands.size(), 2u);
    EXPECT_EQ(list.commands[0].graphic, bottom);
    EXPECT_EQ(list.commands[1].graphic, top);
    // A label may be split into several spans, so the pieces are joined in order before comparing.
    // Accented letters and the emoji must come through whole, with nothing lost or repeated at a
    // split.
    std::string drawn;
    for (int i = 0; i < list.commands[0].spanCount; ++i)
        drawn += list.spans[static_cast<size_t>(list.commands[0].firstSpan + i)].text;
    EXPECT_EQ(drawn, "Ổn định, Đặng, Nghiêm, Ỷ 🎮");
}

}  // namespace
