#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Color.h"
#include "Engine/Core/Rect.h"
#include "Engine/UI/VertexHelper.h"

#include <memory>

namespace Engine {

class Canvas;
class DrawList;
class RectTransform;
class Texture2D;
struct GraphicPlacement;

// Something a canvas draws: a mesh over its rectangle in its colour. It takes pointer hits when it
// is a raycast target. The tint is the state colour of a selectable using it, multiplied in when
// drawn, so that transitions never overwrite the colour game code sets.
class Graphic : public Behaviour {
public:
    Color color() const { return color_; }
    virtual void SetColor(Color color) { color_ = color; }
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool target) { raycastTarget_ = target; }
    Color tint() const { return tint_; }
    void SetTint(Color tint) { tint_ = tint; }

    RectTransform* rectTransform() const;
    // The nearest enabled canvas at or above this object.
    Canvas* canvas() const;

    // Appends this graphic's draw command (nothing when it would be invisible).
    virtual void Draw(DrawList& list, const GraphicPlacement& placement) const;
    // Whether a screen point hits this graphic where it was placed.
    virtual bool Raycast(Vector2 screenPoint, const GraphicPlacement& placement) const;

    virtual std::shared_ptr<const Texture2D> mainTexture() const { return nullptr; }

    // The graphic's mesh in its rectangle space, after the mesh effects on its object.
    void BuildMesh(VertexHelper& mesh, const Rect& rect) const;

protected:
    // A plain quad over the rectangle; subclasses make their own meshes.
    virtual void OnPopulateMesh(VertexHelper& mesh, const Rect& rect) const;

private:
    Color color_ = Color::White();
    Color tint_ = Color::White();
    bool raycastTarget_ = true;
};

}  // namespace Engine
