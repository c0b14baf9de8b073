#pragma once

#include "Engine/UI/LayoutGroup.h"

namespace Engine {

// Places children in a row from the left, `spacing` apart. Children keep their own sizes unless
// the group controls them (then they get their layout sizes, shared out by flexibility); forced
// expansion gives every child a share of the spare room.
class HorizontalLayoutGroup : public LayoutGroup {
public:
    ENGINE_COMPONENT(HorizontalLayoutGroup)

    float spacing() const { return spacing_; }
    void SetSpacing(float spacing) { spacing_ = spacing; }
    bool childControlWidth() const { return childControl_[0]; }
    void SetChildControlWidth(bool control) { childControl_[0] = control; }
    bool childControlHeight() const { return childControl_[1]; }
    void SetChildControlHeight(bool control) { childControl_[1] = control; }
    bool childForceExpandWidth() const { return childForceExpand_[0]; }
    void SetChildForceExpandWidth(bool expand) { childForceExpand_[0] = expand; }
    bool childForceExpandHeight() const { return childForceExpand_[1]; }
    void SetChildForceExpandHeight(bool expand) { childForceExpand_[1] = expand; }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override { CalculateAlongAxis(1); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1); }

private:
    struct ChildSizes {
        float min;
        float preferred;
        float flexible;
    };
    ChildSizes SizesOf(const RectTransform& child, int axis) const;
    void CalculateAlongAxis(int axis);
    void SetChildrenAlongAxis(int axis);
    // Children in a row along the horizontal axis; the vertical axis places each one on its own.
    void PlaceInRow(float size);
    void PlaceAcross(float size);

    float spacing_ = 0.0f;
    bool childControl_[2] = {true, true};
    bool childForceExpand_[2] = {true, true};
};

}  // namespace Engine
