#include <gtest/gtest.h>

#include <xercesc/dom/DOMDocument.hpp>
#include <xercesc/dom/DOMElement.hpp>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/parsers/XercesDOMParser.hpp>
#include <xercesc/sax/ErrorHandler.hpp>
#include <xercesc/sax/SAXParseException.hpp>

#include <optional>
#include <string>
#include <vector>

#include "interfaces/xmlshim/detail/documentloader.h"
#include "interfaces/xmlshim/detail/shiftjisinput.h"
#include "interfaces/xmlshim/detail/utf16.h"
#include "interfaces/xmlshim/detail/xercesruntime.h"
#include "platform/text/cp932.h"
#include "testsupport.h"

using namespace xmlshimtest;
using xmlshim::detail::decodedShiftJis;

namespace {

const std::string kShiftJisHead = "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n";

// Where Xerces itself, decoding the bytes, stops or complains, and the root's text it builds.
struct XercesReading {
    std::string text;
    std::vector<std::string> errors;
    bool parsed = false;
};

class PositionedErrors : public xercesc::ErrorHandler
{
public:
    void warning(const xercesc::SAXParseException&) override {}
    void error(const xercesc::SAXParseException& problem) override { add(problem); }
    void fatalError(const xercesc::SAXParseException& problem) override { add(problem); }
    void resetErrors() override {}
    std::vector<std::string> lines;

private:
    void add(const xercesc::SAXParseException& problem)
    {
        lines.push_back(std::to_string(problem.getLineNumber()) + ":" + std::to_string(problem.getColumnNumber()) +
                        " " + xmlshim::detail::fromXml(problem.getMessage()));
    }
};

XercesReading readByXerces(const std::string& bytes, bool validate)
{
    auto runtime = xmlshim::detail::XercesRuntime::acquire();
    xercesc::XercesDOMParser parser;
    xmlshim::detail::configureParser(parser, validate);
    parser.setLoadExternalDTD(false);
    PositionedErrors errors;
    parser.setErrorHandler(&errors);
    xercesc::MemBufInputSource source(reinterpret_cast<const XMLByte*>(bytes.data()), bytes.size(), u"x.xml", false);
    parser.parse(source);
    XercesReading reading;
    reading.errors = errors.lines;
    xercesc::DOMDocument* document = parser.getDocument();
    if (document && document->getDocumentElement()) {
        reading.parsed = true;
        reading.text = xmlshim::detail::fromXml(document->getDocumentElement()->getTextContent());
    }
    return reading;
}

// Every character CP932 has that may stand in XML text, in code order.
std::string everyTextCharacter()
{
    std::string text;
    for (unsigned byte = 0x20; byte < 0x100; ++byte) {
        const std::string one(1, static_cast<char>(byte));
        if (byte != '<' && byte != '&' && byte != 0x7F && cp932::toUtf8(one))
            text += one;
    }
    for (unsigned lead = 0x81; lead < 0x100; ++lead) {
        for (unsigned trail = 0x40; trail < 0x100; ++trail) {
            const std::string two{static_cast<char>(lead), static_cast<char>(trail)};
            if (cp932::toUtf8(std::string(1, static_cast<char>(lead))))
                break;
            if (cp932::toUtf8(two))
                text += two;
        }
    }
    return text;
}

Holder loadBytes(const TempDir& dir, const std::string& bytes, std::vector<XcsXmlError>& errors, bool validate)
{
    writeBytes(dir.file("s.xml"), bytes);
    Holder holder = newHolder();
    if (!holder->load(dir.file("s.xml"), errors, validate))
        return nullptr;
    return holder;
}

} // namespace

// Each character comes out as Xerces' converter makes it.
TEST(ShiftJisInput, EveryCharacterReadsAsXercesReadsIt)
{
    const std::string bytes = kShiftJisHead + "<r>" + everyTextCharacter() + "</r>";
    ASSERT_TRUE(decodedShiftJis(bytes).has_value());
    const XercesReading theirs = readByXerces(bytes, false);
    ASSERT_TRUE(theirs.parsed);
    ASSERT_TRUE(theirs.errors.empty());
    TempDir dir;
    std::vector<XcsXmlError> errors;
    Holder holder = loadBytes(dir, bytes, errors, false);
    ASSERT_TRUE(holder);
    EXPECT_EQ(holder->getDocument().getDocumentElement().getFirstChild().getValue(), theirs.text);
}

// The control codes the two converters read apart go to Xerces' converter, which refuses them as before.
TEST(ShiftJisInput, ControlCodesReadApartAreLeftToXerces)
{
    for (const char control : {'\x1A', '\x1C', '\x7F'}) {
        const std::string bytes = kShiftJisHead + "<r>a" + std::string(1, control) + "\x82\xa0</r>";
        EXPECT_FALSE(decodedShiftJis(bytes).has_value());
        TempDir dir;
        std::vector<XcsXmlError> errors;
        const XercesReading theirs = readByXerces(bytes, false);
        Holder holder = loadBytes(dir, bytes, errors, false);
        EXPECT_EQ(static_cast<bool>(holder), theirs.errors.empty()) << static_cast<int>(control);
    }
}

// Problems are found at the same line and column, with the same words.
TEST(ShiftJisInput, ProblemsAreFoundWhereXercesFindsThem)
{
    const std::string dtd = "<!DOCTYPE r [<!ELEMENT r (a)*><!ELEMENT a (#PCDATA)>]>\n";
    const std::vector<std::string> bodies = {
        "<r><a>\x95\xf1\x8d\x90\x8f\x91</a>\n<a>\x82\xa0\x82\xa2</a><b>\x82\xa4</b></r>",  // not declared
        "<r><a>\x95\xf1\x8d\x90</a>\n  <a>\x82\xa0</a><a>\x82\xa4</r>",                   // not closed
    };
    for (const std::string& body : bodies) {
        const std::string bytes = kShiftJisHead + dtd + body;
        ASSERT_TRUE(decodedShiftJis(bytes).has_value());
        const XercesReading theirs = readByXerces(bytes, true);
        ASSERT_FALSE(theirs.errors.empty());
        TempDir dir;
        std::vector<XcsXmlError> errors;
        EXPECT_FALSE(loadBytes(dir, bytes, errors, true));
        ASSERT_FALSE(errors.empty());
        const std::string ours =
            std::to_string(errors.front().line) + ":" + std::to_string(errors.front().column) + " " + errors.front().message;
        EXPECT_EQ(ours, theirs.errors.front());
    }
}

// Which files go in decoded: those whose declaration names Shift_JIS, in any case, and that decode.
TEST(ShiftJisInput, OnlyFilesDeclaringShiftJisGoInDecoded)
{
    struct Case {
        std::string bytes;
        bool decoded;
    };
    const Case cases[] = {
        {"<?xml version=\"1.0\" encoding=\"Shift_JIS\"?><r>\x82\xa0</r>", true},
        {"<?xml version='1.0' encoding = 'shift_jis' standalone='yes'?><r/>", true},
        {"<?xml version=\"1.0\" encoding=\"SHIFT_JIS\"?><r/>", true},
        {"<?xml version=\"1.0\" encoding=\"UTF-8\"?><!-- encoding=\"Shift_JIS\" --><r/>", false},
        {"<?xml version=\"1.0\"?><r/>", false},
        {"<r>encoding=\"Shift_JIS\"?></r>", false},
        {"\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"Shift_JIS\"?><r/>", false},
        {"<?xml version=\"1.0\" encoding=\"Windows-31J\"?><r/>", false},
        {"<?xml version=\"1.0\" encoding=\"Shift_JIS\"?><r>\x82</r>", false},
        {"<?xmlversion=\"1.0\" encoding=\"Shift_JIS\"?><r/>", false},
        {"<?xml version=\"1.0\xA2 encoding=\"Shift_JIS\"?><r/>", false},
        {"<?xml version=\"1.0\" xencoding=\"Shift_JIS\"?><r/>", false},
        {"<?xml version=\"1.0\" standalone=\"no\" encoding=\"Shift_JIS\"?><r/>", false},
        {"<?xml encoding=\"Shift_JIS\"?><r/>", false},
        {"<?xml version=\"1.-->0\" encoding=\"Shift_JIS\"?><r/>", false},
        {"<?xml version=\"1.1\" encoding=\"Shift_JIS\"?><r/>", false},
        {"<?xml version=\"1.0\" encoding=\"Shift_JIS\" standalone=\"maybe\"?><r/>", false},
        {"<?xml version=\"1.0\" encoding=\"Shift_JIS\" other=\"x\"?><r/>", false},
        {"<?xml version=\"1.0\" encoding=\"Shift_JIS\"standalone=\"no\"?><r/>", false},
        {"<?xml version=\"1.0\" encoding=\"Shift_JIS\" standalone=\"no\" ?><r/>", true},
        {"<?xml\n\tversion\n=\n\"1.0\"\r\nencoding\t=\t\"Shift_JIS\"\n?><r/>", true},
    };
    for (const Case& sample : cases)
        EXPECT_EQ(decodedShiftJis(sample.bytes).has_value(), sample.decoded) << sample.bytes;
}

// The file keeps the encoding it declares: saved as it came, it is Shift_JIS again.
TEST(ShiftJisInput, DecodedFileKeepsItsEncoding)
{
    TempDir dir;
    std::vector<XcsXmlError> errors;
    Holder holder = loadBytes(dir, kShiftJisHead + "<r>\x95\xf1\x8d\x90</r>", errors, false);
    ASSERT_TRUE(holder);
    ASSERT_TRUE(holder->save(dir.file("again.xml"), true));
    const std::string saved = readBytes(dir.file("again.xml"));
    EXPECT_EQ(saved.rfind("<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>", 0), 0u) << saved;
    EXPECT_NE(saved.find("<r>\x95\xf1\x8d\x90</r>"), std::string::npos) << saved;
}
