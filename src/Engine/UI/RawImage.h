#pragma once

#include "Engine/Core/Rect.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Texture2D.h"

#include <memory>

namespace Engine {

// A texture drawn over the rectangle through a UV rectangle; on a repeating texture a UV rectangle
// beyond [0, 1] tiles it.
class RawImage : public Graphic {
public:
    ENGINE_COMPONENT(RawImage)

    const std::shared_ptr<Texture2D>& texture() const { return texture_; }
    void SetTexture(std::shared_ptr<Texture2D> texture) { texture_ = std::move(texture); }
    Rect uvRect() const { return uvRect_; }
    void SetUvRect(Rect uv) { uvRect_ = uv; }

    std::shared_ptr<const Texture2D> mainTexture() const override { return texture_; }

protected:
    void OnPopulateMesh(VertexHelper& mesh, const Rect& rect) const override;

private:
    std::shared_ptr<Texture2D> texture_;
    Rect uvRect_{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace Engine
