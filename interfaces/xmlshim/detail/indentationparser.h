#pragma once

#include <string>

#include <xercesc/parsers/XercesDOMParser.hpp>

namespace xmlshim::detail {

// A DOM parser that does not build the white-space text between elements that
// dropIndentation would remove afterwards: a run of white space that starts a
// text is held back until the parser knows whether an element sits beside it.
// What it cannot decide (a comment, a PI, an entity next to it) it builds, and
// dropIndentation settles.
class IndentationParser : public xercesc::XercesDOMParser
{
public:
    explicit IndentationParser(xercesc::MemoryManager* memory);

    void docCharacters(const XMLCh* chars, XMLSize_t length, bool cdataSection) override;
    void docComment(const XMLCh* comment) override;
    void docPI(const XMLCh* target, const XMLCh* data) override;
    void ignorableWhitespace(const XMLCh* chars, XMLSize_t length, bool cdataSection) override;
    void startEntityReference(const xercesc::XMLEntityDecl& entity) override;
    void endEntityReference(const xercesc::XMLEntityDecl& entity) override;
    void startElement(const xercesc::XMLElementDecl& element, unsigned int urlId, const XMLCh* prefix,
                      const xercesc::RefVectorOf<xercesc::XMLAttr>& attributes, XMLSize_t attributeCount,
                      bool isEmpty, bool isRoot) override;
    void endElement(const xercesc::XMLElementDecl& element, unsigned int urlId, bool isRoot,
                    const XMLCh* prefix) override;
    void resetDocument() override;

    // Whether white space that dropIndentation may have to remove was built.
    bool builtUnsettledBlanks() const { return m_unsettled; }

private:
    void buildHeld();

    std::u16string m_held;
    bool m_holding = false;
    bool m_unsettled = false;
};

} // namespace xmlshim::detail
