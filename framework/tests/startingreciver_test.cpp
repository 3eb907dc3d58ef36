// The start-up line split into requests: tokens "-0x<id>|parameter|", bars keeping spaces and
// multi-byte characters whole, four hexadecimal digits read; a project file named alone is opened.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/kernel/startingreciver.h"

namespace {

struct LineCase {
    const char* line;
    std::vector<std::pair<unsigned, std::string>> requests;
};

// gtest finds this by argument-dependent lookup and shows a failing case by its line, not by its
// raw bytes.
void PrintTo(const LineCase& c, std::ostream* out)
{
    *out << '"' << c.line << '"';
}

class StartingLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(StartingLine, splitsIntoItsRequests)
{
    // Flattened to the pairs LineCase holds, so one comparison checks ids, parameters, order and
    // count.
    std::vector<std::pair<unsigned, std::string>> found;
    for (const auto& request : veltro::StartingReciver::requestsOf(GetParam().line))
        found.emplace_back(request.id, request.parameter);
    EXPECT_EQ(found, GetParam().requests) << GetParam().line;
}

// The ids are written in decimal: 0x806C is 8 * 4096 + 6 * 16 + 12 = 32876. A fifth digit is
// passed over, so 806C1 gives the same id; digits that are not hexadecimal give 0, and a bar left
// unclosed gives an empty parameter.
const LineCase kLines[] = {
    {"", {}},
    {"-0x806C|/home/a/site.qds|", {{32876, "/home/a/site.qds"}}},
    {"-0x806C|/home/My Data/a b.qds|", {{32876, "/home/My Data/a b.qds"}}},
    {"-0x6001  -0x6002", {{24577, ""}, {24578, ""}}},
    {"/home/a/site.qds", {{32876, "/home/a/site.qds"}}},
    {"現場.QDS", {{32876, "現場.QDS"}}},
    {"/home/a/site.txt -x .qds -a.qds", {}},
    {"-0x806C", {{32876, ""}}},
    {"-0x806C1|x|", {{32876, "x"}}},
    {"-0xZZ|x|", {{0, "x"}}},
    {"-0x806C|unclosed", {{32876, ""}}},
    {"-0x806C|/データ/現場 一.qds| other -0x6002", {{32876, "/データ/現場 一.qds"}, {24578, ""}}},
    {"x -0x6001|/a| y", {{24577, "/a"}}},
};

INSTANTIATE_TEST_SUITE_P(Lines, StartingLine, ::testing::ValuesIn(kLines));

}  // namespace
