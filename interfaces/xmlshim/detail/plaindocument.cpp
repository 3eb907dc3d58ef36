/*
 * Turns a small Xerces document into two lists, shared constant elements and per-copy texts, and
 * makes Xerces nodes from them again. The reading walk gives up at the first thing those lists
 * cannot hold. An element's index is its key in both lists, and the lookups use it unchecked.
 * Building goes through the lists from the front, which works because a parent stands before its
 * children. Changing a text touches one copy alone, so others sharing the elements do not see it.
 */
#include "interfaces/xmlshim/detail/plaindocument.h"

#include <xercesc/dom/DOMAttr.hpp>
#include <xercesc/dom/DOMElement.hpp>
#include <xercesc/dom/DOMImplementation.hpp>
#include <xercesc/dom/DOMImplementationRegistry.hpp>
#include <xercesc/dom/DOMNamedNodeMap.hpp>
#include <xercesc/dom/DOMText.hpp>
#include <xercesc/dom/impl/DOMDocumentImpl.hpp>

#include "interfaces/xmlshim/detail/keptblocks.h"
#include "interfaces/xmlshim/detail/nodelinks.h"

using xercesc::DOMNode;

namespace xmlshim::detail {

namespace {

// Past this, Xerces' own copy is as good.
constexpr std::size_t kMaxElements = 512;

// Null and empty both come out as "", which is why build can take an empty version to mean that
// none was given.
std::u16string textOf(const XMLCh* text)
{
    return text ? std::u16string(reinterpret_cast<const char16_t*>(text)) : std::u16string();
}

// The pointer is into the string itself: it holds only while that string lives unchanged, so never
// pass a temporary whose result is kept.
const XMLCh* xml(const std::u16string& text)
{
    return reinterpret_cast<const XMLCh*>(text.c_str());
}

} // namespace

std::optional<PlainDocument> PlainDocument::from(const xercesc::DOMDocument& document)
{
    const DOMNode* root = document.getFirstChild();
    // A comment, instruction or DOCTYPE beside the root has no place in the lists, so it makes the
    // document another kind.
    if (!root || root->getNextSibling() || root->getNodeType() != DOMNode::ELEMENT_NODE)
        return std::nullopt;
    auto shape = std::make_shared<Shape>();
    shape->version = textOf(document.getXmlVersion());
    shape->standalone = document.getXmlStandalone();
    PlainDocument plain;

    // Elements in document order, each with the index of its parent.
    std::vector<std::pair<const DOMNode*, int>> pending{{root, -1}};
    // The last entry is taken first, and children are pushed in reverse, so the first child comes
    // next. For a holding b and c, with d inside b, the order is a, b, d, c and the parents are
    // -1, 0, 1, 0.
    while (!pending.empty()) {
        auto [node, parent] = pending.back();
        pending.pop_back();
        // A local name marks a node made with namespaces, which buildElement's plain creation
        // calls would lose. The size is tested before adding: 512 elements pass, a 513th refuses
        // the document.
        if (node->getLocalName() || shape->elements.size() == kMaxElements)
            return std::nullopt;
        Element element{textOf(node->getNodeName()), {}, parent, false};
        const xercesc::DOMNamedNodeMap* attributes = node->getAttributes();
        for (XMLSize_t i = 0; i < attributes->getLength(); ++i) {
            const auto* attribute = static_cast<const xercesc::DOMAttr*>(attributes->item(i));
            // An unspecified value came from a DTD default; setAttribute would turn it into a
            // given one.
            if (attribute->getLocalName() || !attribute->getSpecified())
                return std::nullopt;
            element.attributes.emplace_back(textOf(attribute->getName()), textOf(attribute->getValue()));
        }
        std::optional<std::u16string> text;
        const DOMNode* first = node->getFirstChild();
        if (first && first->getNodeType() == DOMNode::TEXT_NODE) {
            // One optional text per element leaves no room for mixed content or a second text
            // node.
            if (first->getNextSibling())
                return std::nullopt;
            text = textOf(first->getNodeValue());
        } else if (first) {
            element.holdsElements = true;
            std::vector<const DOMNode*> children;
            for (const DOMNode* child = first; child; child = child->getNextSibling()) {
                if (child->getNodeType() != DOMNode::ELEMENT_NODE)
                    return std::nullopt;
                children.push_back(child);
            }
            // The index this element gets from the push_back below; nothing may be added to the
            // list in between.
            const int self = static_cast<int>(shape->elements.size());
            for (auto child = children.rbegin(); child != children.rend(); ++child)
                pending.emplace_back(*child, self);
        }
        shape->elements.push_back(std::move(element));
        // Pushed together with the element to keep both lists the same length. An empty text node
        // stays a text here, unlike none.
        plain.m_texts.push_back(std::move(text));
    }
    plain.m_shape = std::move(shape);
    return plain;
}

// The caller owns the result and ends it with release().
xercesc::DOMDocument* PlainDocument::build() const
{
    static const XMLCh core[] = u"Core";
    struct Release {
        void operator()(xercesc::DOMDocument* document) const { document->release(); }
    };
    // Held until the end so that an exception while building releases the half-made document. The
    // KeptBlocks instance serves as its memory manager and must outlive it.
    std::unique_ptr<xercesc::DOMDocument, Release> held(
        xercesc::DOMImplementationRegistry::getDOMImplementation(core)->createDocument(&KeptBlocks::instance()));
    xercesc::DOMDocument* document = held.get();
    if (!m_shape->version.empty())
        document->setXmlVersion(xml(m_shape->version));
    document->setXmlStandalone(m_shape->standalone);

    document->appendChild(buildElement(*document));
    return held.release();
}

xercesc::DOMElement* PlainDocument::buildElement(xercesc::DOMDocument& document) const
{
    // The names are those of elements Xerces made, checked then: they need no second check.
    // Xerces' own document makes elements and texts of its own classes, linked as they come.
    auto* own = dynamic_cast<xercesc::DOMDocumentImpl*>(&document);
    // Runs parallel to the elements, so a parent's index finds its node.
    std::vector<xercesc::DOMElement*> made;
    made.reserve(m_shape->elements.size());
    for (std::size_t i = 0; i < m_shape->elements.size(); ++i) {
        const Element& element = m_shape->elements[i];
        xercesc::DOMElement* node = own ? own->createElementNoCheck(xml(element.name))
                                        : document.createElement(xml(element.name));
        for (const auto& [name, value] : element.attributes)
            node->setAttribute(xml(name), xml(value));
        // Made before its children, the element takes its text as its first child.
        if (m_texts[i]) {
            xercesc::DOMText* text = document.createTextNode(xml(*m_texts[i]));
            if (own)
                attachNewText(node, text);
            else
                attachNew(node, text);
        }
        // A parent's index is smaller than its child's, so made[parent] exists by now. The root,
        // with -1, stays unattached for the caller to place.
        if (element.parent >= 0) {
            const auto parent = static_cast<std::size_t>(element.parent);
            // A parent holding a text has it first: the element goes the common way.
            if (own && !m_texts[parent])
                attachNewElement(made[parent], node);
            else
                attachNew(made[parent], node);
        }
        made.push_back(node);
    }
    return made.front();
}

// To go on after a hit, pass its index plus one: with names a, b, a, looking for a from 0 gives 0,
// from 1 gives 2 and from 3 gives -1.
int PlainDocument::find(std::u16string_view name, int from) const
{
    const std::vector<Element>& elements = m_shape->elements;
    for (std::size_t i = static_cast<std::size_t>(from); i < elements.size(); ++i) {
        if (elements[i].name == name)
            return static_cast<int>(i);
    }
    return -1;
}

// Fixed when the document was read and the same for all copies; false for an empty element too.
bool PlainDocument::holdsElements(int element) const
{
    return m_shape->elements[static_cast<std::size_t>(element)].holdsElements;
}

int PlainDocument::count() const
{
    return static_cast<int>(m_shape->elements.size());
}

std::u16string_view PlainDocument::name(int element) const
{
    return m_shape->elements[static_cast<std::size_t>(element)].name;
}

int PlainDocument::parent(int element) const
{
    return m_shape->elements[static_cast<std::size_t>(element)].parent;
}

// The view is into this copy's own text: setText on the same element, or the end of the copy,
// invalidates it.
std::u16string_view PlainDocument::text(int element) const
{
    const std::optional<std::u16string>& text = m_texts[static_cast<std::size_t>(element)];
    return text ? std::u16string_view(*text) : std::u16string_view();
}

// An empty value removes the text, so buildElement makes no text node for it.
void PlainDocument::setText(int element, std::u16string value)
{
    std::optional<std::u16string>& text = m_texts[static_cast<std::size_t>(element)];
    if (value.empty())
        text.reset();
    else
        text = std::move(value);
}

} // namespace xmlshim::detail
