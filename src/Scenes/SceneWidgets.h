#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/Vector2.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/HorizontalLayoutGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/SafeAreaLayout.h"
#include "Engine/UI/Sprite.h"
#include "Engine/UI/TextLabel.h"
#include "MinigameBase/Runtime/GameSounds.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Scenes {

// The shapes the game's screens are made of, as an editor would place them: canvases, rectangles,
// rounded panels, discs, labels, art images, buttons and rows.
class SceneWidgets {
public:
    using GameSound = Vyn::MinigameBase::GameSound;

    explicit SceneWidgets(std::filesystem::path artFolder);

    static constexpr Engine::Vector2 centre{0.5f, 0.5f};
    static constexpr Engine::Color white{1, 1, 1, 1};
    static constexpr Engine::Color ink{0.23f, 0.16f, 0.42f, 1.0f};

    // A canvas on `object` laid out for the screen's shape: its content goes under the layout's
    // Content() (the safe area), arranged by the rules the screen adds.
    static Engine::SafeAreaLayout* AddSafeAreaCanvas(Engine::GameObject* object, int sortingOrder = 0);

    // Anchored at `anchor` of the parent, placed by its `pivot`.
    Engine::RectTransform* Rect(const std::string& name, Engine::Transform* parent, Engine::Vector2 anchor, Engine::Vector2 position,
                                Engine::Vector2 size, Engine::Vector2 pivot = centre) const;
    Engine::RectTransform* Stretch(const std::string& name, Engine::Transform* parent) const;
    Engine::Image* Rounded(Engine::RectTransform* rect, Engine::Color color, float radius) const;
    Engine::Image* Disc(Engine::RectTransform* rect, Engine::Color color) const;
    // The art file as the image's sprite, tinted; without it (no art folder) a plain shape of the colour.
    Engine::Image* Art(const std::string& file, Engine::RectTransform* rect, Engine::Color color) const;
    // The art file as drawn; without it a plain shape of `fallback`.
    Engine::Image* ArtOr(const std::string& file, Engine::RectTransform* rect, Engine::Color fallback) const;
    Engine::TextLabel* Label(Engine::RectTransform* rect, const std::string& text, float size, Engine::Color color,
                             Engine::FontStyle style = Engine::FontStyle::Bold) const;
    // Clicked, it plays `sound`; none for a button whose action has a sound of its own.
    Engine::Button* MakeButton(Engine::RectTransform* rect, Engine::Graphic* face,
                               std::optional<GameSound> sound = GameSound::ButtonPress) const;
    // Three stars across the middle of `row`, the middle one raised: each an empty star under a full
    // one. Returns the full ones, which show the stars earned.
    std::vector<Engine::Image*> StarRow(Engine::RectTransform* row, float starSize, Engine::Color empty, Engine::Color full) const;
    // Children at their own sizes, side by side and centred, so that hiding one keeps the rest centred.
    Engine::HorizontalLayoutGroup* CentredRow(Engine::RectTransform* rect, float spacing) const;

    // The first object named `name` at or below `root`, depth first; null when there is none.
    static Engine::RectTransform* FindByName(Engine::Transform* root, const std::string& name);

    // The sliced shape Rounded draws, for parts that style their own panels.
    const std::shared_ptr<Engine::Sprite>& RoundedSprite() const;

private:
    std::filesystem::path artFolder_;
    // Made on first use: not every screen draws both.
    mutable std::shared_ptr<Engine::Sprite> rounded_;
    mutable std::shared_ptr<Engine::Sprite> circle_;
};

}  // namespace Scenes
