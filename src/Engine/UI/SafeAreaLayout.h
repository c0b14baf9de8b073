#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Rect.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Vector2.h"

#include <functional>
#include <vector>

namespace Engine {

class RectTransform;

// Lays a screen-space canvas out for the shape of the screen. The arrangement (portrait or
// landscape) follows the screen's aspect; the canvas is scaled so that the arrangement's
// reference size just fits inside the safe area, so every arrangement has at least its reference
// size in layout units, whatever the window. Content() covers the safe area (a SafeAreaRect);
// backgrounds go on the canvas itself. Each rule runs when it is added and again whenever the arrangement or the
// safe area's size in layout units changes (a resize, new insets), so a screen re-arranges live.
class SafeAreaLayout : public Behaviour {
public:
    ENGINE_COMPONENT(SafeAreaLayout)

    enum class Arrangement { Portrait, Landscape };

    struct Frame {
        Arrangement arrangement = Arrangement::Portrait;
        Vector2 size;    // the safe area in layout units
        Vector2 canvas;  // the whole canvas (the screen) in layout units

        bool landscape() const { return arrangement == Arrangement::Landscape; }
        bool operator==(const Frame&) const = default;
    };
    using Rule = std::function<void(const Frame&)>;

    static constexpr Vector2 portraitReference{720.0f, 1280.0f};
    static constexpr Vector2 landscapeReference{1280.0f, 720.0f};

    // Landscape when the screen is wider than tall.
    static Arrangement ArrangementFor(Vector2 screen);
    // Layout units to pixels at which `reference` fits inside `safeArea`.
    static float ScaleFor(const Rect& safeArea, Vector2 reference);

    // The rectangle over the safe area, made on first use.
    RectTransform* Content();
    void AddRule(Rule rule);
    const Frame& frame() const { return frame_; }

protected:
    void OnEnable() override;
    void Update() override;

private:
    // Re-applies the scale and the content's anchors; runs the rules when the frame changed.
    void Refresh();

    Ref<RectTransform> content_;
    std::vector<Rule> rules_;
    Frame frame_;
    Rect appliedSafeArea_;
    Vector2 appliedScreen_;
    bool applied_ = false;
};

}  // namespace Engine
