// The save's bytes in bulk (the plain writer or Xerces in UTF-16, converted
// whole to Shift_JIS) against the formatter's own, for every shape a document
// can take.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <optional>
#include <string>
#include <vector>

#include <xercesc/dom/DOMCDATASection.hpp>
#include <xercesc/dom/DOMComment.hpp>
#include <xercesc/dom/DOMDocument.hpp>
#include <xercesc/dom/DOMElement.hpp>
#include <xercesc/dom/DOMText.hpp>

#include "interfaces/xmlshim/detail/access.h"
#include "interfaces/xmlshim/detail/documentwriter.h"
#include "interfaces/xmlshim/detail/plainwriter.h"
#include "interfaces/xmlshim/detail/shiftjisoutput.h"
#include "interfaces/xmlshim/detail/utf16.h"
#include "interfaces/xmlshim/xcsxmlexception.h"
#include "testsupport.h"

using namespace xmlshimtest;
using xmlshim::detail::DocumentData;

namespace {

// Xerces' own nodes that no file loads as they stand: what an edit builds.
using ConvertedSaveEdit = std::function<void(xercesc::DOMDocument&)>;

struct ConvertedSaveCase
{
    // Becomes part of the test's name, so it must be unique in the table and use only letters,
    // digits and underscores.
    const char* name;
    // The file (UTF-8 unless its declaration says otherwise), loaded without validation.
    std::string text;
    // Whether a Shift_JIS save takes the conversion: false where the document holds a
    // character that Shift_JIS lacks or Xerces refuses it in any encoding.
    bool converts;
    // Whether the shape is one the plain writer takes (and a UTF-16 save then skips Xerces).
    bool plain;
    // Empty for rows that are tested just as loaded; loadRow checks for that before calling it.
    ConvertedSaveEdit edit = {};
};

// GoogleTest finds this by the type of its argument and prints the row's name in messages; without
// it a failure would show the raw bytes of the struct.
void PrintTo(const ConvertedSaveCase& row, std::ostream* out)
{
    *out << row.name;
}

std::u16string convertedSaveText(const char* utf8)
{
    return xmlshim::detail::toXml(utf8);
}

// The pointer goes into text and lasts no longer than it does. The callers below pass a temporary,
// which lives until the whole statement that uses the pointer has ended.
const XMLCh* convertedSaveChars(const std::u16string& text)
{
    return xmlshim::detail::xmlChars(text);
}

// Appends node to the root element.
void convertedSaveAppend(xercesc::DOMDocument& document, xercesc::DOMNode* node)
{
    document.getDocumentElement()->appendChild(node);
}

// The edit runs later, from loadRow, and holds only the pointer, so utf8 must be a literal or
// something else that lives as long. Building the node directly lets it hold a raw carriage
// return, which a parser would have turned into a line feed.
ConvertedSaveEdit convertedSaveTextNode(const char* utf8)
{
    return [utf8](xercesc::DOMDocument& document) {
        convertedSaveAppend(document, document.createTextNode(convertedSaveChars(convertedSaveText(utf8))));
    };
}

// Sets the attribute v directly, because a parser turns a raw tab or line break in an attribute
// value into a space. As above, only the pointer is kept.
ConvertedSaveEdit convertedSaveAttribute(const char* utf8)
{
    return [utf8](xercesc::DOMDocument& document) {
        document.getDocumentElement()->setAttribute(u"v", convertedSaveChars(convertedSaveText(utf8)));
    };
}

// Elements nested deeper than the writer keeps indents for, with a sibling at each depth.
std::string convertedSaveDeep(int depth)
{
    // A depth of 1 gives r holding d and f, where d holds an empty e and then g, and f holds 0.
    // Each closing d is followed by an f, so the indentation has to be right on the way back up as
    // well as on the way down.
    std::string text = "<r>";
    for (int i = 0; i < depth; ++i)
        text += "<d><e/>";
    text += "<g>底</g>";
    for (int i = 0; i < depth; ++i)
        text += "</d><f>" + std::to_string(i) + "</f>";
    return text + "</r>";
}

// More names than the writer keeps tags for, each met twice.
std::string convertedSaveManyNames(int count)
{
    // All the names are met once before the first comes round again: with a count of 2 the order
    // is 名0, 名1, 名0, 名1. With more names than the writer keeps, the second round therefore meets
    // both kept and unkept ones. The x inside holds the round, 0 or 1.
    std::string text = "<r>";
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < count; ++i) {
            const std::string name = "名" + std::to_string(i);
            text += "<" + name + "><x>" + std::to_string(round) + "</x></" + name + ">";
        }
    }
    return text + "</r>";
}

// Each row gives the name, the text, converts, plain and sometimes an edit. Rows whose name starts
// with "built" make in the tree what a file would not give as it stands. A new row needs both
// flags worked out, as the first test checks them in both directions: a fast way that takes too
// much fails just like one that takes too little.
const std::vector<ConvertedSaveCase>& convertedSaveCases()
{
    static const std::vector<ConvertedSaveCase> cases = {
        {"plain", "<r><a>text</a><b/><c x=\"1\" y=\"2\">t</c></r>", true, true},
        {"nested", "<r><a><b><c><d>deep</d></c></b><e/></a><f>x</f></r>", true, true},
        {"doctype", "<!DOCTYPE r SYSTEM \"R.DTD\"><r><a>1</a></r>", true, true},
        {"doctypePublic", "<!DOCTYPE r PUBLIC \"-//X//DTD R//EN\" \"R.DTD\"><r/>", true, true},
        {"internalSubset",
         "<!DOCTYPE r [<!ELEMENT r (#PCDATA)><!ATTLIST r v CDATA \"default\"><!ENTITY e \"entity\">]><r>a&e;b</r>",
         true, false},
        {"internalSubsetAndSystem", "<!DOCTYPE r SYSTEM \"R.DTD\" [<!ENTITY e \"値\">]><r>&e;</r>", true, false},
        {"styleSheet", "<?xml-stylesheet type=\"text/xsl\" href=\"R.XSL\"?><r><a>1</a></r>", true, true},
        {"doctypeAndStyleSheet",
         "<!DOCTYPE r SYSTEM \"R.DTD\"><?xml-stylesheet type=\"text/xsl\" href=\"R.XSL\"?><r><a>1</a></r>", true, true},
        {"standalone", "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?><r/>", true, true},
        {"comments", "<!-- head --><r><!-- inside --><a>1</a><!--コメント--></r><!-- tail -->", true, false},
        {"instructions", "<?go now?><r><?inner data?><a/></r><?after?>", true, false},
        {"cdata", "<r><![CDATA[a<b>&c\"d']]></r>", true, false},
        {"cdataJapanese", "<r><a><![CDATA[漢字 ｶﾅ]]></a><b>after</b></r>", true, false},
        {"emptyElements", "<r><a/><b></b><c q=\"\"/></r>", true, true},
        {"mixed", "<r>lead<b>bold</b>tail<i>x</i></r>", true, false},
        {"mixedNested", "<r><p>one <b>two</b> three</p><q>four</q></r>", true, false},
        {"attributes", "<r a=\"x&quot;y&amp;z&lt;w&gt;v\" b='s\"d' c=\"t&#9;a&#10;n&#13;r\" d=\"'\"/>", true, true},
        {"specials", "<r><a>&lt;&gt;&amp;\"'</a><b>]]&gt;</b></r>", true, true},
        {"oneSpecialEach",
         "<r><a>1&lt;2</a><b>3&gt;2</b><c>4&amp;5</c><d>w&#13;x</d><e x=\"q&quot;r\" y=\"s&lt;t\" z=\"u&amp;v\"/>"
         "<f t=\"a&#9;b\" n=\"c&#10;d\" r=\"e&#13;f\" g=\"h&gt;i\"/></r>",
         true, true},
        {"lineEnds", "<r><a>one&#13;&#10;two&#10;three&#13;</a><b>&#9;tab</b></r>", true, true},
        {"spacesKept", "<r><a>  lead and tail  </a><b> </b></r>", true, true},
        {"japanese", "<報告書データ 版=\"1.00\"><名称>第1章～概要</名称><値>ボーリング　調査</値></報告書データ>",
         true, true},
        {"halfWidthKana", "<r k=\"ｱｲｳ\"><ｶﾅ>ｴｵﾞﾊﾟｰ｡｢｣､･</ｶﾅ></r>", true, true},
        {"asciiEdges", "<r><a>back\\slash ~tilde `grave |bar</a></r>", true, true},
        {"copyrightText", "<r><a>野家 © Ā</a></r>", false, true},
        {"copyrightAttribute", "<r a=\"©\"/>", false, true},
        {"macronName", "<rĀ/>", false, true},
        {"copyrightComment", "<r><!-- © --></r>", false, false},
        {"copyrightCdata", "<r><![CDATA[a©b]]></r>", false, false},
        {"copyrightInstruction", "<r><?go ©?></r>", false, false},
        {"copyrightSubset", "<!DOCTYPE r [<!ENTITY e \"©\">]><r>&e;</r>", false, false},
        {"circledDigits", "<r><a>①②⑳</a></r>", true, true},
        {"tildes", "<r><a>～</a><b>〜</b></r>", true, true},
        {"jisForms", "<r a=\"〜−‖¬\"><b>¢£—</b></r>", true, true},
        {"jisFormBesideSnowman", "<r><a>〜☃</a></r>", false, true},
        {"zeroWidthSpace", "<r><a>a\u200Bb</a></r>", false, true},
        {"zeroWidthJoinerName", "<r\u200C/>", false, true},
        {"fullWidthTilde", "<r><a>～ 〃</a></r>", true, true},
        {"yenAndOverline", "<r><a>¥‾</a></r>", false, true},
        {"emojiText", "<r><a>😀</a></r>", false, false},
        {"emojiAttribute", "<r a=\"𠮷\"/>", false, false},
        {"lineSeparator", "<r><a>\xC2\x85 \xE2\x80\xA8</a></r>", false, true},
        {"xml11Controls", "<?xml version=\"1.1\" encoding=\"UTF-8\"?><r a=\"&#x1;\"><a>&#x7F;&#x1F;</a></r>", false,
         false},
        {"xml11Delete", "<?xml version=\"1.1\" encoding=\"UTF-8\"?><r><a>&#x7F;\xC2\x85</a></r>", false, false},
        {"xml11Plain", "<?xml version=\"1.1\" encoding=\"UTF-8\"?><r><a>漢字 x</a></r>", true, false},
        {"shiftJisFile", "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?><r/>", true, true},
        {"builtCarriageReturn", "<r/>", true, true, convertedSaveTextNode("a\rb\r\nc")},
        {"builtWhiteSpace", "<r><a>x</a></r>", true, false, convertedSaveTextNode("\n   \t")},
        {"builtAttributeBreaks", "<r/>", true, true, convertedSaveAttribute("q\"a&l<g>t\tn\nr\r'")},
        {"builtCdataEnd", "<r/>", false, false,
         [](xercesc::DOMDocument& document) {
             // A file cannot hold this, since the first "]]>" would end the section.
             convertedSaveAppend(document, document.createCDATASection(u"a]]>b"));
         }},
        {"builtCdataEndBeyond", "<r/>", false, false,
         [](xercesc::DOMDocument& document) {
             // The same, with a character that Shift_JIS lacks on each side of the "]]>".
             convertedSaveAppend(document, document.createCDATASection(u"©]]>©"));
         }},
        {"builtCommentDashes", "<r/>", true, false,
         [](xercesc::DOMDocument& document) {
             // XML allows neither a double hyphen inside a comment nor a hyphen right before its
             // end, so no file would load with this one. The conversion is still expected to take
             // it.
             convertedSaveAppend(document, document.createComment(u"a--b-"));
         }},
        {"builtLoneSurrogate", "<r/>", false, false,
         [](xercesc::DOMDocument& document) {
             // 0xD800 is the first half of a surrogate pair, here with no second half after it.
             // UTF-8 has no form for it, so the units are listed one by one, with a zero to end
             // them.
             static const XMLCh lone[] = {u'a', 0xD800, u'b', 0};
             document.getDocumentElement()->setAttribute(u"v", lone);
         }},
        {"emptySubset", "<!DOCTYPE r []><r/>", true, true},
        {"bareDocType", "<!DOCTYPE r><r><a/></r>", true, true},
        {"externalDefault", "<!DOCTYPE r SYSTEM \"D.DTD\"><r a=\"given\"><e/></r>", true, true},
        {"trailingSpaces", "<r><a>x </a><b>y\n</b><c>z\r</c><d> \t</d></r>", true, true},
        {"lineBreaksAtTheEdges", "<r><a>\nabc</a><b>abc\n  </b><c>\n x \n</c><d/></r>", true, true},
        {"lineBreakOnly", "<r><a><d>\n</d></a><b> </b></r>", true, false},
        {"builtCarriageReturnOnly", "<r><a/></r>", true, false,
         [](xercesc::DOMDocument& document) {
             // The element b has a carriage return as its only text. Like the line feed in
             // "lineBreakOnly", that keeps the document from the plain writer.
             xercesc::DOMElement* element = document.createElement(u"b");
             element->appendChild(document.createTextNode(u"\r"));
             convertedSaveAppend(document, element);
         }},
        {"nestedEmpty", "<r><a><b/></a><c><d><e/></d></c></r>", true, true},
        {"namespaceDeclared", "<r xmlns=\"urn:x\" xmlns:p=\"urn:p\"><p:a p:b=\"1\"/></r>", true, false},
        {"builtTwoTexts", "<r/>", true, false,
         [](xercesc::DOMDocument& document) {
             // Two text nodes side by side, where parsing the saved text xy would give a single
             // one.
             convertedSaveAppend(document, document.createTextNode(u"x"));
             convertedSaveAppend(document, document.createTextNode(u"y"));
         }},
        {"builtEmptyText", "<r/>", true, true, convertedSaveTextNode("")},
        {"repeatedNames", "<r><名 属=\"1\">一</名><名 属=\"2\">二</名><b><名 属=\"3\"/><b/></b></r>", true, true},
        {"repeatedNameRefused", "<r><a/><bĀ>x</bĀ><bĀ/></r>", false, true},
        {"refusedAfterRepeats", "<r><a>x</a><a>y</a><a>©</a></r>", false, true},
        {"builtControl", "<r/>", false, false, convertedSaveTextNode("a\x01")},
        {"deepIndents", convertedSaveDeep(45), true, true},
        {"manyNames", convertedSaveManyNames(700), true, true},
    };
    return cases;
}

// What a save gave: bytes when it succeeded, or no bytes and the message of the exception when it
// was refused. Keeping the message lets the test compare refusals as well as output.
struct ConvertedSaveResult
{
    std::optional<std::string> bytes;
    std::string refusal;
};

// The yardstick for the other ways of saving: it calls the formatter directly.
ConvertedSaveResult convertedSaveReference(const DocumentData& document, const std::string& encoding, bool format)
{
    ConvertedSaveResult result;
    try {
        result.bytes = xmlshim::detail::serializeDocumentByFormatter(document, encoding, format);
    } catch (const XcsXmlException& error) {
        result.refusal = error.what();
    }
    return result;
}

// The save as callers get it, which has to match the formatter whichever way it takes inside.
ConvertedSaveResult convertedSaveWritten(const DocumentData& document, const std::string& encoding, bool format)
{
    ConvertedSaveResult result;
    try {
        result.bytes = xmlshim::detail::serializeDocument(document, encoding, format);
    } catch (const XcsXmlException& error) {
        result.refusal = error.what();
    }
    return result;
}

// Members are destroyed in reverse order, so the document is let go before the folder it was
// loaded from.
class ConvertedSave : public testing::TestWithParam<ConvertedSaveCase>
{
protected:
    // The row's text loaded beside the DTDs it may name, then edited as the row says.
    void loadRow()
    {
        const ConvertedSaveCase& row = GetParam();
        // The DTDs must be there before the load, because rows name them by relative system
        // identifiers. D.DTD has defaults for d on r and f on e, which the row "externalDefault"
        // does not write itself.
        writeBytes(dir.file("R.DTD"), "<!ELEMENT r ANY>");
        writeBytes(dir.file("D.DTD"), "<!ATTLIST r a CDATA #IMPLIED d CDATA \"default\"><!ATTLIST e f CDATA \"ef\">");
        // The space after xml matters: "styleSheet" starts with an xml-stylesheet instruction,
        // which is no declaration, so that row still gets one put in front.
        const bool declared = row.text.rfind("<?xml ", 0) == 0;
        writeBytes(dir.file("in.xml"), declared ? row.text : "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + row.text);
        holder = newHolder();
        std::vector<XcsXmlError> errors;
        // A failed ASSERT leaves only this function, not the test that called it, which is why the
        // tests wrap the call in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(holder->load(dir.file("in.xml"), errors, false)) << errors.front().message;
        loaded = xmlshim::detail::Access::data(holder->getDocument());
        // The edit changes the very tree that loaded points to, so every save in the test sees it.
        if (row.edit)
            row.edit(*loaded->document);
    }

    TempDir dir;
    Holder holder;
    std::shared_ptr<DocumentData> loaded;
};

} // namespace

// Saves each row in five encodings, pretty and flat, in three ways: by the formatter, in bulk, and
// by the ordinary save. Bulk may decline, but must do so just where the row says; the ordinary
// save has to agree with the formatter in every case.
TEST_P(ConvertedSave, givesTheFormattersBytesInEveryEncoding)
{
    const ConvertedSaveCase& row = GetParam();
    ASSERT_NO_FATAL_FAILURE(loadRow());
    DocumentData* document = loaded.get();

    for (const char* encoding : {"Shift_JIS", "windows-31j", "sjis", "UTF-16", "UTF-8"}) {
        for (bool format : {true, false}) {
            SCOPED_TRACE(std::string(encoding) + (format ? ", pretty" : ", flat"));
            const ConvertedSaveResult reference = convertedSaveReference(*document, encoding, format);
            const std::optional<std::string> converted
                = xmlshim::detail::serializeDocumentInBulk(*document, encoding, format);
            const std::string name = encoding;
            const bool shiftJis = name != "UTF-16" && name != "UTF-8";
            EXPECT_EQ(converted.has_value(), shiftJis ? row.converts : name == "UTF-16" && row.plain)
                << reference.refusal;
            if (converted) {
                // Bytes from the bulk way where the formatter refused are an error in themselves.
                // The check has to stop the test, because the next line reads the optional.
                ASSERT_TRUE(reference.bytes) << reference.refusal;
                EXPECT_EQ(*converted, *reference.bytes);
            }
            const ConvertedSaveResult saved = convertedSaveWritten(*document, encoding, format);
            // Compared even when bulk declined: both optionals are then either equal bytes or both
            // empty, and the refusal below must carry the same message.
            EXPECT_EQ(saved.bytes, reference.bytes);
            EXPECT_EQ(saved.refusal, reference.refusal);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, ConvertedSave, testing::ValuesIn(convertedSaveCases()),
                         [](const testing::TestParamInfo<ConvertedSaveCase>& info) { return info.param.name; });

// Written straight in Shift_JIS, the plain writer's text is its UTF-16 text converted whole, and
// it is written so wherever that conversion needs no converter; a name met again (the rows of
// repeated names) takes the bytes it had.
TEST_P(ConvertedSave, straightShiftJisIsThePlainTextConverted)
{
    ASSERT_NO_FATAL_FAILURE(loadRow());
    DocumentData* document = loaded.get();

    for (const char* encoding : {"Shift_JIS", "windows-31j", "sjis"}) {
        for (bool format : {true, false}) {
            SCOPED_TRACE(std::string(encoding) + (format ? ", pretty" : ", flat"));
            std::u16string text;
            // A false result means the document's shape is not one for this writer. Whatever text
            // then holds does not affect the expectation below, which needs plain to be true.
            const bool plain = xmlshim::detail::writePlainDocument(*document->document, format, text);
            // Empty in two cases: the document is not plain, or its text cannot be converted.
            const std::optional<std::string> whole
                = plain ? xmlshim::detail::convertedShiftJis(text, encoding) : std::nullopt;
            // A character above U+FFFF takes two units between D800 and DFFF: 😀 is D83D DE00. Text
            // with any such unit is expected to be declined by the straight way, even if the whole
            // conversion could handle it.
            const bool surrogate
                = std::any_of(text.begin(), text.end(), [](char16_t unit) { return unit >= 0xD800 && unit <= 0xDFFF; });
            const std::optional<std::string> straight
                = xmlshim::detail::writePlainShiftJis(*document->document, format, encoding);
            // Checked in both directions, so declining a document that could be written straight
            // fails the test too.
            EXPECT_EQ(straight.has_value(), plain && whole.has_value() && !surrogate);
            if (straight) {
                // The check above lets the test go on after a failure, so whole has to be tested
                // again before it is read.
                ASSERT_TRUE(whole);
                EXPECT_EQ(*straight, *whole);
            }
        }
    }
}
