#pragma once

namespace RenderTests {

// Art 40 × 20: blue over the top half of its left half, red under it; the right half transparent.
inline constexpr const char* halvesSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20" viewBox="0 0 40 20">
  <rect x="0" y="0" width="20" height="10" fill="#0000ff"/>
  <rect x="0" y="10" width="20" height="10" fill="#ff0000"/>
</svg>)";

}  // namespace RenderTests
