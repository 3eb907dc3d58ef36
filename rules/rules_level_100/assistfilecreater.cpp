/*
 * Builds an XML section from a flat list of objects, the first of which must be the management
 * record. The action copies that record's children under a new root and passes the remaining
 * objects to one of two methods, chosen by version. Both go through the list in order: a result
 * file belongs to the entry before it, and an object of another type ends that entry. Nodes come
 * from the records' own documents, so they are imported as copies before they are inserted.
 */
#include "rules/rules_level_100/assistfilecreater.h"

#include <memory>
#include <string>

#include "core/runtime/ipelna.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/pelnaxmldata.h"
#include "interfaces/xmlshim/xcsxmldocument.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "interfaces/xmlshim/xcsxmlnodelist.h"
#include "interfaces/xmlshim/xmldocumentfactory.h"
#include "rules/rules_level_100/levelcommon.h"
#include "rules/rules_level_100/levelelements.h"
#include "rules/rules_level_100/levelrule.h"
#include "rules/rules_level_100/leveltypes.h"

namespace rules_level_100 {

using brisco::IPelna;

namespace {

const char* const VERSION_ATTRIBUTE = "DTD_version";

// Yields a null node when the object has no record or the record no document.
XcsXmlNode rootOf(IPelna* object)
{
    brisco::PelnaXmlData* record = recordOf(object);
    return record && record->getXmlDocument() ? record->getXmlDocument()->getDocument().getDocumentElement()
                                              : XcsXmlNode();
}

// Replaces the text already there or makes a text node in an empty element. A null element is
// passed over, so a record without a count element stays as it is.
void setCount(XcsXmlDocument& document, XcsXmlNode element, std::size_t count)
{
    if (element.isNull())
        return;
    XcsXmlNode text = element.getFirstChild();
    if (text.isNull())
        element.appendChild(document.createTextNode(std::to_string(count)));
    else
        text.setValue(std::to_string(count));
}

}  // namespace

const char* sectionRootOf(brisco::IRule* rule)
{
    return levelVersionOf(rule) == LevelVersion::V100 ? KIND_FOLDER_NAME : "SURV_DATA";
}

AssistFileCreater::AssistFileCreater(brisco::IRule* rule) : IAssistFileCreater(rule) {}

AssistFileCreater::~AssistFileCreater() = default;

// The list is taken by value, so removing its first object does not touch the caller's list.
XcsXmlNode AssistFileCreater::action(std::list<IPelna*> objects, unsigned)
{
    std::unique_ptr<XcsXmlDOMDocument> holder(XmlDocumentFactory::createDocument());
    XcsXmlDocument document = holder->createDocument(sectionRootOf(getIRule()));
    XcsXmlNode section = document.getDocumentElement();
    // Without a management record in front the section is returned as a bare root, and the other
    // objects are not looked at.
    if (objects.empty() || objects.front()->getType().pelnaID != MANAGEMENT_FILE || !recordOf(objects.front()))
        return section;
    IPelna* management = objects.front();
    objects.pop_front();
    // Comes before the copying, so that what it changes in the record reaches the section.
    resetAssistVersion(recordOf(management));
    const XcsXmlNode root = rootOf(management);
    section.setAttribute(VERSION_ATTRIBUTE, root.getAttribute(VERSION_ATTRIBUTE));
    for (XcsXmlNode child = root.getFirstChild(); !child.isNull(); child = child.getNextSibling())
        section.appendChild(document.importNode(child, true));

    if (levelVersionOf(getIRule()) == LevelVersion::V100) {
        appendOneHundred(objects, document);
        return section;
    }
    XcsXmlNode other = firstNamed(section, OTHER_ELEMENT);
    // Without "その他" the entries have no place: the management record stands alone.
    if (other.isNull())
        return root;
    insertBeforeOther(objects, document, other);
    return section;
}

// Each entry goes directly before the same node, which keeps the order of the list: entries A and
// B end up as A, B, "その他".
void AssistFileCreater::insertBeforeOther(std::list<IPelna*>& objects, XcsXmlDocument& document, XcsXmlNode other)
{
    XcsXmlNode entry;
    for (IPelna* object : objects) {
        const unsigned type = object->getType().pelnaID;
        if (isResultEntry(type)) {
            entry = document.importNode(rootOf(object), true);
            other.getParentNode().insertBefore(entry, other);
        } else if (isResultFile(type) && !entry.isNull()) {
            entry.appendChild(document.importNode(rootOf(object), true));
        } else {
            // Result files after such an object have no entry and are left out until the next
            // entry comes.
            entry = XcsXmlNode();
        }
    }
}

void AssistFileCreater::appendOneHundred(std::list<IPelna*>& objects, XcsXmlDocument& document)
{
    // Without this container the section keeps just the management record's children.
    XcsXmlNode container = firstNamed(document.getDocumentElement(), ENTRY_ELEMENT);
    if (container.isNull())
        return;
    XcsXmlNode entry;
    std::size_t files = 0;
    std::size_t entries = 0;
    // Writes the file count into the entry being left, so it has to run before "entry" is
    // replaced. For the list entry, file, file, entry, file the counts are 2 and 1, and the
    // container gets 2 entries.
    const auto closeEntry = [&] {
        if (!entry.isNull())
            setCount(document, firstNamed(entry, FILE_COUNT_ELEMENT_100), files);
        entry = XcsXmlNode();
        files = 0;
    };
    for (IPelna* object : objects) {
        const unsigned type = object->getType().pelnaID;
        if (isResultEntry(type)) {
            closeEntry();
            entry = document.importNode(rootOf(object), true);
            container.appendChild(entry);
            ++entries;
        } else if (isResultFile(type) && !entry.isNull()) {
            entry.appendChild(document.importNode(rootOf(object), true));
            ++files;
        } else {
            closeEntry();
        }
    }
    // No object follows the last entry to close it, so its count is written here.
    closeEntry();
    setCount(document, firstNamed(container, KIND_COUNT_ELEMENT_100), entries);
}

}  // namespace rules_level_100
