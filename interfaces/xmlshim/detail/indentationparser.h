#pragma once

#include <limits>
#include <stdexcept>
#include <string>

#include <xercesc/parsers/XercesDOMParser.hpp>

namespace xmlshim::detail {

class LoadGrammarPool;

// Thrown out of the parse when the document's text grows beyond the limit.
class ExpansionLimitExceeded : public std::runtime_error
{
public:
    explicit ExpansionLimitExceeded(XMLSize_t limit);
};

// Thrown out of the parse when an element carries more attributes than the limit.
class AttributeLimitExceeded : public std::runtime_error
{
public:
    explicit AttributeLimitExceeded(XMLSize_t limit);
};

// A DOM parser that does not build the white-space text between elements that
// dropIndentation would remove afterwards: a run of white space that starts a
// text is held back until the parser knows whether an element sits beside it.
// What it cannot decide (a comment, a PI, an entity next to it) it builds, and
// dropIndentation settles. It also counts the characters of text and attribute
// values it is handed: entities can make far more of them than the file holds;
// and it bounds the attributes of one element. Given a grammar pool, it builds the doctype's
// declarations from a kept DTD grammar that the parse took instead of reading the DTD.
class IndentationParser : public xercesc::XercesDOMParser
{
public:
    explicit IndentationParser(xercesc::MemoryManager* memory, LoadGrammarPool* grammars = nullptr);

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
    void entityDecl(const xercesc::DTDEntityDecl& entity, bool isPEDecl, bool isIgnored) override;

    // Whether the DTD declared what the doctype lists but a DTD grammar does not hold, so that
    // a parse on a kept grammar could not list it: a parameter entity, or one of the five
    // entities of the language declared again.
    bool declaredBeyondGrammar() const { return m_beyondGrammar; }
    // Whether white space that dropIndentation may have to remove was built.
    bool builtUnsettledBlanks() const { return m_unsettled; }
    // The most characters of text and attribute values the document may make.
    void setExpansionLimit(XMLSize_t characters) { m_limit = characters; }
    // The most attributes one element may carry: the DOM finds each one among the element's
    // others, so many on one element cost their square.
    static constexpr XMLSize_t ATTRIBUTE_LIMIT = 1000;

private:
    void buildHeld();
    // Text as the base parser builds it.
    void buildCharacters(const XMLCh* chars, XMLSize_t length, bool cdataSection);
    // Whether the node being built into is an element.
    bool underPlainElement() const;
    // Links a node built under the current parent and makes it the current node.
    void attachBuilt(xercesc::DOMNode* node);
    void count(XMLSize_t characters);

    LoadGrammarPool* m_grammars;
    std::u16string m_held;
    bool m_holding = false;
    bool m_unsettled = false;
    bool m_beyondGrammar = false;
    XMLSize_t m_limit = std::numeric_limits<XMLSize_t>::max();
    XMLSize_t m_counted = 0;
};

} // namespace xmlshim::detail
