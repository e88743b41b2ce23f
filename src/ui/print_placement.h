#pragma once

// Where the print window puts its two buttons. The design takes their left
// edge from the screen's width, (ScreenWidth - 1800) / 2 twips, not from the
// window's: on a screen much wider than 1000 pixels that is past the right
// edge of the 9405-twip window, out of the candidate's reach, so the edge is
// kept where the whole 2535-twip button shows with a margin to spare.
namespace printlayout {

inline constexpr int kWindowWidth = 9405;
inline constexpr int kButtonWidth = 2535;
inline constexpr int kMargin = 120;
inline constexpr int kRightmostLeft = kWindowWidth - kButtonWidth - kMargin;

constexpr int buttonLeft(int screenWidthTwips)
{
    const int left = (screenWidthTwips - 1800) / 2;
    return left < 0 ? 0 : left > kRightmostLeft ? kRightmostLeft : left;
}

} // namespace printlayout
