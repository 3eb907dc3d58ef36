// The property set layout: what is written, what is kept, what is refused.

#include <gtest/gtest.h>

#include "addins/officeprops/propertyset.h"
#include "addins/officeprops/summaryinfo.h"
#include "addins/officeprops/tests/compoundfixture.h"
#include "platform/text/cp932.h"

namespace officeprops {
namespace {

using test::Bytes;
using test::le32;

// A set of one summary section holding the given (id, type, value bytes) properties.
Bytes setBytes(const std::vector<std::tuple<std::uint32_t, std::uint32_t, Bytes>>& props, std::uint32_t claimedCount = 0)
{
    test::StoredSection section{FMTID_SummaryInformation, {}};
    for (const auto& [id, type, value] : props) {
        Bytes stored = le32(type);
        stored.insert(stored.end(), value.begin(), value.end());
        section.properties.push_back({id, stored});
    }
    Bytes out = test::propertySetBytes({section});
    if (claimedCount)
        std::copy_n(le32(claimedCount).begin(), 4, out.begin() + 48 + 4);
    return out;
}

Bytes countedBytes(const std::string& text)
{
    auto out = le32(static_cast<std::uint32_t>(text.size() + 1));
    out.insert(out.end(), text.begin(), text.end());
    out.push_back(0);
    return out;
}

TEST(PropertySet, aSetWithoutDictionaryGainsOneEmptyEntryOnceAndKeepsWhatItDoesNotTouch)
{
    const Bytes codePage = {0xA4, 0x03};
    const Bytes thumbnail = {0x05, 0, 0, 0, 1, 2, 3, 4, 5};
    PropertyStream in(setBytes({{1, VT_I2, codePage}, {4, VT_LPSTR, countedBytes("ab")}, {17, VT_CF, thumbnail}}));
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
    ASSERT_EQ(read->dictionary().size(), 1u);
    EXPECT_EQ(read->dictionary()[0].id, 0u);
    std::size_t size = 0;
    const std::uint8_t* cf = read->get(17)->get(size);
    EXPECT_EQ(Bytes(cf, cf + size), thumbnail);
    const std::uint8_t* cp = read->get(1)->get(size);
    EXPECT_EQ(Bytes(cp, cp + size), codePage);

    // A second save of what was read writes the same bytes: no further dictionary.
    PropertyStream second;
    ASSERT_TRUE(reread.writeToStream(second));
    EXPECT_EQ(second.bytes(), first.bytes());
    // The dictionary is last: one entry (id 0, length 1, an empty name).
    const auto& b = first.bytes();
    const Bytes tail = {1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0};
    EXPECT_EQ(Bytes(b.end() - 13, b.end()), tail);
}

struct TextLayout {
    const char* text;
    Bytes stored;  // type, count, bytes, padding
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
    Bytes bytes;
};

void PrintTo(const BrokenSet& b, std::ostream* os) { *os << b.name; }

class PropertySetRefuses : public ::testing::TestWithParam<BrokenSet> {};

TEST_P(PropertySetRefuses, aBrokenStream)
{
    PropertyStream in(GetParam().bytes);
    CPropertySet set;
    EXPECT_FALSE(set.readFromStream(in));
}

Bytes truncated()
{
    auto b = setBytes({{4, VT_LPSTR, countedBytes("author")}});
    b.resize(b.size() - 6);
    return b;
}

Bytes hugeText()
{
    auto b = setBytes({{4, VT_LPSTR, le32(0x7FFFFFF0)}});
    return b;
}

Bytes hugeVector()
{
    auto b = setBytes({{4, VT_VECTOR | VT_FILETIME, le32(0x40000000)}});
    return b;
}

Bytes manySections()
{
    auto b = setBytes({});
    b[24] = 0xFF;
    b[25] = 0xFF;
    return b;
}

Bytes dictionaryPastEnd()
{
    // The dictionary has no type code: its entry count stands where a type would.
    Bytes entry = le32(7);
    auto length = le32(4000);
    entry.insert(entry.end(), length.begin(), length.end());
    entry.insert(entry.end(), {'n', 'a', 'm', 'e'});
    return setBytes({{0, 1, entry}});
}

INSTANTIATE_TEST_SUITE_P(Streams, PropertySetRefuses, ::testing::Values(
    BrokenSet{"truncated", truncated()},
    BrokenSet{"hugePropertyCount", setBytes({{4, VT_LPSTR, countedBytes("a")}}, 0x10000000)},
    BrokenSet{"hugeTextCount", hugeText()},
    BrokenSet{"hugeVectorCount", hugeVector()},
    BrokenSet{"manySections", manySections()},
    BrokenSet{"dictionaryPastEnd", dictionaryPastEnd()},
    // Two dictionaries in one section: which names hold is not known.
    BrokenSet{"twoDictionaries", setBytes({{0, 0, {}}, {0, 0, {}}})},
    BrokenSet{"headerOnly", {0xFE, 0xFF, 0, 0}}));

TEST(PropertySet, aSectionPointingManyTimesAtOneLargeValueIsRefusedWithinItsBudget)
{
    constexpr std::uint32_t entries = 2000, blob = 60000;
    auto b = setBytes({});
    b.resize(48);
    auto add = [&b](const Bytes& v) { b.insert(b.end(), v.begin(), v.end()); };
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
    PropertyStream in(setBytes({{2, VT_LPSTR, countedBytes("t")}, {3, VT_LPSTR, countedBytes("s")}}));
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
    PropertyStream in(setBytes({{2, VT_LPSTR, countedBytes("t")}, {9, 19, le32(5)}}));
    CPropertySet set;
    ASSERT_TRUE(set.readFromStream(in));
    PropertyStream out;
    EXPECT_FALSE(set.writeToStream(out));
}

}  // namespace
}  // namespace officeprops

namespace officeprops {
namespace {

using test::Bytes;

// A document summary stream: its first section's properties, a user-defined section after it.
struct DocumentSummaryLayout {
    const char* name;
    Bytes stream;
};

void PrintTo(const DocumentSummaryLayout& layout, std::ostream* os) { *os << layout.name; }

Bytes paddedHeadingPairs()
{
    // Texts padded to four bytes within the vectors, as the format describes them.
    test::StoredSection section{FMTID_DocSummaryInformation,
                                {{1, test::i2Value(932)},
                                 {12, test::headingPairsValue({{"ワークシート", 2}, {"グラフ", 1}}, true)},
                                 {13, test::textsValue({"Sheet1", "集計", "グラフ1"})},
                                 {15, test::textValue("旧会社")}}};
    return test::propertySetBytes({section});
}

Bytes unicodeDictionary()
{
    // A user-defined section of code page 1200: its names are UTF-16, each padded to four bytes.
    Bytes names = test::le32(2);
    for (const auto& [id, name] : std::vector<std::pair<std::uint32_t, std::u16string>>{{2, u"工事番号"}, {3, u"Client"}}) {
        Bytes entry = test::le32(id);
        const Bytes length = test::le32(static_cast<std::uint32_t>(name.size() + 1));
        entry.insert(entry.end(), length.begin(), length.end());
        for (char16_t c : name + u'\0') {
            entry.push_back(static_cast<std::uint8_t>(c));
            entry.push_back(static_cast<std::uint8_t>(c >> 8));
        }
        while (entry.size() % 4)
            entry.push_back(0);
        names.insert(names.end(), entry.begin(), entry.end());
    }
    Bytes number = test::le32(VT_I4);
    const Bytes seven = test::le32(7);
    number.insert(number.end(), seven.begin(), seven.end());
    return test::propertySetBytes({{FMTID_DocSummaryInformation, {{1, test::i2Value(932)}, {15, test::textValue("旧会社")}}},
                                   {test::USER_DEFINED_SECTION,
                                    {{0, names}, {1, test::i2Value(1200)}, {2, number}, {3, number}}}});
}

Bytes dictionaryOfAnEmptyEntry()
{
    // Its first entry, of id 0, has no bytes at all, not even a terminator.
    Bytes names = test::le32(1);
    for (std::uint32_t field : {0u, 0u})
        for (std::uint8_t b : test::le32(field))
            names.push_back(b);
    return test::propertySetBytes({{FMTID_DocSummaryInformation, {{0, names}, {1, test::i2Value(932)}, {15, test::textValue("旧会社")}}}});
}

class DocumentSummarySet : public ::testing::TestWithParam<DocumentSummaryLayout> {};

// Setting the company rewrites the stream: every other property, the vectors of variants and of
// texts and the dictionary among them, goes back as it was read, and libgsf reads all of it.
TEST_P(DocumentSummarySet, aChangedCompanyLeavesEveryOtherPropertyAsItWasRead)
{
    const Bytes& original = GetParam().stream;
    PropertyStream in(original);
    CPropertySet set;
    ASSERT_TRUE(set.readFromStream(in));
    CPropertySection* section = set.getSection(FMTID_DocSummaryInformation);
    ASSERT_NE(section, nullptr);
    ASSERT_TRUE(section->set(15, cp932::fromUtf8("新会社").value(), VT_LPSTR));
    PropertyStream out;
    ASSERT_TRUE(set.writeToStream(out));

    auto before = test::storedProperties(original);
    auto after = test::storedProperties(out.bytes());
    const test::Bytes company = test::textValue("新会社");
    EXPECT_EQ(after["document 15"], test::storedProperties(test::propertySetBytes({{FMTID_DocSummaryInformation, {{15, company}}}}))["document 15"]);
    for (auto* stored : {&before, &after}) {
        stored->erase("document 15");
        // A section without a dictionary gains one.
        if (!before.count("document 0"))
            stored->erase("document 0");
    }
    EXPECT_EQ(test::differences(before, after), std::vector<std::string>{});

    const test::LibgsfReading read = test::libgsfReading(original);
    const test::LibgsfReading written = test::libgsfReading(out.bytes());
    EXPECT_EQ(written.warnings, read.warnings);
    auto expected = read.properties;
    expected["dc:publisher"] = "新会社";
    EXPECT_EQ(test::differences(expected, written.properties), std::vector<std::string>{});

    // Read again, the set is written to the same bytes.
    PropertyStream again(out.bytes());
    CPropertySet reread;
    ASSERT_TRUE(reread.readFromStream(again));
    PropertyStream second;
    ASSERT_TRUE(reread.writeToStream(second));
    EXPECT_EQ(second.bytes(), out.bytes());
}

INSTANTIATE_TEST_SUITE_P(Layouts, DocumentSummarySet, ::testing::Values(
    DocumentSummaryLayout{"excelAsOfficeWritesIt", test::officePropertyStreams("xls").at(kDocSummaryStreamName)},
    DocumentSummaryLayout{"powerPointAsOfficeWritesIt", test::officePropertyStreams("ppt").at(kDocSummaryStreamName)},
    DocumentSummaryLayout{"wordAsLibgsfWritesIt", test::officePropertyStreams("doc", test::Layout::libgsf).at(kDocSummaryStreamName)},
    DocumentSummaryLayout{"textsPaddedInTheirVectors", paddedHeadingPairs()},
    DocumentSummaryLayout{"unicodeDictionary", unicodeDictionary()},
    DocumentSummaryLayout{"dictionaryOfAnEmptyEntry", dictionaryOfAnEmptyEntry()}));

// The dictionary keeps its names as they were stored, in their order, without an entry of its own.
TEST(PropertySet, theUserDefinedNamesKeepTheirCaseAndBytesAndGainNoEntry)
{
    const Bytes original = test::officePropertyStreams("doc").at(kDocSummaryStreamName);
    PropertyStream in(original);
    CPropertySet set;
    ASSERT_TRUE(set.readFromStream(in));
    PropertyStream out;
    ASSERT_TRUE(set.writeToStream(out));
    EXPECT_EQ(test::storedProperties(out.bytes()).at("user 0"), test::storedProperties(original).at("user 0"));
    const auto reading = test::libgsfReading(out.bytes());
    std::vector<std::string> names;
    for (const auto& [name, value] : reading.properties)
        if (name.find(':') == std::string::npos)
            names.push_back(name + "=" + value);
    EXPECT_EQ(names, (std::vector<std::string>{"ClientName=関東地方整備局", "工事番号=R5-001", "数量=12", "検査日=1675987200",
                                               "確認済=TRUE"}));
}

struct VariantVector {
    const char* name;
    Bytes value;  // type and stored bytes
    bool read;    // false: the set is refused
};

void PrintTo(const VariantVector& v, std::ostream* os) { *os << v.name; }

class PropertyVariantVector : public ::testing::TestWithParam<VariantVector> {};

Bytes variants(std::uint32_t count, const std::vector<Bytes>& elements)
{
    Bytes out = test::le32(VT_VECTOR | VT_VARIANT);
    const Bytes claimed = test::le32(count);
    out.insert(out.end(), claimed.begin(), claimed.end());
    for (const Bytes& element : elements)
        out.insert(out.end(), element.begin(), element.end());
    return out;
}

// A vector of variants whose elements cannot be measured: refused; one whose element is of a
// type unknown here: kept without value, so that the set is read but cannot be written.
TEST_P(PropertyVariantVector, isMeasuredByItsElements)
{
    // The vector last, so that an element it lacks is not taken from the value after it.
    test::StoredSection section{FMTID_DocSummaryInformation, {{15, test::textValue("会社")}, {12, GetParam().value}}};
    PropertyStream in(test::propertySetBytes({section}));
    CPropertySet set;
    ASSERT_EQ(set.readFromStream(in), GetParam().read);
    if (!GetParam().read)
        return;
    const CProperty* pairs = set.getSection(FMTID_DocSummaryInformation)->get(12);
    ASSERT_NE(pairs, nullptr);
    EXPECT_FALSE(pairs->hasValue());
    PropertyStream out;
    EXPECT_FALSE(set.writeToStream(out));
}

INSTANTIATE_TEST_SUITE_P(Vectors, PropertyVariantVector, ::testing::Values(
    VariantVector{"elementPastTheEnd", variants(2, {test::textValue("タイトル")}), false},
    VariantVector{"hugeCount", variants(0x40000000, {test::i4Value(1)}), false},
    VariantVector{"textCountPastTheEnd", variants(1, {test::le32(VT_LPSTR), test::le32(0x7FFFFFF0)}), false},
    VariantVector{"variantInAVariant", variants(1, {test::le32(VT_VARIANT), test::i4Value(1)}), true},
    VariantVector{"unknownElementType", variants(1, {test::le32(19), test::le32(5)}), true}));

}  // namespace
}  // namespace officeprops
