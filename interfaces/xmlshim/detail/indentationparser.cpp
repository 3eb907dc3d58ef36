#include "interfaces/xmlshim/detail/indentationparser.h"

#include <string>

#include <xercesc/dom/DOMNode.hpp>
#include <xercesc/framework/XMLAttr.hpp>
#include <xercesc/util/XMLString.hpp>

using xercesc::DOMNode;

namespace xmlshim::detail {

namespace {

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

IndentationParser::IndentationParser(xercesc::MemoryManager* memory) : xercesc::XercesDOMParser(nullptr, memory) {}

ExpansionLimitExceeded::ExpansionLimitExceeded(XMLSize_t limit)
    : std::runtime_error("parser has encountered more than '" + std::to_string(limit) +
                         "' characters of text and entity expansions in the document; this is the limit imposed "
                         "by the application")
{
}

void IndentationParser::count(XMLSize_t characters)
{
    m_counted += characters;
    if (m_counted > m_limit)
        throw ExpansionLimitExceeded(m_limit);
}

void IndentationParser::buildHeld()
{
    if (!m_holding)
        return;
    m_holding = false;
    m_unsettled = true;
    xercesc::XercesDOMParser::docCharacters(reinterpret_cast<const XMLCh*>(m_held.data()), m_held.size(), false);
    m_held.clear();
}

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
    xercesc::XercesDOMParser::docCharacters(chars, length, cdataSection);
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

void IndentationParser::startElement(const xercesc::XMLElementDecl& element, unsigned int urlId,
                                     const XMLCh* prefix, const xercesc::RefVectorOf<xercesc::XMLAttr>& attributes,
                                     XMLSize_t attributeCount, bool isEmpty, bool isRoot)
{
    for (XMLSize_t i = 0; i < attributeCount; ++i)
        count(xercesc::XMLString::stringLen(attributes.elementAt(i)->getValue()));
    // White space before an element is indentation.
    m_holding = false;
    m_held.clear();
    xercesc::XercesDOMParser::startElement(element, urlId, prefix, attributes, attributeCount, isEmpty, isRoot);
}

void IndentationParser::endElement(const xercesc::XMLElementDecl& element, unsigned int urlId, bool isRoot,
                                   const XMLCh* prefix)
{
    // White space that is the element's whole text is kept, and stays.
    if (m_holding) {
        const bool indentation = fCurrentParent && hasDomElementChild(fCurrentParent);
        if (!indentation)
            xercesc::XercesDOMParser::docCharacters(reinterpret_cast<const XMLCh*>(m_held.data()), m_held.size(),
                                                    false);
        m_holding = false;
        m_held.clear();
    }
    xercesc::XercesDOMParser::endElement(element, urlId, isRoot, prefix);
}

void IndentationParser::resetDocument()
{
    m_counted = 0;
    m_holding = false;
    m_unsettled = false;
    m_held.clear();
    xercesc::XercesDOMParser::resetDocument();
}

} // namespace xmlshim::detail
