// A rich-text label: the text (with colour, bold, italic and size tags), font, size, alignment and
// wrapping, measured through the UI's font metrics so layouts can size themselves to it.
//
// Callbacks registered with registerDirtyLayoutCallback run whenever the label's content changes in
// a way that changes its size (text, font, size, markup, wrapping, spacing); a callback that changes
// the label again from inside does not run the callbacks a second time.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/graphic.h"
#include "engine/ui/rich_text.h"

namespace engine {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};
enum class HorizontalWrap { Wrap, Overflow };
enum class VerticalWrap { Truncate, Overflow };

struct TextLine {
  std::vector<TextRun> runs;
  float width = 0;
};

class Text : public Graphic {
 public:
  Text();

  const std::string& text() const { return text_; }
  void setText(std::string text);
  const std::string& font() const { return font_; }
  void setFont(std::string font);
  int fontSize() const { return fontSize_; }
  void setFontSize(int size);
  TextAnchor alignment() const { return alignment_; }
  void setAlignment(TextAnchor anchor) { alignment_ = anchor; }
  bool supportRichText() const { return richText_; }
  void setSupportRichText(bool value);
  HorizontalWrap horizontalOverflow() const { return horizontal_; }
  void setHorizontalOverflow(HorizontalWrap wrap);
  VerticalWrap verticalOverflow() const { return vertical_; }
  void setVerticalOverflow(VerticalWrap wrap) { vertical_ = wrap; }
  float lineSpacing() const { return lineSpacing_; }
  void setLineSpacing(float spacing);

  // The styled runs of the text (one run when rich text is off).
  std::vector<TextRun> runs() const;
  // The text as shown, markup removed.
  std::string plainText() const;
  // The lines as laid out in the current rectangle's width (unwrapped with Overflow).
  std::vector<TextLine> layoutLines() const;
  // Lines laid out in a given width; 0 or less means no wrapping.
  std::vector<TextLine> layoutLines(float width) const;
  float lineHeight() const;

  float preferredWidth() const override;
  float preferredHeight() const override;

  int registerDirtyLayoutCallback(std::function<void()> callback);
  void unregisterDirtyLayoutCallback(int id);

 private:
  void contentChanged();

  std::string text_;
  std::string font_;
  int fontSize_ = 14;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  bool richText_ = true;
  HorizontalWrap horizontal_ = HorizontalWrap::Wrap;
  VerticalWrap vertical_ = VerticalWrap::Truncate;
  float lineSpacing_ = 1;
  struct Callback {
    int id;
    std::function<void()> fn;
  };
  std::vector<Callback> callbacks_;
  int nextCallbackId_ = 1;
  bool notifying_ = false;
};

}  // namespace engine
