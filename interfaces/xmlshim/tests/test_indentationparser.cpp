/*
 * Compares the project's IndentationParser with Xerces' own DOM parser on the same samples. The
 * parse template runs either parser and reduces the document to comparable values: the links
 * between nodes, the attributes, the number of changes and the number of errors. For the
 * reference, the blanks are built first and then removed by dropIndentation. The Xerces runtime
 * has to be acquired before a parser is made and held until the parser is gone.
 */
#include <gtest/gtest.h>

#include <xercesc/dom/DOMAttr.hpp>
#include <xercesc/dom/DOMDocument.hpp>
#include <xercesc/dom/DOMElement.hpp>
#include <xercesc/dom/DOMNamedNodeMap.hpp>
#include <xercesc/dom/impl/DOMAttrMapImpl.hpp>
#include <xercesc/dom/impl/DOMDocumentImpl.hpp>
#include <xercesc/dom/impl/DOMElementImpl.hpp>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/parsers/XercesDOMParser.hpp>
#include <xercesc/sax/ErrorHandler.hpp>
#include <xercesc/sax/SAXParseException.hpp>

#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "interfaces/xmlshim/detail/documentloader.h"
#include "interfaces/xmlshim/detail/indentationparser.h"
#include "interfaces/xmlshim/detail/nodelinks.h"
#include "interfaces/xmlshim/detail/xercesruntime.h"
#include "testsupport.h"

using namespace xmlshimtest;
using xercesc::DOMNode;

namespace {

struct ParseCase {
    const char* name;
    const char* text;
    // Also puts kRecordsDtd in front of the text, so such a sample must not bring a DOCTYPE of its
    // own.
    bool validate;
};

// Declares what the validated samples need: r has element content, so blanks between its children
// are ignorable, while m is mixed and its blanks are text. The attributes v and w give r two
// defaults that no sample writes out, and k is an ID so that isId has something to report.
const char kRecordsDtd[] =
    "<!DOCTYPE r [<!ELEMENT r (a*,b?)><!ATTLIST r v CDATA #FIXED \"04\" w CDATA \"d\">"
    "<!ELEMENT a (n,m?)><!ELEMENT n (#PCDATA)><!ELEMENT m (#PCDATA|i)*><!ELEMENT i EMPTY>"
    "<!ATTLIST i k ID #IMPLIED><!ELEMENT b EMPTY><!ENTITY e \"entity text\">]>";

// The reuse test picks entries 0 and 3 by index, so new samples belong at the end. Names must stay
// distinct once everything but letters and digits has become an underscore.
const ParseCase kParseCases[] = {
    {"compact records", "<r><a><n>1</n><m>x</m></a><a><n>2</n></a></r>", false},
    {"indented records", "<r>\n  <a>\n    <n>1</n>\n    <m> </m>\n  </a>\n  <a><n>2</n></a>\n</r>\n", false},
    {"empty elements", "<r><a/><a></a><b/><a><b/></a></r>", false},
    {"mixed content", "<r>t1<a>x<b/>y</a>t2<a/>t3</r>", false},
    {"cdata, comments, instructions", "<r><!--c--><a><![CDATA[<d>]]>t<?p q?></a><!--e--><a>  </a></r>", false},
    {"attributes on inner elements", "<r><a x=\"1\" y='&amp;'><n z=\"2\">t</n></a><a/></r>", false},
    {"entities in text", "<!DOCTYPE r [<!ENTITY e \"one <i/> two\">]><r><a>&e;</a><a>x&e;y</a>&#x41;&lt;</r>", false},
    {"deep", "<r><a><a><a><a><a>deep</a></a></a></a></a></r>", false},
    {"validated records with defaults", "<r><a><n>1</n><m>x<i/>y<i k=\"k1\"/></m></a><a><n>2</n></a><b/></r>", true},
    {"validated, indented", "<r>\n <a>\n  <n>1</n>\n  <m>\n  </m>\n </a>\n <b/>\n</r>", true},
    {"validated, invalid content", "<r><b/><a><n>1</n><z/></a></r>", true},
    {"entity from the internal subset", "<r><a><n>&e;</n><m>&e;<i/></m></a></r>", true},
};

// Counts errors and fatal errors alike and throws nothing, so a validation error does not end the
// parse and the totals of both parsers can be compared.
class ParseErrors : public xercesc::ErrorHandler
{
public:
    void warning(const xercesc::SAXParseException&) override {}
    void error(const xercesc::SAXParseException&) override { ++errors; }
    void fatalError(const xercesc::SAXParseException&) override { ++errors; }
    void resetErrors() override {}
    int errors = 0;
};

// What an element holds of attributes: each with its value, whether it was given and whether it is an id, and
// what the element falls back to when each is removed.
std::u16string attributesOf(DOMNode* top)
{
    std::u16string out;
    // An explicit stack instead of recursion. Children are pushed from last to first, so they are
    // popped in document order.
    std::vector<DOMNode*> pending{top};
    while (!pending.empty()) {
        DOMNode* node = pending.back();
        pending.pop_back();
        for (DOMNode* child = node->getLastChild(); child; child = child->getPreviousSibling())
            pending.push_back(child);
        if (node->getNodeType() != DOMNode::ELEMENT_NODE)
            continue;
        // Only the implementation class gives access to the default attributes; the cast goes
        // through DOMElement because DOMNode is not its direct way there.
        auto* element = static_cast<xercesc::DOMElementImpl*>(static_cast<xercesc::DOMElement*>(node));
        out += xercesText(element->getTagName()) + u"[";
        const xercesc::DOMNamedNodeMap* attributes = element->getAttributes();
        for (XMLSize_t i = 0; i < attributes->getLength(); ++i) {
            const auto* attribute = static_cast<const xercesc::DOMAttr*>(attributes->item(i));
            out += xercesText(attribute->getName()) + u"=" + xercesText(attribute->getValue()) +
                   (attribute->getSpecified() ? u" given" : u" default") + (attribute->isId() ? u" id;" : u";");
        }
        const xercesc::DOMAttrMapImpl* defaults = element->getDefaultAttributes();
        // Written as a single digit, which reads correctly for up to nine defaults; an element
        // without a default map gives 0.
        out += u"] defaults " + std::u16string(1, static_cast<char16_t>(u'0' + (defaults ? defaults->getLength() : 0)));
        // The names are copied before anything is removed, because the attribute map is live and
        // would shift under the loop.
        std::vector<std::u16string> names;
        for (XMLSize_t i = 0; i < attributes->getLength(); ++i)
            names.push_back(xercesText(attributes->item(i)->getNodeName()));
        for (const std::u16string& name : names) {
            // Removing an attribute that has a default brings the default back, so reading it
            // again shows the fallback, or an empty value if there is none. This edits the
            // document, so whatever needs it unchanged must be taken earlier.
            element->removeAttribute(reinterpret_cast<const XMLCh*>(name.c_str()));
            const XMLCh* back = element->getAttribute(reinterpret_cast<const XMLCh*>(name.c_str()));
            out += u" without " + name + u": " + xercesText(back);
        }
        out += u"\n";
    }
    return out;
}

// Every node's parent as the links helper gives it, checked against the parser's own answer.
void expectParentsAnswered(const DOMNode* top)
{
    // Recurses into each child, so the depth of the sample is the depth of the calls.
    for (const DOMNode* child = top->getFirstChild(); child; child = child->getNextSibling()) {
        EXPECT_EQ(xmlshim::detail::parentOf(child), child->getParentNode());
        expectParentsAnswered(child);
    }
}

// When no document was built, links stays empty and only errors is filled in.
struct Parsed {
    std::u16string links;
    std::u16string attributes;
    int changes = 0;
    int errors = 0;
};

// Works with either parser through the interface they share. The order inside matters: the changes
// are read first, the blanks are dropped next, and the attributes come last because collecting
// them alters the document.
template <class Parser>
Parsed parse(Parser& parser, const ParseCase& sample, bool dropBlanks)
{
    xmlshim::detail::configureParser(parser, sample.validate);
    ParseErrors errors;
    parser.setErrorHandler(&errors);
    // Must outlive the parse: the input source is told not to adopt the buffer and reads straight
    // from this string.
    std::string text = sample.validate ? std::string(kRecordsDtd) + sample.text : sample.text;
    xercesc::MemBufInputSource source(reinterpret_cast<const XMLByte*>(text.data()), text.size(), u"sample.xml", false);
    parser.parse(source);
    Parsed parsed;
    parsed.errors = errors.errors;
    xercesc::DOMDocument* document = parser.getDocument();
    if (!document)
        return parsed;
    // Read before dropIndentation and attributesOf, whose edits would add to the count.
    parsed.changes = static_cast<xercesc::DOMDocumentImpl*>(document)->changes();
    if (dropBlanks)
        xmlshim::detail::dropIndentation(document);
    expectParentsAnswered(document);
    // Taken while the attributes are still as parsed.
    parsed.links = nodeLinks(document);
    parsed.attributes = attributesOf(document);
    return parsed;
}

// True when white space directly follows a > or precedes a <. The text "<m> </m>" qualifies,
// "<r>t1<a>" does not, and neither does the space between two attributes. The bound i + 1 < size
// also covers an empty string without wrapping round.
bool holdsBlankBesideMarkup(const std::string& text)
{
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        // The cast is needed because isspace is undefined for negative values, which a plain char
        // can have.
        const bool blankAfter = text[i] == '>' && std::isspace(static_cast<unsigned char>(text[i + 1]));
        const bool blankBefore = std::isspace(static_cast<unsigned char>(text[i])) && text[i + 1] == '<';
        if (blankAfter || blankBefore)
            return true;
    }
    return false;
}

class IndentationParserBuild : public ::testing::TestWithParam<ParseCase>
{
protected:
    // A fixture member is made before the test body and destroyed after it, so the runtime
    // outlives both parsers in the test.
    std::shared_ptr<xmlshim::detail::XercesRuntime> runtime = xmlshim::detail::XercesRuntime::acquire();
};

// The parser builds what Xerces' own builds and then loses its indentation.
TEST_P(IndentationParserBuild, BuildsWhatXercesBuilds)
{
    const ParseCase& sample = GetParam();
    // The reference: Xerces builds the blanks as nodes, and the true passed below has them dropped
    // afterwards.
    xercesc::XercesDOMParser theirParser;
    const Parsed theirs = parse(theirParser, sample, true);
    xmlshim::detail::IndentationParser ourParser(xercesc::XMLPlatformUtils::fgMemoryManager);
    const Parsed ours = parse(ourParser, sample, ourParser.builtUnsettledBlanks());
    EXPECT_EQ(ours.errors, theirs.errors);
    EXPECT_EQ(ours.links, theirs.links);
    EXPECT_EQ(ours.attributes, theirs.attributes);
    // Two failed parses would also compare equal, so an empty result has to fail here.
    ASSERT_FALSE(ours.links.empty());
}

INSTANTIATE_TEST_SUITE_P(Samples, IndentationParserBuild, ::testing::ValuesIn(kParseCases),
                         [](const ::testing::TestParamInfo<ParseCase>& info) {
                             std::string name;
                             // Test names may hold only letters, digits and underscores, so
                             // "validated, indented" becomes validated__indented.
                             for (const char* c = info.param.name; *c; ++c)
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return name;
                         });

// Without white space to hold back, every node is built as Xerces builds it, and the document counts the same
// changes (node lists made later compare against them).
TEST(IndentationParserChanges, CountsTheChangesXercesCounts)
{
    auto runtime = xmlshim::detail::XercesRuntime::acquire();
    for (const ParseCase& sample : kParseCases) {
        // Samples with such blanks are left out, as a parser that holds white space back need not
        // make the same changes. Only the sample's own text is examined, entity values included:
        // "one <i/> two" is enough to skip its sample.
        if (holdsBlankBesideMarkup(sample.text))
            continue;
        SCOPED_TRACE(sample.name);
        xercesc::XercesDOMParser theirParser;
        const Parsed theirs = parse(theirParser, sample, false);
        xmlshim::detail::IndentationParser ourParser(xercesc::XMLPlatformUtils::fgMemoryManager);
        EXPECT_EQ(parse(ourParser, sample, false).changes, theirs.changes);
    }
}

// A parser used again starts from an empty document.
TEST(IndentationParserReuse, SecondDocumentIsBuiltAfresh)
{
    auto runtime = xmlshim::detail::XercesRuntime::acquire();
    xmlshim::detail::IndentationParser parser(xercesc::XMLPlatformUtils::fgMemoryManager);
    const Parsed first = parse(parser, kParseCases[0], false);
    // Neither of the two samples has blanks beside markup, so nothing needs dropping and the trees
    // can be compared as built.
    const Parsed second = parse(parser, kParseCases[3], false);
    xercesc::XercesDOMParser reference;
    EXPECT_EQ(second.links, parse(reference, kParseCases[3], false).links);
    // Shows that the samples differ; otherwise a first document left over from the earlier parse
    // would pass unnoticed.
    EXPECT_NE(first.links, second.links);
}

} // namespace
