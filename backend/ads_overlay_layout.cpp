// The stand-in's ad creatives, drawn as draw-list commands.
#include "backend/ads_overlay_layout.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

namespace backend {
namespace {

using engine::Color;
using engine::Rect;
using engine::Vec2;
using Pictures = CreativePictures::Kind;

constexpr float kPi = 3.14159265f;
const Color kInk = Color::rgba8(0x20, 0x24, 0x30);
const Color kSubtle = Color::rgba8(0x6B, 0x72, 0x80);
const Color kCard = Color::rgba8(0xFA, 0xFA, 0xFC);
const Color kEdge = Color::rgba8(0xD2, 0xD6, 0xDE);
const Color kBadge = Color::rgba8(0xF5, 0xC0, 0x2E);
const Color kScrim = Color::rgba8(0, 0, 0, 150);

TextStyle style(float size, bool bold = false, HorizontalAlign h = HorizontalAlign::Left,
                VerticalAlign v = VerticalAlign::Middle, bool wrap = false) {
  TextStyle s;
  s.fontSize = size;
  s.bold = bold;
  s.richText = false;  // ad texts are shown as written
  s.wrap = wrap;
  s.horizontal = h;
  s.vertical = v;
  return s;
}

// The product's name on one line of `width`: its size, made smaller for a long name. Bold glyphs of the
// ad font average about two thirds of the size across.
float nameSize(const AdCreative& creative, float width, float size) {
  const float glyphs = float(std::strlen(creative.product));
  return glyphs > 0 ? std::min(size, width / (glyphs * 0.68f)) : size;
}

// A rectangle with round corners, as a fan of flat triangles around its centre.
void roundedRect(DrawList& list, Rect r, float radius, Color color) {
  radius = std::clamp(radius, 0.f, std::min(r.width, r.height) / 2);
  if (radius < 1) {
    list.fillRect(quadFromRect(r), color);
    return;
  }
  constexpr int kSteps = 6;  // segments per corner
  const Vec2 corners[4] = {{r.xMax() - radius, r.y + radius},
                           {r.xMax() - radius, r.yMax() - radius},
                           {r.x + radius, r.yMax() - radius},
                           {r.x + radius, r.y + radius}};
  std::vector<Vec2> outline;
  for (int c = 0; c < 4; ++c)
    for (int i = 0; i <= kSteps; ++i) {
      float a = (float(c) - 1 + float(i) / kSteps) * kPi / 2;  // from straight up, clockwise
      outline.push_back({corners[c].x + radius * std::cos(a), corners[c].y + radius * std::sin(a)});
    }
  const Vec2 centre = r.center();
  std::vector<Vertex> vertices;
  for (size_t i = 0; i < outline.size(); ++i) {
    vertices.push_back({centre, color, {}});
    vertices.push_back({outline[i], color, {}});
    vertices.push_back({outline[(i + 1) % outline.size()], color, {}});
  }
  list.drawTriangles(std::move(vertices));
}

// A bar of `thickness` from a to b.
void bar(DrawList& list, Vec2 a, Vec2 b, float thickness, Color color) {
  Vec2 d{b.x - a.x, b.y - a.y};
  float length = std::sqrt(d.x * d.x + d.y * d.y);
  if (length <= 0) return;
  Vec2 n{-d.y / length * thickness / 2, d.x / length * thickness / 2};
  list.fillRect({Vec2{a.x + n.x, a.y + n.y}, Vec2{b.x + n.x, b.y + n.y}, Vec2{b.x - n.x, b.y - n.y},
                 Vec2{a.x - n.x, a.y - n.y}},
                color);
}

void picture(DrawList& list, CreativePictures& pictures, Pictures kind, uint64_t seed, Rect where,
             int maxSide) {
  list.drawImage(quadFromRect(where), pictures.picture(kind, seed, {where.width, where.height}, maxSide),
                 {0, 0, 1, 1}, Color::white());
}

void badge(DrawList& list, Vec2 topLeft, float height) {
  Rect r{topLeft.x, topLeft.y, height * 1.5f, height};
  // A dark rim keeps the badge readable on a picture of the same colour.
  const float rim = std::max(1.f, height * 0.06f);
  roundedRect(list, {r.x - rim, r.y - rim, r.width + 2 * rim, r.height + 2 * rim}, height * 0.2f + rim,
              Color::rgba8(0, 0, 0, 110));
  roundedRect(list, r, height * 0.2f, kBadge);
  list.drawText(quadFromRect(r), "Ad", style(height * 0.62f, true, HorizontalAlign::Center), kInk);
}

// The app's icon: its own picture with the product's initial on it.
void icon(DrawList& list, CreativePictures& pictures, uint64_t seed, const AdCreative& creative, Rect where) {
  picture(list, pictures, Pictures::Icon, seed, where, 256);
  list.drawText(quadFromRect(where), std::string(1, creative.product[0]),
                style(where.height * 0.55f, true, HorizontalAlign::Center), Color::white());
}

void button(DrawList& list, Rect r, const AdCreative& creative, float textSize) {
  roundedRect(list, r, r.height / 2, creative.button);
  list.drawText(quadFromRect(r), creative.callToAction, style(textSize, true, HorizontalAlign::Center),
                Color::white());
}

std::string makerLine(const AdCreative& creative) {
  char rating[16];
  std::snprintf(rating, sizeof rating, "%.1f", double(creative.rating));
  return std::string(creative.advertiser) + "   \u2605 " + rating;
}

// A line that may be longer than its room: cut at the room's edge rather than spill over.
void clippedText(DrawList& list, Rect r, const std::string& text, const TextStyle& s, Color color) {
  list.pushClip(r);
  list.drawText(quadFromRect(r), text, s, color);
  list.popClip();
}

void closeControl(DrawList& list, Rect r) {
  roundedRect(list, r, r.width / 2, kScrim);
  const Vec2 c = r.center();
  const float arm = r.width * 0.2f, thickness = r.width * 0.08f;
  bar(list, {c.x - arm, c.y - arm}, {c.x + arm, c.y + arm}, thickness, Color::white());
  bar(list, {c.x - arm, c.y + arm}, {c.x + arm, c.y - arm}, thickness, Color::white());
}

void pill(DrawList& list, Rect r, const std::string& text, float textSize, Color textColour) {
  roundedRect(list, r, r.height / 2, kScrim);
  list.drawText(quadFromRect(r), text, style(textSize, true, HorizontalAlign::Center), textColour);
}

}  // namespace

void drawFullScreenAd(DrawList& list, CreativePictures& pictures, const FullScreenAdView& ad) {
  const float W = float(list.width()), H = float(list.height());
  const bool landscape = W > H;
  const float u = std::min(W, H) / 1080;  // the layout is made for 1080 pixels across the short side
  const AdCreative& creative = creativeFor(ad.seed);
  list.fillRect(quadFromRect({0, 0, W, H}), kCard);

  // The creative's picture with the product's name across its foot.
  const Rect art = landscape ? Rect{0, 0, W * 0.55f, H} : Rect{0, 0, W, H * 0.5f};
  picture(list, pictures, Pictures::Art, ad.seed, art, 720);
  // Portrait, the app's icon overlaps the band's lower part, so the name keeps to its upper part.
  const Rect nameBand{art.x, art.yMax() - 260 * u, art.width, 260 * u};
  list.fillRect(quadFromRect(nameBand), Color::rgba8(0, 0, 0, 90));
  const Rect nameRoom = landscape ? nameBand : Rect{nameBand.x, nameBand.y + 10 * u, nameBand.width, 130 * u};
  clippedText(list, nameRoom, creative.product,
              style(nameSize(creative, nameRoom.width - 80 * u, 96 * u), true, HorizontalAlign::Center),
              Color::white());
  badge(list, {40 * u, 60 * u}, 64 * u);

  // The app's card: icon, name, maker and rating, headline, the button.
  const Rect card =
      landscape ? Rect{art.xMax(), 0, W - art.width, H} : Rect{0, art.yMax(), W, H - art.height};
  const float margin = 60 * u;
  const Rect cta{card.x + margin, card.yMax() - 330 * u, card.width - 2 * margin, 160 * u};
  Rect iconRect, name, maker, headline;
  if (landscape) {
    iconRect = {card.center().x - 110 * u, 130 * u, 220 * u, 220 * u};
    name = {card.x + margin, iconRect.yMax() + 30 * u, card.width - 2 * margin, 90 * u};
    maker = {name.x, name.yMax(), name.width, 60 * u};
    headline = {name.x, maker.yMax() + 30 * u, name.width, cta.y - maker.yMax() - 60 * u};
  } else {
    iconRect = {margin, card.y - 110 * u, 220 * u, 220 * u};
    roundedRect(list,
                {iconRect.x - 8 * u, iconRect.y - 8 * u, iconRect.width + 16 * u, iconRect.height + 16 * u},
                24 * u, kCard);
    name = {iconRect.xMax() + 40 * u, card.y + 20 * u, card.xMax() - iconRect.xMax() - 40 * u - margin,
            90 * u};
    maker = {name.x, name.yMax(), name.width, 60 * u};
    headline = {margin, maker.yMax() + 40 * u, card.width - 2 * margin, cta.y - maker.yMax() - 80 * u};
  }
  icon(list, pictures, ad.seed, creative, iconRect);
  const HorizontalAlign nameAlign = landscape ? HorizontalAlign::Center : HorizontalAlign::Left;
  clippedText(list, name, creative.product, style(nameSize(creative, name.width, 68 * u), true, nameAlign),
              kInk);
  clippedText(list, maker, makerLine(creative), style(42 * u, false, nameAlign), kSubtle);
  list.drawText(quadFromRect(headline), creative.headline,
                style(56 * u, false, HorizontalAlign::Center, VerticalAlign::Middle, true), kInk);
  button(list, cta, creative, 64 * u);
  clippedText(list, {card.x, card.yMax() - 130 * u, card.width, 60 * u}, "Test ad \u00B7 " + ad.unitId,
              style(28 * u, false, HorizontalAlign::Center), kSubtle);

  // The SDK's own controls over the creative.
  if (ad.format == sdk::AdFormat::Rewarded && !ad.rewardText.empty()) {
    const float width = 560 * u, centre = landscape ? art.center().x : W / 2;
    pill(list, {centre - width / 2, ad.close.center().y - 55 * u, width, 110 * u}, ad.rewardText, 46 * u,
         kBadge);
  }
  if (ad.format == sdk::AdFormat::AppOpen)
    pill(list, ad.proceed, "Continue to app  \u203A", 42 * u, Color::white());
  closeControl(list, ad.close);
}

void drawBannerAd(DrawList& list, CreativePictures& pictures, Rect r, uint64_t seed, bool mediumRectangle) {
  const AdCreative& creative = creativeFor(seed);
  list.fillRect(quadFromRect(r), kEdge);
  const float edge = std::max(2.f, r.height * 0.012f);
  list.fillRect(quadFromRect({r.x + edge, r.y + edge, r.width - 2 * edge, r.height - 2 * edge}), kCard);

  if (!mediumRectangle) {
    // A strip: icon, badge and name over the maker and rating, the button at the right.
    const float h = r.height, pad = h * 0.12f;
    const Rect iconRect{r.x + pad, r.y + pad, h - 2 * pad, h - 2 * pad};
    icon(list, pictures, seed, creative, iconRect);
    const Rect cta{r.xMax() - pad - r.width * 0.24f, r.y + h * 0.22f, r.width * 0.24f, h * 0.56f};
    button(list, cta, creative, h * 0.22f);
    const float textX = iconRect.xMax() + pad;
    badge(list, {textX, r.y + h * 0.14f}, h * 0.3f);
    const float nameX = textX + h * 0.3f * 1.5f + pad * 0.6f;
    const float nameW = cta.x - pad - nameX;
    clippedText(list, {nameX, r.y + h * 0.08f, nameW, h * 0.42f}, creative.product,
                style(nameSize(creative, nameW, h * 0.26f), true), kInk);
    // A strip has no room for the headline: the maker and rating fit on its second line.
    clippedText(list, {textX, r.y + h * 0.52f, cta.x - pad - textX, h * 0.4f}, makerLine(creative),
                style(h * 0.2f), kSubtle);
    picture(list, pictures, Pictures::AdChoices, 0,
            {r.xMax() - h * 0.2f - edge, r.y + edge, h * 0.2f, h * 0.2f}, 64);
    return;
  }

  // A card: picture on top, then icon, name and rating, the headline and a wide button.
  const float pad = r.height * 0.035f;
  const Rect art{r.x + edge, r.y + edge, r.width - 2 * edge, r.height * 0.5f};
  picture(list, pictures, Pictures::Art, seed, art, 600);
  badge(list, {art.x + pad, art.y + pad}, r.height * 0.065f);
  const float mark = r.height * 0.06f;
  picture(list, pictures, Pictures::AdChoices, 0, {art.xMax() - mark, art.y, mark, mark}, 64);
  const Rect iconRect{r.x + pad, art.yMax() + pad, r.height * 0.15f, r.height * 0.15f};
  icon(list, pictures, seed, creative, iconRect);
  const float textX = iconRect.xMax() + pad, textW = r.xMax() - pad - textX;
  clippedText(list, {textX, iconRect.y, textW, iconRect.height * 0.55f}, creative.product,
              style(nameSize(creative, textW, r.height * 0.06f), true), kInk);
  clippedText(list, {textX, iconRect.y + iconRect.height * 0.55f, textW, iconRect.height * 0.45f},
              makerLine(creative), style(r.height * 0.042f), kSubtle);
  const Rect cta{r.x + pad, r.yMax() - pad - r.height * 0.12f, r.width - 2 * pad, r.height * 0.12f};
  const Rect headline{r.x + pad, iconRect.yMax(), r.width - 2 * pad, cta.y - iconRect.yMax()};
  list.pushClip(headline);
  list.drawText(quadFromRect(headline), creative.headline,
                style(r.height * 0.046f, false, HorizontalAlign::Left, VerticalAlign::Middle, true), kInk);
  list.popClip();
  button(list, cta, creative, r.height * 0.052f);
}

}  // namespace backend
