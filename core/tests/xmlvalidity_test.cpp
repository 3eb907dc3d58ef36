// What the user is told of a management file its DTD refuses: the file and the elements it lacks,
// and the parser's problems in Japanese.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <filesystem>
#include <string>
#include <vector>

#include "core/rules/xmlvalidity.h"
#include "interfaces/xmlshim/xcsxmldocument.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "interfaces/xmlshim/xcsxmlnode.h"
#include "interfaces/xmlshim/xmldocumentfactory.h"
#include "core/runtime/xmlproblemtext.h"
#include "platform/text/cp932.h"
#include "testreset/testshared.h"

namespace {

namespace fs = std::filesystem;

struct ModelCase {
    const char* model;
    std::vector<std::string> required;
};

TEST(XmlValidity, aContentModelRequiresItsPlainAndRepeatedNamesOfItsTopSequence)
{
    const ModelCase cases[] = {
        {"(基礎情報,ボーリング情報+,柱状図*,その他ファイル用TAG*)", {"基礎情報", "ボーリング情報"}},
        {"(名称, 番号?, 電子柱状図, 電子簡略柱状図)", {"名称", "電子柱状図", "電子簡略柱状図"}},
        {"(a,(b|c),d)", {"a", "d"}},
        {"(a|b)", {}},
        {"(a,b)*", {}},
        {"(a,b)+", {"a", "b"}},
        {"(#PCDATA)", {}},
        {"EMPTY", {}},
    };
    for (const ModelCase& one : cases)
        EXPECT_EQ(brisco::requiredNames(one.model), one.required) << one.model;
}

TEST(XmlValidity, theMissingElementsAreThoseAnElementOfTheModelLacks)
{
    // BORING(基礎情報, ボーリング情報(名称)): the boring's information lacks its logs.
    const std::vector<XcsXmlDOMDocument::ElementEntry> elements = {
        {"BORING", "", -1}, {"基礎情報", "", 0}, {"ボーリング情報", "", 0}, {"名称", "BH-1", 2}};
    EXPECT_EQ(brisco::missingElements("(名称,番号?,電子柱状図,電子簡略柱状図)", elements),
              (std::vector<std::string>{"電子柱状図", "電子簡略柱状図"}));
    EXPECT_EQ(brisco::missingElements("(基礎情報,ボーリング情報+)", elements), std::vector<std::string>{});
}

TEST(XmlValidity, whatTheDtdRefusesReadsInJapanese)
{
    struct Case {
        const char* english;
        const char* japanese;
    };
    const Case cases[] = {
        {"missing elements in content model '(a,b)'", "DTDが必要とする要素がありません。"},
        {"element 'x' is not allowed for content model '(a,b)'", "DTDが認めない位置に要素「x」があります。"},
        {"no declaration found for element 'x'", "DTDにない要素「x」があります。"},
        {"\"BRG0150.DTD\" was not read: it lies outside the folder of the document",
         "「BRG0150.DTD」は文書のフォルダの外にあるため読み込みません。"},
        {"\"http://h/B.DTD\" was not read: only local files are read, never network addresses",
         "「http://h/B.DTD」はネットワーク上にあるため読み込みません。"},
        {"\"B.DTD\" cannot be opened", "「B.DTD」を開けません。"},
        {"the document names no DTD to validate against", "DOCTYPEでDTDが指定されていません。"},
        {"required attribute 'DTD_version' was not provided", "必須の属性がありません。"},
        {"the file cannot be opened: no such file", "ファイルを開けません。"},
        // The fixed value names the attribute, the file's value and the DTD's.
        {"attribute 'DTD_version' has value '03' that does not match its #FIXED value '05'",
         "属性「DTD_version」の値「03」がDTDの固定値「05」と違います。"},
        {"attribute 'a' has value '' that does not match its #FIXED value '1.0'",
         "属性「a」の値「」がDTDの固定値「1.0」と違います。"},
        {"value does not match its #FIXED value", "属性の値がDTDの値と違います。"},
    };
    for (const Case& one : cases)
        EXPECT_EQ(brisco::xmlProblemText(one.english), one.japanese) << one.english;
}

class ManagementFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/pelna-xmlvalidity-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        folder = pattern;
        pelnatest::writeFile(folder / "T.DTD",
                             "<!ELEMENT T (基礎情報, 情報+)>\n<!ELEMENT 基礎情報 (#PCDATA)>\n"
                             "<!ELEMENT 情報 (名称, 電子柱状図, 電子簡略柱状図)>\n<!ELEMENT 名称 (#PCDATA)>\n"
                             "<!ELEMENT 電子柱状図 (#PCDATA)>\n<!ELEMENT 電子簡略柱状図 (#PCDATA)>\n");
    }
    void TearDown() override { fs::remove_all(folder); }

    std::string write(const std::string& body)
    {
        const fs::path file = folder / "T.XML";
        pelnatest::writeFile(file, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE T SYSTEM \"T.DTD\">\n" + body);
        return file.string();
    }

    fs::path folder;
};

TEST_F(ManagementFile, aValidFileAnswersNothing)
{
    EXPECT_EQ(brisco::invalidAgainstDtd(write("<T><基礎情報>a</基礎情報><情報><名称>n</名称><電子柱状図>L.PDF</電子柱状図>"
                                              "<電子簡略柱状図>D.P21</電子簡略柱状図></情報></T>")),
              "");
}

TEST_F(ManagementFile, aFileThatLacksElementsNamesItselfAndThem)
{
    EXPECT_EQ(brisco::invalidAgainstDtd(write("<T><基礎情報>a</基礎情報><情報><名称>n</名称></情報></T>")),
              "T.XMLはDTDに合いません。要素がありません: 電子柱状図、電子簡略柱状図");
}

TEST_F(ManagementFile, anotherProblemIsNamedWithItsLineInJapanese)
{
    EXPECT_EQ(brisco::invalidAgainstDtd(write("<T><基礎情報>a</基礎情報><情報><名称>n</名称><電子柱状図>L</電子柱状図>"
                                              "<電子簡略柱状図>D</電子簡略柱状図><他>x</他></情報></T>")),
              "T.XMLはDTDに合いません（3行目）。DTDにない要素「他」があります。");
}

}  // namespace

// The refusal says why in the user's words and names the file as the user knows it: an element
// out of place by its name, a DTD that was not read by its own name, without a line it has not.
TEST_F(ManagementFile, aRefusalNamesTheFileAsShownAndItsCause)
{
    pelnatest::writeFile(folder.parent_path() / (folder.filename().string() + "-outer.DTD"), "<!ELEMENT T ANY>\n");
    struct Case {
        std::string doctype;
        std::string body;
        std::string expected;
    };
    const std::string outer = "../" + folder.filename().string() + "-outer.DTD";
    const Case cases[] = {
        {"T.DTD", "<T><基礎情報>a</基礎情報><情報><名称>n</名称><電子簡略柱状図>D</電子簡略柱状図>\n"
                  "<電子柱状図>L</電子柱状図></情報></T>",
         "DISK01/T.XMLはDTDに合いません（4行目）。DTDが認めない位置に要素「電子簡略柱状図」があります。"},
        {outer, "<T/>", "DISK01/T.XMLはDTDに合いません。「" + outer + "」は文書のフォルダの外にあるため読み込みません。"},
        {"NONE.DTD", "<T/>", "DISK01/T.XMLはDTDに合いません。「NONE.DTD」を開けません。"},
    };
    for (const Case& one : cases) {
        const fs::path file = folder / "T.XML";
        pelnatest::writeFile(file, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE T SYSTEM \"" + one.doctype +
                                       "\">\n" + one.body);
        EXPECT_EQ(brisco::invalidAgainstDtd(file.string(), "DISK01/T.XML"), one.expected) << one.doctype;
    }
    fs::remove(folder.parent_path() / (folder.filename().string() + "-outer.DTD"));
}

// A file declaring Shift_JIS is read as the owners' checkers read it: a character only the vendor
// table has is named with its line and the element holding it; so is one Shift_JIS has no bytes
// for, written as a reference, which whoever reads the file takes for that character, with its
// code. A reference to a character of plain Shift_JIS (in any of its forms), or the text of one
// in a comment, a CDATA section or an instruction, is no such character.
TEST_F(ManagementFile, aCharacterPlainShiftJisLacksIsNamedWithItsLineAndItem)
{
    const auto sjis = [](const std::string& text) { return cp932::fromUtf8(text).value_or(""); };
    const std::string head = "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n";
    struct Case {
        std::string bytes;
        std::string expected;
    };
    const Case cases[] = {
        {head + sjis("<T>\n<名称>第①編</名称></T>"),
         "DISK01/T.XMLはShift_JISで読めません（3行目）。「名称」にShift_JISにない文字「①」があります。"},
        {head + sjis("<T><a>x</a><b/>㈱</T>"),
         "DISK01/T.XMLはShift_JISで読めません（2行目）。「T」にShift_JISにない文字「㈱」があります。"},
        {head + sjis("<T><!-- <c> --><名称 a=\"髙\"/></T>"),
         "DISK01/T.XMLはShift_JISで読めません（2行目）。「名称」にShift_JISにない文字「髙」があります。"},
        {"<?xml version='1.0' encoding='shift_jis'?>" + sjis("<T>Ⅲ</T>"),
         "DISK01/T.XMLはShift_JISで読めません（1行目）。「T」にShift_JISにない文字「Ⅲ」があります。"},
        {head + "<T>\x80</T>", "DISK01/T.XMLはShift_JISで読めません（2行目）。「T」にShift_JISにない文字「0x80」があります。"},
        {head + sjis("<T>第1編 報告書ー～</T>"), ""},
        {"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<T>①</T>", ""},
        {sjis("<T>①</T>"), ""},
        // A character Shift_JIS has no bytes for, written as a reference.
        {head + sjis("<T>\n<名称>雪&#x2603;</名称></T>"),
         "DISK01/T.XMLはShift_JISで書けません（3行目）。「名称」にShift_JISにない文字「☃」（U+2603）があります。"},
        {head + sjis("<T><名称 a=\"&#8364;\"/></T>"),
         "DISK01/T.XMLはShift_JISで書けません（2行目）。「名称」にShift_JISにない文字「€」（U+20AC）があります。"},
        {head + sjis("<T>&#xa5;</T>"), "DISK01/T.XMLはShift_JISで書けません（2行目）。「T」にShift_JISにない文字「¥」（U+00A5）があります。"},
        {head + sjis("<T>a&#x200B;b</T>"),
         "DISK01/T.XMLはShift_JISで書けません（2行目）。「T」にShift_JISにない文字「\u200B」（U+200B）があります。"},
        {head + sjis("<T>&#x1F600;</T>"),
         "DISK01/T.XMLはShift_JISで書けません（2行目）。「T」にShift_JISにない文字「😀」（U+1F600）があります。"},
        {head + sjis("<!DOCTYPE T [<!ENTITY s \"&#x2603;\">]>\n<T>&s;</T>"),
         "DISK01/T.XMLはShift_JISで書けません（2行目）。Shift_JISにない文字「☃」（U+2603）があります。"},
        // A control code no written text holds, as its byte or as a reference; tab and the line
        // ends are text.
        {head + sjis("<T>\n<名称>a\x7F</名称></T>"), "DISK01/T.XMLはShift_JISで書けません（3行目）。「名称」に制御文字（U+007F）があります。"},
        {head + "<T>\x1C</T>", "DISK01/T.XMLはShift_JISで書けません（2行目）。「T」に制御文字（U+001C）があります。"},
        {head + sjis("<T><名称 a=\"&#x85;\"/></T>"),
         "DISK01/T.XMLはShift_JISで書けません（2行目）。「名称」に制御文字（U+0085）があります。"},
        {head + sjis("<T>&#1;</T>"), "DISK01/T.XMLはShift_JISで書けません（2行目）。「T」に制御文字（U+0001）があります。"},
        {head + sjis("<T>\t\r\n&#xD;<!-- \x7F --></T>"), ""},
        {head + sjis("<T>&#x301C;&#xFF5E;&#x2212;&#65;&#x9;&#xA;&lt;&#x3042;</T>"), ""},
        {head + sjis("<T><!-- &#x2603; --><![CDATA[&#x2603;]]><?p &#x2603;?>&amp;#x2603;</T>"), ""},
        {head + sjis("<T>&#x2603</T>"), ""},
        {"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<T>&#x2603;</T>", ""},
    };
    for (const Case& one : cases) {
        const fs::path file = folder / "T.XML";
        pelnatest::writeFile(file, one.bytes);
        EXPECT_EQ(brisco::outsideShiftJis(file.string(), "DISK01/T.XML"), one.expected) << one.bytes;
    }
}

// A control code typed into a value is written as no other character's byte: a C0 code but tab
// and the line ends, which XML holds in no form, is refused by the save, and DEL or a C1 code by
// the image's check, each naming the item and the code (the check its line too); tab and the line
// ends are written and read back as typed.
TEST_F(ManagementFile, aControlCodeInAValueIsRefusedAndNeverWrittenAsAnotherCharacter)
{
    std::vector<char32_t> codes;
    for (char32_t code = 1; code <= 0x9F; ++code) {
        if (code < 0x20 || code >= 0x7F)
            codes.push_back(code);
    }
    const fs::path file = folder / "T.XML";
    const std::string nameTag = cp932::fromUtf8("<名称").value_or("");
    for (const char32_t code : codes) {
        char hex[8];
        std::snprintf(hex, sizeof hex, "%04X", static_cast<unsigned>(code));
        SCOPED_TRACE(hex);
        const std::string typed = "a" + cp932::utf8Of(code) + "b";
        std::unique_ptr<XcsXmlDOMDocument> document(XmlDocumentFactory::createDocument());
        XcsXmlDocument dom = document->createDocument("T");
        XcsXmlNode item = dom.createElement("名称");
        item.appendChild(dom.createTextNode(typed));
        dom.getDocumentElement().appendChild(item);
        fs::remove(file);
        if (code < 0x20 && !(code == U'\t' || code == U'\n' || code == U'\r')) {
            // XML holds these in no form: the save refuses the document, naming the item and code.
            try {
                document->save(file.string(), true);
                ADD_FAILURE() << "saved";
            } catch (const std::exception& error) {
                EXPECT_EQ(std::string(error.what()),
                          std::string("文書をShift_JISで書き込めません。「名称」に制御文字（U+") + hex + "）があります。");
            }
            EXPECT_FALSE(fs::exists(file));
            continue;
        }
        ASSERT_TRUE(document->save(file.string(), true));
        const std::string bytes = pelnatest::readFile(file);
        const bool text = code == U'\t' || code == U'\n' || code == U'\r';
        // Xerces' converter writes DEL as FS, FS as SUB and SUB as DEL.
        for (const char byte : {'\x1A', '\x1C', '\x7F'})
            EXPECT_EQ(bytes.find(byte), std::string::npos) << bytes;
        if (!text) {
            const std::size_t at = bytes.find(nameTag);
            ASSERT_NE(at, std::string::npos) << bytes;
            const long line = static_cast<long>(std::count(bytes.begin(), bytes.begin() + static_cast<long>(at), '\n')) + 1;
            EXPECT_EQ(brisco::outsideShiftJis(file.string(), "DISK01/T.XML"),
                      "DISK01/T.XMLはShift_JISで書けません（" + std::to_string(line) + "行目）。「名称」に制御文字（U+" +
                          hex + "）があります。")
                << bytes;
            continue;
        }
        EXPECT_EQ(brisco::outsideShiftJis(file.string(), "DISK01/T.XML"), "") << bytes;
        std::unique_ptr<XcsXmlDOMDocument> back(XmlDocumentFactory::createDocument());
        ASSERT_TRUE(back->load(file.string(), false));
        EXPECT_EQ(back->getXmlData("名称"), typed);
    }
}
