#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Vector2.h"
#include "Engine/Core/Vector3.h"
#include "Engine/UI/RectTransform.h"
#include "Intro/GlitchSettings.h"

#include <string>

// The RGB-split glitch both animators share: two tinted copies of the element (the ghosts), kept
// as siblings drawn behind it, jitter with it, split apart in bursts and pulse their alphas.
// TElement is the graphic the effect works on; the concrete animators say how it is styled.
template <class TElement>
class GlitchAnimator : public Engine::Behaviour, public GlitchSettings {
public:
    GlitchAnimator() = default;
    // A copy takes the settings only; it finds its own ghosts and base positions.
    GlitchAnimator(const GlitchAnimator& other) : Engine::Behaviour(other), GlitchSettings(other) {}

    // Destroys the ghosts found by name, forgets both and sets the effect up again at time 0.
    void RebuildGhostLayers();

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The element setting, as the concrete animator names it.
    virtual Engine::Ref<TElement>& mainElement() = 0;
    // Copies what makes the ghost look like the element (before its colour is set).
    virtual void CopyStyle(const TElement& source, TElement& target) const = 0;
    // Whether ghosts take the element's base position (rather than keeping their own).
    virtual bool ghostsShareMainBase() const = 0;
    // Called whenever all three layers should show the same content.
    virtual void ApplyContent() {}

    TElement* redGhost() const { return redGhost_.get(); }
    TElement* cyanGhost() const { return cyanGhost_.get(); }
    Engine::Vector2 mainBasePos() const { return mainBasePos_; }

private:
    void Initialize();
    void EnsureGhostLayers();
    TElement* element() { return mainElement().get(); }
    std::string GhostName(const std::string& suffix);
    // The element's sibling of that name (the element must have a parent).
    Engine::GameObject* FindSibling(const std::string& objectName);
    TElement* CreateGhost(const std::string& objectName, Engine::Color color);
    void SyncVisualProperties();
    void ApplyImmediate() { ApplyAnimated(0.0f); }
    void ApplyAnimated(float timeValue);
    void RemoveGhostIfExists(const std::string& suffix);
    void ResetVisual();
    bool hasGhosts() const { return redGhost_ && cyanGhost_; }

    static void SetAlpha(TElement& graphic, float alpha);
    static void Place(Engine::RectTransform* rect, Engine::Vector2 position);
    static void StripAnimators(Engine::GameObject& clone);

    Engine::Ref<TElement> redGhost_;
    Engine::Ref<TElement> cyanGhost_;
    Engine::Ref<Engine::RectTransform> mainRect_;
    Engine::Ref<Engine::RectTransform> redRect_;
    Engine::Ref<Engine::RectTransform> cyanRect_;
    Engine::Vector2 mainBasePos_;
    Engine::Vector2 redBasePos_;
    Engine::Vector2 cyanBasePos_;
    Engine::Vector3 baseScale_ = Engine::Vector3::One();
    bool hasBase_ = false;

    // Set while a ghost is being cloned: an animator copied along with the element stays inert
    // until it is stripped from the ghost, or it would clone ghosts of its own without end.
    static inline int cloningGhost_ = 0;
};
