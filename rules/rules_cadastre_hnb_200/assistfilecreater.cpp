/*
 * Builds the section in a fresh document from a flat object list. The action copies the first
 * object's record content, then treats the rest of the list as runs of one result record followed
 * by its files, and importNode hangs those files' roots under the entry just inserted. List order
 * alone ties a file to its record.
 */
#include "rules/rules_cadastre_hnb_200/assistfilecreater.h"

#include <memory>

#include "core/runtime/ipelna.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/pelnaxmldata.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "interfaces/xmlshim/xcsxmlnodelist.h"
#include "interfaces/xmlshim/xmldocumentfactory.h"
#include "rules/rules_cadastre_hnb_200/cadastretypes.h"
#include "rules/rules_cadastre_hnb_200/kindsection.h"

namespace rules_cadastre_hnb_200 {

using brisco::IPelna;
using brisco::PelnaXmlData;

namespace {

// The reference cast throws std::bad_cast on any other role type, so callers check for
// ROLE_XMLDATA first.
XcsXmlNode recordRoot(IPelna* object)
{
    auto& record = dynamic_cast<PelnaXmlData&>(object->getRole(brisco::ROLE_XMLDATA));
    return record.getXmlDocument()->getDocument().getDocumentElement();
}

}  // namespace

AssistFileCreater::AssistFileCreater(brisco::IRule* rule) : IAssistFileCreater(rule) {}

AssistFileCreater::~AssistFileCreater() = default;

void AssistFileCreater::importNode(XcsXmlDocument& document, XcsXmlNode& parent, std::list<IPelna*>::iterator position)
{
    parent.appendChild(document.importNode(recordRoot(*position), true));
}

XcsXmlNode AssistFileCreater::action(std::list<IPelna*> objects, unsigned)
{
    std::unique_ptr<XcsXmlDOMDocument> holder(XmlDocumentFactory::createDocument());
    XcsXmlDocument document = holder->createDocument(section::ROOT);
    XcsXmlNode section = document.getDocumentElement();
    // Without a kind record in front, the result is the bare root element, with neither version
    // nor children.
    if (objects.empty() || objects.front()->getType().pelnaID != KIND_XML ||
        !objects.front()->hasRole(brisco::ROLE_XMLDATA))
        return section;

    auto& management = dynamic_cast<PelnaXmlData&>(objects.front()->getRole(brisco::ROLE_XMLDATA));
    resetAssistVersion(&management);
    const XcsXmlNode root = recordRoot(objects.front());
    section.setAttribute(section::VERSION_ATTRIBUTE, root.getAttribute(section::VERSION_ATTRIBUTE));
    for (XcsXmlNode child = root.getFirstChild(); !child.isNull(); child = child.getNextSibling())
        section.appendChild(document.importNode(child, true));

    XcsXmlNodeList others = section.getElementsByTagName(section::OTHER);
    if (others.getLength() == 0)
        return section;
    // The same reference node serves for all inserts, so records R1, R2 end up as R1, R2, OTHER.
    XcsXmlNode other = others.item(0);
    for (auto it = std::next(objects.begin()); it != objects.end();) {
        if (!isResultRecord((*it)->getType().pelnaID) || !(*it)->hasRole(brisco::ROLE_XMLDATA)) {
            ++it;
            continue;
        }
        XcsXmlNode entry = other.getParentNode().insertBefore(document.importNode(recordRoot(*it), true), other);
        // Shares the outer iterator: for R1, F1, F2, R2 it stops at R2, which the outer loop then
        // examines as the next record.
        for (++it; it != objects.end() && isResultFile((*it)->getType().pelnaID); ++it) {
            if ((*it)->hasRole(brisco::ROLE_XMLDATA))
                importNode(document, entry, it);
        }
    }
    return section;
}

}  // namespace rules_cadastre_hnb_200
