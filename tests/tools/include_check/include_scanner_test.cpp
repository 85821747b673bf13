/*
 * Runs the include scanner over small source texts and compares the line number and path of each
 * include it reports with a written list. Each case is a value for one shared parameterised test,
 * so a new rule of the scanner needs only a new case. The cases cover spacing, comments, literals,
 * conditional blocks and line ends.
 */
#include "include_check/include_scanner.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace IncludeCheck {
namespace {

struct ScanCase {
    std::string name;
    std::string text;
    std::vector<IncludeLine> expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ScanCase; failures then show the case name.
void PrintTo(const ScanCase& scanCase, std::ostream* out) {
    *out << scanCase.name;
}

class IncludeScannerTest : public testing::TestWithParam<ScanCase> {};

TEST_P(IncludeScannerTest, FindsTheQuotedIncludesThatCompile) {
    const std::vector<IncludeLine> found = IncludeScanner::Scan(GetParam().text);
    // A fatal check, because the loop below uses one index for both lists.
    ASSERT_EQ(found.size(), GetParam().expected.size());
    for (size_t i = 0; i < found.size(); ++i) {
        EXPECT_EQ(found[i].line, GetParam().expected[i].line) << i;
        EXPECT_EQ(found[i].path, GetParam().expected[i].path) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IncludeScannerTest,
    testing::Values(
        ScanCase{"spacing_and_line_numbers",
                 "#pragma once\n\n#include \"a/b.h\"\n  #  include   \"c.h\"  // why\n# include\"d.h\"\n",
                 {{3, "a/b.h"}, {4, "c.h"}, {5, "d.h"}}},
        ScanCase{"system_includes_skipped", "#include <vector>\n#include \"x.h\"\n", {{2, "x.h"}}},
        ScanCase{"line_comments_skipped",
                 "// #include \"a.h\"\n  //#include \"b.h\"\n#include \"c.h\"\n",
                 {{3, "c.h"}}},
        ScanCase{"block_comments_skipped",
                 "/*\n#include \"a.h\"\n*/\n/* x */ #include \"b.h\"\n/* #include \"c.h\" */\n",
                 {{4, "b.h"}}},
        ScanCase{"comment_opener_inside_a_literal_hides_nothing",
                 "const char* s = \"/*\"; char c = '\\'';\n#include \"a.h\"\nint n = 1'000; // '\n"
                 "#include \"b.h\"\n",
                 {{2, "a.h"}, {4, "b.h"}}},
        ScanCase{
            "if_zero_blocks_skipped",
            "#if 0\n#ifdef X\n#include \"a.h\"\n#endif\n#include \"b.h\"\n#else\n#include \"c.h\"\n#endif\n"
            "#if 0 // old\n#include \"d.h\"\n#elif 1\n#include \"e.h\"\n#endif\n#if 1\n#include "
            "\"f.h\"\n#endif\n",
            {{7, "c.h"}, {12, "e.h"}, {15, "f.h"}}},
        ScanCase{"windows_line_ends_and_no_final_newline",
                 "#include \"a.h\"\r\n#include \"b.h\"",
                 {{1, "a.h"}, {2, "b.h"}}}),
    [](const testing::TestParamInfo<ScanCase>& info) { return info.param.name; });

}  // namespace
}  // namespace IncludeCheck
