#include "interfaces/xmlshim/detail/elementattributes.h"

#include <typeinfo>

#include <xercesc/dom/DOMAttr.hpp>
#include <xercesc/dom/DOMText.hpp>
#include <xercesc/dom/DOMUserDataHandler.hpp>
#include <xercesc/dom/impl/DOMAttrImpl.hpp>
#include <xercesc/dom/impl/DOMAttrMapImpl.hpp>
#include <xercesc/dom/impl/DOMDocumentImpl.hpp>
#include <xercesc/dom/impl/DOMElementImpl.hpp>
#include <xercesc/dom/impl/DOMNodeVector.hpp>
#include <xercesc/dom/impl/DOMTextImpl.hpp>

using xercesc::DOMAttrImpl;
using xercesc::DOMNode;

namespace xmlshim::detail {

namespace {

// The map's own list of its attributes, which only the map's class reaches.
struct AttributeList : xercesc::DOMAttrMapImpl {
    static xercesc::DOMNodeVector*& of(xercesc::DOMAttrMapImpl& map) { return map.*(&AttributeList::fNodes); }
};

xercesc::DOMElementImpl& elementParts(xercesc::DOMElement* element)
{
    return *static_cast<xercesc::DOMElementImpl*>(element);
}

xercesc::DOMDocumentImpl& documentParts(const xercesc::DOMElementImpl& element)
{
    return *static_cast<xercesc::DOMDocumentImpl*>(element.fParent.fOwnerDocument);
}

xercesc::DOMTextImpl& textParts(DOMNode* node)
{
    return *static_cast<xercesc::DOMTextImpl*>(static_cast<xercesc::DOMText*>(node));
}

// A value of texts only, each of which goes with the attribute.
bool valueOfTextsOnly(const DOMAttrImpl& attribute)
{
    for (DOMNode* child = attribute.fParent.fFirstChild; child;) {
        if (child->getNodeType() != DOMNode::TEXT_NODE)
            return false;
        child = textParts(child).fChild.nextSibling;
    }
    return true;
}

} // namespace

void setAttributeOf(xercesc::DOMElement* element, const XMLCh* name, const XMLCh* value)
{
    xercesc::DOMElementImpl& impl = elementParts(element);
    xercesc::DOMAttrMapImpl* map = impl.fAttributes;
    const int at = map ? map->findNamePoint(name) : 0;
    if (impl.fNode.isReadOnly() || !map || at >= 0) {
        element->setAttribute(name, value);
        return;
    }
    // What DOMElementImpl::setAttribute does for a name the element does not
    // have: the document checks the name, the new attribute takes its place
    // in the map and then its value as its one text.
    xercesc::DOMDocumentImpl& document = documentParts(impl);
    auto& attribute = static_cast<DOMAttrImpl&>(*document.createAttribute(name));
    attribute.fNode.fOwnerNode = element;
    attribute.fNode.isOwned(true);
    xercesc::DOMNodeVector*& nodes = AttributeList::of(*map);
    if (!nodes)
        nodes = new (&document) xercesc::DOMNodeVector(&document);
    nodes->insertElementAt(&attribute, static_cast<XMLSize_t>(-1 - at));
    if (value) {
        DOMNode* text = document.createTextNode(value);
        xercesc::DOMTextImpl& textImpl = textParts(text);
        textImpl.fNode.fOwnerNode = &attribute;
        textImpl.fNode.isOwned(true);
        textImpl.fNode.isFirstChild(true);
        textImpl.fChild.previousSibling = text;
        attribute.fParent.fFirstChild = text;
    }
    attribute.fNode.isSpecified(true);
    attribute.fParent.changed();
}

void removeAttributeOf(xercesc::DOMElement* element, const XMLCh* name)
{
    xercesc::DOMElementImpl& impl = elementParts(element);
    xercesc::DOMAttrMapImpl* map = impl.fAttributes;
    if (impl.fNode.isReadOnly() || !map || map->hasDefaults()) {
        element->removeAttribute(name);
        return;
    }
    const int at = map->findNamePoint(name);
    if (at < 0)
        return;
    DOMNode* found = map->item(static_cast<XMLSize_t>(at));
    if (typeid(*found) != typeid(DOMAttrImpl)) {
        element->removeAttribute(name);
        return;
    }
    auto& attribute = static_cast<DOMAttrImpl&>(*static_cast<xercesc::DOMAttr*>(found));
    if (attribute.fNode.isIdAttr() || !valueOfTextsOnly(attribute)) {
        element->removeAttribute(name);
        return;
    }
    // What DOMAttrMapImpl::removeNamedItemAt and DOMAttrImpl::release do once
    // no default comes back and no ID is forgotten: out of the map, then the
    // attribute's watchers told, its texts and itself given back.
    xercesc::DOMDocumentImpl& document = documentParts(impl);
    AttributeList::of(*map)->removeElementAt(static_cast<XMLSize_t>(at));
    attribute.fNode.fOwnerNode = &document;
    attribute.fNode.isOwned(false);
    document.callUserDataHandlers(&attribute.fNode, xercesc::DOMUserDataHandler::NODE_DELETED, nullptr, nullptr);
    for (DOMNode* child = attribute.fParent.fFirstChild; child;) {
        xercesc::DOMTextImpl& text = textParts(child);
        DOMNode* next = text.fChild.nextSibling;
        text.fNode.isToBeReleased(true);
        child->release();
        child = next;
    }
    document.release(&attribute, xercesc::DOMMemoryManager::ATTR_OBJECT);
}

} // namespace xmlshim::detail
