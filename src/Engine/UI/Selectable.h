#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/ColorBlock.h"
#include "Engine/UI/EventInterfaces.h"

namespace Engine {

class Graphic;
class Image;

// A control the pointer can use: interactable unless switched off or inside a group that is not
// interactable; its target graphic is tinted by its state (normal, highlighted, pressed,
// selected, disabled). Pressing it selects it in the event system.
class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    enum class Transition { None, ColorTint };
    enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

    Selectable() = default;
    // A copy keeps the settings, not the pointer state.
    Selectable(const Selectable& other);

    bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    // The graphic to tint: the one set, else the graphic on the same object.
    Graphic* targetGraphic() const;
    void SetTargetGraphic(Graphic* graphic);
    // The target graphic when it is an image.
    Image* image() const;
    Transition transition() const { return transition_; }
    void SetTransition(Transition transition);
    const ColorBlock& colors() const { return colors_; }
    void SetColors(const ColorBlock& colors);

    // Interactable, and every group above allows interaction.
    bool IsInteractable() const;
    SelectionState currentSelectionState() const;

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnSelect() override;
    void OnDeselect() override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    bool isPointerInside() const { return pointerInside_; }
    bool isPointerDown() const { return pointerDown_; }
    bool hasSelection() const { return selected_; }
    // Moves the tint towards the current state's colour (at once when `instant`).
    void RefreshTransition(bool instant);

private:
    Color StateColor(SelectionState state) const;
    void ApplyTint(Color tint);

    bool interactable_ = true;
    Ref<Graphic> targetGraphic_;
    bool targetChosen_ = false;
    Transition transition_ = Transition::ColorTint;
    ColorBlock colors_;

    bool pointerInside_ = false;
    bool pointerDown_ = false;
    bool selected_ = false;
    Color fadeFrom_ = Color::White();
    Color fadeTo_ = Color::White();
    float fadeElapsed_ = 0.0f;
    bool fading_ = false;
};

}  // namespace Engine
