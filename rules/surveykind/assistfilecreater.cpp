#include "rules/surveykind/assistfilecreater.h"

#include <iterator>
#include <memory>

#include "core/runtime/ipelna.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/pelnaxmldata.h"
#include "interfaces/xmlshim/xcsxmldocument.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "interfaces/xmlshim/xcsxmlnodelist.h"
#include "interfaces/xmlshim/xmldocumentfactory.h"
#include "rules/surveykind/kindmodel.h"
#include "rules/surveykind/kindobjects.h"

namespace surveykind {

using brisco::IPelna;

namespace {

constexpr const char* VERSION_ATTRIBUTE = "DTD_version";
constexpr const char* OTHER = "その他";

XcsXmlNode recordRoot(IPelna* object)
{
    return recordOf(object)->getXmlDocument()->getDocument().getDocumentElement();
}

}  // namespace

AssistFileCreater::AssistFileCreater(brisco::IRule* rule) : IAssistFileCreater(rule) {}

AssistFileCreater::~AssistFileCreater() = default;

XcsXmlNode AssistFileCreater::importNode(XcsXmlDocument& document, XcsXmlNode& parent, IPelna* object)
{
    parent.appendChild(document.importNode(recordRoot(object), true));
    return parent.getLastChild();
}

XcsXmlNode AssistFileCreater::resultPlace(XcsXmlNode& section)
{
    XcsXmlNodeList others = section.getElementsByTagName(OTHER);
    return others.getLength() > 0 ? others.item(0) : XcsXmlNode();
}

XcsXmlNode AssistFileCreater::placeResult(XcsXmlNode& place, const XcsXmlNode& result)
{
    return place.getParentNode().insertBefore(result, place);
}

void AssistFileCreater::completeSection(XcsXmlDocument&, XcsXmlNode&)
{
}

XcsXmlNode AssistFileCreater::action(std::list<IPelna*> objects, unsigned)
{
    const KindModel& kind = kindOf(getIRule());
    std::unique_ptr<XcsXmlDOMDocument> holder(XmlDocumentFactory::createDocument());
    XcsXmlDocument document = holder->createDocument(kind.sectionRoot);
    XcsXmlNode section = document.getDocumentElement();
    if (objects.empty() || objects.front()->getType().pelnaID != kind.managementFile || !recordOf(objects.front()))
        return section;
    brisco::PelnaXmlData* record = recordOf(objects.front());
    resetAssistVersion(record);
    const XcsXmlNode root = recordRoot(objects.front());
    section.setAttribute(VERSION_ATTRIBUTE, root.getAttribute(VERSION_ATTRIBUTE));
    for (XcsXmlNode child = root.getFirstChild(); !child.isNull(); child = child.getNextSibling())
        section.appendChild(document.importNode(child, true));
    XcsXmlNode place = resultPlace(section);
    if (place.isNull())
        return root;
    XcsXmlNode entry;
    for (auto it = std::next(objects.begin()); it != objects.end(); ++it) {
        const unsigned type = (*it)->getType().pelnaID;
        if (!recordOf(*it))
            continue;
        if (kind.isResultEntry(type)) {
            entry = placeResult(place, document.importNode(recordRoot(*it), true));
        } else if (kind.isResultFile(type) && !entry.isNull()) {
            importNode(document, entry, *it);
        } else {
            entry = XcsXmlNode();
        }
    }
    completeSection(document, section);
    return section;
}

}  // namespace surveykind
