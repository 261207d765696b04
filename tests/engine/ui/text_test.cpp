// Labels: rich-text markup, code points, measuring and wrapping.
#include <gtest/gtest.h>

#include "engine/ui/rich_text.h"
#include "engine/ui/text.h"
#include "tests/engine/ui/ui_fixture.h"

namespace ui_test {
namespace {

using engine::Color;
using engine::TextRun;

class TextTest : public UiFixture {
 protected:
  engine::Text* makeText(Vec2 size, int fontSize = 10) {
    engine::Canvas* canvas = makeCanvas("Canvas");
    auto* r = makeRect(&canvas->object(), "Label", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, size);
    auto* t = r->object().addComponent<engine::Text>();
    t->setFontSize(fontSize);
    return t;
  }
};

TEST(RichText, ColourTagsAndStylesSplitTheTextIntoRuns) {
  Color base = Color::white();
  auto runs = engine::parseRichText("<color=#FF0000FF>Hi</color> there", base, 20);
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0].text, "Hi");
  EXPECT_EQ(runs[0].color, (Color{1, 0, 0, 1}));
  EXPECT_EQ(runs[1].text, " there");
  EXPECT_EQ(runs[1].color, base);

  // Each change of style starts a new run, so the six letters make six runs. Nested tags add up:
  // "c" is bold and italic.
  runs = engine::parseRichText(
      "a<b>b<i>c<size=40>d</size></i></b><color=blue>e</color><color=#00FF0080>f</color>", base, 20);
  ASSERT_EQ(runs.size(), 6u);
  EXPECT_TRUE(runs[1].bold && !runs[1].italic);
  EXPECT_TRUE(runs[2].bold && runs[2].italic);
  EXPECT_EQ(runs[3].size, 40);
  EXPECT_EQ(runs[3].text, "d");
  EXPECT_EQ(runs[4].color, (Color{0, 0, 1, 1}));
  // The last two hex digits are the alpha: 80 is 128 of 255.
  EXPECT_NEAR(runs[5].color.a, 128 / 255.f, 1e-6f);
}

// Unknown tags, bad colours and stray closing tags stay visible, while a known tag that is never
// closed still works as markup and is dropped. Of the entities, &copy; is not decoded.
TEST(RichText, WhatIsNotMarkupIsShownAsWritten) {
  struct Case {
    const char* text;
    const char* shown;
  } cases[] = {
      {"a < b > c", "a < b > c"},           {"<color=#GGGGGG>x</color>", "<color=#GGGGGG>x</color>"},
      {"</b>stray", "</b>stray"},           {"<unknown>x", "<unknown>x"},
      {"<b>never closed", "never closed"},  {"&lt;b&gt; &amp; &copy;", "<b> & &copy;"},
      {"Vuốt hoàn tất!", "Vuốt hoàn tất!"},
  };
  for (const auto& c : cases) EXPECT_EQ(engine::stripRichText(c.text), c.shown) << c.text;
}

// Escaping and parsing must cancel out: one run in the base colour, with the tags as visible text.
TEST(RichText, EscapedOutsideTextShowsLiterally) {
  std::string ad = "<color=red>FREE</color> & <b>now</b>";
  std::string escaped = engine::escapeRichText(ad);
  auto runs = engine::parseRichText(escaped, Color::white(), 10);
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].text, ad);
  EXPECT_EQ(runs[0].color, Color::white());
}

TEST(RichText, CodePoints) {
  EXPECT_EQ(engine::codePointCount("Vuốt hoàn tất!"), 14u);
  EXPECT_EQ(engine::codePointCount("Không tìm thấy camera sau!"), 26u);
  // The literal is split because b is a hex digit and would otherwise be read as part of the \xff
  // escape.
  std::string bad =
      "a\xff"
      "b";
  size_t i = 1;
  // A byte that cannot start a character yields the replacement character and moves the index by
  // one, so decoding goes on at "b" and the count is 3.
  EXPECT_EQ(engine::decodeUtf8(bad, i), U'\uFFFD');
  EXPECT_EQ(i, 2u);
  EXPECT_EQ(engine::codePointCount(bad), 3u);
}

TEST_F(TextTest, MeasuredWithTheFixedWidthMetricsHeadless) {
  engine::Text* t = makeText({1000, 100}, 10);
  t->setText("<color=#FF0000FF>Hello</color>\nWorld!!");
  EXPECT_NEAR(t->preferredWidth(), 7 * 6, 1e-4f) << "the widest line, markup not counted";
  EXPECT_NEAR(t->preferredHeight(), 2 * 12, 1e-4f);
  EXPECT_EQ(t->plainText(), "Hello\nWorld!!");
  t->setSupportRichText(false);
  EXPECT_EQ(t->plainText(), t->text());
  // With markup off the tags are measured too, which makes the first line the widest.
  EXPECT_NEAR(t->preferredWidth(), std::string("<color=#FF0000FF>Hello</color>").size() * 6, 1e-4f);
}

// "one two three" would take 13 characters, so the line breaks before "three", while "three four"
// fills all ten exactly. The first line's width is 7 * 6 = 42, without the space at the break.
TEST_F(TextTest, WrapsAtWordsInTheRectangleWidth) {
  engine::Text* t = makeText({60, 100}, 10);  // ten characters per line
  t->setText("one two three four");
  auto lines = t->layoutLines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].runs[0].text, "one two");
  EXPECT_EQ(lines[1].runs[0].text, "three four");
  EXPECT_NEAR(lines[0].width, 42, 1e-4f);
  EXPECT_NEAR(t->preferredHeight(), 24, 1e-4f);
  t->setText("abcdefghijklmnop");
  lines = t->layoutLines();
  ASSERT_EQ(lines.size(), 2u) << "a word longer than the line is broken";
  EXPECT_EQ(lines[0].runs[0].text, "abcdefghij");
  t->setHorizontalOverflow(engine::HorizontalWrap::Overflow);
  EXPECT_EQ(t->layoutLines().size(), 1u);
}

// Differs from the built-in metrics in width, height and bold, so a result shows which of them was
// used.
class HalfEm : public engine::FontMetrics {
 public:
  float advance(std::string_view, char32_t, float size, bool bold) const override {
    return size * (bold ? 0.75f : 0.5f);
  }
  float lineHeight(std::string_view, float size) const override { return size; }
};

TEST_F(TextTest, TheExecutableCanInstallRealFontMetrics) {
  engine::Text* t = makeText({1000, 100}, 20);
  t->setText("ab<b>cd</b>");
  // Installed after the text was set, so the next measurement has to use the new metrics: two
  // plain characters of 10 and two bold ones of 15.
  canvases().setFontMetrics(std::make_shared<HalfEm>());
  EXPECT_NEAR(t->preferredWidth(), 2 * 10 + 2 * 15, 1e-4f);
  EXPECT_NEAR(t->preferredHeight(), 20, 1e-4f);
  canvases().setFontMetrics(nullptr);
  // 4 * 12 also shows that the fixed-width metrics make bold no wider.
  EXPECT_NEAR(t->preferredWidth(), 4 * 12, 1e-4f) << "null goes back to the fixed-width metrics";
}

}  // namespace
}  // namespace ui_test
