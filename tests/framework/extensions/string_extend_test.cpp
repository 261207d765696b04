// Ids made from display names, and the code-point text helpers under them.
#include <gtest/gtest.h>

#include <string>

#include "framework/extensions/string_extend.h"
#include "framework/extensions/utf8_text.h"

namespace {

using gunsim::StringExtend;

TEST(StringExtend, RegexToIdOfNames) {
  struct Case {
    std::string name;
    int maxLength;
    std::string id;
  };
  const std::string fortyFive = "Stage Forty Five Characters Long Name Here Ok";
  ASSERT_EQ(fortyFive.size(), 45u);
  for (const Case& c : {
           Case{"Level One-Two", 40, "level_one_two"},
           Case{"StageOne", 40, "stageone"},
           Case{"", 40, ""},
           Case{fortyFive, 40, "stage_forty_five_characters_long_name..."},
           Case{"Stage 1.5 (Hard)", 40, "stage_1.5_(hard)"},
           Case{"Exactly Ten", 11, "exactly_ten"},      // as long as the limit: not cut
           Case{"ISTANBUL ılık", 40, "istanbul_ilik"},  // the dotless i becomes i
           Case{"İzmir", 40, "izmir"},                  // the dotted capital I too, on every device
           Case{"Đường Đua", 40, "đường_đua"},
           Case{"ÉÉÉÉÉ", 4, "é..."},  // cut by characters, never inside one
           Case{"Stage", 3, "..."},
           Case{"Stage", 2, "st"},  // under 3: the first characters, no dots
           Case{"Stage", 0, ""},
           Case{"Stage", -5, ""},
       }) {
    SCOPED_TRACE(c.name + " / " + std::to_string(c.maxLength));
    const std::string id = StringExtend::RegexToId(c.name, c.maxLength);
    EXPECT_EQ(id, c.id);
    if (c.maxLength >= 0) {
      EXPECT_LE(gunsim::CodePointCount(id), size_t(c.maxLength));
    }
  }
}

TEST(StringExtend, BytesThatAreNotTextStayAndCountOneEach) {
  const std::string broken = std::string("AB\xff") + "C-D";
  EXPECT_EQ(StringExtend::RegexToId(broken, 40), std::string("ab\xff") + "c_d");
  EXPECT_EQ(StringExtend::RegexToId(broken, 5), "ab...");
  EXPECT_EQ(gunsim::CodePointCount(broken), 6u);
}

TEST(Utf8Text, CasingAndCuttingGoByCodePoints) {
  EXPECT_EQ(gunsim::ToLowerInvariant("ABC Xyz 09"), "abc xyz 09");
  EXPECT_EQ(gunsim::ToLowerInvariant("SÚNG ĐẠN"), "súng đạn");
  EXPECT_EQ(gunsim::ToUpperInvariant("súng đạn"), "SÚNG ĐẠN");
  EXPECT_EQ(gunsim::CodePointCount("đạn"), 3u);
  EXPECT_EQ(gunsim::FirstCodePoints("đạn", 2), "đạ");
  EXPECT_EQ(gunsim::FirstCodePoints("đạn", 9), "đạn");
  EXPECT_EQ(gunsim::FirstCodePoints("\xe1\xba", 1), "\xe1") << "a cut-off sequence is stray bytes";
}

}  // namespace
