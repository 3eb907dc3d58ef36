#include "interfaces/xmlshim/detail/nodelinks.h"

#include <optional>

#include <xercesc/dom/DOMCDATASection.hpp>
#include <xercesc/dom/DOMComment.hpp>
#include <xercesc/dom/DOMElement.hpp>
#include <xercesc/dom/DOMProcessingInstruction.hpp>
#include <xercesc/dom/DOMText.hpp>
#include <xercesc/dom/impl/DOMCDATASectionImpl.hpp>
#include <xercesc/dom/impl/DOMCasts.hpp>
#include <xercesc/dom/impl/DOMChildNode.hpp>
#include <xercesc/dom/impl/DOMCommentImpl.hpp>
#include <xercesc/dom/impl/DOMDocumentImpl.hpp>
#include <xercesc/dom/impl/DOMElementImpl.hpp>
#include <xercesc/dom/impl/DOMNodeImpl.hpp>
#include <xercesc/dom/impl/DOMParentNode.hpp>
#include <xercesc/dom/impl/DOMProcessingInstructionImpl.hpp>
#include <xercesc/dom/impl/DOMTextImpl.hpp>

using xercesc::DOMNode;

namespace xmlshim::detail {

namespace {

// What Xerces keeps of a node's place among its siblings.
struct Place {
    xercesc::DOMNodeImpl* node;
    xercesc::DOMChildNode* child;
};

template <class Impl, class Interface>
Place placeIn(DOMNode* node)
{
    Impl* impl = static_cast<Impl*>(static_cast<Interface*>(node));
    return {static_cast<xercesc::HasDOMNodeImpl*>(impl)->getNodeImpl(),
            static_cast<xercesc::HasDOMChildImpl*>(impl)->getChildNodeImpl()};
}

// Elements and texts, the most of any document, hold their parts as members the
// class declares open: reached without the two calls the accessors take. No class
// derived from either holds parts of its own.
template <class Impl, class Interface>
Place memberPlaceIn(DOMNode* node)
{
    Impl* impl = static_cast<Impl*>(static_cast<Interface*>(node));
    return {&impl->fNode, &impl->fChild};
}

// A node of these types made by a Xerces document is of the class the type
// names (or one derived from it), so its parts are reached without the
// dynamic_casts Xerces makes for each of them.
std::optional<Place> plainPlace(DOMNode* node)
{
    switch (node->getNodeType()) {
    case DOMNode::ELEMENT_NODE:
        return memberPlaceIn<xercesc::DOMElementImpl, xercesc::DOMElement>(node);
    case DOMNode::TEXT_NODE:
        return memberPlaceIn<xercesc::DOMTextImpl, xercesc::DOMText>(node);
    case DOMNode::CDATA_SECTION_NODE:
        return placeIn<xercesc::DOMCDATASectionImpl, xercesc::DOMCDATASection>(node);
    case DOMNode::COMMENT_NODE:
        return placeIn<xercesc::DOMCommentImpl, xercesc::DOMComment>(node);
    case DOMNode::PROCESSING_INSTRUCTION_NODE:
        return placeIn<xercesc::DOMProcessingInstructionImpl, xercesc::DOMProcessingInstruction>(node);
    default:
        return std::nullopt;
    }
}

// Any child of an element; the other kinds the way Xerces reaches them.
Place placeOf(DOMNode* node)
{
    if (const std::optional<Place> plain = plainPlace(node))
        return *plain;
    return {xercesc::castToNodeImpl(node), xercesc::castToChildImpl(node)};
}

xercesc::DOMElementImpl& elementOf(DOMNode* node)
{
    return *static_cast<xercesc::DOMElementImpl*>(static_cast<xercesc::DOMElement*>(node));
}

// What DOMParentNode::appendChildFast does: the first child's previous
// sibling is the last child, and nothing counts as a change of the
// document until the subtree is placed in it. placeOf reaches the parts of
// the child and of every child the parent holds.
template <class PlaceOf>
void linkLast(xercesc::DOMParentNode& children, DOMNode* parent, DOMNode* child, PlaceOf placeOf)
{
    const Place added = placeOf(child);
    added.node->fOwnerNode = parent;
    added.node->isOwned(true);
    if (!children.fFirstChild) {
        children.fFirstChild = child;
        added.node->isFirstChild(true);
        added.child->previousSibling = child;
        return;
    }
    const Place first = placeOf(children.fFirstChild);
    DOMNode* last = first.child->previousSibling;
    placeOf(last).child->nextSibling = child;
    added.child->previousSibling = last;
    first.child->previousSibling = child;
}

template <class Watchers>
bool any(const Watchers* watchers)
{
    return watchers && watchers->size() != 0;
}

} // namespace

void attachNew(DOMNode* parent, DOMNode* child)
{
    if (parent->getNodeType() != DOMNode::ELEMENT_NODE) {
        parent->appendChild(child);
        return;
    }
    linkLast(elementOf(parent).fParent, parent, child, [](DOMNode* node) { return placeOf(node); });
}

void attachNewElement(xercesc::DOMElement* parent, xercesc::DOMElement* child)
{
    linkLast(static_cast<xercesc::DOMElementImpl*>(parent)->fParent, parent, child,
             [](DOMNode* node) { return memberPlaceIn<xercesc::DOMElementImpl, xercesc::DOMElement>(node); });
}

void attachNewText(xercesc::DOMElement* parent, xercesc::DOMText* child)
{
    xercesc::DOMParentNode& children = static_cast<xercesc::DOMElementImpl*>(parent)->fParent;
    const Place added = memberPlaceIn<xercesc::DOMTextImpl, xercesc::DOMText>(child);
    added.node->fOwnerNode = parent;
    added.node->isOwned(true);
    children.fFirstChild = child;
    added.node->isFirstChild(true);
    added.child->previousSibling = child;
}

void prefetchSiblings(const xercesc::DOMElement* element)
{
    const auto* impl = static_cast<const xercesc::DOMElementImpl*>(element);
    __builtin_prefetch(impl->fChild.previousSibling);
    __builtin_prefetch(impl->fChild.nextSibling);
}

void detachChild(DOMNode* parent, DOMNode* child)
{
    const std::optional<Place> gone =
        parent->getNodeType() == DOMNode::ELEMENT_NODE && child ? plainPlace(child) : std::nullopt;
    if (!gone) {
        parent->removeChild(child);
        return;
    }
    xercesc::DOMElementImpl& element = elementOf(parent);
    xercesc::DOMParentNode& children = element.fParent;
    const auto* document = static_cast<const xercesc::DOMDocumentImpl*>(children.fOwnerDocument);
    if (element.fNode.isReadOnly() || !gone->node->isOwned() || gone->node->fOwnerNode != parent || !document ||
        any(document->getNodeIterators()) || any(document->getRanges())) {
        parent->removeChild(child);
        return;
    }
    // What DOMParentNode::removeChild does once nothing else is to follow.
    DOMNode* previous = gone->child->previousSibling;
    DOMNode* next = gone->child->nextSibling;
    if (child == children.fFirstChild) {
        gone->node->isFirstChild(false);
        children.fFirstChild = next;
        if (next) {
            const Place first = placeOf(next);
            first.node->isFirstChild(true);
            first.child->previousSibling = previous;
        }
    } else {
        placeOf(previous).child->nextSibling = next;
        placeOf(next ? next : children.fFirstChild).child->previousSibling = previous;
    }
    gone->node->fOwnerNode = children.fOwnerDocument;
    gone->node->isOwned(false);
    gone->child->nextSibling = nullptr;
    gone->child->previousSibling = nullptr;
    children.changed();
}

void insertChild(DOMNode* parent, DOMNode* child, DOMNode* ref)
{
    const std::optional<Place> added =
        parent->getNodeType() == DOMNode::ELEMENT_NODE && child ? plainPlace(child) : std::nullopt;
    const auto xercesPlaces = [&] { parent->insertBefore(child, ref); };
    const std::optional<Place> refPlace = ref ? plainPlace(ref) : std::nullopt;
    if (!added || (ref && !refPlace)) {
        xercesPlaces();
        return;
    }
    const Place before = refPlace.value_or(Place{nullptr, nullptr});
    xercesc::DOMElementImpl& element = elementOf(parent);
    xercesc::DOMParentNode& children = element.fParent;
    const auto* document = static_cast<const xercesc::DOMDocumentImpl*>(children.fOwnerDocument);
    if (element.fNode.isReadOnly() || added->node->isOwned() || added->node->fOwnerNode != children.fOwnerDocument ||
        !document || any(document->getRanges()) ||
        (ref && (!before.node->isOwned() || before.node->fOwnerNode != parent))) {
        xercesPlaces();
        return;
    }
    // A loose node may hold the element it is to go into.
    for (DOMNode* above = parent; above; above = parentOf(above)) {
        if (above == child) {
            xercesPlaces();
            return;
        }
    }
    if (!ref) {
        attachNew(parent, child);
    } else {
        // What DOMParentNode::insertBefore does once nothing else is to follow.
        added->node->fOwnerNode = parent;
        added->node->isOwned(true);
        added->child->nextSibling = ref;
        added->child->previousSibling = before.child->previousSibling;
        if (ref == children.fFirstChild) {
            before.node->isFirstChild(false);
            children.fFirstChild = child;
            added->node->isFirstChild(true);
        } else {
            placeOf(before.child->previousSibling).child->nextSibling = child;
        }
        before.child->previousSibling = child;
    }
    children.changed();
}

DOMNode* parentOf(const DOMNode* node)
{
    const std::optional<Place> place = plainPlace(const_cast<DOMNode*>(node));
    if (!place)
        return node->getParentNode();
    return place->node->isOwned() ? place->node->fOwnerNode : nullptr;
}

} // namespace xmlshim::detail
