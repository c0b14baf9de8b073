#pragma once

#include <optional>
#include <string_view>

namespace Render {

// What an image file says about itself before it is decoded: its kind, and the pixel size its
// header declares (PNG's header chunk; an SVG root's width and height, or its view box, in CSS
// pixels). No size when the format or the units do not tell one plainly.
class ImageHeader {
public:
    struct Size {
        double width = 0;
        double height = 0;
    };

    static bool IsPng(std::string_view bytes);
    static bool IsSvg(std::string_view bytes);
    static std::optional<Size> DeclaredSize(std::string_view bytes);

private:
    static std::optional<Size> PngSize(std::string_view bytes);
    static std::optional<Size> SvgSize(std::string_view bytes);
};

}  // namespace Render
