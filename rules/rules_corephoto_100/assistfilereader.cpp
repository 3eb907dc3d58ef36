/*
 * Reads a core photo section back into the project, registering the photos and filling their
 * records. action walks the section with one node that its helpers move on: each must leave it
 * past what it has read, or the walk would repeat or skip elements. A photo is registered first,
 * then related to its exchange data file, and then given its data, because the later steps need
 * the id from registration. The helpers in picsection carry the lookups and the file steps.
 */
#include "rules/rules_corephoto_100/assistfilereader.h"

#include <list>

#include "core/masters/masterdata.h"
#include "core/masters/schemamasteroperator.h"
#include "core/masters/schemaversions.h"
#include "core/rules/elementruns.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"
#include "interfaces/xmlshim/xcsxmlnodelist.h"
#include "platform/text/cp932.h"
#include "rules/rules_boring_100/sectionreadsteps.h"
#include "rules/rules_corephoto_100/corephototypes.h"

namespace rules_corephoto_100 {

using brisco::IPelna;

namespace picsection {

// Names match without regard to case, but only when their CP932 byte lengths are equal as well.
bool sameName(const std::string& a, const std::string& b)
{
    return cp932::byteLength(a) == cp932::byteLength(b) && cp932::equalsNoCase(a, b);
}

std::string textOf(const XcsXmlNode& element)
{
    // Only a first child that is text counts; a null element, an empty one or one that begins with
    // an element gives an empty string.
    const XcsXmlNode text = element.isNull() ? XcsXmlNode() : element.getFirstChild();
    return !text.isNull() && text.getNodeType() == XcsXmlNode::TEXT_NODE ? text.getValue() : std::string();
}

XcsXmlNode firstNamed(const XcsXmlNode& parent, const char* name)
{
    // The search covers all descendants, not just direct children, and gives a null node when
    // there is no match.
    XcsXmlNodeList found = parent.getElementsByTagName(name);
    return found.getLength() ? found.item(0) : XcsXmlNode();
}

// Gives the first match in tree order. Paths are compared by sameName, so a difference in case
// alone still finds the file.
IPelna* findBed(brisco::HierarchyManager* hierarchy, const std::string& path)
{
    brisco::PelnaIDFilter beds(BED_FILE, true);
    brisco::NodeIterator walk(hierarchy->getRoot(), true, &beds);
    for (brisco::TreeNode* node = walk.getNext(); node; node = walk.getNext()) {
        IPelna* bed = node->getReference();
        if (bed && bed->hasRole(brisco::ROLE_REALFILE)
            && sameName(dynamic_cast<brisco::PelnaRealFile&>(bed->getRole(brisco::ROLE_REALFILE)).getPath(), path))
            return bed;
    }
    return nullptr;
}

bool registerFile(IPelna* folder, const std::string& path, unsigned& objectId)
{
    // The id is cleared first and tested afterwards, so a registration that reports success
    // without giving an object counts as failed.
    objectId = 0;
    return rules_boring_100::sectionread::registerReadFile(folder, path, objectId) && objectId != 0;
}

bool relateToBed(brisco::HierarchyManager* hierarchy, unsigned photoId, const std::string& bedPath)
{
    // The exchange data file must already be in the project; without it the relation fails, and
    // the reading of the photo with it.
    IPelna* bed = findBed(hierarchy, bedPath);
    return bed && rules_boring_100::sectionread::relateFile(bed->getID(), photoId);
}

}  // namespace picsection

using picsection::sameName;
using picsection::textOf;

AssistFileReader::AssistFileReader(brisco::IRule* rule) : IAssistFileReader(rule) {}

AssistFileReader::~AssistFileReader() = default;

bool AssistFileReader::action(XcsXmlNode& section, bool overwrite)
{
    getHierarchy();
    XcsXmlNode node = section;
    while (!node.isNull()) {
        // Empty elements and text nodes have no children, so they hold nothing to read and the
        // walk just steps on.
        if (node.getFirstChild().isNull()) {
            if (checkEnd(node))
                return true;
            continue;
        }
        const std::string name = node.getValue();
        if (sameName(name, "ソフトウェア情報")) {
            if (!setBoringPicBaseData(node, overwrite))
                return false;
        } else if (sameName(name, PIC_RECORD_ELEMENT)) {
            if (!setBoringPicInfo(node, PIC_FOLDER, overwrite))
                return false;
        } else if (sameName(name, "コメント")) {
            IPelna* record = getIPelna(PIC_RECORD);
            brisco::PelnaXmlData* data = record ? getPelnaXmlData(record->getID()) : nullptr;
            // setRepeatData leaves the node on the last element it took, so checkEnd is needed to
            // step past it. The two other readers move the node on themselves.
            if (!data || !setRepeatData(data, node, overwrite))
                return false;
            if (checkEnd(node))
                return true;
        } else {
            // A name not handled here, such as the section's root, is only a container, so the
            // walk goes down into it.
            node = node.getFirstChild();
        }
    }
    return true;
}

bool AssistFileReader::checkEnd(XcsXmlNode& node)
{
    // The next sibling comes first. Without one, COREPICTURE ends the reading, and any other node
    // gives way to its parent's next sibling. For the last child of a root that is null, which
    // ends the loop in action with success.
    if (!node.getNextSibling().isNull()) {
        node = node.getNextSibling();
        return false;
    }
    if (sameName(node.getValue(), "COREPICTURE"))
        return true;
    node = node.getParentNode().getNextSibling();
    return false;
}

bool AssistFileReader::setBoringPicBaseData(XcsXmlNode& node, bool overwrite)
{
    IPelna* record = getIPelna(PIC_RECORD);
    brisco::PelnaXmlData* data = record ? getPelnaXmlData(record->getID()) : nullptr;
    if (!data)
        return false;
    brisco::elementruns::storeSiblings(*data, node.getFirstChild(), overwrite);
    // May become null when this was the last element; action then stops and reports success.
    node = node.getNextSibling();
    return true;
}

bool AssistFileReader::setBoringPicInfo(XcsXmlNode& record, unsigned folderType, bool overwrite)
{
    IPelna* folder = getIPelna(folderType);
    if (!folder)
        return false;
    // The photo's path is taken from the first child by position, whatever its name. A record
    // without it stops the whole reading.
    const std::string path = textOf(record.getFirstChild());
    if (path.empty())
        return false;
    unsigned id = 0;
    if (!doFileRegister(folder, path, id))
        return false;
    const std::string bedPath = textOf(picsection::firstNamed(record, BED_PATH_ELEMENT));
    // A photo without a path for exchange data is accepted unrelated, but a path that cannot be
    // related is an error.
    if (!bedPath.empty() && !doFileRelater(id, bedPath))
        return false;
    return setBoringPicFileData(path, id, record, overwrite);
}

bool AssistFileReader::setBoringPicFileData(std::string, unsigned& objectId, XcsXmlNode& record, bool overwrite)
{
    brisco::PelnaXmlData* data = getPelnaXmlData(objectId);
    if (!data || !data->getSchemaMaster())
        return false;
    // The schema tells which elements may repeat; without it a list could not be told from a
    // single value, so nothing is stored.
    brisco::SchemaMasterOperator schema(data->getSchemaMaster(), false);
    if (!schema.initData())
        return false;
    XcsXmlNode walk = record.getFirstChild();
    while (!walk.isNull()) {
        const XcsXmlNode first = walk.getFirstChild();
        // An element that is empty or starts with text is a leaf; one that starts with another
        // element is a group, and the walk goes into it.
        if (first.isNull() || first.getNodeType() == XcsXmlNode::TEXT_NODE) {
            // The BED file's path stands for the relation made from it; the photo's record holds
            // none of its own, so a project read back holds what it held when it was written.
            if (!first.isNull() && !sameName(walk.getValue(), BED_PATH_ELEMENT)) {
                const brisco::MasterData item = schema.getElement(walk.getValue());
                // An element the schema does not know is treated as having appearance 0.
                const unsigned appearance =
                    item.isNull() ? 0 : item.getParam(brisco::SchemaMasterOperator::SCM_APPEARANCE).toUInt();
                if (isRepeatData(appearance))
                    setRepeatData(data, walk, overwrite);
                else if (overwrite || data->getData(walk.getValue()).empty())
                    data->setData(walk.getValue(), first.getValue());
            }
            walk = walk.getNextSibling();
        } else {
            walk = first;
        }
    }
    // The caller's node moves past this photo only on success, so action goes on with the element
    // after it.
    record = record.getNextSibling();
    return true;
}

bool AssistFileReader::doFileRegister(IPelna* folder, std::string path, unsigned& objectId)
{
    return picsection::registerFile(folder, path, objectId);
}

bool AssistFileReader::setRepeatData(brisco::PelnaXmlData* data, XcsXmlNode& node, bool overwrite)
{
    const std::string name = node.getValue();
    std::list<std::string> values;
    // Gathers neighbouring elements of exactly the same name. Two in a row holding a and b give
    // the list a, b and leave node on the second; an empty element ends the run.
    for (XcsXmlNode at = node; !at.isNull() && at.getValue() == name; at = at.getNextSibling()) {
        node = at;
        if (at.getFirstChild().isNull())
            break;
        values.push_back(textOf(at));
    }
    // An empty list is never stored, so it cannot wipe existing data, and the method still reports
    // success.
    if (!values.empty() && (overwrite || data->getData(name).empty()))
        data->setData(name, values);
    return true;
}

IPelna* AssistFileReader::getIPelna(unsigned type)
{
    return rules_boring_100::sectionread::firstOfType(getHierarchy(), type);
}

bool AssistFileReader::doFileRelater(unsigned photoId, std::string bedPath)
{
    return picsection::relateToBed(getHierarchy(), photoId, bedPath);
}

}  // namespace rules_corephoto_100
