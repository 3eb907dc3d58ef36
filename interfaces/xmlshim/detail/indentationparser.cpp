/*
 * Parse events arrive in document order, and a run of white space that would start a text waits in
 * m_held until a later event settles it. The start of an element drops it, the end of an element
 * drops or builds it, and a comment, a PI, an entity boundary or further text builds it first, so
 * that siblings keep their order. Plain elements and new texts are linked through nodelinks
 * instead of the base class, so fCurrentParent and fCurrentNode have to be moved here just as
 * Xerces would move them.
 */
#include "interfaces/xmlshim/detail/indentationparser.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>

#include <xercesc/dom/DOMElement.hpp>
#include <xercesc/dom/DOMNode.hpp>
#include <xercesc/dom/DOMText.hpp>
#include <xercesc/dom/impl/DOMDocumentImpl.hpp>
#include <xercesc/framework/XMLAttr.hpp>
#include <xercesc/framework/XMLElementDecl.hpp>
#include <xercesc/internal/XMLScanner.hpp>
#include <xercesc/util/XMLString.hpp>
#include <xercesc/validators/DTD/DTDEntityDecl.hpp>

#include "interfaces/xmlshim/detail/loadgrammarpool.h"
#include "interfaces/xmlshim/detail/nodelinks.h"

using xercesc::DOMNode;

namespace xmlshim::detail {

namespace {

// Only the four white-space characters of XML count, so a no-break space makes a run text. An
// empty run is blank.
bool isBlank(const XMLCh* text, XMLSize_t length)
{
    for (XMLSize_t i = 0; i < length; ++i) {
        if (text[i] != u' ' && text[i] != u'\t' && text[i] != u'\r' && text[i] != u'\n')
            return false;
    }
    return true;
}

bool hasDomElementChild(const DOMNode* node)
{
    for (const DOMNode* child = node->getFirstChild(); child; child = child->getNextSibling()) {
        if (child->getNodeType() == DOMNode::ELEMENT_NODE)
            return true;
    }
    return false;
}

} // namespace

IndentationParser::IndentationParser(xercesc::MemoryManager* memory, LoadGrammarPool* grammars)
    : xercesc::XercesDOMParser(nullptr, memory, grammars), m_grammars(grammars)
{
}

ExpansionLimitExceeded::ExpansionLimitExceeded(XMLSize_t limit)
    : std::runtime_error("parser has encountered more than '" + std::to_string(limit) +
                         "' characters of text and entity expansions in the document; this is the limit imposed "
                         "by the application")
{
}

AttributeLimitExceeded::AttributeLimitExceeded(XMLSize_t limit)
    : std::runtime_error("parser has encountered an element with more than '" + std::to_string(limit) +
                         "' attributes; this is the limit imposed by the application")
{
}

// The total runs over the whole document and is compared after the addition, so reaching the limit
// is allowed: with a limit of 10, runs of 8 and 2 pass and one more character throws. Callers
// count before they hold or build, so blanks that are dropped later count too.
void IndentationParser::count(XMLSize_t characters)
{
    m_counted += characters;
    if (m_counted > m_limit)
        throw ExpansionLimitExceeded(m_limit);
}

// The text built here may still turn out to be indentation once a later sibling arrives, hence
// m_unsettled.
void IndentationParser::buildHeld()
{
    if (!m_holding)
        return;
    m_holding = false;
    m_unsettled = true;
    buildCharacters(reinterpret_cast<const XMLCh*>(m_held.data()), m_held.size(), false);
    m_held.clear();
}

bool IndentationParser::underPlainElement() const
{
    return fCurrentParent && fCurrentParent->getNodeType() == DOMNode::ELEMENT_NODE;
}

// Moves fCurrentNode alone; a caller that opens an element moves fCurrentParent itself afterwards.
void IndentationParser::attachBuilt(DOMNode* node)
{
    attachNew(fCurrentParent, node);
    fCurrentNode = node;
}

// Leaves counting and m_unsettled to its callers.
void IndentationParser::buildCharacters(const XMLCh* chars, XMLSize_t length, bool cdataSection)
{
    // A new text under an element is linked without Xerces' casts; the rest
    // (CDATA, text that continues a text, text outside elements) is Xerces' own.
    if (!fWithinElement || cdataSection || !underPlainElement() || !fCurrentNode ||
        fCurrentNode->getNodeType() == DOMNode::TEXT_NODE) {
        xercesc::XercesDOMParser::docCharacters(chars, length, cdataSection);
        return;
    }
    attachBuilt(createText(chars, length));
}

// When a blank and then "x" follow an element, the blank is held, then built as a new text, and
// "x" joins that text because fCurrentNode is by then a text node. Blank runs in a row gather in
// m_held, since holding leaves fCurrentNode alone.
void IndentationParser::docCharacters(const XMLCh* chars, XMLSize_t length, bool cdataSection)
{
    count(length);
    // Only a run that would start a new text node is held; white space
    // that continues a text belongs to it.
    const bool startsText = fCurrentNode && fCurrentNode->getNodeType() != DOMNode::TEXT_NODE;
    if (fWithinElement && !cdataSection && startsText && isBlank(chars, length)) {
        m_held.append(reinterpret_cast<const char16_t*>(chars), length);
        m_holding = true;
        return;
    }
    buildHeld();
    if (!cdataSection && isBlank(chars, length))
        m_unsettled = true;
    buildCharacters(chars, length, cdataSection);
}

void IndentationParser::docComment(const XMLCh* comment)
{
    buildHeld();
    xercesc::XercesDOMParser::docComment(comment);
}

void IndentationParser::docPI(const XMLCh* target, const XMLCh* data)
{
    buildHeld();
    xercesc::XercesDOMParser::docPI(target, data);
}

void IndentationParser::ignorableWhitespace(const XMLCh* chars, XMLSize_t length, bool cdataSection)
{
    count(length);
    buildHeld();
    m_unsettled = true;
    xercesc::XercesDOMParser::ignorableWhitespace(chars, length, cdataSection);
}

void IndentationParser::startEntityReference(const xercesc::XMLEntityDecl& entity)
{
    buildHeld();
    xercesc::XercesDOMParser::startEntityReference(entity);
}

void IndentationParser::endEntityReference(const xercesc::XMLEntityDecl& entity)
{
    buildHeld();
    xercesc::XercesDOMParser::endEntityReference(entity);
}

// Both limits are checked before the element is built: 1000 attributes pass, 1001 throw.
void IndentationParser::startElement(const xercesc::XMLElementDecl& element, unsigned int urlId,
                                     const XMLCh* prefix, const xercesc::RefVectorOf<xercesc::XMLAttr>& attributes,
                                     XMLSize_t attributeCount, bool isEmpty, bool isRoot)
{
    if (attributeCount > ATTRIBUTE_LIMIT)
        throw AttributeLimitExceeded(ATTRIBUTE_LIMIT);
    // Before any element is made, as the DTD's declarations come when it is read.
    if (isRoot && m_grammars) {
        if (const DtdGrammarCache::Entry* kept = m_grammars->keptGrammar())
            kept->declareTo(*this);
    }
    for (XMLSize_t i = 0; i < attributeCount; ++i)
        count(xercesc::XMLString::stringLen(attributes.elementAt(i)->getValue()));
    // White space before an element is indentation.
    m_holding = false;
    m_held.clear();
    // An element without attributes, declared or given, under an element is
    // built and linked without Xerces' casts; any other the way Xerces does.
    const bool plain = attributeCount == 0 && !element.hasAttDefs() && !fScanner->getDoNamespaces() &&
                       !fCreateSchemaInfo && underPlainElement();
    if (!plain) {
        xercesc::XercesDOMParser::startElement(element, urlId, prefix, attributes, attributeCount, isEmpty, isRoot);
        return;
    }
    // The new element is linked under the old fCurrentParent, so it may become the parent only
    // after this call.
    attachBuilt(createElement(element.getFullName()));
    fCurrentParent = fCurrentNode;
    fWithinElement = true;
    // An empty element gets no end event of its own, so it is closed here.
    if (isEmpty)
        endElement(element, urlId, isRoot, prefix);
}

void IndentationParser::endElement(const xercesc::XMLElementDecl& element, unsigned int urlId, bool isRoot,
                                   const XMLCh* prefix)
{
    // White space that is the element's whole text is kept, and stays.
    if (m_holding) {
        // fCurrentParent is still the element being closed. A blank after a child element is
        // dropped, while one in an element without child elements is built, and without setting
        // m_unsettled.
        const bool indentation = fCurrentParent && hasDomElementChild(fCurrentParent);
        if (!indentation)
            buildCharacters(reinterpret_cast<const XMLCh*>(m_held.data()), m_held.size(), false);
        m_holding = false;
        m_held.clear();
    }
    if (fDoXInclude || !underPlainElement()) {
        xercesc::XercesDOMParser::endElement(element, urlId, isRoot, prefix);
        return;
    }
    // Back to the parent, reached without Xerces' casts.
    fCurrentNode = fCurrentParent;
    // fCurrentNode is now the closed element and not a text, so a blank that follows it can be
    // held as the start of a new text.
    fCurrentParent = parentOf(fCurrentNode);
    // More ends than starts in a document parsed on past its errors.
    if (!fCurrentParent && fDocument) {
        fCurrentNode = fDocument;
        fCurrentParent = fDocument;
    }
    if (fCurrentParent == fDocument)
        fWithinElement = false;
}

// The whole name is compared: an entity "lt" sets the flag, "ltd" does not. Noted or not, each
// declaration goes on to the base class.
void IndentationParser::entityDecl(const xercesc::DTDEntityDecl& entity, bool isPEDecl, bool isIgnored)
{
    static const std::u16string_view predefined[] = {u"amp", u"lt", u"gt", u"quot", u"apos"};
    const std::u16string_view name(reinterpret_cast<const char16_t*>(entity.getName()));
    if (isPEDecl || std::find(std::begin(predefined), std::end(predefined), name) != std::end(predefined))
        m_beyondGrammar = true;
    xercesc::XercesDOMParser::entityDecl(entity, isPEDecl, isIgnored);
}

// A parser used again starts counting from zero and carries no held blank over; m_limit and
// m_grammars stay as they were.
void IndentationParser::resetDocument()
{
    m_counted = 0;
    m_beyondGrammar = false;
    m_holding = false;
    m_unsettled = false;
    m_held.clear();
    xercesc::XercesDOMParser::resetDocument();
}

} // namespace xmlshim::detail
