/*
 * Writes a document as XML in one walk over its nodes, refusing as soon as it meets something it
 * does not write itself. The walk holds the rules of shape, escaping and indentation and sends its
 * pieces to an output class given as template argument, so UTF-16 and Shift_JIS come from the same
 * rules. A refusal passes up through the levels as false and leaves the pieces already put, so the
 * output counts only after success. The depth check stands apart and writes nothing.
 */
#include "interfaces/xmlshim/detail/plainwriter.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

#include <xercesc/dom/DOMAttr.hpp>
#include <xercesc/dom/DOMDocumentType.hpp>
#include <xercesc/dom/DOMElement.hpp>
#include <xercesc/dom/DOMNamedNodeMap.hpp>
#include <xercesc/dom/DOMProcessingInstruction.hpp>

#include "interfaces/xmlshim/detail/shiftjisoutput.h"

namespace xmlshim::detail {

namespace {

using xercesc::DOMNode;

// No copy is made: the view is into the node's own string and must not outlive it. Null reads as
// empty.
std::u16string_view plainView(const XMLCh* text)
{
    return text ? std::u16string_view(reinterpret_cast<const char16_t*>(text)) : std::u16string_view();
}

// The characters XML 1.0 allows; Xerces refuses a document holding another.
bool plainAllowed(char16_t c)
{
    // Judged one unit at a time, so both halves of a surrogate pair fail and a character past
    // U+FFFF refuses the document.
    return c >= 0x20 ? (c < 0xD800 || (c >= 0xE000 && c <= 0xFFFD)) : (c == u'\t' || c == u'\n' || c == u'\r');
}

// The writer's output as UTF-16 text.
class Utf16Text
{
public:
    // Keeps a reference: the string must outlive this object, and what is put lands in it at once.
    explicit Utf16Text(std::u16string& text) : m_text(text) {}
    void put(char16_t unit) { m_text += unit; }
    void put(std::u16string_view text) { m_text += text; }
    void name(const XMLCh* name) { m_text += plainView(name); }
    // Leaves the tag open for attributes; the writer ends it with > or />. kSameLine is a marker
    // and not a width, so it must be tested before line() takes the number.
    void openTag(const XMLCh* name, size_t line)
    {
        if (line != kSameLine)
            this->line(line);
        m_text += u'<';
        m_text += plainView(name);
    }
    void closeTag(const XMLCh* name, size_t line)
    {
        if (line != kSameLine)
            this->line(line);
        m_text += u"</";
        m_text += plainView(name);
        m_text += u'>';
    }
    // The count is in spaces, already multiplied from the level by the writer.
    void line(size_t count)
    {
        m_text += u'\n';
        m_text.append(count, u' ');
    }

private:
    std::u16string& m_text;
};

// Output has to offer put for a unit and for a view, name, openTag, closeTag and line. The writer
// ignores what these return, so an output that can fail must remember it until asked.
template <class Output>
class PlainWriter
{
public:
    PlainWriter(bool format, Output& text) : m_format(format), m_text(text) {}

    bool document(const xercesc::DOMDocument& document)
    {
        const std::u16string_view version = plainView(document.getXmlVersion());
        // XML 1.1 has other rules for control characters than the ones checked here; no version
        // counts as 1.0.
        if (!version.empty() && version != u"1.0")
            return false;
        for (const DOMNode* child = document.getFirstChild(); child; child = child->getNextSibling()) {
            // The break goes before each child, the first included, so formatted output starts
            // with an empty line. That is also why the root is written with onLine false: its line
            // has begun.
            newLine(0);
            bool written = false;
            switch (child->getNodeType()) {
            case DOMNode::DOCUMENT_TYPE_NODE:
                written = docType(*static_cast<const xercesc::DOMDocumentType*>(child));
                break;
            case DOMNode::PROCESSING_INSTRUCTION_NODE:
                written = instruction(*static_cast<const xercesc::DOMProcessingInstruction*>(child));
                break;
            case DOMNode::ELEMENT_NODE:
                written = element(*static_cast<const xercesc::DOMElement*>(child), 0, false);
                break;
            // Anything else at the top, such as a comment, leaves written false and refuses the
            // document.
            default:
                break;
            }
            if (!written)
                return false;
        }
        if (m_format)
            m_text.put(u'\n');
        return true;
    }

private:
    void newLine(unsigned level)
    {
        if (m_format)
            m_text.line(2 * static_cast<size_t>(level));
    }

    // An identifier between double quotes.
    bool quoted(std::u16string_view id)
    {
        // A double quote would end the identifier early, and identifiers take no references to
        // replace it with.
        if (!plain(id) || id.find(u'"') != std::u16string_view::npos)
            return false;
        m_text.put(u'"');
        m_text.put(id);
        m_text.put(u'"');
        return true;
    }

    // For identifiers and instruction data, where nothing can be escaped: a unit is either allowed
    // as it stands or refuses the whole.
    static bool plain(std::u16string_view text)
    {
        for (char16_t c : text) {
            if (!plainAllowed(c))
                return false;
        }
        return true;
    }

    bool docType(const xercesc::DOMDocumentType& type)
    {
        const std::u16string_view publicId = plainView(type.getPublicId());
        const std::u16string_view systemId = plainView(type.getSystemId());
        // A DOCTYPE cannot carry a public identifier without a system one.
        if (!plainView(type.getInternalSubset()).empty() || (!publicId.empty() && systemId.empty()))
            return false;
        m_text.put(u"<!DOCTYPE ");
        m_text.put(plainView(type.getName()));
        if (!publicId.empty()) {
            m_text.put(u" PUBLIC ");
            if (!quoted(publicId))
                return false;
            m_text.put(u' ');
            if (!quoted(systemId))
                return false;
        } else if (!systemId.empty()) {
            m_text.put(u" SYSTEM ");
            if (!quoted(systemId))
                return false;
        }
        m_text.put(u'>');
        return true;
    }

    bool instruction(const xercesc::DOMProcessingInstruction& instruction)
    {
        const std::u16string_view data = plainView(instruction.getData());
        // The data cannot hold its own end mark, as no escape exists inside an instruction.
        if (!plain(data) || data.find(u"?>") != std::u16string_view::npos)
            return false;
        m_text.put(u"<?");
        m_text.put(plainView(instruction.getTarget()));
        // The space belongs to the data: target a alone gives <?a?>, with data b it gives <?a b?>.
        if (!data.empty()) {
            m_text.put(u' ');
            m_text.put(data);
        }
        m_text.put(u"?>");
        return true;
    }

    // Whether a unit takes a reference or is refused, in text or in an attribute's value: every
    // unit from U+0040 to U+D7FF is written as it is.
    static bool stops(char16_t c, bool attribute)
    {
        // Below U+0020 all but tab and line feed in text, all in a value; then & < > or & < ".
        constexpr std::uint64_t controls = 0xFFFFFFFFull;
        // Bit n stands for unit n: & is 38, so bit 38 is set. Carriage return, 13, stays among the
        // stopped controls.
        constexpr std::uint64_t text = (controls & ~((1ull << u'\t') | (1ull << u'\n'))) | (1ull << u'&')
                                       | (1ull << u'<') | (1ull << u'>');
        constexpr std::uint64_t value = controls | (1ull << u'&') | (1ull << u'<') | (1ull << u'"');
        // The bound also keeps the shift within the 64 bits of the mask.
        if (c < 0x40)
            return (((attribute ? value : text) >> c) & 1) != 0;
        // Broader than what is refused: U+FF21 stops the quick way, then passes plainAllowed in
        // the loop of escaped and is written unchanged.
        return c >= 0xD800;
    }

    // Text or an attribute's value with the references Xerces writes in each.
    bool escaped(std::u16string_view value, bool attribute)
    {
        // Most texts hold nothing to change: they go whole.
        if (std::none_of(value.begin(), value.end(), [attribute](char16_t c) { return stops(c, attribute); })) {
            m_text.put(value);
            return true;
        }
        // Start of the units not yet put. For a&b the loop puts "a" at i = 1, then the reference,
        // and sets run to 2; the put after the loop adds "b".
        size_t run = 0;
        for (size_t i = 0; i < value.size(); ++i) {
            const char16_t c = value[i];
            const char16_t* reference = nullptr;
            switch (c) {
            case u'&':
                reference = u"&amp;";
                break;
            case u'<':
                reference = u"&lt;";
                break;
            case u'>':
                reference = attribute ? nullptr : u"&gt;";
                break;
            case u'"':
                reference = attribute ? u"&quot;" : nullptr;
                break;
            // A parser turns a bare tab or line break in an attribute's value into a space, so
            // there they need references; in text, tab and line feed go as they are.
            case u'\t':
                reference = attribute ? u"&#x9;" : nullptr;
                break;
            case u'\n':
                reference = attribute ? u"&#xA;" : nullptr;
                break;
            // Written bare, it would be read back as a line feed, in text as well as in a value.
            case u'\r':
                reference = u"&#xD;";
                break;
            default:
                // Reached only by units without a case above, which are all allowed ones. Earlier
                // runs may already be in the output when this refuses.
                if (!plainAllowed(c))
                    return false;
                break;
            }
            if (reference) {
                m_text.put(value.substr(run, i - run));
                m_text.put(std::u16string_view(reference));
                run = i + 1;
            }
        }
        m_text.put(value.substr(run));
        return true;
    }

    bool attributes(const xercesc::DOMElement& element)
    {
        const xercesc::DOMNamedNodeMap* attributes = element.getAttributes();
        const XMLSize_t count = attributes ? attributes->getLength() : 0;
        for (XMLSize_t i = 0; i < count; ++i) {
            const auto* attribute = static_cast<const xercesc::DOMAttr*>(attributes->item(i));
            // Xerces leaves out a value the DTD gave, and writes a reference where the value
            // holds one; a namespace is declared and checked on the way.
            if (!attribute->getSpecified())
                continue;
            const std::u16string_view name = plainView(attribute->getName());
            // The prefix test catches xmlns itself as well as xmlns:x, also on attributes made
            // without namespaces, whose URI is null.
            if (attribute->getNamespaceURI() || name.starts_with(u"xmlns"))
                return false;
            // Looks at the nodes of the value, because getValue joins them into one string and
            // would hide a reference.
            for (const DOMNode* part = attribute->getFirstChild(); part; part = part->getNextSibling()) {
                if (part->getNodeType() != DOMNode::TEXT_NODE)
                    return false;
            }
            m_text.put(u' ');
            m_text.name(attribute->getName());
            m_text.put(u"=\"");
            if (!escaped(plainView(attribute->getValue()), true))
                return false;
            m_text.put(u'"');
        }
        return true;
    }

    // The indent, in spaces, of a line at level; kSameLine where nothing is pretty printed.
    size_t lineAt(unsigned level) const { return m_format ? 2 * static_cast<size_t>(level) : kSameLine; }

    // The element on a line of its own, or where the output stands.
    bool element(const xercesc::DOMElement& element, unsigned level, bool onLine)
    {
        // The root is level 0, so level 999 is the last one written, 1000 deep, the same limit
        // nestedBeyondWrittenDepth applies. It also bounds the recursion below.
        if (element.getNamespaceURI() || level >= kMaxWrittenDepth)
            return false;
        const XMLCh* const name = element.getTagName();
        m_text.openTag(name, onLine ? lineAt(level) : kSameLine);
        if (!attributes(element))
            return false;
        const DOMNode* first = element.getFirstChild();
        // Only an element without children is closed this way; one holding an empty text node gets
        // both tags, as in <a></a>.
        if (!first) {
            m_text.put(u"/>");
            return true;
        }
        m_text.put(u'>');
        if (first->getNodeType() == DOMNode::TEXT_NODE && !first->getNextSibling()) {
            // The test below holds without format too: two spaces are written, a space and a line
            // feed refuse the document.
            const std::u16string_view value = plainView(first->getNodeValue());
            // Pretty printing leaves out the line break after white space that holds one.
            if (value.find_first_not_of(u" \t\n\r") == std::u16string_view::npos
                && value.find_first_of(u"\n\r") != std::u16string_view::npos)
                return false;
            if (!escaped(value, false))
                return false;
            // Stays on the same line, since a break or indent here would become part of the text.
            m_text.closeTag(name, kSameLine);
            return true;
        }
        // Comments and mixed content end here, including a first text that has siblings.
        for (const DOMNode* child = first; child; child = child->getNextSibling()) {
            if (child->getNodeType() != DOMNode::ELEMENT_NODE)
                return false;
            if (!this->element(*static_cast<const xercesc::DOMElement*>(child), level + 1, true))
                return false;
        }
        // Indented like the element's own opening tag; without format, lineAt gives kSameLine and
        // nothing is added.
        m_text.closeTag(name, lineAt(level));
        return true;
    }

    bool m_format;
    Output& m_text;
};

} // namespace

bool nestedBeyondWrittenDepth(const xercesc::DOMDocument& document)
{
    // Down the first children and back up through the parents: no recursion, no list of nodes.
    const DOMNode* node = document.getDocumentElement();
    // Follows node: one more on each step down, one less on each step up, with 0 meaning the
    // document itself.
    unsigned depth = node ? 1 : 0;
    while (node) {
        if (depth > kMaxWrittenDepth)
            return true;
        const DOMNode* next = node->getFirstChild();
        // Texts and comments add no depth, so they are passed over to find the first child
        // element.
        while (next && next->getNodeType() != DOMNode::ELEMENT_NODE)
            next = next->getNextSibling();
        if (next) {
            node = next;
            ++depth;
            continue;
        }
        // The next element after this one, or after the nearest ancestor that has one.
        while (node && depth > 0) {
            next = node->getNextSibling();
            while (next && next->getNodeType() != DOMNode::ELEMENT_NODE)
                next = next->getNextSibling();
            if (next)
                break;
            // With a holding b and d, and c inside b, the walk goes down to c at depth 3, climbs
            // to b at 2 and finds d, still at 2. After d it climbs past the root to depth 0, which
            // ends it.
            node = node->getParentNode();
            --depth;
        }
        if (depth == 0)
            break;
        // Not null here: the climb stops either at depth 0, handled above, or with a next element
        // found.
        node = next;
    }
    return false;
}

bool writePlainDocument(const xercesc::DOMDocument& document, bool format, std::u16string& text)
{
    // What the string held before is lost even when the document is refused.
    text.clear();
    Utf16Text output(text);
    return PlainWriter<Utf16Text>(format, output).document(document);
}

std::optional<std::string> writePlainShiftJis(const xercesc::DOMDocument& document, bool format,
                                              const std::string& encoding)
{
    ShiftJisBytes output(encoding);
    // The failure is asked for after the walk because the writer does not stop at a character the
    // encoding lacks; take comes only once both have succeeded.
    if (!PlainWriter<ShiftJisBytes>(format, output).document(document) || output.failed())
        return std::nullopt;
    return output.take();
}

} // namespace xmlshim::detail
