/*
 * Exercises XWConverter, which reads a file of conversion rules and applies them to a management
 * document, up to the higher version (false) or down to the lower one (true). The fixture writes
 * rules and documents into a temporary folder; trx() and load() turn short snippets into a rule
 * file and a loaded document. Results are compared through outline(), a compact text of the
 * document tree. Many tests convert up and then back down, since a rule has to work in both
 * directions.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

#include "interfaces/xmlrevise/xwconverter.h"
#include "interfaces/xmlshim/xmlshim.h"
#include "platform/text/cp932.h"

namespace {

namespace fs = std::filesystem;

const char* const reportV1 =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<reportdata DTD_version=\"01\">\n"
    "  <基礎情報><報告書フォルダ名>REPORT</報告書フォルダ名></基礎情報>\n"
    "  <報告書ファイル情報><報告書名>一般図</報告書名><報告書ファイル名>REPORT01.PDF</報告書ファイル名>"
    "<報告書ファイル日本語名>一般図</報告書ファイル日本語名></報告書ファイル情報>\n"
    "  <報告書ファイル情報><報告書名>詳細図</報告書名><報告書ファイル名>REPORT02.PDF</報告書ファイル名>"
    "<報告書ファイル日本語名>詳細図</報告書ファイル日本語名></報告書ファイル情報>\n"
    "  <その他><受注者説明文>説明</受注者説明文><予備>1</予備></その他>\n"
    "</reportdata>\n";

// A readable outline of a document: elements, their texts, and the one
// attribute the management files carry.
std::string outline(const XcsXmlNode& node)
{
    std::string out;
    // A null node marks the end of the children, so an empty node gives an empty string. Comments
    // and other node types leave no trace in the outline.
    for (XcsXmlNode child = node.getFirstChild(); !child.isNull(); child = child.getNextSibling()) {
        if (child.getNodeType() == XcsXmlNode::TEXT_NODE) {
            out += child.getValue();
        } else if (child.getNodeType() == XcsXmlNode::ELEMENT_NODE) {
            // The end tag is written as a bare "</>", so an element 予備 with the text 1 becomes
            // "<予備>1</>".
            out += "<" + child.getValue();
            if (child.hasAttribute("DTD_version"))
                out += " DTD_version=" + child.getAttribute("DTD_version");
            out += ">" + outline(child) + "</>";
        }
    }
    return out;
}

// Starts at the document node, so the root element is part of the text.
std::string outline(XmlDOMDocument<>& document)
{
    return outline(document.getDocument());
}

// Keeps the files of one test in a folder of its own, named by process id and test name so that
// runs side by side do not meet.
class XWConverterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A parameterised case's name holds "/": it must not make a nested folder that the
        // tear-down's removal would leave behind.
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(name.begin(), name.end(), '/', '_');
        m_folder = fs::temp_directory_path() / ("xmlrevise_" + std::to_string(::getpid()) + "_" + name);
        fs::create_directories(m_folder);
    }
    void TearDown() override { fs::remove_all(m_folder); }

    // Writes the bytes unchanged, which the Shift_JIS test relies on, and returns the path.
    std::string file(const std::string& name, const std::string& bytes)
    {
        const auto path = m_folder / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }

    // Wraps the rules in the XML declaration and the conversion root, so a test states only the
    // rules themselves.
    std::string trx(const std::string& rules)
    {
        return file("R" + std::to_string(m_files++) + ".TRX",
                    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<conversion>\n" + rules + "</conversion>\n");
    }

    // A failed load is recorded as a test failure, but the document is returned all the same.
    std::unique_ptr<XmlDOMDocument<>> load(const std::string& xml)
    {
        std::unique_ptr<XmlDOMDocument<>> document(XmlDocumentFactory::createDocument());
        EXPECT_TRUE(document->load(file("doc" + std::to_string(m_files++) + ".XML", xml), false));
        return document;
    }

    fs::path m_folder;
    // Shared by trx() and load(), so file names do not repeat within a test: R0.TRX may be
    // followed by doc1.XML.
    int m_files = 0;
};

TEST_F(XWConverterTest, aMissingOrUnusableFileIsNotReadyAndConvertsNothing)
{
    // Each entry fails for a reason of its own: no file, no XML, a wrong root around a good rule,
    // an unknown rule, rules lacking a needed attribute, and stray text. The last three use a
    // comma, a leading digit and a space, none of which an XML name may have there.
    const std::string unusable[] = {
        (m_folder / "absent.TRX").string(),
        file("text.TRX", "this is not XML"),
        file("root.TRX", "<?xml version=\"1.0\"?><rules><value element=\"a\" lower=\"1\" higher=\"2\"/></rules>"),
        trx("<rename from=\"a\" to=\"b\"/>"),
        trx("<element/>"),
        trx("<element higher=\"新要素\"/>"),  // an added element needs its parent
        trx("<attribute element=\"reportdata\"/>"),
        trx("<value element=\"a\" lower=\"1\"/>"),
        trx("text between rules<value element=\"a\" lower=\"1\" higher=\"2\"/>"),
        // names a document cannot hold
        trx("<attribute element=\"reportdata\" name=\"DTD_versi,n\" lower=\"01\" higher=\"02\"/>"),
        trx("<element lower=\"予備\" higher=\"1予備\"/>"),
        trx("<element higher=\"新 要素\" parent=\"その他\"/>"),
    };
    auto document = load(reportV1);
    // Taken before the loop to show that the refused conversions leave the document untouched.
    const std::string before = outline(*document);
    for (const auto& path : unusable) {
        XWConverter converter(path);
        EXPECT_FALSE(converter.isReady()) << path;
        EXPECT_EQ(converter.convert(*document, false), nullptr) << path;
    }
    EXPECT_EQ(outline(*document), before);
}

// A comment between rules is accepted, unlike the loose text refused above. The result must be a
// new document with equal content, not the given one.
TEST_F(XWConverterTest, anEmptyRuleListCopiesTheDocument)
{
    XWConverter converter(trx("<!-- the versions differ in nothing -->\n"));
    ASSERT_TRUE(converter.isReady());
    auto document = load(reportV1);
    XmlDOMDocument<>* converted = converter.convert(*document, false);
    ASSERT_NE(converted, nullptr);
    EXPECT_NE(converted, document.get());
    EXPECT_EQ(outline(*converted), outline(*document));
}

// Nothing has been loaded into this holder, so it has no document node. The conversion still
// returns a holder rather than null, and that one is empty as well.
TEST_F(XWConverterTest, anEmptyHolderGivesAnEmptyCopy)
{
    XWConverter converter(trx("<element lower=\"a\" higher=\"b\"/>\n"));
    std::unique_ptr<XmlDOMDocument<>> empty(XmlDocumentFactory::createDocument());
    XmlDOMDocument<>* converted = converter.convert(*empty, false);
    ASSERT_NE(converted, nullptr);
    EXPECT_TRUE(converted->getDocument().isNull());
}

// Without a parent attribute the rename reaches both file sections. Going down swaps the two
// names, which restores the original outline.
TEST_F(XWConverterTest, renamesElementsUpAndBackDown)
{
    XWConverter converter(trx("<element lower=\"報告書ファイル日本語名\" higher=\"報告書ファイル名称\"/>\n"));
    ASSERT_TRUE(converter.isReady());
    auto document = load(reportV1);
    XmlDOMDocument<>* up = converter.convert(*document, false);
    ASSERT_NE(up, nullptr);
    const std::string upText = outline(*up);
    EXPECT_EQ(upText.find("報告書ファイル日本語名"), std::string::npos) << upText;
    EXPECT_NE(upText.find("<報告書ファイル名称>一般図</>"), std::string::npos) << upText;
    EXPECT_NE(upText.find("<報告書ファイル名称>詳細図</>"), std::string::npos) << upText;

    XmlDOMDocument<>* down = converter.convert(*up, true);
    ASSERT_NE(down, nullptr);
    EXPECT_EQ(outline(*down), outline(*document));
}

// The same element name occurs under two parents, and just the one under the parent named by the
// rule is renamed.
TEST_F(XWConverterTest, aRenameLimitedToAParentLeavesOtherPlacesAlone)
{
    XWConverter converter(trx("<element lower=\"報告書名\" higher=\"報告書タイトル\" parent=\"報告書ファイル情報\"/>\n"));
    auto document = load(
        "<?xml version=\"1.0\"?><reportdata><基礎情報><報告書名>表紙</報告書名></基礎情報>"
        "<報告書ファイル情報><報告書名>一般図</報告書名></報告書ファイル情報></reportdata>");
    XmlDOMDocument<>* up = converter.convert(*document, false);
    ASSERT_NE(up, nullptr);
    EXPECT_EQ(outline(*up),
              "<reportdata><基礎情報><報告書名>表紙</></><報告書ファイル情報><報告書タイトル>一般図</></></>");
}

// A rule with higher but no lower describes an element that exists only in the higher version.
// Going up it is created with the given value in every matching parent; going down it is removed.
TEST_F(XWConverterTest, anElementOfTheHigherVersionIsAddedInItsPlaceAndRemovedGoingDown)
{
    XWConverter converter(trx(
        "<element higher=\"報告書ファイル作成ソフトウェア\" parent=\"報告書ファイル情報\" "
        "after=\"報告書ファイル名\" value=\"不明\"/>\n"));
    ASSERT_TRUE(converter.isReady());
    auto document = load(reportV1);
    XmlDOMDocument<>* up = converter.convert(*document, false);
    ASSERT_NE(up, nullptr);
    const XcsXmlNodeList files = up->getDocument().getElementsByTagName("報告書ファイル情報");
    ASSERT_EQ(files.getLength(), 2);
    for (int i = 0; i < files.getLength(); ++i) {
        // The new element must be the very next sibling of the file name and come before the
        // Japanese name, so its position is checked as well as its presence.
        const XcsXmlNode name = files.item(i).getElementsByTagName("報告書ファイル名").item(0);
        const XcsXmlNode added = name.getNextSibling();
        EXPECT_EQ(added.getValue(), "報告書ファイル作成ソフトウェア");
        EXPECT_EQ(added.getFirstChild().getValue(), "不明");
        EXPECT_EQ(added.getNextSibling().getValue(), "報告書ファイル日本語名");
    }

    XmlDOMDocument<>* down = converter.convert(*up, true);
    ASSERT_NE(down, nullptr);
    EXPECT_EQ(outline(*down), outline(*document));
}

TEST_F(XWConverterTest, anAddedElementGoesBeforeItsFollowerOrAtTheEndAndIsNotDoubled)
{
    // The first rule places by before. The second names a neighbour the parent lacks and so falls
    // back to the end. The third finds 予備 already there and adds no second one.
    XWConverter converter(trx(
        "<element higher=\"先頭\" parent=\"その他\" before=\"受注者説明文\"/>\n"
        "<element higher=\"末尾\" parent=\"その他\" after=\"無い要素\"/>\n"
        "<element higher=\"予備\" parent=\"その他\"/>\n"));
    auto document = load(reportV1);
    XmlDOMDocument<>* up = converter.convert(*document, false);
    ASSERT_NE(up, nullptr);
    const std::string text = outline(*up);
    EXPECT_NE(text.find("<その他><先頭></><受注者説明文>説明</><予備>1</><末尾></></>"), std::string::npos) << text;
}

// The mirror of an added element: lower without higher. The text is lost going up, so the way back
// uses the rule's value: 予備 held 1 at first and holds 0 after the round trip.
TEST_F(XWConverterTest, anElementOfTheLowerVersionIsDroppedGoingUpAndRestoredGoingDown)
{
    XWConverter converter(trx("<element lower=\"予備\" parent=\"その他\" after=\"受注者説明文\" value=\"0\"/>\n"));
    auto document = load(reportV1);
    XmlDOMDocument<>* up = converter.convert(*document, false);
    ASSERT_NE(up, nullptr);
    EXPECT_NE(outline(*up).find("<その他><受注者説明文>説明</></>"), std::string::npos) << outline(*up);

    XmlDOMDocument<>* down = converter.convert(*up, true);
    ASSERT_NE(down, nullptr);
    EXPECT_NE(outline(*down).find("<その他><受注者説明文>説明</><予備>0</></>"), std::string::npos)
        << outline(*down);
}

TEST_F(XWConverterTest, setsTheAttributeOfEachVersion)
{
    XWConverter converter(trx(
        "<attribute element=\"reportdata\" name=\"DTD_version\" lower=\"01\" higher=\"02\"/>\n"));
    auto document = load(reportV1);
    XmlDOMDocument<>* up = converter.convert(*document, false);
    ASSERT_NE(up, nullptr);
    EXPECT_EQ(up->getDocument().getDocumentElement().getAttribute("DTD_version"), "02");
    XmlDOMDocument<>* down = converter.convert(*up, true);
    EXPECT_EQ(down->getDocument().getDocumentElement().getAttribute("DTD_version"), "01");

    // An empty lower value means that the lower version has no such attribute. It is removed going
    // down although the document holds 01 and not the rule's 03.
    XWConverter introduced(trx("<attribute element=\"reportdata\" name=\"DTD_version\" lower=\"\" higher=\"03\"/>\n"));
    XmlDOMDocument<>* lower = introduced.convert(*document, true);
    ASSERT_NE(lower, nullptr);
    EXPECT_FALSE(lower->getDocument().getDocumentElement().hasAttribute("DTD_version"));
}

// The whole text must equal the value of the version being left. So 1 becomes 01 while 2 stays,
// and an empty lower value matches the empty element but not the one holding 説明.
TEST_F(XWConverterTest, changesOnlyTheTextsThatHoldTheVersionsValue)
{
    XWConverter converter(trx("<value element=\"予備\" lower=\"1\" higher=\"01\"/>\n"
                              "<value element=\"受注者説明文\" lower=\"\" higher=\"なし\"/>\n"));
    auto document = load(
        "<?xml version=\"1.0\"?><reportdata><その他><予備>1</予備><予備>2</予備>"
        "<受注者説明文/><受注者説明文>説明</受注者説明文></その他></reportdata>");
    XmlDOMDocument<>* up = converter.convert(*document, false);
    ASSERT_NE(up, nullptr);
    EXPECT_EQ(outline(*up),
              "<reportdata><その他><予備>01</><予備>2</><受注者説明文>なし</><受注者説明文>説明</></></>");
    XmlDOMDocument<>* down = converter.convert(*up, true);
    EXPECT_EQ(outline(*down), outline(*document));
}

TEST_F(XWConverterTest, rulesRunInOrderGoingUpAndInReverseGoingDown)
{
    // The second rule names the parent by the name the first rule gave it.
    XWConverter converter(trx("<element lower=\"その他\" higher=\"付加情報\"/>\n"
                              "<element higher=\"備考\" parent=\"付加情報\" value=\"-\"/>\n"));
    auto document = load(reportV1);
    XmlDOMDocument<>* up = converter.convert(*document, false);
    ASSERT_NE(up, nullptr);
    EXPECT_NE(outline(*up).find("<付加情報><受注者説明文>説明</><予備>1</><備考>-</></>"), std::string::npos)
        << outline(*up);
    // Going down, the second rule must run first: 備考 has to be removed while its parent is still
    // called 付加情報. Renaming the parent first would leave the second rule without a match.
    XmlDOMDocument<>* down = converter.convert(*up, true);
    EXPECT_EQ(outline(*down), outline(*document));
}

// Both results are read after the second call, so a repeated conversion must neither reuse nor
// change the earlier result.
TEST_F(XWConverterTest, leavesTheGivenDocumentAndEarlierResultsAsTheyWere)
{
    XWConverter converter(trx("<element lower=\"予備\" higher=\"予備2\"/>\n"));
    auto document = load(reportV1);
    const std::string before = outline(*document);
    XmlDOMDocument<>* first = converter.convert(*document, false);
    XmlDOMDocument<>* second = converter.convert(*document, false);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(outline(*document), before);
    EXPECT_EQ(outline(*first), outline(*second));
    EXPECT_NE(outline(*first).find("<予備2>1</>"), std::string::npos);
}

TEST_F(XWConverterTest, readsAShiftJisConversionFile)
{
    // The rule names are stored as Shift_JIS bytes but have to match the element names of a UTF-8
    // document, so the converter must decode them by the declared encoding.
    const auto bytes = cp932::fromUtf8(
        "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n<conversion>\n"
        "<element lower=\"受注者説明文\" higher=\"受注者説明\"/>\n</conversion>\n");
    // The encoding step can fail, and the result is dereferenced below.
    ASSERT_TRUE(bytes);
    XWConverter converter(file("SJIS.TRX", *bytes));
    ASSERT_TRUE(converter.isReady());
    auto document = load(reportV1);
    XmlDOMDocument<>* up = converter.convert(*document, false);
    ASSERT_NE(up, nullptr);
    EXPECT_NE(outline(*up).find("<受注者説明>説明</>"), std::string::npos) << outline(*up);
}

// The output of one converter is the input of the next. On the way back the steps run in the
// opposite order, the second before the first, to undo the latest change first.
TEST_F(XWConverterTest, stepsChainOverSeveralVersionsAndBack)
{
    XWConverter step1(trx("<attribute element=\"reportdata\" name=\"DTD_version\" lower=\"01\" higher=\"02\"/>\n"
                          "<element lower=\"予備\" higher=\"予備欄\"/>\n"));
    XWConverter step2(trx("<attribute element=\"reportdata\" name=\"DTD_version\" lower=\"02\" higher=\"03\"/>\n"
                          "<element higher=\"位置情報\" parent=\"その他\" after=\"受注者説明文\"/>\n"));
    auto document = load(reportV1);
    XmlDOMDocument<>* two = step1.convert(*document, false);
    XmlDOMDocument<>* three = step2.convert(*two, false);
    EXPECT_NE(outline(*three).find("<reportdata DTD_version=03>"), std::string::npos) << outline(*three);
    // The added element has no value, so it is empty. It stands between its neighbour and the
    // element that the first step renamed.
    EXPECT_NE(outline(*three).find("<受注者説明文>説明</><位置情報></><予備欄>1</>"), std::string::npos)
        << outline(*three);

    XmlDOMDocument<>* backTwo = step2.convert(*three, true);
    XmlDOMDocument<>* backOne = step1.convert(*backTwo, true);
    EXPECT_EQ(outline(*backOne), outline(*document));
}

}  // namespace

// The after and before attributes can list several names, and the first one the parent has decides
// the place. The first 場所情報 has no 水系, so 測地系 goes before 境界; the second has it and takes the
// place before 水系. The first 件名 lets 番号 follow 登録; the second has neither name of its after list,
// so before decides.
TEST_F(XWConverterTest, anAddedElementTakesTheFirstPlaceOfItsListsThatTheParentHas)
{
    XWConverter converter(trx(
        "<element higher=\"測地系\" parent=\"場所情報\" before=\"水系 境界\" value=\"01\"/>\n"
        "<element higher=\"番号\" parent=\"件名\" after=\"無い 登録\" before=\"名称\"/>\n"));
    ASSERT_TRUE(converter.isReady());
    auto document = load("<?xml version=\"1.0\"?><d><場所情報><境界/></場所情報><場所情報><水系/><境界/></場所情報>"
                         "<件名><登録>1</登録><名称/></件名><件名><名称/></件名></d>");
    XmlDOMDocument<>* up = converter.convert(*document, false);
    ASSERT_NE(up, nullptr);
    EXPECT_EQ(outline(*up), "<d><場所情報><測地系>01</><境界></></><場所情報><測地系>01</><水系></><境界></></>"
                            "<件名><登録>1</><番号></><名称></></><件名><番号></><名称></></></>");
}

// Each case: the rules, a document of the lower version, the same of the higher version.
struct PlaceCase {
    // Becomes part of the test's name, so it must be unique in the table and made of letters,
    // digits and underscores.
    const char* name;
    const char* rules;
    const char* lower;
    const char* higher;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// PlaceCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const PlaceCase& c, std::ostream* out)
{
    *out << c.name;
}

class XWConverterPlaces : public XWConverterTest, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(XWConverterPlaces, convertsUpAndBackDown)
{
    const PlaceCase& c = GetParam();
    XWConverter converter(trx(c.rules));
    ASSERT_TRUE(converter.isReady());
    auto lower = load(std::string("<?xml version=\"1.0\"?>") + c.lower);
    auto higher = load(std::string("<?xml version=\"1.0\"?>") + c.higher);
    XmlDOMDocument<>* up = converter.convert(*lower, false);
    ASSERT_NE(up, nullptr);
    EXPECT_EQ(outline(*up), outline(*higher));
    // Starts from the higher document written in the table and not from the result above, so a
    // fault in one direction cannot hide behind the other.
    XmlDOMDocument<>* down = converter.convert(*higher, true);
    ASSERT_NE(down, nullptr);
    EXPECT_EQ(outline(*down), outline(*lower));
}

// A move takes the element from one parent to the end of the other. A group puts the first of each
// member into one new element, the second of each into the next, and stands where the members
// stood: codes 1, 2 and addresses A, B become (1, A) and (2, B). With a 1, 2 and b x the second
// group holds just a 2. Going down, the groups dissolve and the members are sorted by name again.
const PlaceCase kPlaceCases[] = {
    {"movedToTheEnclosingElement", "<move element=\"TAG\" lower=\"ソフト\" higher=\"r\"/>",
     "<r><ソフト><名>P</名><TAG>1</TAG><TAG>2</TAG></ソフト><報告>x</報告></r>",
     "<r><ソフト><名>P</名></ソフト><報告>x</報告><TAG>1</TAG><TAG>2</TAG></r>"},
    {"movedOnlyFromItsParent", "<move element=\"TAG\" lower=\"ソフト\" higher=\"r\"/>",
     "<r><ソフト><TAG>1</TAG></ソフト><他><TAG>2</TAG></他></r>",
     "<r><ソフト></ソフト><他><TAG>2</TAG></他><TAG>1</TAG></r>"},
    {"pairsGrouped", "<group parent=\"件名\" higher=\"住所情報\" members=\"コード 住所\"/>",
     "<r><件名><名称>n</名称><コード>1</コード><コード>2</コード><住所>A</住所><住所>B</住所><期間>t</期間></件名></r>",
     "<r><件名><名称>n</名称><住所情報><コード>1</コード><住所>A</住所></住所情報>"
     "<住所情報><コード>2</コード><住所>B</住所></住所情報><期間>t</期間></件名></r>"},
    {"unevenMembersGroupedAsFarAsTheyGo", "<group parent=\"件名\" higher=\"組\" members=\"a b\"/>",
     "<r><件名><a>1</a><a>2</a><b>x</b></件名></r>",
     "<r><件名><組><a>1</a><b>x</b></組><組><a>2</a></組></件名></r>"},
    {"aParentWithoutMembersGetsNoGroup", "<group parent=\"件名\" higher=\"組\" members=\"a b\"/>",
     "<r><件名><c>1</c></件名></r>", "<r><件名><c>1</c></件名></r>"},
    {"groupsGatherOnlyTheirParentsMembers", "<group parent=\"件名\" higher=\"組\" members=\"a\"/>",
     "<r><件名><a>1</a></件名><他><a>2</a></他></r>", "<r><件名><組><a>1</a></組></件名><他><a>2</a></他></r>"},
};

// The generator replaces the default numbering, so a failing case shows up by name.
INSTANTIATE_TEST_SUITE_P(Rules, XWConverterPlaces, ::testing::ValuesIn(kPlaceCases),
                         [](const ::testing::TestParamInfo<PlaceCase>& info) { return std::string(info.param.name); });

// The element c is no member of the rule, so it disappears with its group. The members come out in
// the order of the members list, both a before b, although the groups held them as 1, x, 2; z
// keeps its place after them.
TEST_F(XWConverterTest, groupsGoingDownDropWhatOnlyTheGroupHeld)
{
    XWConverter converter(trx("<group parent=\"p\" higher=\"組\" members=\"a b\"/>"));
    auto higher = load("<?xml version=\"1.0\"?><r><p><組><a>1</a><b>x</b><c>only</c></組><組><a>2</a></組><z/></p></r>");
    XmlDOMDocument<>* down = converter.convert(*higher, true);
    ASSERT_NE(down, nullptr);
    EXPECT_EQ(outline(*down), "<r><p><a>1</><a>2</><b>x</><z></></></>");
}

TEST_F(XWConverterTest, unusableMoveAndGroupRulesMakeTheFileUnusable)
{
    // The move rules lack a target, name the same parent twice, and lack the element. The group
    // rules lack members, the group name, and the parent; then the group is its own member, its
    // name is two names, and a member name starts with a digit.
    for (const char* rule : {"<move element=\"a\" lower=\"p\"/>", "<move element=\"a\" lower=\"p\" higher=\"p\"/>",
                             "<move lower=\"p\" higher=\"q\"/>", "<group parent=\"p\" higher=\"g\"/>",
                             "<group parent=\"p\" members=\"a\"/>", "<group higher=\"g\" members=\"a\"/>",
                             "<group parent=\"p\" higher=\"g\" members=\"a g\"/>",
                             "<group parent=\"p\" higher=\"g h\" members=\"a\"/>",
                             "<group parent=\"p\" higher=\"g\" members=\"a 1b\"/>"}) {
        XWConverter converter(trx(rule));
        EXPECT_FALSE(converter.isReady()) << rule;
    }
}
