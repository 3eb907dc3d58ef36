/*
 * Walks the section with one moving node: action() looks at the element's name, hands the node by
 * reference to a step, and goes on from wherever that step left it. A step that reads a file finds
 * the target folder by its type number, registers the file to get an object id, and stores the
 * element's values in that object's XML data. Where a boring, log or drawing was saved is noted in
 * m_savedPlaces during the walk and applied in afterAction(), which therefore has to come after
 * action(). The log and drawing folders are shared by the related and the unrelated files.
 */
#include "rules/rules_boring_100/assistfilereader.h"

#include <string>

#include "core/masters/masterdata.h"
#include "core/masters/schemamasteroperator.h"
#include "core/masters/schemaversions.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnaxmldata.h"
#include "rules/rules_boring_100/boringtypes.h"
#include "rules/rules_boring_100/sectionreadsteps.h"

namespace rules_boring_100 {

using brisco::IPelna;
using namespace sectionread;

AssistFileReader::AssistFileReader(brisco::IRule* rule) : IAssistFileReader(rule) {}

AssistFileReader::~AssistFileReader() = default;

bool AssistFileReader::checkEnd(XcsXmlNode& node)
{
    return sectionread::checkEnd(node);
}

IPelna* AssistFileReader::getIPelna(unsigned typeId)
{
    return firstOfType(getHierarchy(), typeId);
}

IPelna* AssistFileReader::getLogFolder()
{
    // The first lookup that succeeds is kept for the life of the reader; while the folder is
    // missing the pointer stays null and each call searches again.
    if (!m_logFolder)
        m_logFolder = getIPelna(LOG_FOLDER);
    return m_logFolder;
}

IPelna* AssistFileReader::getDraFolder()
{
    if (!m_draFolder)
        m_draFolder = getIPelna(DRA_FOLDER);
    return m_draFolder;
}

bool AssistFileReader::readFolderRecords(XcsXmlNode& node)
{
    setPicTestData(node);
    // False in either case, so the walk goes on: setPicTestData() has already moved the node past
    // the group. If the group came last the node is now null, which action() tests after the step.
    return false;
}

bool AssistFileReader::readUnregistered(XcsXmlNode& node)
{
    // The copy is needed because setUnregData() leaves the node null once it has gone through all
    // entries.
    const XcsXmlNode unreg = node;
    setUnregData(node);
    // What an earlier save wrote after "unreg" (the borings of a record without comments) is
    // read on from there.
    node = unreg;
    return checkEnd(node);
}

bool AssistFileReader::action(XcsXmlNode& node, bool overwrite)
{
    // The result is true on every path, also for a null section: a step that fails does not stop
    // the ones after it. The overwrite flag reaches only the base-data groups.
    getHierarchy();
    if (node.isNull())
        return true;
    while (true) {
        if (node.getFirstChild().isNull()) {
            if (checkEnd(node))
                return true;
        } else {
            const std::string name = node.getValue();
            const XcsXmlNode before = node;
            if (sameName(name, "基礎情報") || sameName(name, "ソフトウェア情報") || sameName(name, "その他")) {
                setBoringBaseData(node, overwrite);
            } else if (sameName(name, "ボーリングファイル情報")) {
                setBoringFileInfo(node);
            } else if (sameName(name, "ボーリング詳細情報")) {
                // The step leaves the node on the boring whether it succeeds or not, so checkEnd()
                // has to move it on.
                setBoringInfo(node, DATA_FOLDER);
                if (checkEnd(node))
                    return true;
            } else if (sameName(name, "boring_pic") || sameName(name, "boring_test")) {
                readFolderRecords(node);
            } else if (sameName(name, "unreg")) {
                if (readUnregistered(node))
                    return true;
            } else {
                // An element of another name that has children is treated as a wrapper: the walk
                // goes down into it, so the known groups are also found at deeper levels.
                node = node.getFirstChild();
            }
            // A step that failed where it stands (its record or folder missing) is passed over:
            // the walk does not read the element again.
            if (node == before && checkEnd(node))
                return true;
        }
        if (node.isNull())
            return true;
    }
}

bool AssistFileReader::setBoringBaseData(XcsXmlNode& node, bool overwrite)
{
    // Without a management record nothing is stored and the node stays where it is, which is how
    // action() notices that it must step over the group itself.
    IPelna* management = getIPelna(BORING_XML);
    if (!management || !management->hasRole(brisco::ROLE_XMLDATA))
        return false;
    // A boring inside a base-data group (the writer makes none) ends the group: the walk goes on
    // with that boring.
    if (!storeGroup(dynamic_cast<brisco::PelnaXmlData&>(management->getRole(brisco::ROLE_XMLDATA)), node, overwrite,
                    "ボーリング詳細情報")) {
        // Takes the first child that is not a plain value and has the boring's name. If there is
        // none, the node becomes null and action() ends.
        XcsXmlNode child = node.getFirstChild();
        while (!child.isNull() && (isSimple(child) || !sameName(child.getValue(), "ボーリング詳細情報")))
            child = child.getNextSibling();
        node = child;
        return true;
    }
    node = node.getNextSibling();
    return true;
}

bool AssistFileReader::setBoringFileInfo(XcsXmlNode& node)
{
    IPelna* management = getIPelna(BORING_XML);
    if (!management || !management->hasRole(brisco::ROLE_XMLDATA))
        return false;
    XcsXmlNode first = node.getFirstChild();
    if (isSimple(first))
        dynamic_cast<brisco::PelnaXmlData&>(management->getRole(brisco::ROLE_XMLDATA)).setData(first.getValue(), textOf(first));
    // Only the first child is stored. If there is a second child, the walk goes on at that child,
    // still inside the group; with one child or none it goes on after the group.
    node = first.getNextSibling().isNull() ? node.getNextSibling() : first.getNextSibling();
    return true;
}

bool AssistFileReader::setBoringInfo(XcsXmlNode& node, unsigned folderType)
{
    IPelna* folder = getIPelna(folderType);
    if (!folder)
        return false;
    // The first child has to carry the file path as its text; without it nothing is registered.
    XcsXmlNode path = node.getFirstChild();
    if (path.getFirstChild().isNull())
        return false;
    unsigned objectId = 0;
    if (!doBoringFileRegister(folder, path.getFirstChild().getValue(), objectId))
        return false;
    // Needs the id from the registration and the node still on the boring itself. It is noted even
    // if storing the data fails afterwards.
    placeAsSaved(node, objectId);
    return setBoringFileData(objectId, node);
}

bool AssistFileReader::setBoringFileData(unsigned& objectId, XcsXmlNode& node)
{
    brisco::PelnaXmlData* data = getPelnaXmlData(objectId);
    if (!data || !data->getSchemaMaster())
        return false;
    // The schema has to load before any value is stored. On failure the BED file is already
    // registered, and this step does not take that back.
    brisco::SchemaMasterOperator schema(data->getSchemaMaster(), false);
    if (!schema.initData())
        return false;
    // A separate cursor does the moving, so the caller's node stays on the boring.
    XcsXmlNode cursor = node.getFirstChild();
    while (!cursor.isNull()) {
        if (cursor.getFirstChild().isNull()) {
            if (checkEnd(cursor))
                return true;
        } else if (isSimple(cursor)) {
            data->setData(cursor.getValue(), textOf(cursor));
            if (checkEnd(cursor))
                return true;
        } else if (sameName(cursor.getValue(), "ボーリング交換用データ")) {
            // Children are stored under their own names; one that isSimple() rejects is stored as
            // an empty string rather than left out.
            for (XcsXmlNode item = cursor.getFirstChild(); !item.isNull(); item = item.getNextSibling())
                data->setData(item.getValue(), isSimple(item) ? textOf(item) : std::string());
            // If this was the last child, the cursor becomes null and the loop ends with the
            // boring complete.
            cursor = cursor.getNextSibling();
        } else if (sameName(cursor.getValue(), "電子柱状図")) {
            // The result is not looked at: a log that cannot be registered is passed over, and
            // checkEnd() moves the cursor on either way.
            setRegData(getLogFolder(), objectId, cursor);
            if (checkEnd(cursor))
                return true;
        } else if (sameName(cursor.getValue(), "電子簡略柱状図")) {
            // Not always the last: a drawing moved into DATA is written before the log in LOG.
            setRegData(getDraFolder(), objectId, cursor);
            if (checkEnd(cursor))
                return true;
        } else if (sameName(cursor.getValue(), "ボーリング詳細情報")) {
            // The next boring, reached by climbing out of this one: the walk reads it itself.
            return true;
        } else {
            cursor = cursor.getFirstChild();
        }
    }
    return true;
}

bool AssistFileReader::setRegData(IPelna* folder, unsigned boringId, XcsXmlNode& node)
{
    XcsXmlNode first = node.getFirstChild();
    if (!folder || first.isNull() || first.getFirstChild().isNull())
        return false;
    unsigned fileId = 0;
    if (!doUnregFileRegister(folder, first.getFirstChild().getValue(), fileId))
        return false;
    // Registration comes first because both the relation and the saved place need the new file's
    // id.
    relateFile(boringId, fileId);
    placeAsSaved(node, fileId);
    return setRegFileData(fileId, first);
}

bool AssistFileReader::setRegFileData(unsigned objectId, XcsXmlNode node)
{
    brisco::PelnaXmlData* data = getPelnaXmlData(objectId);
    if (!data)
        return false;
    storeFollowing(*data, node);
    return true;
}

bool AssistFileReader::setUnregFileData(unsigned& objectId, XcsXmlNode& node, std::string)
{
    brisco::PelnaXmlData* data = getPelnaXmlData(objectId);
    if (!data)
        return false;
    storeFollowing(*data, node);
    return true;
}

bool AssistFileReader::setUnregData(XcsXmlNode& node)
{
    // The entry variable goes through the logs and drawings, cursor through the children of the
    // current entry until one has content. If the first child is empty and the second holds a
    // path, the second one's text is registered; an entry with no filled child is passed over.
    XcsXmlNode entry = node.getFirstChild();
    XcsXmlNode cursor = entry.getFirstChild();
    while (!entry.isNull()) {
        if (cursor.getFirstChild().isNull()) {
            cursor = cursor.getNextSibling();
            if (cursor.isNull()) {
                entry = entry.getNextSibling();
                cursor = entry.getFirstChild();
            }
            continue;
        }
        IPelna* folder = sameName(entry.getValue(), "電子柱状図")     ? getLogFolder()
                         : sameName(entry.getValue(), "電子簡略柱状図") ? getDraFolder()
                                                                        : nullptr;
        // An entry of another name (the writer makes none) is passed over.
        if (!sameName(entry.getValue(), "電子柱状図") && !sameName(entry.getValue(), "電子簡略柱状図")) {
            entry = entry.getNextSibling();
            cursor = entry.getFirstChild();
            continue;
        }
        const std::string name = cursor.getValue();
        unsigned fileId = 0;
        // The first entry that cannot be registered or stored ends the step, and the entries after
        // it are not read.
        if (!folder || !doUnregFileRegister(folder, textOf(cursor), fileId) || !setUnregFileData(fileId, cursor, name))
            return false;
        placeAsSaved(entry, fileId);
        entry = entry.getNextSibling();
        cursor = entry.getFirstChild();
    }
    node = entry;
    return false;
}

void AssistFileReader::placeAsSaved(const XcsXmlNode& entry, unsigned fileId)
{
    m_savedPlaces.keep(entry, fileId);
}

bool AssistFileReader::afterAction()
{
    // The saved places are applied before the base class finishes the read. The folder lookup goes
    // through the virtual getIPelna(), so a derived reader's own lookup is used here too.
    m_savedPlaces.placeAll(getHierarchy(), [this](unsigned type) { return getIPelna(type); });
    return IAssistFileReader::afterAction();
}

bool AssistFileReader::setPicTestData(XcsXmlNode& node)
{
    // Any name other than "boring_pic" counts as TEST, so the caller has to pass only one of the
    // two groups, as action() does.
    const unsigned folderType = sameName(node.getValue(), "boring_pic") ? PIC_FOLDER : TEST_FOLDER;
    for (XcsXmlNode entry = node.getFirstChild(); !entry.isNull(); entry = entry.getNextSibling()) {
        XcsXmlNode cursor = entry.getFirstChild();
        // An entry whose path has no text (the writer makes none) ends the step; the walk goes on
        // after the group.
        if (cursor.getFirstChild().isNull()) {
            node = node.getNextSibling();
            return false;
        }
        const std::string name = cursor.getValue();
        // A file that cannot be registered is left out and the next entry is tried, unlike an
        // entry without path text. With three entries of which the second has no text, the first
        // is registered and the third is not read.
        unsigned objectId = 0;
        IPelna* folder = getIPelna(folderType);
        if (folder && doUnregFileRegister(folder, textOf(cursor), objectId))
            setUnregFileData(objectId, cursor, name);
    }
    node = node.getNextSibling();
    return true;
}

// Borings have their own overridable registration, so a derived reader can change it without
// touching logs, drawings, PIC and TEST files, which go through doUnregFileRegister().
bool AssistFileReader::doBoringFileRegister(IPelna* folder, std::string path, unsigned& objectId)
{
    return registerReadFile(folder, path, objectId);
}

bool AssistFileReader::doUnregFileRegister(IPelna* folder, std::string path, unsigned& objectId)
{
    return registerReadFile(folder, path, objectId);
}

}  // namespace rules_boring_100
