/*
 * Builds the "reportdata" section in one pass over the given objects, placing each record by its
 * type and by what came before it. The management record has to come first, since it creates the
 * places the others are put in. Each report file must precede its related originals, which go into
 * the report inserted last.
 */
#include "rules/rules_report_100/assistfilecreater.h"

#include <memory>

#include "core/runtime/ipelna.h"
#include "core/runtime/pelnarelate.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "interfaces/xmlshim/xmldocumentfactory.h"
#include "rules/rules_report_100/reporttypes.h"

namespace rules_report_100 {

using brisco::IPelna;

namespace {

brisco::PelnaXmlData& recordOf(IPelna* object)
{
    // The reference cast throws std::bad_cast if the role is of another type, so callers need no
    // null check.
    return dynamic_cast<brisco::PelnaXmlData&>(object->getRole(brisco::ROLE_XMLDATA));
}

// The record's root element copied into `document`: thousands of them go into one
// file, so a record kept plain is not built in Xerces first only to be copied.
XcsXmlNode copyOf(brisco::PelnaXmlData& record, XcsXmlDocument& document)
{
    return record.getXmlDocument()->importDocumentElement(document);
}

// An original file's record goes before the report record's first "その他", else at its end.
void insertBeforeOther(XcsXmlNode& report, const XcsXmlNode& original)
{
    // The search covers all descendants, so the node found may lie deeper than a direct child;
    // hence the insertion through its own parent below.
    XcsXmlNodeList others = report.getElementsByTagName("その他");
    if (others.getLength() == 0) {
        report.appendChild(original);
        return;
    }
    XcsXmlNode other = others.item(0);
    other.getParentNode().insertBefore(original, other);
}

}  // namespace

AssistFileCreater::AssistFileCreater(brisco::IRule* rule) : IAssistFileCreater(rule) {}

AssistFileCreater::~AssistFileCreater() = default;

XcsXmlNode AssistFileCreater::rootOf(brisco::PelnaXmlData& record)
{
    return record.getXmlDocument()->getDocument().getDocumentElement();
}

AssistFileCreater::Places AssistFileCreater::writeManagement(brisco::PelnaXmlData& record, XcsXmlDocument& document,
                                                             XcsXmlNode& section)
{
    resetAssistVersion(&record);
    // The base data: the first two blocks of the record.
    XcsXmlNode block = rootOf(record).getFirstChild();
    // A node belongs to its document, so each block is imported with its whole subtree before it
    // is appended. A record with fewer blocks ends the loop early.
    for (int i = 0; i < 2 && !block.isNull(); ++i, block = block.getNextSibling())
        section.appendChild(document.importNode(block, true));
    XcsXmlNode unreg = section.appendChild(document.createElement("unreg"));
    // Both places are the same node, so reports land ahead of "unreg" in list order: base data,
    // first report, second report, "unreg".
    return {unreg, unreg};
}

XcsXmlNode AssistFileCreater::action(std::list<IPelna*> objects, unsigned)
{
    std::unique_ptr<XcsXmlDOMDocument> holder(XmlDocumentFactory::createDocument());
    XcsXmlDocument document = holder->createDocument("reportdata");
    XcsXmlNode section = document.getDocumentElement();
    Places places;
    XcsXmlNode lastReport;
    for (IPelna* object : objects) {
        brisco::PelnaXmlData& record = recordOf(object);
        const unsigned type = object->getType().pelnaID;
        if (type == REPORT_XML) {
            places = writeManagement(record, document, section);
        } else if (type == REPORT_FILE) {
            // A null "unreg" means no management record has been met yet, and the report is then
            // left out.
            if (!places.unreg.isNull())
                lastReport = section.insertBefore(copyOf(record, document), places.reportsBefore);
        } else if (dynamic_cast<brisco::PelnaRelate&>(object->getRole(brisco::ROLE_RELATE)).getRelateCount() > 0) {
            // The relation is only counted, not followed: in the list A, x, B, y with reports A
            // and B, x goes into A and y into B.
            if (!lastReport.isNull())
                insertBeforeOther(lastReport, copyOf(record, document));
        } else if (!places.unreg.isNull()) {
            places.unreg.appendChild(copyOf(record, document));
        }
    }
    return section;
}

}  // namespace rules_report_100
