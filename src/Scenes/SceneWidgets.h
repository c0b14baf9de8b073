#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/Vector2.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Sprite.h"
#include "Engine/UI/TextLabel.h"

#include <filesystem>
#include <memory>
#include <string>

namespace Scenes {

// The shapes the shell's screens are made of, as an editor would place them: rectangles, rounded
// panels, labels, art images and buttons.
class SceneWidgets {
public:
    explicit SceneWidgets(std::filesystem::path artFolder);

    static constexpr Engine::Vector2 centre{0.5f, 0.5f};

    Engine::RectTransform* Rect(const std::string& name, Engine::Transform* parent, Engine::Vector2 anchor, Engine::Vector2 position,
                                Engine::Vector2 size) const;
    Engine::RectTransform* Stretch(const std::string& name, Engine::Transform* parent) const;
    Engine::Image* Rounded(Engine::RectTransform* rect, Engine::Color color, float radius) const;
    // The art file as the image's sprite; without it (no art folder) a plain shape of the colour.
    Engine::Image* Art(const std::string& file, Engine::RectTransform* rect, Engine::Color color) const;
    Engine::TextLabel* Label(Engine::RectTransform* rect, const std::string& text, float size, Engine::Color color,
                             Engine::FontStyle style = Engine::FontStyle::Bold) const;
    Engine::Button* MakeButton(Engine::RectTransform* rect, Engine::Graphic* face) const;

private:
    std::filesystem::path artFolder_;
    std::shared_ptr<Engine::Sprite> rounded_;
};

}  // namespace Scenes
