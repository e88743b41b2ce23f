#pragma once

// Window designs and layout tables measure in twips: 15 twips make one
// logical pixel, and Qt scales logical pixels for high-DPI screens.
namespace twips {
constexpr int kPerPixel = 15;
} // namespace twips
