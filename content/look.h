// The game's look in one place: the palette, type sizes and shapes every scene builder and template
// uses, so screens built apart still look like one game.
#pragma once

#include "engine/core/math.h"

namespace gunsim::look {

// Palette.
inline constexpr engine::Color kNight =
    engine::Color::rgba8(0x1B, 0x20, 0x33);  // backgrounds: home, loading, mode 1
inline constexpr engine::Color kNavy = engine::Color::rgba8(0x2C, 0x3E, 0x66);   // header bars, tiles, cards
inline constexpr engine::Color kInk = engine::Color::rgba8(0x1B, 0x22, 0x38);    // text on light panels
inline constexpr engine::Color kPaper = engine::Color::rgba8(0xF4, 0xF6, 0xFB);  // dialog panels
inline constexpr engine::Color kAccent =
    engine::Color::rgba8(0x3C, 0x8D, 0xFF);  // main buttons, selected tab, progress
inline constexpr engine::Color kGo = engine::Color::rgba8(0x3D, 0xBE, 0x6C);    // switches on, pass, Play
inline constexpr engine::Color kStop = engine::Color::rgba8(0xE8, 0x50, 0x5B);  // fail, locked, warnings
inline constexpr engine::Color kGold =
    engine::Color::rgba8(0xF5, 0xB3, 0x35);  // scores, stars, logo, ad counters
inline constexpr engine::Color kMist =
    engine::Color::rgba8(0xC9, 0xD3, 0xEA);  // secondary text on dark backgrounds
inline constexpr engine::Color kDim = engine::Color::rgba8(0, 0, 0, 153);  // dim layers: black at 60 %

// Type sizes at 1080 x 1920 (DejaVu Sans; bold for titles). Nothing smaller than kTextMin.
inline constexpr int kTextTitle = 72;
inline constexpr int kTextHead = 60;
inline constexpr int kTextBody = 56;
inline constexpr int kTextButton = 52;
inline constexpr int kTextSmall = 40;
inline constexpr int kTextMin = 36;

// Shapes.
inline constexpr float kPanelWidth = 900;             // dialog panels, sliced panel sprite, 40 px corners
inline constexpr engine::Vec2 kButtonSize{420, 130};  // sliced button sprite with a darker lower edge
inline constexpr float kMargin = 60;                  // from the screen's edges and the safe area
inline constexpr int kTileColumns = 3;                // tile grid
inline constexpr float kTileGap = 30;
// The strip along the screen's bottom edge where the ads draw the small banner: no control sits there.
inline constexpr float kBannerPlace = 160;

}  // namespace gunsim::look
