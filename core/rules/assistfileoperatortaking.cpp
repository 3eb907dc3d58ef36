// Importing a project file: its guideline choices merged with the open
// project's, newly guided folders given their automatic objects, and each
// section read in full or merged by its guideline's rule module.

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include "core/masters/commonmastermanager.h"
#include "core/masters/mastertype.h"
#include "core/masters/pelnatypemasterinitializer.h"
#include "core/masters/pelnatypemasteroperator.h"
#include "core/masters/specdefmasteroperator.h"
#include "core/masters/structmasteroperator.h"
#include "core/rules/assistfileoperator.h"
#include "core/rules/iassistfilereader.h"
#include "core/rules/rulesfactory.h"
#include "core/runtime/coremain.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/msgloader.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/pelnacoreexception.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"
#include "interfaces/xmlshim/xcsxmldocument.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "interfaces/xmlshim/xcsxmlnodelist.h"
#include "platform/win/messagebox.h"

namespace brisco {

namespace {

constexpr unsigned MSG_OTHER_VERSION = 61264;
// Bits tested with &, so one column value can carry several: 0x84 would hold both ROLE_MANAGEMENT
// and ROLE_FOLDER_BIT.
constexpr unsigned CREATE_AUTOMATIC = 0x1;
constexpr unsigned ROLE_MANAGEMENT = 0x4;
constexpr unsigned ROLE_SCHEMA_FILE = 0x8;
constexpr unsigned ROLE_FOLDER_BIT = 0x80;
// Compared as exact text with both the file's attribute and the master's column, so the two must
// spell it alike.
constexpr const char* NO_GUIDELINE = "NONE";

// Text without leading digits gives 0 and trailing text is dropped: "" is 0 and "12a" is 12. In
// the parent test 0 stands for no parent.
unsigned decimal(const std::string& text)
{
    return static_cast<unsigned>(std::atoi(text.c_str()));
}

// Looks the master up under the active product, not under an operator's own product number. A
// missing manager throws, which the two public import steps turn into false.
IMaster* requiredMaster(unsigned masterType)
{
    const unsigned product = CoreMain::getActiveProductID();
    auto* masters = fetchManager<CommonMasterManager>(product, CommonMasterManager::MANAGER_ID);
    if (masters == nullptr)
        throw PelnaCoreException();
    return masters->getMaster({product, masterType});
}

// Copies the nodes into a vector so that callers can use a range-based loop. The document is
// searched again on each call.
std::vector<XcsXmlNode> items(XcsXmlDOMDocument& document)
{
    std::vector<XcsXmlNode> found;
    XcsXmlNodeList list = document.getDocument().getElementsByTagName(AssistFileOperator::TAG_ITEM);
    for (int i = 0; i < list.getLength(); ++i)
        found.push_back(list.item(i));
    return found;
}

bool contains(const std::list<unsigned>& ids, unsigned id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

HierarchyManager* hierarchyOf(unsigned productId)
{
    auto* hierarchy = fetchManager<HierarchyManager>(productId, HierarchyManager::MANAGER_ID);
    if (hierarchy == nullptr)
        throw PelnaCoreException();
    return hierarchy;
}

}  // namespace

// The order matters: the version is read from the document that open() loads, and a failed version
// check stops before any master is touched.
bool AssistFileOperator::initTaking(const std::string& path)
{
    open(path);
    return checkAssistFileVersion() && initPelnaTypeMasterNewSpecOnly();
}

// Sorts the file's folder types by comparing guidelines. With project NONE and file "A" the type
// takes "A" and goes on the new list; with project "B" and file "A" it keeps "B" and goes on the
// conflict list; equal guidelines go on neither. takingAssistFile relies on these two lists, so
// this must run first.
bool AssistFileOperator::initPelnaTypeMasterNewSpecOnly()
{
    if (!m_loaded)
        return false;
    // Emptied first so that ids from an earlier import cannot steer the reading of this file.
    m_newSpecIds.clear();
    m_conflictSpecIds.clear();
    try {
        SpecDefMasterOperator specs(requiredMaster(MT_SPECDEF), false);
        if (!specs.initData() || specs.getCount() == 0)
            return false;
        std::vector<SpecDefItem> merged;
        for (const XcsXmlNode& item : items(*m_document)) {
            const unsigned id = decimal(item.getAttribute(ATTRI_PELNAID));
            const std::string fileGuideline = item.getAttribute(ATTRI_SPECVER);
            const MasterData entry = specs.getSpecDataByPelnaID(id);
            // A folder type the spec master does not know is left out of the merge.
            if (entry.isNull())
                continue;
            const std::string current = entry.getParam(SpecDefMasterOperator::MFM_SPEC).toString();
            std::string chosen = current;
            if (current == NO_GUIDELINE) {
                // The structure master is owned here and freed at the end of this block; the
                // operator using it lives in the inner scope and is gone before it.
                std::unique_ptr<IMaster> structure(specs.getStructMaster(id));
                unsigned parent = 0;
                if (structure) {
                    StructMasterOperator types(structure.get(), false);
                    parent = types.getDependency(std::string(NO_GUIDELINE));
                }
                // A dependent folder takes the file's guideline only if its parent folder is set
                // to the same one in the spec master. Parent 0 means there is nothing to match.
                const bool accepted =
                    parent == 0 ||
                    specs.getSpecDataByPelnaID(parent).getParam(SpecDefMasterOperator::MFM_SPEC).toString() ==
                        fileGuideline;
                if (accepted) {
                    chosen = fileGuideline;
                    // NONE against NONE is accepted too, but nothing new was chosen, so the folder
                    // gets no automatic objects.
                    if (fileGuideline != NO_GUIDELINE)
                        m_newSpecIds.push_back(id);
                }
            } else if (current != fileGuideline) {
                m_conflictSpecIds.push_back(id);
            }
            merged.push_back(SpecDefItem{id, chosen});
        }
        // The file may cover fewer folder types than the project. Settings it does not mention are
        // added unchanged, so that rebuilding the object-type master does not drop them.
        std::vector<SpecDefItem> settings;
        specs.getCurrentSettings(settings);
        for (const SpecDefItem& setting : settings) {
            const bool known = std::any_of(merged.begin(), merged.end(),
                                           [&](const SpecDefItem& item) { return item.id == setting.id; });
            if (!known)
                merged.push_back(setting);
        }
        PelnaTypeMasterInitializer initializer(m_productId);
        if (initializer.initData(merged))
            initializer.makePelnaTypeMaster();
        // Has to follow the rebuild, because createNewPelnaItem finds the objects to create among
        // the records of the object-type master.
        for (unsigned id : m_newSpecIds)
            createNewPelnaItem(id);
        return true;
    } catch (...) {
        return false;
    }
}

// Scans the object-type master for direct children of the folder type that are created
// automatically and have a management or schema-file role. For example, createType 0x1 with
// roleType 0x4 qualifies, while roleType 0x80 alone does not.
bool AssistFileOperator::createNewPelnaItem(unsigned id)
{
    auto* objects = fetchManager<ObjectManager>(m_productId, ObjectManager::MANAGER_ID);
    HierarchyManager* hierarchy = hierarchyOf(m_productId);
    if (objects == nullptr)
        throw PelnaCoreException();
    PelnaTypeMasterOperator types(requiredMaster(MT_PELNATYPE), false);
    types.initData();
    // Records are numbered from 1, so the last index equals the count.
    for (unsigned i = 1; i <= types.getCount(); ++i) {
        const MasterData record = types.indexOf(i);
        const unsigned pelnaId = decimal(record.getParam(PelnaTypeMasterOperator::PRT_PELNAID).toString());
        const unsigned parentId = decimal(record.getParam(PelnaTypeMasterOperator::PRT_PARENTID).toString());
        const unsigned roleType = decimal(record.getParam(PelnaTypeMasterOperator::PRT_ROLETYPE).toString());
        const unsigned createType = decimal(record.getParam(PelnaTypeMasterOperator::PRT_CREATETYPE).toString());
        if ((createType & CREATE_AUTOMATIC) == 0 || parentId != id ||
            (roleType & (ROLE_MANAGEMENT | ROLE_SCHEMA_FILE)) == 0)
            continue;
        // Without a folder node in the tree there is nowhere to attach the object, so the record
        // is passed over.
        TreeNode* parent = getListData(id);
        if (parent == nullptr)
            continue;
        IPelna* object = objects->create({m_productId, pelnaId, roleType}, 0);
        TreeNode* first = getFirstFolder(parent);
        // Goes ahead of the first subfolder, or to the end when there is none, which keeps these
        // files before the folders.
        TreeNode* node = first != nullptr ? hierarchy->insertBefore(object, first) : hierarchy->appendChild(object, parent);
        // Remembered by type so that a later getListData for this id returns the new node
        // directly.
        setListData(pelnaId, node);
    }
    return true;
}

// Nodes created during the import win over the tree search; for a type entered twice, the earliest
// entry is returned. The search from the root yields its first match, or null.
TreeNode* AssistFileOperator::getListData(unsigned id)
{
    for (const auto& [pelnaId, node] : m_createdList) {
        if (pelnaId == id)
            return node;
    }
    HierarchyManager* hierarchy = hierarchyOf(m_productId);
    PelnaIDFilter filter(id, true);
    NodeIterator walk(hierarchy->getRoot(), true, &filter);
    return walk.getNext();
}

bool AssistFileOperator::setListData(unsigned id, TreeNode* node)
{
    try {
        m_createdList.emplace_back(id, node);
        return true;
    } catch (...) {
        return false;
    }
}

TreeNode* AssistFileOperator::getFirstFolder(TreeNode* node)
{
    // The result is not used; the call is here for its exception when the hierarchy manager is
    // missing.
    hierarchyOf(m_productId);
    if (node == nullptr || node->getFirstChild() == nullptr)
        return nullptr;
    RoleTypeFilter filter(ROLE_FOLDER_BIT);
    NodeIterator walk(node->getFirstChild(), true, &filter);
    return walk.getNext();
}

// Works in two passes: all sections are read first, then each reader gets afterAction. An
// exception while reading therefore ends the import before any afterAction has run.
bool AssistFileOperator::takingAssistFile(int mode)
{
    try {
        auto* factory = fetchActiveManager<RulesFactory>(RulesFactory::MANAGER_ID);
        if (factory == nullptr)
            throw PelnaCoreException();
        // Owns the readers until the second pass, since afterAction is called on the same instance
        // that read the section.
        std::list<std::unique_ptr<IAssistFileReader>> readers;
        for (const XcsXmlNode& item : items(*m_document)) {
            if (item.getAttribute(ATTRI_SPECVER) == NO_GUIDELINE)
                continue;
            const unsigned id = decimal(item.getAttribute(ATTRI_PELNAID));
            // The project keeps its own guideline here, so a section written for another one is
            // not read. The user is told which folder is affected, and the import goes on with the
            // next item.
            if (contains(m_conflictSpecIds, id)) {
                SpecDefMasterOperator specs(requiredMaster(MT_SPECDEF), false);
                if (!specs.initData() || specs.getCount() == 0)
                    return false;
                const std::string name = specs.getSpecDataByPelnaID(id).getParam(SpecDefMasterOperator::MFM_NAME).toString();
                std::string text;
                MsgLoader::LoadMsg(MSG_OTHER_VERSION, text);
                MessageBox(nullptr, text.c_str(), name.c_str(), MB_ICONWARNING | MB_OK);
                continue;
            }
            std::unique_ptr<IAssistFileReader> reader(factory->createAssistFileReader(id));
            if (!reader)
                continue;
            XcsXmlNode section = item.getFirstChild();
            readers.push_back(std::move(reader));
            // A folder that had no guideline before has nothing to merge with, so its section is
            // read in full; otherwise the mode decides how it is merged.
            if (contains(m_newSpecIds, id))
                readers.back()->action(section, true);
            else
                readers.back()->actionTaking(section, mode);
        }
        // Readers finish in the order their sections were read, and each is freed before the next
        // one finishes.
        for (auto& reader : readers) {
            reader->afterAction();
            reader.reset();
        }
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace brisco
