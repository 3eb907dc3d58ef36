/*
 * Reads the boring section of a project file into the objects of the tree. action opens the
 * master, drops old renumbering entries and hands the section's children to steps by element name;
 * a step finds or registers a file, then fills its record. Borings go through setBoringInfo and
 * setBoringFileData, which calls setRegData for logs and drawings; setBoringUnregData takes files
 * without a boring. After actionTaking the same path runs with m_taking set, and new files are
 * then not placed as saved. m_master exists only between createAssistFileMaster and
 * closeAssistFileMaser, and the methods that write entries need it.
 */
#include "rules/rules_boring_150/assistfilereader.h"

#include <vector>

#include "core/masters/commonmastermanager.h"
#include "core/masters/commonmasteroperator.h"
#include "core/masters/masterdata.h"
#include "core/masters/mastertype.h"
#include "core/masters/schemamasteroperator.h"
#include "core/masters/schemaversions.h"
#include "core/rules/assistfileoperator.h"
#include "core/runtime/coremain.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/msgloader.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/pelnacoreexception.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/logoutputitem.h"
#include "rules/rules_boring_100/boringtypes.h"
#include "rules/rules_boring_100/sectionlog.h"
#include "rules/rules_boring_100/sectionreadsteps.h"
#include "rules/rules_boring_130/relate.h"
#include "rules/rules_boring_140/commondata.h"

namespace rules_boring_150 {

using brisco::CommonMasterOperator;
using brisco::IPelna;
using brisco::PelnaXmlData;
using brisco::TreeNode;
using namespace rules_boring_100;
using sectionread::sameName;
using sectionlog::logAlreadyRegistered;
using sectionlog::logInformation;

namespace {

constexpr unsigned SPECIAL_FILE_NAME = 1;
constexpr unsigned SPECIAL_SERIAL = 1008;
constexpr unsigned SPECIAL_BORING_NAME = 1009;
constexpr const char* NEW_NAMES_KEY = "AFMST_TEMP_BED150_NAME_KEY";
constexpr const char* RENUMBERED_KEY = "TEMPBORING";
constexpr const char* BED_NAME_ITEM = "ボーリング交換用データファイル名";

// Looks an object up by its own ID, whereas the member getIPelna takes a type and answers the
// first object of that type under the BORING folder.
IPelna* objectOf(unsigned id)
{
    return brisco::fetchActiveManager<brisco::ObjectManager>(brisco::ObjectManager::MANAGER_ID)->getIPelna(id);
}

}  // namespace

AssistFileReader::AssistFileReader(brisco::IRule* rule) : rules_boring_130::AssistFileReader(rule) {}

AssistFileReader::~AssistFileReader() = default;

bool AssistFileReader::createAssistFileMaster()
{
    auto* masters = brisco::fetchActiveManager<brisco::CommonMasterManager>(brisco::CommonMasterManager::MANAGER_ID);
    const brisco::MASTER_TYPE type{brisco::CoreMain::getActiveProductID(), brisco::MT_ASSISTFILE};
    // Before any project file was opened the master is made as opening one makes it.
    if (!masters->getMaster(type))
        brisco::AssistFileOperator::initAssistFileVoz();
    // Fetched anew, because initAssistFileVoz may just have made the master; a pointer kept from
    // the test above would still be null in that case.
    m_master = std::make_unique<CommonMasterOperator>(masters->getMaster(type), true);
    return m_master->initData();
}

bool AssistFileReader::closeAssistFileMaser()
{
    m_master.reset();
    return true;
}

// Stops at the first step that fails and answers false; what earlier steps set stays. Each way out
// closes the master, also after an exception, so that the operator does not outlive the read.
bool AssistFileReader::action(XcsXmlNode& section, bool overwrite)
{
    try {
        getHierarchy();
        if (!createAssistFileMaster()) {
            closeAssistFileMaser();
            return false;
        }
        // Counts down so that a removal can only shift entries already visited: of entries 1 to 3,
        // removing 2 moves 3 alone. Old renumberings have to go, or the numbers of an earlier read
        // would mix with those of this one.
        for (unsigned i = m_master->getCount(); i >= 1; --i)
            if (m_master->indexOf(i).getParam(CommonMasterOperator::PRT_TARGET).toString() == RENUMBERED_KEY)
                m_master->removeData(i);
        XcsXmlNode child = section.isNull() ? XcsXmlNode() : section.getFirstChild();
        while (!child.isNull()) {
            const std::string name = child.getValue();
            bool step = true;
            if (sameName(name, "基礎情報")) {
                // A copy is handed on, as the step may move the node it gets, while `child` itself
                // must stay on the section's level.
                XcsXmlNode first = child.getFirstChild();
                step = setBoringData(first, overwrite);
            } else if (sameName(name, "ソフトメーカ用TAG") || sameName(name, "コメント")) {
                // The value copy leaves the node on the last element of a run of comments.
                step = setBoringData(child, overwrite);
            } else if (sameName(name, "ボーリング情報")) {
                step = setBoringInfo(child, overwrite);
            } else if (sameName(name, "unreg")) {
                // What an earlier save wrote after it (the borings of a record without comments)
                // is read on from there.
                XcsXmlNode unreg = child;
                step = setBoringUnregData(unreg);
            }
            if (!step) {
                closeAssistFileMaser();
                return false;
            }
            if (!child.isNull())
                child = child.getNextSibling();
        }
        closeAssistFileMaser();
        return true;
    } catch (...) {
        closeAssistFileMaser();
        return false;
    }
}

// In mode 1 setBoringData does nothing and logs and drawings already registered stay as they are;
// mode 2 runs with overwrite off, other modes with it on. Both members must be set before action
// is called, since its steps read them.
bool AssistFileReader::actionTaking(XcsXmlNode& section, int mode)
{
    m_takingMode = mode;
    m_taking = true;
    action(section, mode != 2);
    return true;
}

TreeNode* AssistFileReader::getBaseNode()
{
    brisco::PelnaIDFilter filter(BORING_FOLDER, true);
    brisco::NodeIterator walk(getHierarchy()->getRoot(), true, &filter);
    return walk.getNext();
}

IPelna* AssistFileReader::getIPelna(unsigned typeId)
{
    TreeNode* base = getBaseNode();
    if (!base || !base->getFirstChild())
        return nullptr;
    brisco::PelnaIDFilter filter(typeId, true);
    brisco::NodeIterator walk(base->getFirstChild(), true, &filter);
    TreeNode* node = walk.getNext();
    return node ? node->getReference() : nullptr;
}

IPelna* AssistFileReader::getIPelnabyObjID(unsigned objectId)
{
    TreeNode* base = getBaseNode();
    if (!base || !base->getFirstChild())
        return nullptr;
    brisco::NodeIterator walk(base->getFirstChild(), true, nullptr);
    for (TreeNode* node = walk.getNext(); node; node = walk.getNext())
        if (IPelna* object = node->getReference(); object && object->getID() == objectId)
            return object;
    return nullptr;
}

// `n` counts from 0 in walk order: with n = 1 the first match is passed over and the second
// answered. Null when fewer than n + 1 objects match.
IPelna* AssistFileReader::findIPelna(TreeNode* node, unsigned type, unsigned n)
{
    if (!node)
        return nullptr;
    brisco::PelnaIDFilter filter(type, true);
    brisco::NodeIterator walk(node, true, &filter);
    unsigned seen = 0;
    for (TreeNode* found = walk.getNext(); found; found = walk.getNext())
        if (seen++ == n)
            return found->getReference();
    return nullptr;
}

PelnaXmlData* AssistFileReader::findPelnaXmlData(TreeNode* node, unsigned type, unsigned n)
{
    IPelna* object = findIPelna(node, type, n);
    if (!object || !object->hasRole(brisco::ROLE_XMLDATA))
        return nullptr;
    return &dynamic_cast<PelnaXmlData&>(object->getRole(brisco::ROLE_XMLDATA));
}

// Answers the ID of the first file of `type` below the folder whose path matches, or 0 when there
// is none; the callers take 0 as the sign to register the file.
unsigned AssistFileReader::IsExistFile(IPelna* folder, const std::string& path, unsigned type)
{
    if (!folder || !folder->getTreeMainRef())
        return 0;
    TreeNode* top = folder->getTreeMainRef();
    brisco::PelnaIDFilter filter(type, true);
    // Only what lies below the folder.
    std::vector<TreeNode*> pending{top};
    while (!pending.empty()) {
        TreeNode* parent = pending.back();
        pending.pop_back();
        std::vector<TreeNode*> children;
        for (TreeNode* node = parent->getFirstChild(); node; node = node->getNextSibling())
            children.push_back(node);
        // Pushed last to first, so that the first child is popped next and the walk keeps tree
        // order: with children A and B, A and what lies below it come before B.
        for (auto at = children.rbegin(); at != children.rend(); ++at)
            pending.push_back(*at);
        if (parent == top || !filter.isMatch(*parent))
            continue;
        IPelna* object = parent->getReference();
        if (object && object->hasRole(brisco::ROLE_REALFILE)
            && sameName(dynamic_cast<brisco::PelnaRealFile&>(object->getRole(brisco::ROLE_REALFILE)).getPath(), path))
            return object->getID();
    }
    return 0;
}

bool AssistFileReader::doFileRegister(IPelna* folder, std::string path, unsigned& objectId)
{
    return sectionread::registerReadFile(folder, path, objectId);
}

// The place is counted from 1 among the siblings of the node's own type: for a boring, an object
// of another type and a boring, the last one gives "2". The text is empty when the node has no
// parent or no object.
std::string AssistFileReader::getCurBoringNo(TreeNode* node)
{
    if (!node || !node->getParentNode() || !node->getReference())
        return std::string();
    brisco::PelnaIDFilter filter(node->getReference()->getType().pelnaID, true);
    int position = 0;
    for (TreeNode* at = node->getParentNode()->getFirstChild(); at; at = at->getNextSibling()) {
        if (!filter.isMatch(*at))
            continue;
        ++position;
        if (at == node)
            break;
    }
    return veltro::formatString("%d", position);
}

// Records one renumbering: `data` is the number read, `display` the number given instead,
// `condition` the name of the boring.
bool AssistFileReader::appendCommonMaster(const std::string& data, const std::string& display,
                                          const std::string& condition)
{
    brisco::MasterData entry = m_master->appendData();
    if (entry.isNull())
        return false;
    entry.setParam(CommonMasterOperator::PRT_TARGET, std::string(RENUMBERED_KEY));
    entry.setParam(CommonMasterOperator::PRT_DATA, data);
    entry.setParam(CommonMasterOperator::PRT_DISP, display);
    entry.setParam(CommonMasterOperator::PRT_CONDITION, condition);
    return true;
}

// New borings share one entry, name and image name joined by "?" and the borings by a tab: after
// two of them the data are name1?image1, a tab, name2?image2. action does not clear this entry, so
// a read adds to what the master still holds.
void AssistFileReader::rememberNewName(IPelna* bedFile)
{
    const std::string entry = veltro::formatString("%s?%s", bedFile->getName().c_str(), bedFile->getImageName().c_str());
    std::vector<brisco::MasterData> found;
    m_master->getData(found, NEW_NAMES_KEY, "");
    if (!found.empty()) {
        const std::string before = found.front().getParam(CommonMasterOperator::PRT_DATA).toString();
        found.front().setParam(CommonMasterOperator::PRT_DATA, before + "\t" + entry);
        return;
    }
    brisco::MasterData added = m_master->appendData();
    if (added.isNull())
        return;
    added.setParam(CommonMasterOperator::PRT_TARGET, std::string(NEW_NAMES_KEY));
    added.setParam(CommonMasterOperator::PRT_DATA, entry);
}

bool AssistFileReader::setBoringData(XcsXmlNode& node, bool overwrite)
{
    // In mode 1 the project's own basic values stand; true is answered so that the read goes on
    // with the borings.
    if (m_taking && m_takingMode == 1)
        return true;
    PelnaXmlData* xml = findPelnaXmlData(getBaseNode(), BORING_XML, 0);
    if (!xml)
        return false;
    // The copy may move `node`, and through the reference the caller's walk with it;
    // keepNoComments below gets the node where the copy left it.
    setNodeValues(node, xml, overwrite, false);
    sectionlog::setGuidelineStandard(*xml);
    rules_boring_100::sectionread::keepNoComments(*xml, node);
    return true;
}

bool AssistFileReader::setBoringInfo(XcsXmlNode& record, bool overwrite)
{
    IPelna* folder = getIPelna(DATA_FOLDER);
    if (!folder)
        return false;
    // The first child of a record has to hold the file's path; without it the record cannot be
    // matched to a file, and the read ends.
    const XcsXmlNode first = record.getFirstChild();
    if (first.isNull() || first.getFirstChild().isNull())
        return false;
    const std::string path = first.getFirstChild().getValue();
    unsigned id = IsExistFile(folder, path, BED_FILE);
    if (id == 0) {
        if (!doFileRegister(folder, path, id))
            return false;
        if (!m_taking)
            placeAsSaved(record, id);
        if (IPelna* made = objectOf(id))
            rememberNewName(made);
    } else if (m_taking) {
        logAlreadyRegistered(path);
    }
    return setBoringFileData(id, record, overwrite);
}

bool AssistFileReader::setBoringFileData(unsigned& objectId, XcsXmlNode& record, bool overwrite)
{
    PelnaXmlData* xml = getPelnaXmlData(objectId);
    IPelna* object = objectOf(objectId);
    if (!xml || !object || !xml->getSchemaMaster())
        return false;
    brisco::SchemaMasterOperator schema(xml->getSchemaMaster(), false);
    if (!schema.initData())
        return false;
    // Must be taken before the copy below overwrites it. When the record holds no name yet, the
    // image name stands in.
    std::string before = xml->getData(BED_NAME_ITEM);
    if (before.empty())
        before = object->getImageName();
    XcsXmlNode values = record.getFirstChild();
    setNodeValues(values, xml, true, true);
    rules_boring_100::sectionread::keepNoneWithout(*xml, record, BORING_COMMENT);
    // Runs after the copy so that the folders get the values just read. The serial number changed
    // further down is not in COMMON_DATA, so it calls for no second pass.
    rules_boring_130::fillDataSheetFolders(object, rules_boring_140::COMMON_DATA);
    const std::string after = xml->getData(BED_NAME_ITEM);
    // Say the project calls the file A, the record read calls it B with serial 5, and it is the
    // second boring among its siblings: the record ends with A and 2, and the master gets an entry
    // from 5 to 2. With equal names the serial stays as read.
    if (!after.empty() && after != before) {
        // The file read named this boring otherwise: it keeps this project's name and the serial
        // number of its place, which the soil-test section reads back from the master.
        const std::string key = schema.getElementName(xml->getSectionType(), SPECIAL_SERIAL);
        const std::string number = getCurBoringNo(object->getTreeMainRef());
        const std::string read = xml->getData(key);
        xml->setData(key, number);
        xml->setData(BED_NAME_ITEM, before);
        logInformation("更新",
                       veltro::formatString("%s\"%s\"は\"%s\"として取込みました。", key.c_str(), read.c_str(), number.c_str()),
                       object->getName());
        appendCommonMaster(read, number, xml->getData(schema.getElementName(xml->getSectionType(), SPECIAL_BORING_NAME)));
    }
    for (XcsXmlNode child = record.getFirstChild(); !child.isNull(); child = child.getNextSibling()) {
        const std::string name = child.getValue();
        bool step = true;
        if (sameName(name, "電子柱状図"))
            step = setRegData(getIPelna(LOG_FOLDER), child, objectId, overwrite, LOG_FILE);
        else if (sameName(name, "電子簡略柱状図"))
            step = setRegData(getIPelna(DRA_FOLDER), child, objectId, overwrite, DRA_FILE);
        if (!step)
            return false;
    }
    return true;
}

bool AssistFileReader::setRegData(IPelna* folder, XcsXmlNode& record, unsigned boringId, bool overwrite,
                                  unsigned fileType)
{
    XcsXmlNode item = record.getFirstChild();
    if (item.isNull() || item.getFirstChild().isNull() || !folder)
        return false;
    const std::string path = item.getFirstChild().getValue();
    unsigned id = IsExistFile(folder, path, fileType);
    if (id == 0) {
        // A new file is registered first, as the relation to the boring needs its ID; a failure of
        // either ends the read. A file found in the folder gets no new relation here.
        if (!doFileRegister(folder, path, id) || !doRegFileRelater(boringId, id))
            return false;
        if (!m_taking)
            placeAsSaved(record, id);
    } else if (m_taking) {
        logAlreadyRegistered(path);
        if (m_takingMode == 1)
            return true;
    }
    PelnaXmlData* xml = getPelnaXmlData(id);
    IPelna* object = objectOf(id);
    if (!xml || !object)
        return false;
    const std::string name = object->getImageName();
    setNodeValues(item, xml, overwrite, true);
    if (!xml->getSchemaMaster())
        return false;
    brisco::SchemaMasterOperator schema(xml->getSchemaMaster(), false);
    if (!schema.initData())
        return false;
    const std::string key = schema.getElementName(xml->getSectionType(), SPECIAL_FILE_NAME);
    const std::string read = xml->getData(key);
    // The file name item has to agree with the object's image name: if the record read says X and
    // the object has the image name Y, the item is set back to Y and the change is logged. An
    // empty item stays empty.
    if (!read.empty() && read != name) {
        xml->setData(key, name);
        logInformation("更新", veltro::formatString("%s\"%s\"は\"%s\"として取込みました。", key.c_str(), read.c_str(), name.c_str()),
                       object->getName());
    }
    return true;
}

bool AssistFileReader::setBoringUnregData(XcsXmlNode& node)
{
    XcsXmlNode rec = node.getFirstChild();
    if (rec.isNull())
        return true;
    XcsXmlNode item = rec.getFirstChild();
    if (item.isNull())
        return true;
    while (!rec.isNull()) {
        // Empty items are passed over until one has content; when a record has none left, the walk
        // goes to the next record. Both branches move on, so the loop comes to an end.
        if (item.isNull() || item.getFirstChild().isNull()) {
            if (!item.isNull() && !item.getNextSibling().isNull()) {
                item = item.getNextSibling();
            } else {
                rec = rec.getNextSibling();
                item = rec.isNull() ? XcsXmlNode() : rec.getFirstChild();
            }
            continue;
        }
        const std::string name = rec.getValue();
        unsigned folderType = 0;
        unsigned fileType = 0;
        if (sameName(name, "電子柱状図")) {
            folderType = LOG_FOLDER;
            fileType = LOG_FILE;
        } else if (sameName(name, "電子簡略柱状図")) {
            folderType = DRA_FOLDER;
            fileType = DRA_FILE;
        }
        // The first item with content is taken as the path. Unlike setRegData, this relates the
        // file to no boring; records of other names are passed over.
        if (folderType != 0) {
            const std::string path = item.getFirstChild().getValue();
            IPelna* folder = getIPelna(folderType);
            if (!folder)
                return false;
            unsigned id = IsExistFile(folder, path, fileType);
            if (id == 0) {
                if (!doFileRegister(folder, path, id))
                    return false;
                if (!m_taking)
                    placeAsSaved(rec, id);
            }
            if (!setUnregFileData(id, item, item.getValue()))
                return false;
        }
        rec = rec.getNextSibling();
        item = rec.isNull() ? XcsXmlNode() : rec.getFirstChild();
    }
    // Leaves the node handed in null, which is why action passes a copy and can read on after this
    // element.
    node = XcsXmlNode();
    return true;
}

void AssistFileReader::setLogOutput(PelnaXmlData* data, const std::string& element)
{
    // The two numbers are those of SPECIAL_FILE_NAME and SPECIAL_BORING_NAME, given here as text.
    sectionlog::logOverwritten(data, element, {"1", "1009"});
}

}  // namespace rules_boring_150
