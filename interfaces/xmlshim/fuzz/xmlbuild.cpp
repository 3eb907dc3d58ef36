// The loader's parser builds part of the document itself, without Xerces'
// casts, and the loader hands it a Shift_JIS file already decoded: whatever a
// medium's file holds, the documents must be what Xerces' own parser builds
// from the bytes (after losing its indentation), with the same problems found.
// Any difference aborts.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <xercesc/dom/DOMAttr.hpp>
#include <xercesc/dom/DOMDocument.hpp>
#include <xercesc/dom/DOMException.hpp>
#include <xercesc/dom/DOMNamedNodeMap.hpp>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/parsers/XercesDOMParser.hpp>
#include <xercesc/sax/ErrorHandler.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/util/SecurityManager.hpp>
#include <xercesc/util/XMLException.hpp>
#include <xercesc/util/XMLString.hpp>

#include "interfaces/xmlshim/detail/documentloader.h"
#include "interfaces/xmlshim/detail/documentmemory.h"
#include "interfaces/xmlshim/detail/indentationparser.h"
#include "interfaces/xmlshim/detail/nodelinks.h"
#include "interfaces/xmlshim/detail/shiftjisinput.h"
#include "interfaces/xmlshim/detail/xercesruntime.h"
#include "fuzz/fuzzreached.h"

using xercesc::DOMNode;

namespace {

// Holds the tallies of one parse, so that two parses can be compared by number. Errors and fatal
// errors are kept apart because a document with plain errors is still compared node by node, while
// one with a fatal error is not. Warnings are not counted. A new object is made for each parse and
// starts at zero, which leaves resetErrors nothing to do.
class CountedErrors : public xercesc::ErrorHandler
{
public:
    void warning(const xercesc::SAXParseException&) override {}
    void error(const xercesc::SAXParseException&) override { ++count; }
    void fatalError(const xercesc::SAXParseException&) override { ++fatal; }
    void resetErrors() override {}
    int count = 0;
    int fatal = 0;
};

// The abort is what the fuzzer records as a finding. As this never returns, callers go on as if
// the checked values matched and need no else branch.
[[noreturn]] void differ(const char* what)
{
    std::fprintf(stderr, "the two parsers built different documents: %s\n", what);
    std::abort();
}

// Xerces' equals accepts null and takes null and empty text as equal, so values can be passed as
// they come: getNodeValue gives null for an element, for example.
bool same(const XMLCh* a, const XMLCh* b)
{
    return xercesc::XMLString::equals(a, b);
}

// Walks both trees in step, depth first, and ends the process at the first difference. Parent and
// sibling links are checked on the first tree alone, so the tree under test must be passed first.
void compareNodes(const DOMNode* ours, const DOMNode* theirs, int depth)
{
    if (ours->getNodeType() != theirs->getNodeType() || !same(ours->getNodeName(), theirs->getNodeName()) ||
        !same(ours->getNodeValue(), theirs->getNodeValue()))
        differ("a node");
    if (xmlshim::detail::parentOf(ours) != ours->getParentNode())
        differ("a parent");
    const xercesc::DOMNamedNodeMap* ourAttributes = ours->getAttributes();
    const xercesc::DOMNamedNodeMap* theirAttributes = theirs->getAttributes();
    // Compares only whether each map exists; nodes other than elements have none.
    if (!ourAttributes != !theirAttributes)
        differ("attributes");
    if (ourAttributes) {
        if (ourAttributes->getLength() != theirAttributes->getLength())
            differ("the number of attributes");
        // Attributes are matched by position, so the same attributes in another order count as a
        // difference too.
        for (XMLSize_t i = 0; i < ourAttributes->getLength(); ++i) {
            const auto* a = static_cast<const xercesc::DOMAttr*>(ourAttributes->item(i));
            const auto* b = static_cast<const xercesc::DOMAttr*>(theirAttributes->item(i));
            // getSpecified tells an attribute written in the file from one a DTD default supplied,
            // and isId tells whether it is an ID; neither shows in the name or value.
            if (!same(a->getName(), b->getName()) || !same(a->getValue(), b->getValue()) ||
                a->getSpecified() != b->getSpecified() || a->isId() != b->isId())
                differ("an attribute");
        }
    }
    // Bounds the recursion on deeply nested input. A node at depth 201 still has its own name,
    // value and attributes compared, but not its children.
    if (depth > 200)
        return;
    const DOMNode* a = ours->getFirstChild();
    const DOMNode* b = theirs->getFirstChild();
    const DOMNode* previous = nullptr;
    for (; a && b; a = a->getNextSibling(), b = b->getNextSibling()) {
        if (a->getPreviousSibling() != previous || a->getParentNode() != ours)
            differ("a sibling link");
        compareNodes(a, b, depth + 1);
        previous = a;
    }
    // A node left in a or b means one list is longer. previous is now the last child visited, or
    // null where there were none, and getLastChild must agree in both cases.
    if (a || b || ours->getLastChild() != previous)
        differ("the children");
}

// Runs one parse with the settings common to both sides. Null means the parse threw; problems
// given to the handler do not throw, so the caller has to look at the counts as well. The document
// returned still belongs to the parser, which must outlive its use.
template <class Parser>
xercesc::DOMDocument* parseInto(Parser& parser, const uint8_t* data, size_t size, bool validate,
                                xercesc::SecurityManager& security, CountedErrors& errors,
                                const XMLCh* encoding = nullptr)
{
    xmlshim::detail::configureParser(parser, validate);
    // The input is alone: no DTD beside it.
    parser.setLoadExternalDTD(false);
    parser.setSecurityManager(&security);
    parser.setErrorHandler(&errors);
    // The last argument, false, leaves the bytes with the caller: they are not freed here and must
    // stay until the parse ends.
    xercesc::MemBufInputSource source(data, size, u"input.xml", false);
    // An encoding set on the source takes precedence over the XML declaration, which in decoded
    // text may still name Shift_JIS.
    if (encoding)
        source.setEncoding(encoding);
    try {
        parser.parse(source);
    } catch (const xercesc::XMLException&) {
        return nullptr;
    } catch (const xercesc::DOMException&) {
        return nullptr;
    }
    return parser.getDocument();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzReaderRan();
    // Must come before any parser or memory manager below, since Xerces has to be initialised
    // first. Being static, it keeps Xerces up between inputs.
    static const std::shared_ptr<xmlshim::detail::XercesRuntime> runtime = xmlshim::detail::XercesRuntime::acquire();
    xercesc::SecurityManager security;
    // Keeps nested entities from growing without bound. Both parsers get the same limit, so
    // neither gives up earlier than the other.
    security.setEntityExpansionLimit(1000);
    for (bool validate : {false, true}) {
        CountedErrors ourErrors;
        CountedErrors theirErrors;
        // Xerces leaves blocks behind on some broken DTDs; the loader's memory frees them, as here.
        xmlshim::detail::DocumentMemory ourMemory;
        // The memories are declared ahead of the parsers, so they are destroyed after them: a
        // parser gives its blocks back while its memory still exists.
        xmlshim::detail::DocumentMemory theirMemory;
        xmlshim::detail::IndentationParser ourParser(&ourMemory);
        xercesc::XercesDOMParser theirParser(nullptr, &theirMemory);
        xercesc::DOMDocument* ours = parseInto(ourParser, data, size, validate, security, ourErrors);
        xercesc::DOMDocument* theirs = parseInto(theirParser, data, size, validate, security, theirErrors);
        if (!ours != !theirs || ourErrors.count != theirErrors.count || ourErrors.fatal != theirErrors.fatal)
            differ("whether it parsed");
        // What a broken file left built is thrown away by the loader, white space held back included.
        if (!ours || ourErrors.fatal != 0)
            continue;
        // Ours is swept only when the parser reports blanks it had not settled. Without that
        // report its tree must already equal the other one, which is swept every time.
        if (ourParser.builtUnsettledBlanks())
            xmlshim::detail::dropIndentation(ours);
        xmlshim::detail::dropIndentation(theirs);
        compareNodes(ours, theirs, 0);
    }
    const std::optional<std::u16string> decoded =
        xmlshim::detail::decodedShiftJis(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!decoded)
        return 0;
    // Here Xerces' own parser builds both trees, so a difference comes from the decoding and not
    // from the way the tree is built.
    for (bool validate : {false, true}) {
        CountedErrors decodedErrors;
        CountedErrors theirErrors;
        xmlshim::detail::DocumentMemory decodedMemory;
        xmlshim::detail::DocumentMemory theirMemory;
        xercesc::XercesDOMParser decodedParser(nullptr, &decodedMemory);
        xercesc::XercesDOMParser theirParser(nullptr, &theirMemory);
        // The size is given in bytes, two for each unit: 10 units make 20 bytes.
        xercesc::DOMDocument* fromText =
            parseInto(decodedParser, reinterpret_cast<const uint8_t*>(decoded->data()), decoded->size() * 2, validate,
                      security, decodedErrors, u"UTF-16LE");
        xercesc::DOMDocument* theirs = parseInto(theirParser, data, size, validate, security, theirErrors);
        if (!fromText != !theirs || decodedErrors.count != theirErrors.count || decodedErrors.fatal != theirErrors.fatal)
            differ("whether the decoded text parsed");
        // Indentation stays in both trees and is compared as well. theirs needs no null check,
        // because the test above has shown that both exist or neither does.
        if (fromText && decodedErrors.fatal == 0)
            compareNodes(fromText, theirs, 0);
    }
    return 0;
}
