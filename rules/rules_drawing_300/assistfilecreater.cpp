/*
 * Builds one section from the project's objects: the content of the DRAWING.XML record, the
 * drawing records, and a block of common master entries. action copies the records first;
 * addZumenInfo then walks the master, IsRegister decides on each entry and appendMasterData writes
 * those accepted. The sequence of the object list matters, because the place where drawings are
 * inserted is known only once DRAWING.XML has been handled.
 */
#include "rules/rules_drawing_300/assistfilecreater.h"

#include <cstdlib>
#include <memory>

#include "core/masters/commonmastermanager.h"
#include "core/masters/commonmasteroperator.h"
#include "core/masters/masterdata.h"
#include "core/runtime/coremain.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/pelnaxmldata.h"
#include "interfaces/xmlshim/xcsxmldocument.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "interfaces/xmlshim/xcsxmlnodelist.h"
#include "interfaces/xmlshim/xmldocumentfactory.h"
#include "rules/rules_drawing_300/drawingtypes.h"
#include "rules/rules_drawing_300/libraryids.h"

namespace rules_drawing_300 {

using brisco::CommonMasterOperator;
using brisco::IPelna;

namespace {

using drawing300ids::SECTION_ROOT;
constexpr const char* VERSION_ATTRIBUTE = "DTD_version";
using drawing300ids::ADDED_TYPES_BLOCK;
using drawing300ids::MAKER_TAG;
using drawing300ids::ADDED_WORK_NAME;
using drawing300ids::ADDED_TYPES_MASTER;

brisco::PelnaXmlData& recordFor(IPelna* object)
{
    // Casting to a reference makes an object without XML data throw std::bad_cast. IsRegister
    // catches that; action lets it pass to its caller.
    return dynamic_cast<brisco::PelnaXmlData&>(object->getRole(brisco::ROLE_XMLDATA));
}

}  // namespace

AssistFileCreater::AssistFileCreater(brisco::IRule* rule) : IAssistFileCreater(rule) {}

AssistFileCreater::~AssistFileCreater() = default;

XcsXmlNode AssistFileCreater::action(std::list<IPelna*> objects, unsigned)
{
    std::unique_ptr<XcsXmlDOMDocument> holder(XmlDocumentFactory::createDocument());
    XcsXmlDocument document = holder->createDocument(SECTION_ROOT);
    XcsXmlNode section = document.getDocumentElement();
    XcsXmlNode addedInfo;
    XcsXmlNode makerTag;
    IPelna* management = nullptr;
    for (IPelna* object : objects) {
        const unsigned type = object->getType().pelnaID;
        if (type == DRAWING_XML) {
            management = object;
            XcsXmlNode root = recordFor(object).getXmlDocument()->getDocument().getDocumentElement();
            section.setAttribute(VERSION_ATTRIBUTE, root.getAttribute(VERSION_ATTRIBUTE));
            // A node belongs to the document that made it, so each child is imported as a deep
            // copy before it is appended. The record itself stays unchanged.
            for (XcsXmlNode child = root.getFirstChild(); !child.isNull(); child = child.getNextSibling())
                section.appendChild(document.importNode(child, true));
            // The block is created along with the management data but filled after the loop. It
            // stays in the section, empty, when no master entry is accepted.
            addedInfo = section.appendChild(document.createElement(ADDED_TYPES_BLOCK));
            XcsXmlNodeList tags = section.getElementsByTagName(MAKER_TAG);
            makerTag = tags.getLength() > 0 ? tags.item(0) : XcsXmlNode();
        } else if (type == DRAWING_FILE) {
            XcsXmlNode root = recordFor(object).getXmlDocument()->getDocument().getDocumentElement();
            // Drawings go in front of the maker tag and, as each lands directly before it, keep
            // their order in the list. While makerTag is null, because the tag is absent or
            // DRAWING.XML has not come yet, there is no such reference node and the DOM rule is to
            // append.
            section.insertBefore(document.importNode(root, true), makerTag);
        }
    }
    // Without DRAWING.XML there is no record to test the master's targets against.
    if (management)
        addZumenInfo(document, addedInfo, management);
    return section;
}

// False means that the master's data did not load. action does not look at the result, so the
// section is then returned with the block empty.
bool AssistFileCreater::addZumenInfo(XcsXmlDocument& document, XcsXmlNode& parent, IPelna* management)
{
    auto* masters = brisco::fetchActiveManager<brisco::CommonMasterManager>(brisco::CommonMasterManager::MANAGER_ID);
    CommonMasterOperator master(
        masters->getMaster({brisco::CoreMain::getActiveProductID(), ADDED_TYPES_MASTER}), false);
    if (!master.initData())
        return false;
    // Master entries are numbered from 1, so the count itself is the last valid index.
    for (unsigned i = 1; i <= master.getCount(); ++i) {
        brisco::MasterData entry = master.indexOf(i);
        if (IsRegister(entry.getParam(CommonMasterOperator::PRT_TARGET).toString(), management))
            appendMasterData(document, parent, entry);
    }
    return true;
}

// Decides whether a master entry belongs in the section. An empty target is refused, a common
// number is accepted outright, and any other target is compared with the work names in the
// management record.
bool AssistFileCreater::IsRegister(const std::string& target, IPelna* management)
{
    try {
        if (target.empty())
            return false;
        // "001" to "099" are accepted without a look at the record. "100", and three characters
        // that atoi reads as 0, go on to the name comparison.
        if (target.size() == 3) {
            const int number = std::atoi(target.c_str());
            if (number >= 1 && number <= 99)
                return true;
        }
        XcsXmlNodeList names =
            recordFor(management).getXmlDocument()->getDocument().getDocumentElement().getElementsByTagName(
                ADDED_WORK_NAME);
        // A record with no such element at all accepts the target. If elements exist but are
        // empty, the loop finds no match and the target is refused.
        if (names.getLength() == 0)
            return true;
        for (int i = 0; i < names.getLength(); ++i) {
            XcsXmlNode text = names.item(i).getFirstChild();
            if (!text.isNull() && text.getValue() == target)
                return true;
        }
        return false;
    } catch (...) {
        // A failure while reading the record drops this one entry, and addZumenInfo continues with
        // the next.
        return false;
    }
}

bool AssistFileCreater::appendMasterData(XcsXmlDocument& document, XcsXmlNode& parent, brisco::MasterData& entry)
{
    XcsXmlNode item = parent.appendChild(document.createElement("masteritem"));
    // Each column constant serves both as the key into the entry and as the element name, so
    // changing one changes the XML written. The array fixes the order of the elements.
    for (const char* column : {CommonMasterOperator::PRT_TARGET, CommonMasterOperator::PRT_DATA,
                               CommonMasterOperator::PRT_DISP, CommonMasterOperator::PRT_CONDITION}) {
        XcsXmlNode element = item.appendChild(document.createElement(column));
        element.appendChild(document.createTextNode(entry.getParam(column).toString()));
    }
    return true;
}

}  // namespace rules_drawing_300
