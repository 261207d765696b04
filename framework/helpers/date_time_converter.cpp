// A small fixed-format date reader and the countdown text.
#include "framework/helpers/date_time_converter.h"

#include <optional>

#include "framework/helpers/number_format.h"

namespace gunsim {
namespace {

// Reads the text left to right; every read fails without moving on a mismatch.
class Reader {
 public:
  // Only a view is kept, so the text must outlive the reader.
  explicit Reader(std::string_view text) : text_(text) {}
  bool atEnd() const { return pos_ == text_.size(); }
  bool peek(char c) const { return pos_ < text_.size() && text_[pos_] == c; }
  bool take(char c) {
    if (!peek(c)) return false;
    ++pos_;
    return true;
  }
  // Between minDigits and maxDigits decimal digits.
  std::optional<int> number(int minDigits, int maxDigits, int* digitsRead = nullptr) {
    // Digits already read stay consumed even when the result is nullopt, so a caller cannot retry
    // from the same place; parse starts every form with a new Reader. The callers ask for seven
    // digits at most, which keeps value well inside an int.
    int value = 0, count = 0;
    while (count < maxDigits && pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9') {
      value = value * 10 + (text_[pos_] - '0');
      ++pos_;
      ++count;
    }
    if (digitsRead) *digitsRead = count;
    if (count < minDigits) return std::nullopt;
    // A run longer than maxDigits is a failure, not a partial read: "123" read with a limit of 2
    // gives nothing instead of 12.
    if (pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9') return std::nullopt;
    return value;
  }

 private:
  std::string_view text_;
  size_t pos_ = 0;
};

// Raw numbers as read, not checked against the calendar; month 13 can stand here until the
// DateTime constructor rejects it.
struct Fields {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  int64_t fractionTicks = 0;
};

// "HH:mm[:ss[.fffffff]]" (hours of at least hourMinDigits digits), then the end of the text.
bool readTime(Reader& in, Fields& f, bool allowFraction, int hourMinDigits) {
  // On failure some fields may already be filled in, so callers must drop f when this returns
  // false.
  auto hour = in.number(hourMinDigits, 2);
  if (!hour || !in.take(':')) return false;
  auto minute = in.number(2, 2);
  if (!minute) return false;
  f.hour = *hour;
  f.minute = *minute;
  if (in.take(':')) {
    auto second = in.number(2, 2);
    if (!second) return false;
    f.second = *second;
    if (allowFraction && in.take('.')) {
      int digits = 0;
      auto fraction = in.number(1, 7, &digits);
      if (!fraction) return false;
      int64_t ticks = *fraction;
      // Scales the fraction to seven digits, which is 100-ns ticks: ".5" is one digit and becomes
      // 5,000,000, while ".05" is two digits and becomes 500,000. The value alone could not tell
      // them apart.
      for (int i = digits; i < 7; ++i) ticks *= 10;
      f.fractionTicks = ticks;
    }
  }
  // Anything left over fails the whole text, which is how a zone suffix, or a fraction where none
  // is allowed, is refused.
  return in.atEnd();
}

// The four-digit year and its separator choose the form. Once they match, a later mismatch ends
// the parse without trying the other forms. "2024/3/5" fails the first block at '-' and is read by
// the second; "12/31/2024" has too few leading digits for both and reaches the third.
std::optional<Fields> parse(std::string_view text) {
  Fields f;
  {  // yyyy-MM-dd with an optional ISO time
    Reader in(text);
    auto year = in.number(4, 4);
    if (year && in.take('-')) {
      auto month = in.number(2, 2);
      if (!month || !in.take('-')) return std::nullopt;
      auto day = in.number(2, 2);
      if (!day) return std::nullopt;
      f.year = *year, f.month = *month, f.day = *day;
      if (in.atEnd()) return f;
      if (!in.take('T') && !in.take(' ')) return std::nullopt;
      return readTime(in, f, true, 2) ? std::optional(f) : std::nullopt;
    }
  }
  {  // yyyy/M/d [H:mm[:ss]]
    Reader in(text);
    auto year = in.number(4, 4);
    if (year && in.take('/')) {
      auto month = in.number(1, 2);
      if (!month || !in.take('/')) return std::nullopt;
      auto day = in.number(1, 2);
      if (!day) return std::nullopt;
      f.year = *year, f.month = *month, f.day = *day;
      if (in.atEnd()) return f;
      if (!in.take(' ')) return std::nullopt;
      return readTime(in, f, false, 1) ? std::optional(f) : std::nullopt;
    }
  }
  {  // M/d/yyyy [H:mm[:ss]]
    Reader in(text);
    auto month = in.number(1, 2);
    if (!month || !in.take('/')) return std::nullopt;
    auto day = in.number(1, 2);
    if (!day || !in.take('/')) return std::nullopt;
    auto year = in.number(4, 4);
    if (!year) return std::nullopt;
    f.year = *year, f.month = *month, f.day = *day;
    if (in.atEnd()) return f;
    if (!in.take(' ')) return std::nullopt;
    return readTime(in, f, false, 1) ? std::optional(f) : std::nullopt;
  }
}

// Returns a narrower view of the same characters; a text of blanks alone becomes empty, which
// parse then refuses.
std::string_view trimBlanks(std::string_view text) {
  const auto blank = [](char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
  };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace

DateTime DateTimeConverter::ToDateTime(std::string_view time) {
  if (auto f = parse(trimBlanks(time))) {
    try {
      // The constructor checks the field ranges and takes whole seconds only, so the fraction is
      // added afterwards.
      return DateTime(f->year, f->month, f->day, f->hour, f->minute, f->second)
          .Add(TimeSpan(f->fractionTicks));
    } catch (const std::out_of_range&) {
      // A form that reads but names no real date (month 13, 30 February, ...) counts as no date.
    }
  }
  // A caller cannot tell this fallback from a text that really names 1999-01-01.
  return DateTime(1999, 1, 1);
}

std::string DateTimeConverter::ToCountDown(const DateTime& pointTime) {
  // The subtraction ignores kinds, so pointTime has to hold local time for the result to make
  // sense.
  const TimeSpan span = pointTime - DateTime::Now();
  if (span.TotalSeconds() <= 0) return "";
  // 125 seconds left gives "02:05"; an hour and a half and 5 seconds gives "01:30:05".
  if (span.Hours() <= 0) return FormatInteger(span.Minutes(), 2) + ":" + FormatInteger(span.Seconds(), 2);
  return FormatInteger(span.Hours(), 2) + ":" + FormatInteger(span.Minutes(), 2) + ":" +
         FormatInteger(span.Seconds(), 2);
}

}  // namespace gunsim
