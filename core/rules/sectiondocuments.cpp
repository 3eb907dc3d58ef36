/*
 * Builds a section document from the schema's skeleton and fills it with the values of a record.
 * fillSectionFrom walks the siblings and leaves each run of equally named elements to
 * storeSectionValue, which moves the walk's position past the run. appendSectionChildren brings
 * nodes of another document in, and the copy it answers can serve as the start of such a walk.
 */
#include "core/rules/sectiondocuments.h"

#include <list>
#include <string>

#include "core/masters/schemamaster.h"
#include "core/runtime/pelnaxmldata.h"
#include "interfaces/xmlshim/xcsxmldocument.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "interfaces/xmlshim/xcsxmlnode.h"
#include "interfaces/xmlshim/xmldocumentfactory.h"
#include "platform/text/cp932.h"

namespace brisco {

std::unique_ptr<MasterDocument> newSectionDocument(SchemaMaster& schema, unsigned section)
{
    std::unique_ptr<MasterDocument> document(XmlDocumentFactory::createDocument());
    if (!PelnaXmlData::createSectionXml(schema, section, document.get()))
        return nullptr;
    return document;
}

XcsXmlNode nextElement(const XcsXmlNode& node)
{
    XcsXmlNode next = node.getNextSibling();
    while (!next.isNull() && next.getNodeType() != XcsXmlNode::ELEMENT_NODE)
        next = next.getNextSibling();
    return next;
}

namespace {

bool textOf(const XcsXmlNode& element, std::string& text)
{
    XcsXmlNode first = element.getFirstChild();
    // Only the first child counts: an empty element, or one that opens with a nested element, has
    // no text here.
    if (element.getNodeType() != XcsXmlNode::ELEMENT_NODE || first.isNull() ||
        first.getNodeType() != XcsXmlNode::TEXT_NODE)
        return false;
    text = first.getValue();
    return true;
}

}  // namespace

bool storeSectionValue(XcsXmlNode& at, XcsXmlDOMDocument& document)
{
    std::string text;
    if (!textOf(at, text))
        return false;
    const std::string name = at.getValue();
    std::list<std::string> values{text};
    // For A=x, A=y, B=z the values become x and y, and `at` ends on the second A. An element of
    // another name or without text ends the run; `at` stays before it, so the caller's walk still
    // meets it.
    for (XcsXmlNode next = nextElement(at); !next.isNull() && next.getValue() == name && textOf(next, text);
         next = nextElement(next)) {
        values.push_back(text);
        at = next;
    }
    // One value fills the skeleton's element; a repeated one becomes as many elements.
    if (values.size() == 1)
        document.setXmlData(name, values.front(), true);
    else
        document.setXmlData(name, values);
    return true;
}

XcsXmlNode appendSectionChildren(const XcsXmlNode& section, XcsXmlNode into, const std::string& mark)
{
    XcsXmlDocument document = into.getOwner();
    XcsXmlNode first;
    for (XcsXmlNode child = section.getFirstChild(); !child.isNull(); child = child.getNextSibling()) {
        // A node belongs to its document, so a deep copy is imported before it is attached.
        XcsXmlNode copy = into.appendChild(document.importNode(child, true));
        const std::string name = copy.getValue();
        if (first.isNull() && copy.getNodeType() == XcsXmlNode::ELEMENT_NODE && name.size() == mark.size() &&
            cp932::equalsNoCase(name, mark))
            first = copy;
    }
    return first;
}

void fillSectionFrom(XcsXmlNode first, XcsXmlDOMDocument& document)
{
    // The step starts from where storeSectionValue left `child`; without that move, the later
    // values of a run would be stored again by themselves.
    for (XcsXmlNode child = first; !child.isNull(); child = child.getNextSibling()) {
        if (!child.getFirstChild().isNull() && !storeSectionValue(child, document))
            document.setXmlData(child.getValue(), child.getFirstChild().getValue(), true);
    }
}

}  // namespace brisco
