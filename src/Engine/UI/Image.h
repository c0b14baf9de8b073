#pragma once

#include "Engine/UI/Graphic.h"
#include "Engine/UI/ILayoutElement.h"
#include "Engine/UI/Sprite.h"

#include <memory>

namespace Engine {

// A sprite drawn over the rectangle: stretched (optionally keeping the sprite's aspect), nine-sliced
// by the sprite's border (corners keep their size in layout units), or partly filled. Without a
// sprite it is a plain quad in its colour.
class Image : public Graphic, public ILayoutElement {
public:
    ENGINE_COMPONENT(Image)

    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    // Fill origins by method: Horizontal Left = 0, Right = 1; Vertical Bottom = 0, Top = 1;
    // Radial90 BottomLeft = 0, TopLeft = 1, TopRight = 2, BottomRight = 3;
    // Radial180 and Radial360 Bottom = 0, Left = 1, Top = 2, Right = 3.

    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
    const std::shared_ptr<Sprite>& overrideSprite() const { return overrideSprite_; }
    void SetOverrideSprite(std::shared_ptr<Sprite> sprite) { overrideSprite_ = std::move(sprite); }
    const std::shared_ptr<Sprite>& activeSprite() const { return overrideSprite_ ? overrideSprite_ : sprite_; }

    Type type() const { return type_; }
    void SetType(Type type) { type_ = type; }
    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool preserve) { preserveAspect_ = preserve; }
    bool fillCenter() const { return fillCenter_; }
    void SetFillCenter(bool fill) { fillCenter_ = fill; }
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method) { fillMethod_ = method; }
    int fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin) { fillOrigin_ = origin; }
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);
    bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool clockwise) { fillClockwise_ = clockwise; }
    // Kept for style copies; sprites are always drawn as full rectangles.
    bool useSpriteMesh() const { return useSpriteMesh_; }
    void SetUseSpriteMesh(bool use) { useSpriteMesh_ = use; }
    float pixelsPerUnitMultiplier() const { return pixelsPerUnitMultiplier_; }
    void SetPixelsPerUnitMultiplier(float multiplier);
    // Pointer hits only where the sprite is at least this opaque; 0 takes the whole rectangle. Read
    // from the sprite's pixels of a simple image; the other types take the whole rectangle.
    float alphaHitTestMinimumThreshold() const { return alphaHitTestMinimumThreshold_; }
    void SetAlphaHitTestMinimumThreshold(float threshold) { alphaHitTestMinimumThreshold_ = threshold; }

    // Sprite pixels per layout unit: the sprite's pixels per unit over the canvas's reference,
    // times the multiplier.
    float multipliedPixelsPerUnit() const;

    std::shared_ptr<const Texture2D> mainTexture() const override;

    float preferredWidth() const override;
    float preferredHeight() const override;

    bool Raycast(Vector2 screenPoint, const GraphicPlacement& placement) const override;

protected:
    void OnPopulateMesh(VertexHelper& mesh, const Rect& rect) const override;

private:
    Rect DrawingRect(const Rect& rect, bool keepAspect) const;
    void PopulateSimple(VertexHelper& mesh, const Rect& rect) const;
    void PopulateSliced(VertexHelper& mesh, const Rect& rect) const;
    void PopulateFilled(VertexHelper& mesh, const Rect& rect) const;

    std::shared_ptr<Sprite> sprite_;
    std::shared_ptr<Sprite> overrideSprite_;
    Type type_ = Type::Simple;
    bool preserveAspect_ = false;
    bool fillCenter_ = true;
    FillMethod fillMethod_ = FillMethod::Radial360;
    int fillOrigin_ = 0;
    float fillAmount_ = 1.0f;
    bool fillClockwise_ = true;
    bool useSpriteMesh_ = false;
    float pixelsPerUnitMultiplier_ = 1.0f;
    float alphaHitTestMinimumThreshold_ = 0.0f;
};

}  // namespace Engine
