/*
 * Checks a texture region and its nine-slice border before a Sprite can exist, then converts both
 * to texture coordinates on request. Create is the only way in, so the UV methods rely on a
 * texture being there.
 */
#include "Engine/UI/Sprite.h"

#include "Engine/Core/Log.h"

namespace Engine {
namespace {

bool Fits(const Texture2D& texture, Rect rect)
{
    return rect.x >= 0 && rect.y >= 0 && rect.width > 0 && rect.height > 0 &&
           rect.xMax() <= static_cast<float>(texture.width()) && rect.yMax() <= static_cast<float>(texture.height());
}

bool Fits(SpriteBorder border, Rect rect)
{
    // Borders may meet but not overlap, so the centre's size is never negative.
    return border.left >= 0 && border.right >= 0 && border.bottom >= 0 && border.top >= 0 &&
           border.left + border.right <= rect.width && border.bottom + border.top <= rect.height;
}

}  // namespace

Sprite::Sprite(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot, float pixelsPerUnit, SpriteBorder border)
    : texture_(std::move(texture)), rect_(rect), pivot_(pivot), pixelsPerUnit_(pixelsPerUnit), border_(border)
{
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot, float pixelsPerUnit,
                                       SpriteBorder border)
{
    if (!texture) {
        Log::Error("Sprite::Create: no texture.");
        return nullptr;
    }
    if (!Fits(*texture, rect)) {
        Log::Error("Sprite::Create: the rectangle lies outside the texture.");
        return nullptr;
    }
    // Written as a negation so that NaN is rejected too.
    if (!(pixelsPerUnit > 0.0f)) {
        Log::Error("Sprite::Create: pixelsPerUnit must be positive.");
        return nullptr;
    }
    if (!Fits(border, rect)) {
        Log::Error("Sprite::Create: the border does not fit inside the rectangle.");
        return nullptr;
    }
    // The normalised pivot is stored in pixels: 0.5 of a width of 128 becomes 64.
    const Vector2 pivotPixels{pivot.x * rect.width, pivot.y * rect.height};
    // The constructor is private, so std::make_shared could not call it.
    return std::shared_ptr<Sprite>(new Sprite(std::move(texture), rect, pivotPixels, pixelsPerUnit, border));
}

Rect Sprite::outerUV() const
{
    const float w = static_cast<float>(texture_->width());
    const float h = static_cast<float>(texture_->height());
    return {rect_.x / w, rect_.y / h, rect_.width / w, rect_.height / h};
}

Rect Sprite::innerUV() const
{
    const float w = static_cast<float>(texture_->width());
    const float h = static_cast<float>(texture_->height());
    // A 128-pixel texture used whole with borders of 48 has a centre that starts at 48 / 128 =
    // 0.375 and spans 32 / 128 = 0.25.
    return {(rect_.x + border_.left) / w, (rect_.y + border_.bottom) / h,
            (rect_.width - border_.left - border_.right) / w, (rect_.height - border_.bottom - border_.top) / h};
}

}  // namespace Engine
