/*
 * Checks where layout groups, rectangle transforms and the canvas scaler put things. The layout
 * tests fill a group with small children, run a rebuild directly or by stepping a frame, and
 * compare corners measured from the parent's top left. The transform tests set anchors, pivot,
 * position and size and compare the local rectangle with its screen position. The scaler tests
 * build a scene for each screen size and compare the scale factor.
 */
#include "Engine/UI/Support/UITestScene.h"

#include "Engine/UI/GridLayoutGroup.h"
#include "Engine/UI/HorizontalLayoutGroup.h"
#include "Engine/UI/LayoutRebuilder.h"
#include "Engine/UI/RectTransformUtility.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace Engine;
using UITest::UITestScene;

// The upper-left corner of a child in its parent's rectangle, measured from the parent's top-left
// (x right, y down), as layout groups think of it.
Vector2 FromTopLeft(const RectTransform& child)
{
    // The child's rectangle is relative to its own pivot, so adding the local position moves it
    // into the parent's space; y is then turned to point down. In a 400 × 400 parent with its
    // origin in the middle, a 50 × 40 child centred at (-175, 180) has its left edge at -200 and
    // its top at 200, which gives (0, 0).
    const Rect parent = child.parentRect();
    const Vector3 position = child.localPosition();
    const Rect own = child.rect();
    return {position.x + own.xMin() - parent.xMin(), parent.yMax() - (position.y + own.yMax())};
}

class LayoutTest : public ::testing::Test {
protected:
    // The children start at 10 × 10, a size no grid here uses, so a cell size found later must
    // have come from the layout.
    std::vector<RectTransform*> Children(RectTransform* parent, int count)
    {
        std::vector<RectTransform*> children;
        for (int i = 0; i < count; ++i)
            children.push_back(UITestScene::Child("Cell " + std::to_string(i), parent, {}, {10, 10}));
        return children;
    }

    UITestScene scene;
};

TEST_F(LayoutTest, GridWithVerticalStartAxisAndFixedColumnsFillsColumnByColumnFromTheTop)
{
    RectTransform* grid = scene.Child("Grid", {0, 0}, {400, 400});
    auto* layout = grid->gameObject()->AddComponent<GridLayoutGroup>();
    layout->SetStartCorner(GridLayoutGroup::Corner::UpperLeft);
    layout->SetStartAxis(GridLayoutGroup::Axis::Vertical);
    layout->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    layout->SetConstraintCount(3);
    layout->SetCellSize({50, 40});
    // With the cell size this makes a column step of 50 + 10 = 60 and a row step of 40 + 5 = 45.
    // Cell 4 is the second in the second column, so it belongs at (60, 45).
    layout->SetSpacing({10, 5});
    const std::vector<RectTransform*> cells = Children(grid, 7);

    // Rebuilds on the spot, so the positions can be read without running a frame.
    LayoutRebuilder::ForceRebuildLayoutImmediate(grid);

    // 3 columns of 7 cells: 3 rows; the columns fill top to bottom, left to right.
    const std::vector<Vector2> expected{{0, 0},  {0, 45},  {0, 90},  {60, 0},
                                        {60, 45}, {60, 90}, {120, 0}};
    for (size_t i = 0; i < cells.size(); ++i) {
        EXPECT_EQ(FromTopLeft(*cells[i]), expected[i]) << "cell " << i;
        EXPECT_EQ(cells[i]->rect().size(), Vector2(50, 40));
    }
}

TEST_F(LayoutTest, GridStartCornerAndChildAlignmentPlaceTheBlock)
{
    RectTransform* grid = scene.Child("Grid", {0, 0}, {300, 300});
    auto* layout = grid->gameObject()->AddComponent<GridLayoutGroup>();
    layout->SetStartCorner(GridLayoutGroup::Corner::LowerRight);
    layout->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    layout->SetConstraintCount(2);
    layout->SetCellSize({100, 100});
    layout->SetChildAlignment(TextAnchor::MiddleCenter);
    const std::vector<RectTransform*> cells = Children(grid, 3);

    LayoutRebuilder::ForceRebuildLayoutImmediate(grid);

    // A 200 × 200 block centred in 300 × 300; the first cell in the lower-right corner of it.
    EXPECT_EQ(FromTopLeft(*cells[0]), Vector2(150, 150));
    // The 50 units of margin on each side put the block between 50 and 250. From the lower-right
    // start the second cell goes to the left, and the third begins a new row above the first.
    EXPECT_EQ(FromTopLeft(*cells[1]), Vector2(50, 150));
    EXPECT_EQ(FromTopLeft(*cells[2]), Vector2(150, 50));
}

TEST_F(LayoutTest, LayoutIsRebuiltAtTheEndOfEveryFrame)
{
    RectTransform* row = scene.Child("Row", {0, 0}, {300, 50});
    auto* layout = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
    layout->SetSpacing(10);
    // The children keep their own width of 10, and with forced expansion off no spare width is
    // spread among them. The third item therefore starts at 2 × (10 + 10) = 40.
    layout->SetChildControlWidth(false);
    layout->SetChildForceExpandWidth(false);
    const std::vector<RectTransform*> items = Children(row, 3);
    scene.host.Step();
    EXPECT_EQ(FromTopLeft(*items[2]).x, 40.0f);

    // One fewer item before it moves the last one to 10 + 10 = 20. No rebuild is requested here;
    // stepping the frame is enough.
    items[0]->gameObject()->SetActive(false);
    scene.host.Step();
    EXPECT_EQ(FromTopLeft(*items[2]).x, 20.0f) << "inactive children take no place";
}

struct ConversionCase {
    // Becomes part of the test's name, so it must be unique among the cases and consist of
    // letters, digits or underscores.
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect expectedRect;        // local, origin at the pivot
    Vector2 expectedCentre;   // on screen (the parent is 400 × 200 centred at (360, 640))
};

class RectTransformConversionTest : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(RectTransformConversionTest, RectCornersAndScreenPointsAgree)
{
    const ConversionCase& c = GetParam();
    UITestScene scene;
    RectTransform* parent = scene.Child("Parent", {0, 0}, {400, 200});
    RectTransform* rect = UITestScene::Child("Rect", parent, {}, {});
    // Position and size are set last because both are measured relative to the anchors.
    rect->SetAnchors(c.anchorMin, c.anchorMax);
    rect->SetPivot(c.pivot);
    rect->SetAnchoredPosition(c.anchoredPosition);
    rect->SetSizeDelta(c.sizeDelta);

    EXPECT_EQ(rect->rect(), c.expectedRect);
    EXPECT_EQ(RectTransformUtility::ScreenCenter(*rect), c.expectedCentre);
    // Corner 0 is the lower left and corner 2 the upper right, so their difference gives width and
    // height. This canvas uses no camera, so world corners and screen pixels agree.
    const std::array<Vector3, 4> corners = rect->GetWorldCorners();
    EXPECT_EQ(RectTransformUtility::ScreenRect(*rect),
              Rect(corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y));

    Vector2 local;
    // The way back from screen to local space. Local points are measured from the pivot, so the
    // centre is (0, 0) only for a centred pivot; with the pivot at the top right of a 40 × 20
    // rectangle it is (-20, -10).
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, c.expectedCentre, nullptr, local));
    EXPECT_EQ(local, c.expectedRect.center());
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(*rect, c.expectedCentre, nullptr));
}

// Between equal anchors sizeDelta is the size itself; between spread anchors it is added to the
// distance between them. The insets case gives 400 - 20 = 380 by 200 - 40 = 160. The bottom strip
// is 400 wide, and its centre lies at 640 - 100 + 10 + 15 = 555.
INSTANTIATE_TEST_SUITE_P(
    Cases, RectTransformConversionTest,
    ::testing::Values(
        ConversionCase{"CentredPoint", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {100, 50},
                       {-50, -25, 100, 50}, {370, 660}},
        ConversionCase{"TopRightCornerPivot", {1, 1}, {1, 1}, {1, 1}, {-5, -5}, {40, 20}, {-40, -20, 40, 20},
                       {360 + 200 - 5 - 20, 640 + 100 - 5 - 10}},
        ConversionCase{"StretchedWithInsets", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {-190, -80, 380, 160},
                       {360, 640}},
        ConversionCase{"BottomStretchLowerLeftPivot", {0, 0}, {1, 0}, {0, 0}, {0, 10}, {0, 30}, {0, 0, 400, 30},
                       {360, 640 - 100 + 10 + 15}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RectTransformTest, OffsetsMoveEdgesAndScaleAndRotationReachTheScreen)
{
    UITestScene scene;
    RectTransform* rect = scene.Child("Rect", {0, 0}, {100, 100});
    // Offsets place the lower-left and upper-right corners relative to the anchors. From -60 to 20
    // is 80 wide and from -40 to 50 is 90 high, with the middle at (-20, 5).
    rect->SetOffsetMin({-60, -40});
    rect->SetOffsetMax({20, 50});
    EXPECT_EQ(rect->sizeDelta(), Vector2(80, 90));
    EXPECT_EQ(rect->anchoredPosition(), Vector2(-20, 5));

    rect->SetLocalScale({2, 2, 1});
    rect->SetLocalRotationZ(90);
    // Scale and rotation act about the pivot, here the middle, so the centre stays at 360 - 20 =
    // 340 and 640 + 5 = 645.
    const Vector2 centre = RectTransformUtility::ScreenCenter(*rect);
    EXPECT_NEAR(centre.x, 340, 1e-3);
    EXPECT_NEAR(centre.y, 645, 1e-3);
    // Doubling gives 160 × 180, and the quarter turn swaps the sides to 180 × 160. The rotation
    // brings in small rounding errors, hence the tolerance.
    const Rect box = RectTransformUtility::ScreenRect(*rect);
    EXPECT_NEAR(box.width, 180, 1e-3) << "turned a quarter: width is twice the height";
    EXPECT_NEAR(box.height, 160, 1e-3);
}

struct ScalerCase {
    int screenWidth, screenHeight;
    float match;
    float expectedScale;
};

// Has no scene member because each case needs a screen of its own size, which the test body
// creates.
class CanvasScalerTest : public ::testing::TestWithParam<ScalerCase> {};

TEST_P(CanvasScalerTest, MatchBlendsWidthAndHeightRatios)
{
    const ScalerCase& c = GetParam();
    UITestScene scene(c.screenWidth, c.screenHeight);
    auto* scaler = scene.canvasObject->AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({720, 1280});
    scaler->SetMatchWidthOrHeight(c.match);
    // The new scale is read only after a frame has run with the scaler in place.
    scene.host.Step();
    EXPECT_NEAR(scene.canvas->scaleFactor(), c.expectedScale, 1e-4);
    // The canvas covers the screen in layout units.
    EXPECT_NEAR(scene.canvasRect()->rect().width * c.expectedScale, c.screenWidth, 1e-2);
    EXPECT_NEAR(scene.canvasRect()->rect().height * c.expectedScale, c.screenHeight, 1e-2);
}

// Against the 720 × 1280 reference, match 0 takes the width ratio and match 1 the height ratio:
// 360 / 720 = 0.5 and 800 / 1280 = 0.625. A 720 × 640 screen has ratios 1 and 0.5, which makes the
// effect of match visible. The mean of their logarithms gives about 0.707, where a plain average
// would give 0.75.
INSTANTIATE_TEST_SUITE_P(Cases, CanvasScalerTest,
                         ::testing::Values(ScalerCase{360, 640, 0.0f, 0.5f}, ScalerCase{450, 800, 1.0f, 0.625f},
                                           ScalerCase{720, 640, 0.0f, 1.0f}, ScalerCase{720, 640, 1.0f, 0.5f},
                                           // halfway in log space: sqrt(1 × 0.5)
                                           ScalerCase{720, 640, 0.5f, 0.70710678f}));

}  // namespace
