/*
 * Copies a document, or a subtree into another document, by creating each node anew through the
 * plain DOM factory calls. That works only for nodes these calls can reproduce in full, so every
 * node is checked on the way. At the first one that fails, the partial copy is released and the
 * work is handed to Xerces' own cloneNode or importNode.
 */
#include "interfaces/xmlshim/detail/documentcopy.h"

#include <memory>
#include <vector>

#include <xercesc/dom/DOMAttr.hpp>
#include <xercesc/dom/DOMCDATASection.hpp>
#include <xercesc/dom/DOMComment.hpp>
#include <xercesc/dom/DOMElement.hpp>
#include <xercesc/dom/DOMImplementation.hpp>
#include <xercesc/dom/DOMImplementationRegistry.hpp>
#include <xercesc/dom/DOMNamedNodeMap.hpp>
#include <xercesc/dom/DOMProcessingInstruction.hpp>
#include <xercesc/dom/DOMText.hpp>

#include "interfaces/xmlshim/detail/nodelinks.h"

using xercesc::DOMDocument;
using xercesc::DOMNode;

namespace xmlshim::detail {

namespace {

bool isPlainNode(const DOMNode* node)
{
    switch (node->getNodeType()) {
    case DOMNode::ELEMENT_NODE:
    case DOMNode::ATTRIBUTE_NODE:
        // A node made by the namespace-aware DOM calls has a local name; createElement and
        // setAttribute would lose its namespace, so it does not count as plain.
        return node->getLocalName() == nullptr;
    case DOMNode::TEXT_NODE:
    case DOMNode::CDATA_SECTION_NODE:
    case DOMNode::COMMENT_NODE:
    case DOMNode::PROCESSING_INSTRUCTION_NODE:
        return true;
    default:
        return false;
    }
}

// Whether copyOne builds the node as it is, its attributes included.
bool isPlainWithAttributes(const DOMNode* node)
{
    if (!isPlainNode(node))
        return false;
    if (const xercesc::DOMNamedNodeMap* attributes = node->getAttributes()) {
        for (XMLSize_t i = 0; i < attributes->getLength(); ++i) {
            const DOMNode* attribute = attributes->item(i);
            // An attribute that is not specified comes from a default in the DTD; setting it on
            // the copy would turn it into a specified one.
            if (!isPlainNode(attribute) || !static_cast<const xercesc::DOMAttr*>(attribute)->getSpecified())
                return false;
        }
    }
    return true;
}

// The node itself without its children.
DOMNode* copyOne(DOMDocument& into, const DOMNode* node)
{
    switch (node->getNodeType()) {
    case DOMNode::ELEMENT_NODE: {
        xercesc::DOMElement* element = into.createElement(node->getNodeName());
        const xercesc::DOMNamedNodeMap* attributes = node->getAttributes();
        for (XMLSize_t i = 0; i < attributes->getLength(); ++i) {
            const DOMNode* attribute = attributes->item(i);
            element->setAttribute(attribute->getNodeName(), attribute->getNodeValue());
        }
        return element;
    }
    case DOMNode::TEXT_NODE:
        return into.createTextNode(node->getNodeValue());
    case DOMNode::CDATA_SECTION_NODE:
        return into.createCDATASection(node->getNodeValue());
    case DOMNode::COMMENT_NODE:
        return into.createComment(node->getNodeValue());
    // Relies on the caller having checked the node with isPlainWithAttributes, which leaves
    // processing instructions as the one remaining type.
    default:
        return into.createProcessingInstruction(node->getNodeName(), node->getNodeValue());
    }
}

// Copies the children of `source`, and all below them, into `into` under `target`.
// A node is attached once its own subtree is complete. No recursion: deep
// documents must not exhaust the stack. Each node is looked at as it is copied:
// at the first one copyOne cannot build, what was made and not yet attached is
// released and the answer is false; what hangs below `target` is the caller's.
bool copyChildren(DOMDocument& into, const DOMNode& source, DOMNode* target)
{
    struct Open {
        const DOMNode* source;
        DOMNode* copy;
    };
    // The chain of source elements whose children are still being copied, outermost first, each
    // with its unattached copy.
    std::vector<Open> open;
    const DOMNode* node = source.getFirstChild();
    while (node || !open.empty()) {
        // The children of the innermost open element are used up, so its copy is complete. For
        // <a><b/>t</a>, b and t are attached to the copy of a first, then that copy to target, and
        // the walk goes on with the sibling after a.
        if (!node) {
            Open done = open.back();
            open.pop_back();
            attachNew(open.empty() ? target : open.back().copy, done.copy);
            node = done.source->getNextSibling();
            continue;
        }
        if (!isPlainWithAttributes(node)) {
            // The open copies are not yet linked to one another, so each is released by itself,
            // along with the finished children already attached to it.
            for (const Open& unattached : open)
                unattached.copy->release();
            return false;
        }
        DOMNode* made = copyOne(into, node);
        if (const DOMNode* child = node->getFirstChild()) {
            open.push_back({node, made});
            node = child;
            continue;
        }
        attachNew(open.empty() ? target : open.back().copy, made);
        node = node->getNextSibling();
    }
    return true;
}

} // namespace

DOMDocument* copyDocument(const DOMDocument& source, xercesc::MemoryManager* memory)
{
    static const XMLCh core[] = u"Core";
    struct Release {
        void operator()(DOMDocument* document) const { document->release(); }
    };
    // Releases the new document on the fallback path and on an exception, including whatever
    // copyChildren had already attached to it. On success the caller takes it over and has to
    // release it.
    std::unique_ptr<DOMDocument, Release> held(
        xercesc::DOMImplementationRegistry::getDOMImplementation(core)->createDocument(memory));
    DOMDocument* copy = held.get();
    if (const XMLCh* version = source.getXmlVersion(); version && *version)
        copy->setXmlVersion(version);
    copy->setXmlStandalone(source.getXmlStandalone());

    if (!copyChildren(*copy, source, copy))
        return static_cast<DOMDocument*>(source.cloneNode(true));
    return held.release();
}

// The result belongs to into but has no parent yet; placing it is left to the caller.
DOMNode* importTree(DOMDocument& into, const DOMNode& source)
{
    switch (source.getNodeType()) {
    case DOMNode::ELEMENT_NODE:
    case DOMNode::TEXT_NODE:
    case DOMNode::CDATA_SECTION_NODE:
    case DOMNode::COMMENT_NODE:
    case DOMNode::PROCESSING_INSTRUCTION_NODE:
        // copyChildren checks only what lies below the source, so the top node needs its own check
        // before copyOne.
        if (isPlainWithAttributes(&source)) {
            DOMNode* top = copyOne(into, &source);
            if (copyChildren(into, source, top))
                return top;
            top->release();
        }
        break;
    default:
        break;
    }
    return into.importNode(&source, true);
}

} // namespace xmlshim::detail
