/*
 * Draws a sprite whole, in nine slices or partly filled, and also measures and hit-tests it.
 * OnPopulateMesh chooses the mesh by type and falls back to the plain coloured quad without a
 * sprite. The preferred sizes and the slice borders share one conversion from sprite pixels to
 * layout units. Simple and filled meshes and the alpha hit test share DrawingRect, so hits follow
 * the area that is drawn.
 */
#include "Engine/UI/Image.h"

#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasTraversal.h"
#include "Engine/UI/RadialFill.h"
#include "Engine/UI/RectTransform.h"

#include <algorithm>

namespace Engine {
namespace {

// Keeps `amount` of the span [start, start + size), from its far end when `fromEnd`.
void CutToFill(float& start, float& size, float amount, bool fromEnd)
{
    // Keeping 0.25 of a span from 10 to 110 leaves 25, starting at 10, or at 10 + 100 - 25 = 85
    // from the far end.
    const float kept = size * amount;
    if (fromEnd)
        start = start + size - kept;  // the far edge, less what is kept
    size = kept;
}


// Shrinks borders that do not fit the rectangle, keeping their proportions, so slices never overlap.
SpriteBorder FitBorders(SpriteBorder border, const Rect& rect)
{
    const float horizontal = border.left + border.right;
    // Borders of 30 and 10 in a width of 20 are scaled by 0.5 to 15 and 5, which leaves a centre
    // of no width. Each axis is scaled on its own.
    if (horizontal > rect.width && horizontal > 0.0f) {
        const float ratio = rect.width / horizontal;
        border.left *= ratio;
        border.right *= ratio;
    }
    const float vertical = border.bottom + border.top;
    if (vertical > rect.height && vertical > 0.0f) {
        const float ratio = rect.height / vertical;
        border.bottom *= ratio;
        border.top *= ratio;
    }
    return border;
}

}  // namespace

void Image::SetFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }

// The lower bound keeps the multiplier above zero, as sizes and borders are divided by a value it
// is a factor of.
void Image::SetPixelsPerUnitMultiplier(float multiplier) { pixelsPerUnitMultiplier_ = std::max(0.01f, multiplier); }

float Image::multipliedPixelsPerUnit() const
{
    const float spritePixelsPerUnit = activeSprite() ? activeSprite()->pixelsPerUnit() : 100.0f;
    const Canvas* owner = canvas();
    const float reference = owner ? owner->referencePixelsPerUnit() : 100.0f;
    // A sprite at 200 pixels per unit on a canvas with reference 100 gives 2, so 64 sprite pixels
    // take up 32 layout units.
    return spritePixelsPerUnit / reference * pixelsPerUnitMultiplier_;
}

std::shared_ptr<const Texture2D> Image::mainTexture() const
{
    return activeSprite() ? activeSprite()->texture() : nullptr;
}

float Image::preferredWidth() const
{
    const auto& sprite = activeSprite();
    if (!sprite)
        return 0.0f;
    // A sliced sprite asks only for its two borders, since its middle can stretch from nothing.
    const float pixels = type_ == Type::Sliced ? sprite->border().left + sprite->border().right : sprite->rect().width;
    return pixels / multipliedPixelsPerUnit();
}

float Image::preferredHeight() const
{
    const auto& sprite = activeSprite();
    if (!sprite)
        return 0.0f;
    const float pixels = type_ == Type::Sliced ? sprite->border().bottom + sprite->border().top : sprite->rect().height;
    return pixels / multipliedPixelsPerUnit();
}

bool Image::Raycast(Vector2 screenPoint, const GraphicPlacement& placement) const
{
    if (!Graphic::Raycast(screenPoint, placement))
        return false;
    const std::shared_ptr<Sprite>& sprite = activeSprite();
    // Alpha counts only for simple images with a threshold above 0; for the others, a hit on the
    // rectangle is enough.
    if (alphaHitTestMinimumThreshold_ <= 0.0f || type_ != Type::Simple || !sprite || !sprite->texture())
        return true;
    const std::optional<Vector2> local = placement.LocalPoint(screenPoint);
    const Rect drawn = DrawingRect(placement.rect, preserveAspect_);
    // With the aspect kept, the sprite may cover only part of the rectangle, and a point in the
    // empty margin misses. The size checks also protect the divisions below.
    if (!local || drawn.width <= 0 || drawn.height <= 0 || !drawn.Contains(*local))
        return false;
    const Rect pixels = sprite->rect();
    const float u = (local->x - drawn.x) / drawn.width;
    const float v = (local->y - drawn.y) / drawn.height;
    // Capped at the sprite's last column, so that the far edge does not read a neighbouring pixel:
    // from x = 32 with a width of 16, u = 1 would give 48 and becomes 47.
    const int x = static_cast<int>(std::min(pixels.x + u * pixels.width, pixels.xMax() - 1.0f));
    const int y = static_cast<int>(std::min(pixels.y + v * pixels.height, pixels.yMax() - 1.0f));
    return sprite->texture()->GetPixel(x, y).a >= alphaHitTestMinimumThreshold_;
}

Rect Image::DrawingRect(const Rect& rect, bool keepAspect) const
{
    // Dereferences the sprite, so call this only when there is one.
    const Rect spriteRect = activeSprite()->rect();
    if (!keepAspect || spriteRect.width <= 0 || spriteRect.height <= 0 || rect.width <= 0 || rect.height <= 0)
        return rect;
    const Vector2 pivot = rectTransform() ? rectTransform()->pivot() : Vector2(0.5f, 0.5f);
    const float spriteRatio = spriteRect.width / spriteRect.height;
    Rect fitted = rect;
    // A sprite wider in proportion than the rectangle keeps the full width. A 200 by 100 sprite in
    // a 100 by 100 rectangle becomes 50 high, and the pivot splits the spare 50: at 0.5 it moves
    // up by 25.
    if (spriteRatio > rect.width / rect.height) {
        fitted.height = rect.width / spriteRatio;
        fitted.y += (rect.height - fitted.height) * pivot.y;
    } else {
        fitted.width = rect.height * spriteRatio;
        fitted.x += (rect.width - fitted.width) * pivot.x;
    }
    return fitted;
}

void Image::OnPopulateMesh(VertexHelper& mesh, const Rect& rect) const
{
    if (!activeSprite()) {
        Graphic::OnPopulateMesh(mesh, rect);
        return;
    }
    switch (type_) {
    case Type::Simple: PopulateSimple(mesh, rect); break;
    case Type::Sliced: PopulateSliced(mesh, rect); break;
    case Type::Filled: PopulateFilled(mesh, rect); break;
    }
}

void Image::PopulateSimple(VertexHelper& mesh, const Rect& rect) const
{
    const Rect r = DrawingRect(rect, preserveAspect_);
    const Rect uv = activeSprite()->outerUV();
    mesh.AddQuad(r.position(), {r.xMax(), r.yMax()}, color(), uv.position(), {uv.xMax(), uv.yMax()});
}

void Image::PopulateSliced(VertexHelper& mesh, const Rect& rect) const
{
    const Sprite& sprite = *activeSprite();
    // Only this fallback honours preserveAspect_; the slices below span the full rectangle.
    if (!sprite.hasBorder()) {
        PopulateSimple(mesh, rect);
        return;
    }
    const float ppu = multipliedPixelsPerUnit();
    const SpriteBorder pixels = sprite.border();
    const SpriteBorder border =
        FitBorders({pixels.left / ppu, pixels.bottom / ppu, pixels.right / ppu, pixels.top / ppu}, rect);
    const float xs[4] = {rect.xMin(), rect.xMin() + border.left, rect.xMax() - border.right, rect.xMax()};
    const float ys[4] = {rect.yMin(), rect.yMin() + border.bottom, rect.yMax() - border.top, rect.yMax()};
    const Rect outer = sprite.outerUV();
    const Rect inner = sprite.innerUV();
    const float us[4] = {outer.xMin(), inner.xMin(), inner.xMax(), outer.xMax()};
    const float vs[4] = {outer.yMin(), inner.yMin(), inner.yMax(), outer.yMax()};
    // The four cuts per axis bound three strips. Corner quads keep their border size while the
    // edges and the centre stretch; skipping the centre leaves a frame of 8 quads.
    for (int x = 0; x < 3; ++x) {
        for (int y = 0; y < 3; ++y) {
            if (!fillCenter_ && x == 1 && y == 1)
                continue;
            mesh.AddQuad({xs[x], ys[y]}, {xs[x + 1], ys[y + 1]}, color(), {us[x], vs[y]}, {us[x + 1], vs[y + 1]});
        }
    }
}

void Image::PopulateFilled(VertexHelper& mesh, const Rect& rect) const
{
    // Adds no vertices for a nearly empty fill, so Draw finds nothing visible and issues no
    // command.
    if (fillAmount_ < 0.001f)
        return;
    Rect r = DrawingRect(rect, preserveAspect_);
    Rect uv = activeSprite()->outerUV();
    switch (fillMethod_) {
    case FillMethod::Horizontal:
        // Position and texture are cut by the same fraction, so the fill uncovers the sprite
        // instead of squeezing it. Origin 1 keeps the far end, any other value the near one.
        CutToFill(r.x, r.width, fillAmount_, fillOrigin_ == 1);
        CutToFill(uv.x, uv.width, fillAmount_, fillOrigin_ == 1);
        break;
    case FillMethod::Vertical:
        CutToFill(r.y, r.height, fillAmount_, fillOrigin_ == 1);
        CutToFill(uv.y, uv.height, fillAmount_, fillOrigin_ == 1);
        break;
    case FillMethod::Radial90:
    case FillMethod::Radial180:
    case FillMethod::Radial360: {
        // A full radial fill needs no wedge and leaves the switch for the plain quad at the end.
        if (fillAmount_ >= 1.0f)
            break;
        const int degrees = fillMethod_ == FillMethod::Radial90 ? 90 : fillMethod_ == FillMethod::Radial180 ? 180 : 360;
        RadialFill::Build(mesh, r, uv, degrees, fillOrigin_, fillAmount_, fillClockwise_, color());
        return;
    }
    }
    mesh.AddQuad(r.position(), {r.xMax(), r.yMax()}, color(), uv.position(), {uv.xMax(), uv.yMax()});
}

}  // namespace Engine
