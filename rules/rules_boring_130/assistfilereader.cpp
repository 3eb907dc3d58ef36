/*
 * Reads the saved BORING section of a project file back into registered files and their records.
 * The main loop moves one cursor through the section and hands each element it knows to a step. A
 * step that succeeds moves the cursor past what it read, or to null at the end, so the loop does
 * not advance after it. Registration comes first in the file steps, because it yields the object
 * id by which the record is found. Saved places are merely collected during the read and applied
 * in afterAction.
 */
#include "rules/rules_boring_130/assistfilereader.h"

#include <cstdlib>

#include "core/masters/masterdata.h"
#include "core/masters/schemamasteroperator.h"
#include "core/masters/schemaversions.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treenode.h"
#include "rules/rules_boring_100/boringtypes.h"
#include "rules/rules_boring_100/sectionreadsteps.h"

namespace rules_boring_130 {

using brisco::IPelna;
using namespace rules_boring_100;

AssistFileReader::AssistFileReader(brisco::IRule* rule) : IAssistFileReader(rule) {}

AssistFileReader::~AssistFileReader() = default;

// A null section counts as read. The caller's node is used as the cursor and is consumed. The
// first failing step ends the read with false, and what was registered before it is not taken back
// here.
bool AssistFileReader::action(XcsXmlNode& section, bool overwrite)
{
    getHierarchy();
    if (section.isNull())
        return true;
    while (true) {
        // An element without children holds nothing to store. When checkEnd answers false it must
        // have moved the cursor, or the loop would stay on the same element.
        if (section.getFirstChild().isNull()) {
            if (checkEnd(section))
                return true;
        } else {
            const std::string name = section.getValue();
            bool step = true;
            bool known = true;
            if (sectionread::sameName(name, "ソフトウェア情報"))
                step = setBoringBaseData(section, overwrite);
            else if (sectionread::sameName(name, "ボーリング情報"))
                step = setBoringInfo(section, DATA_FOLDER);
            else if (sectionread::sameName(name, "コメント"))
                step = setBoringCommentData(section);
            else if (sectionread::sameName(name, "unreg"))
                step = readUnregistered(section);
            else
                known = false;
            if (!step)
                return false;
            // An unknown element is taken for a wrapper and entered, so the known names are also
            // found one level deeper.
            if (!known)
                section = section.getFirstChild();
        }
        if (section.isNull())
            return true;
    }
}

bool AssistFileReader::readUnregistered(XcsXmlNode& node)
{
    // setBoringUnregData leaves its argument on the entry where it stopped, or null, but checkEnd
    // has to start from the "unreg" element itself.
    const XcsXmlNode unreg = node;
    // The step ends the files of "unreg" with false in every case; what an earlier save wrote
    // after it (the borings of a record without comments) is read on from there.
    setBoringUnregData(node);
    node = unreg;
    // A null node ends the loop in action with success. A file that could not be registered
    // therefore ends the unregistered entries, not the whole read.
    if (checkEnd(node))
        node = XcsXmlNode();
    return true;
}

bool AssistFileReader::checkEnd(XcsXmlNode& node)
{
    return sectionread::checkEnd(node);
}

// Null when the tree holds no object of the type; callers turn that into a failed step.
IPelna* AssistFileReader::getIPelna(unsigned typeId)
{
    return sectionread::firstOfType(getHierarchy(), typeId);
}

void AssistFileReader::placeAsSaved(const XcsXmlNode& entry, unsigned fileId)
{
    m_savedPlaces.keep(entry, fileId);
}

bool AssistFileReader::afterAction()
{
    // Waits until the whole section is read, when the files and folders that the places refer to
    // are registered. The lambda finds a folder by its type.
    m_savedPlaces.placeAll(getHierarchy(), [this](unsigned type) { return getIPelna(type); });
    return IAssistFileReader::afterAction();
}

// Walks the tree from its root on every call and passes over nodes without an object; null if the
// id is not in the tree.
IPelna* AssistFileReader::getIPelnabyObjID(unsigned objectId)
{
    brisco::NodeIterator walk(getHierarchy()->getRoot(), true, nullptr);
    for (brisco::TreeNode* node = walk.getNext(); node; node = walk.getNext()) {
        IPelna* object = node->getReference();
        if (object && object->getID() == objectId)
            return object;
    }
    return nullptr;
}

bool AssistFileReader::setBoringBaseData(XcsXmlNode& node, bool overwrite)
{
    IPelna* management = getIPelna(BORING_XML);
    if (!management || !management->hasRole(brisco::ROLE_XMLDATA))
        return false;
    auto& record = dynamic_cast<brisco::PelnaXmlData&>(management->getRole(brisco::ROLE_XMLDATA));
    // Both calls work on the group element, so the node moves on after them.
    sectionread::storeGroup(record, node, overwrite);
    sectionread::keepNoComments(record, node);
    node = node.getNextSibling();
    return true;
}

// The first child must hold the file's path as its text. Without a folder, a path or a successful
// registration the step fails, and with it the read.
bool AssistFileReader::setBoringInfo(XcsXmlNode& node, unsigned folderType)
{
    IPelna* folder = getIPelna(folderType);
    if (!folder)
        return false;
    XcsXmlNode path = node.getFirstChild();
    if (path.getFirstChild().isNull())
        return false;
    unsigned objectId = 0;
    if (!doBoringFileRegister(folder, path.getFirstChild().getValue(), objectId))
        return false;
    // Has to come before setBoringFileData, which moves the node on to the next element.
    placeAsSaved(node, objectId);
    return setBoringFileData(objectId, node);
}

// Goes through the boring's children and chooses by their form and name: single value, repeated
// value, exchange data group, or a file in one of two folders. It needs a record with a schema
// master, which tells single values from repeated ones.
bool AssistFileReader::setBoringFileData(unsigned& objectId, XcsXmlNode& node)
{
    brisco::PelnaXmlData* data = getPelnaXmlData(objectId);
    if (!data || !data->getSchemaMaster())
        return false;
    brisco::SchemaMasterOperator schema(data->getSchemaMaster(), false);
    if (!schema.initData())
        return false;
    sectionread::keepNoneWithout(*data, node, BORING_COMMENT);
    if (node.getFirstChild().isNull()) {
        node = node.getNextSibling();
        return true;
    }
    XcsXmlNode cursor = node.getFirstChild();
    while (!cursor.isNull()) {
        // An empty child stores nothing; if it is the last one, the boring is finished.
        if (cursor.getFirstChild().isNull()) {
            if (cursor.getNextSibling().isNull()) {
                node = node.getNextSibling();
                return true;
            }
            cursor = cursor.getNextSibling();
        } else if (sectionread::isSimple(cursor)) {
            brisco::MasterData entry = schema.getElement(cursor.getValue());
            // A name the schema does not know counts as occurrence 0, and so does a parameter that
            // is not a number, since atoi returns 0 for it.
            const unsigned occurrence = entry.isNull()
                                            ? 0
                                            : static_cast<unsigned>(std::atoi(
                                                  std::string(entry.getParam(brisco::SchemaMasterOperator::SCM_APPEARANCE)).c_str()));
            // The cursor moves on by one after this choice, so setRepeatData must leave it on the
            // last element it took, not past it.
            if (isRepeatData(occurrence))
                setRepeatData(data, cursor);
            else
                data->setData(cursor.getValue(), sectionread::textOf(cursor));
            cursor = cursor.getNextSibling();
        } else if (sectionread::sameName(cursor.getValue(), "ボーリング交換用データ")) {
            // The group's items go into the boring's own record. Unlike an empty child directly
            // below the boring, an item without simple text is stored as an empty string and so
            // clears an old value.
            for (XcsXmlNode item = cursor.getFirstChild(); !item.isNull(); item = item.getNextSibling())
                data->setData(item.getValue(), sectionread::isSimple(item) ? sectionread::textOf(item) : std::string());
            cursor = cursor.getNextSibling();
        } else if (sectionread::sameName(cursor.getValue(), "電子柱状図")) {
            // No step to the next sibling here: setRegData moves the cursor itself when it
            // succeeds.
            if (!setRegData(getIPelna(LOG_FOLDER), cursor, objectId))
                return false;
        } else if (sectionread::sameName(cursor.getValue(), "電子簡略柱状図")) {
            if (!setRegData(getIPelna(DRA_FOLDER), cursor, objectId))
                return false;
        } else {
            cursor = cursor.getFirstChild();
        }
    }
    node = node.getNextSibling();
    return true;
}

bool AssistFileReader::setRegData(IPelna* folder, XcsXmlNode& node, unsigned boringId)
{
    XcsXmlNode first = node.getFirstChild();
    if (!folder || first.isNull() || first.getFirstChild().isNull())
        return false;
    unsigned fileId = 0;
    XcsXmlNode copy = first;
    // The order matters: registering sets fileId, which relating the file to its boring and
    // filling its record both need. The first failure skips the rest.
    if (!doRegFileRegister(folder, first.getFirstChild().getValue(), fileId) || !doRegFileRelater(boringId, fileId)
        || !setRegFileData(fileId, copy))
        return false;
    placeAsSaved(node, fileId);
    node = node.getNextSibling();
    return true;
}

bool AssistFileReader::doRegFileRelater(unsigned boringId, unsigned fileId)
{
    return sectionread::relateFile(boringId, fileId);
}

bool AssistFileReader::storeFollowing(unsigned objectId, XcsXmlNode& node)
{
    brisco::PelnaXmlData* data = getPelnaXmlData(objectId);
    if (!data)
        return false;
    sectionread::storeFollowing(*data, node);
    return true;
}

bool AssistFileReader::setRegFileData(unsigned objectId, XcsXmlNode& node)
{
    return storeFollowing(objectId, node);
}

bool AssistFileReader::setUnregFileData(unsigned& objectId, XcsXmlNode& node, std::string)
{
    return storeFollowing(objectId, node);
}

// The comments belong to the record of BORING.XML, not to a boring. setRepeatData takes the run,
// and the node then steps off its last comment.
bool AssistFileReader::setBoringCommentData(XcsXmlNode& node)
{
    IPelna* management = getIPelna(BORING_XML);
    if (!management || !management->hasRole(brisco::ROLE_XMLDATA))
        return false;
    setRepeatData(&dynamic_cast<brisco::PelnaXmlData&>(management->getRole(brisco::ROLE_XMLDATA)), node);
    node = node.getNextSibling();
    return true;
}

// Dereferences data without a test, so callers check it first.
bool AssistFileReader::setRepeatData(brisco::PelnaXmlData* data, XcsXmlNode& node)
{
    sectionread::storeRepeated(*data, node);
    return true;
}

// Uses two cursors: entry for the file's element and cursor for the first child with content
// inside it. An entry whose children are all empty is passed over.
bool AssistFileReader::setBoringUnregData(XcsXmlNode& node)
{
    XcsXmlNode entry = node.getFirstChild();
    XcsXmlNode cursor = entry.getFirstChild();
    while (!entry.isNull()) {
        // Also reached with a null cursor, for an entry without children; null nodes have to
        // answer these calls with null nodes.
        if (cursor.getFirstChild().isNull()) {
            cursor = cursor.getNextSibling();
            if (cursor.isNull()) {
                entry = entry.getNextSibling();
                cursor = entry.getFirstChild();
            }
            continue;
        }
        unsigned folderType = 0;
        if (sectionread::sameName(entry.getValue(), "電子柱状図"))
            folderType = LOG_FOLDER;
        else if (sectionread::sameName(entry.getValue(), "電子簡略柱状図"))
            folderType = DRA_FOLDER;
        // An entry of another name (the writer makes none) is passed over.
        if (!folderType) {
            entry = entry.getNextSibling();
            cursor = entry.getFirstChild();
            continue;
        }
        const std::string name = cursor.getValue();
        IPelna* folder = getIPelna(folderType);
        unsigned fileId = 0;
        // Stops at the first file that fails, with entry still on it.
        if (!folder || !doUnregFileRegister(folder, cursor.getFirstChild().getValue(), fileId)
            || !setUnregFileData(fileId, cursor, name))
            break;
        placeAsSaved(entry, fileId);
        entry = entry.getNextSibling();
        cursor = entry.getFirstChild();
    }
    // Null when the entries were read to the end, otherwise the entry that failed.
    node = entry;
    return false;
}

// Borings, their files and unregistered files have separate steps, though the three currently
// register in the same way.
bool AssistFileReader::doBoringFileRegister(IPelna* folder, std::string path, unsigned& objectId)
{
    return sectionread::registerReadFile(folder, path, objectId);
}

bool AssistFileReader::doRegFileRegister(IPelna* folder, std::string path, unsigned& objectId)
{
    return sectionread::registerReadFile(folder, path, objectId);
}

bool AssistFileReader::doUnregFileRegister(IPelna* folder, std::string path, unsigned& objectId)
{
    return sectionread::registerReadFile(folder, path, objectId);
}

}  // namespace rules_boring_130
