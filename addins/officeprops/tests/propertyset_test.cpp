// The property set layout: what is written, what is kept, what is refused.

#include <gtest/gtest.h>

#include "addins/officeprops/propertyset.h"
#include "addins/officeprops/summaryinfo.h"
#include "addins/officeprops/tests/compoundfixture.h"

namespace officeprops {
namespace {

std::vector<std::uint8_t> le32(std::uint32_t v)
{
    return {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v >> 16),
            static_cast<std::uint8_t>(v >> 24)};
}

// A set of one summary section holding the given (id, type, value bytes) properties.
std::vector<std::uint8_t> setBytes(const std::vector<std::tuple<std::uint32_t, std::uint32_t, std::vector<std::uint8_t>>>& props,
                                   std::uint32_t claimedCount = 0)
{
    std::vector<std::uint8_t> out = test::propertySetHead();
    auto add = [&out](const std::vector<std::uint8_t>& b) { out.insert(out.end(), b.begin(), b.end()); };
    add(le32(1));
    add({FMTID_SummaryInformation.begin(), FMTID_SummaryInformation.end()});
    add(le32(48));
    std::vector<std::uint8_t> values;
    std::vector<std::uint8_t> table;
    const std::uint32_t tableEnd = 8 + 8 * static_cast<std::uint32_t>(props.size());
    for (const auto& [id, type, value] : props) {
        auto i = le32(id), o = le32(tableEnd + static_cast<std::uint32_t>(values.size())), t = le32(type);
        table.insert(table.end(), i.begin(), i.end());
        table.insert(table.end(), o.begin(), o.end());
        values.insert(values.end(), t.begin(), t.end());
        values.insert(values.end(), value.begin(), value.end());
        while (values.size() % 4)
            values.push_back(0);
    }
    add(le32(tableEnd + static_cast<std::uint32_t>(values.size())));
    add(le32(claimedCount ? claimedCount : static_cast<std::uint32_t>(props.size())));
    add(table);
    add(values);
    return out;
}

std::vector<std::uint8_t> textValue(const std::string& text)
{
    auto out = le32(static_cast<std::uint32_t>(text.size() + 1));
    out.insert(out.end(), text.begin(), text.end());
    out.push_back(0);
    return out;
}

TEST(PropertySet, aSetWithoutDictionaryGainsOneEmptyEntryOnceAndKeepsWhatItDoesNotTouch)
{
    const std::vector<std::uint8_t> codePage = {0xA4, 0x03};
    const std::vector<std::uint8_t> thumbnail = {0x05, 0, 0, 0, 1, 2, 3, 4, 5};
    PropertyStream in(setBytes({{1, VT_I2, codePage}, {4, VT_LPSTR, textValue("ab")}, {17, VT_CF, thumbnail}}));
    CPropertySet set;
    ASSERT_TRUE(set.readFromStream(in));
    CPropertySection* section = set.getSection(FMTID_SummaryInformation);
    ASSERT_NE(section, nullptr);
    ASSERT_TRUE(section->set(2, "x", VT_LPSTR));
    PropertyStream first;
    ASSERT_TRUE(set.writeToStream(first));

    PropertyStream again(first.bytes());
    CPropertySet reread;
    ASSERT_TRUE(reread.readFromStream(again));
    CPropertySection* read = reread.getSection(FMTID_SummaryInformation);
    ASSERT_NE(read, nullptr);
    std::vector<std::uint32_t> ids;
    for (const auto& p : read->properties())
        ids.push_back(p.id());
    EXPECT_EQ(ids, (std::vector<std::uint32_t>{1, 4, 17, 2}));
    EXPECT_TRUE(read->name().empty());
    EXPECT_TRUE(read->names().empty());
    std::size_t size = 0;
    const std::uint8_t* cf = read->get(17)->get(size);
    EXPECT_EQ(std::vector<std::uint8_t>(cf, cf + size), thumbnail);
    const std::uint8_t* cp = read->get(1)->get(size);
    EXPECT_EQ(std::vector<std::uint8_t>(cp, cp + size), codePage);

    // A second save of what was read writes the same bytes: no further dictionary.
    PropertyStream second;
    ASSERT_TRUE(reread.writeToStream(second));
    EXPECT_EQ(second.bytes(), first.bytes());
    // The dictionary is last: one entry (id 0, length 1, an empty name).
    const auto& b = first.bytes();
    const std::vector<std::uint8_t> tail = {1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0};
    EXPECT_EQ(std::vector<std::uint8_t>(b.end() - 13, b.end()), tail);
}

struct TextLayout {
    const char* text;
    std::vector<std::uint8_t> stored;  // type, count, bytes, padding
};

void PrintTo(const TextLayout& layout, std::ostream* os) { *os << "length" << std::string(layout.text).size(); }

class PropertyTextLayout : public ::testing::TestWithParam<TextLayout> {};

TEST_P(PropertyTextLayout, isCountedWithItsTerminatorAndPaddedToFourBytes)
{
    CProperty property(2, VT_LPSTR);
    ASSERT_TRUE(property.set(2, std::string_view(GetParam().text), VT_LPSTR));
    PropertyStream out;
    ASSERT_TRUE(property.writeToStream(out));
    EXPECT_EQ(out.bytes(), GetParam().stored);
}

INSTANTIATE_TEST_SUITE_P(Texts, PropertyTextLayout, ::testing::Values(
    TextLayout{"a", {30, 0, 0, 0, 2, 0, 0, 0, 'a', 0, 0, 0}},
    TextLayout{"", {30, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0}},
    TextLayout{"abc", {30, 0, 0, 0, 4, 0, 0, 0, 'a', 'b', 'c', 0}}));

struct BrokenSet {
    const char* name;
    std::vector<std::uint8_t> bytes;
};

void PrintTo(const BrokenSet& b, std::ostream* os) { *os << b.name; }

class PropertySetRefuses : public ::testing::TestWithParam<BrokenSet> {};

TEST_P(PropertySetRefuses, aBrokenStream)
{
    PropertyStream in(GetParam().bytes);
    CPropertySet set;
    EXPECT_FALSE(set.readFromStream(in));
}

std::vector<std::uint8_t> truncated()
{
    auto b = setBytes({{4, VT_LPSTR, textValue("author")}});
    b.resize(b.size() - 6);
    return b;
}

std::vector<std::uint8_t> hugeText()
{
    auto b = setBytes({{4, VT_LPSTR, le32(0x7FFFFFF0)}});
    return b;
}

std::vector<std::uint8_t> hugeVector()
{
    auto b = setBytes({{4, VT_VECTOR | VT_FILETIME, le32(0x40000000)}});
    return b;
}

std::vector<std::uint8_t> manySections()
{
    auto b = setBytes({});
    b[24] = 0xFF;
    b[25] = 0xFF;
    return b;
}

std::vector<std::uint8_t> dictionaryPastEnd()
{
    // The dictionary has no type code: its entry count stands where a type would.
    std::vector<std::uint8_t> entry = le32(7);
    auto length = le32(4000);
    entry.insert(entry.end(), length.begin(), length.end());
    entry.insert(entry.end(), {'n', 'a', 'm', 'e'});
    return setBytes({{0, 1, entry}});
}

INSTANTIATE_TEST_SUITE_P(Streams, PropertySetRefuses, ::testing::Values(
    BrokenSet{"truncated", truncated()},
    BrokenSet{"hugePropertyCount", setBytes({{4, VT_LPSTR, textValue("a")}}, 0x10000000)},
    BrokenSet{"hugeTextCount", hugeText()},
    BrokenSet{"hugeVectorCount", hugeVector()},
    BrokenSet{"manySections", manySections()},
    BrokenSet{"dictionaryPastEnd", dictionaryPastEnd()},
    BrokenSet{"headerOnly", {0xFE, 0xFF, 0, 0}}));

TEST(PropertySet, aSectionPointingManyTimesAtOneLargeValueIsRefusedWithinItsBudget)
{
    constexpr std::uint32_t entries = 2000, blob = 60000;
    auto b = setBytes({});
    b.resize(48);
    auto add = [&b](const std::vector<std::uint8_t>& v) { b.insert(b.end(), v.begin(), v.end()); };
    add(le32(8 + 8 * entries + 8 + blob));
    add(le32(entries));
    for (std::uint32_t i = 0; i < entries; ++i) {
        add(le32(100 + i));
        add(le32(8 + 8 * entries));
    }
    add(le32(VT_BLOB));
    add(le32(blob));
    b.resize(b.size() + blob, 0x41);
    PropertyStream in(b);
    CPropertySet set;
    EXPECT_FALSE(set.readFromStream(in));

    // The same value pointed at a few times is read.
    std::copy_n(le32(3).begin(), 4, b.begin() + 52);
    PropertyStream few(b);
    EXPECT_TRUE(set.readFromStream(few));
}

TEST(PropertySet, settingAnAbsentPropertyAppendsItAndAnUnknownTypeIsRefused)
{
    PropertyStream in(setBytes({{2, VT_LPSTR, textValue("t")}, {3, VT_LPSTR, textValue("s")}}));
    CPropertySet set;
    ASSERT_TRUE(set.readFromStream(in));
    CPropertySection& section = set.addSection(FMTID_SummaryInformation);
    ASSERT_TRUE(section.set(4, "me", VT_LPSTR));
    EXPECT_EQ(section.properties().back().id(), 4u);
    const std::uint8_t four[4] = {};
    EXPECT_FALSE(section.set(9, std::span<const std::uint8_t>(four, 4), 19));
    EXPECT_FALSE(section.set(9, std::span<const std::uint8_t>(four, 3), VT_I4));
}

TEST(PropertySet, aPropertyOfAnUnknownTypeIsKeptWithoutValueAndTheSetCannotBeWritten)
{
    PropertyStream in(setBytes({{2, VT_LPSTR, textValue("t")}, {9, 19, le32(5)}}));
    CPropertySet set;
    ASSERT_TRUE(set.readFromStream(in));
    PropertyStream out;
    EXPECT_FALSE(set.writeToStream(out));
}

}  // namespace
}  // namespace officeprops
