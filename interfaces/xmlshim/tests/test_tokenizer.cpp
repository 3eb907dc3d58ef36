#include <gtest/gtest.h>

#include "interfaces/xmlshim/stringtokenizer.h"

TEST(XmlStringTokenizer, splitsRowsAndCells)
{
    struct Case {
        const char* text;
        int rows;
        int columns;
        std::vector<std::vector<std::string>> cells; // row by row
    } cases[] = {
        {"a\tb\r\nc\td\r\n", 2, 2, {{"a", "b"}, {"c", "d"}}},
        {"a\tb\nc\td", 2, 2, {{"a", "b"}, {"c", "d"}}},
        {"a\rb\r", 2, 1, {{"a"}, {"b"}}},
        {"単一", 1, 1, {{"単一"}}},
        {"\t\t", 1, 3, {{"", "", ""}}},
        {"a\t\tc\r\n\r\nd", 3, 3, {{"a", "", "c"}, {""}, {"d"}}},
        {"一\t二\t三\r\n四", 2, 3, {{"一", "二", "三"}, {"四"}}},
        {"\r\n", 1, 1, {{""}}},
        // A quoted cell keeps its tabs, line breaks and doubled quotes.
        {"\"a\nb\"\tc\n\"x\ty\"", 2, 2, {{"a\nb", "c"}, {"x\ty"}}},
        {"\"say \"\"hi\"\"\"\r\n\"\"", 1, 1, {{"say \"hi\""}}},
        {"a\t\"\r\n\"\r\nz", 2, 2, {{"a", "\r\n"}, {"z"}}},
        // Quotes that do not close the cell are text.
        {"\"a\"b\tc", 1, 2, {{"\"a\"b", "c"}}},
        {"x\"y\"\n\"open", 2, 1, {{"x\"y\""}, {"\"open"}}},
    };
    for (const Case& c : cases) {
        StringTokenizer tokenizer;
        ASSERT_TRUE(tokenizer.analysis(c.text)) << c.text;
        EXPECT_EQ(tokenizer.rowCount, c.rows) << c.text;
        EXPECT_EQ(tokenizer.columnCount, c.columns) << c.text;
        for (size_t r = 0; r < c.cells.size(); ++r) {
            for (size_t k = 0; k < c.cells[r].size(); ++k)
                EXPECT_EQ(tokenizer.getValue(static_cast<int>(r + 1), static_cast<int>(k + 1)), c.cells[r][k])
                    << c.text << " row " << r + 1 << " cell " << k + 1;
        }
    }
}

TEST(XmlStringTokenizer, outsideTheTextIsEmptyAndAnEmptyTextFails)
{
    StringTokenizer tokenizer;
    ASSERT_TRUE(tokenizer.analysis("a\tb\r\nc"));
    EXPECT_EQ(tokenizer.getValue(0, 1), "");
    EXPECT_EQ(tokenizer.getValue(1, 0), "");
    EXPECT_EQ(tokenizer.getValue(2, 2), ""); // a short row
    EXPECT_EQ(tokenizer.getValue(3, 1), "");

    EXPECT_FALSE(tokenizer.analysis(""));
    EXPECT_EQ(tokenizer.rowCount, 0);
    EXPECT_EQ(tokenizer.columnCount, 0);
    EXPECT_EQ(tokenizer.getValue(1, 1), "");
}
