/*
 * Builds a modal consent question on its own overlay canvas and reports the answer once through a
 * callback. Open creates the widgets first, then attaches the dialog component to the canvas
 * object and connects both buttons to it. A click on either leads to Choose, which removes the
 * dialog and hands over true or false.
 */
#include "Platform/Services/ConsentDialog.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Widgets.h"

#include <string>
#include <utility>

namespace Platform::Services {

using namespace Engine;

namespace {

constexpr Color dim{0.02f, 0.02f, 0.06f, 0.78f};
constexpr Color card{0.97f, 0.97f, 0.99f, 1.0f};
constexpr Color ink{0.12f, 0.12f, 0.2f, 1.0f};
constexpr Color agree{0.16f, 0.45f, 0.86f, 1.0f};
constexpr Color decline{0.38f, 0.40f, 0.48f, 1.0f};

}  // namespace

// The callback must not be empty: without one, Choose returns before it closes anything, and the
// dialog stays up.
ConsentDialog* ConsentDialog::Open(ChoiceCallback onChoice)
{
    constexpr Vector2 centre = Widgets::centre;
    RectTransform* canvas = Widgets::OverlayCanvas(objectName, sortingOrder);
    Widgets::Plain(Widgets::Stretch("Dim", canvas), dim);
    RectTransform* panel = Widgets::Card("Dialog", canvas, {620, 560});
    Widgets::Plain(panel, card);
    Widgets::Label(Widgets::Rect("Title", panel, centre, {0, 215}, {560, 60}), "Quyền riêng tư và quảng cáo", 34, ink);
    Widgets::Label(Widgets::Rect("Message", panel, centre, {0, 40}, {540, 260}),
                   "Trò chơi tặng thêm gợi ý khi bạn xem quảng cáo. Bạn có đồng ý cho đối tác quảng cáo dùng dữ "
                   "liệu của bạn để cá nhân hóa quảng cáo không? Bạn có thể đổi lựa chọn này bất cứ lúc nào.",
                   26, ink, FontStyle::Normal);
    const auto choice = [panel](const std::string& name, float y, Vector2 size, const std::string& caption, Color face) {
        Image* image = Widgets::Plain(Widgets::Rect(name, panel, Widgets::centre, {0, y}, size), face);
        return Widgets::CaptionedButton(image, caption, 30, Color::White());
    };
    Engine::Button* yes = choice("Consent Button", -130, {520, 84}, "Đồng ý", agree);
    Engine::Button* no = choice("Do Not Consent Button", -225, {520, 72}, "Không đồng ý", decline);

    // The component sits on the canvas object, the root of the dimmed background and the panel, so
    // destroying its own object in Choose takes down the whole dialog.
    auto* dialog = canvas->gameObject()->AddComponent<ConsentDialog>();
    dialog->onChoice_ = std::move(onChoice);
    yes->onClick().Subscribe(dialog, [dialog] { dialog->Choose(true); });
    no->onClick().Subscribe(dialog, [dialog] { dialog->Choose(false); });
    return dialog;
}

void ConsentDialog::Choose(bool granted)
{
    // An empty callback means the answer was already given, so a second click is ignored.
    if (!onChoice_)
        return;
    Destroy(gameObject());
    // The callback is moved out before it is called, so onChoice_ is already empty if the call
    // leads back here.
    std::exchange(onChoice_, {})(granted);
}

}  // namespace Platform::Services
