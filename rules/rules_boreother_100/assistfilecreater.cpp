/*
 * Builds one section document under a new root from the management record and the file records in
 * the list. The management record gives the root its DTD version and its children; each file
 * record after it goes in whole, ahead of the first comment element. The order of the list
 * therefore decides the result, and an object of any other type ends the work with an exception.
 */
#include "rules/rules_boreother_100/assistfilecreater.h"

#include <memory>

#include "core/runtime/ipelna.h"
#include "core/runtime/pelnacoreexception.h"
#include "core/runtime/pelnaxmldata.h"
#include "rules/rules_boreother_100/othrtypes.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "interfaces/xmlshim/xmldocumentfactory.h"
#include "rules/rules_boring_100/sectionreadsteps.h"

namespace rules_boreother_100 {

using brisco::IPelna;

namespace {

// Looks at the direct children of the root only and returns a null node when there is no comment
// element.
XcsXmlNode firstComment(const XcsXmlNode& root)
{
    for (XcsXmlNode child = root.getFirstChild(); !child.isNull(); child = child.getNextSibling())
        if (child.getNodeType() == XcsXmlNode::ELEMENT_NODE && rules_boring_100::sectionread::sameName(child.getValue(), "コメント"))
            return child;
    return {};
}

}  // namespace

AssistFileCreater::AssistFileCreater(brisco::IRule* rule) : IAssistFileCreater(rule) {}

AssistFileCreater::~AssistFileCreater() = default;

XcsXmlNode AssistFileCreater::action(std::list<IPelna*> objects, unsigned)
{
    std::unique_ptr<XcsXmlDOMDocument> holder(XmlDocumentFactory::createDocument());
    XcsXmlDocument document = holder->createDocument(OTHRS_ROOT);
    XcsXmlNode root = document.getDocumentElement();
    // Turns true at the first management record and stays so for the rest of the list.
    bool haveRecord = false;
    for (IPelna* object : objects) {
        const unsigned type = object->getType().pelnaID;
        if (type != OTHRS_RECORD && type != OTHRS_FILE)
            throw brisco::PelnaCoreException("不正なIPelnaが登録されています。: BORING_OTHRS");
        // The cast to a reference throws std::bad_cast if the role is of another class, so data
        // needs no null check.
        auto& data = dynamic_cast<brisco::PelnaXmlData&>(object->getRole(brisco::ROLE_XMLDATA));
        XcsXmlNode record = data.getXmlDocument()->getDocument().getDocumentElement();
        if (type == OTHRS_RECORD) {
            haveRecord = true;
            root.setAttribute("DTD_version", record.getAttribute("DTD_version"));
            // A node belongs to the document it was made in, so each child is imported, with all
            // below it, before it is appended.
            for (XcsXmlNode child = record.getFirstChild(); !child.isNull(); child = child.getNextSibling())
                root.appendChild(document.importNode(child, true));
            continue;
        }
        // A file listed before the management record has no place in the section.
        if (!haveRecord)
            continue;
        XcsXmlNode copy = document.importNode(record, true);
        // Looked up again for each file, always giving the same comment, so files keep their
        // order: A and then B end up as A, B, comment. Without a comment they go to the end in the
        // same order.
        const XcsXmlNode comment = firstComment(root);
        if (comment.isNull())
            root.appendChild(copy);
        else
            root.insertBefore(copy, comment);
    }
    return root;
}

}  // namespace rules_boreother_100
