#include "core/masters/commonfunction.h"

#include <memory>
#include <utility>

#include "core/masters/commonmastermanager.h"
#include "core/masters/imaster.h"
#include "core/masters/pelnatypemasteroperator.h"
#include "core/masters/revisioncache.h"
#include "core/masters/schemamastermanager.h"
#include "core/masters/schemaversions.h"
#include "core/masters/specdefmasteroperator.h"
#include "core/masters/structmasteroperator.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/treenode.h"

using namespace brisco;

namespace {

CommonMasterManager* commonMasters()
{
    return fetchActiveManager<CommonMasterManager>(CommonMasterManager::MANAGER_ID);
}

IMaster* activeMaster(unsigned masterType)
{
    return commonMasters()->getMaster({CoreMain::getActiveProductID(), masterType});
}

IPelna* rootObject(HierarchyManager* hierarchy)
{
    TreeNode* root = hierarchy->getRoot();
    return root != nullptr ? root->getReference() : nullptr;
}

// Operators refuse a missing master by raising; such a master reads as one that failed initData.
template <class Operator>
std::unique_ptr<Operator> openReadOnly(unsigned masterType)
{
    try {
        auto op = std::make_unique<Operator>(activeMaster(masterType), false);
        if (op->initData())
            return op;
    } catch (const PelnaCoreException&) {
    }
    return nullptr;
}

// The type of the guideline folder an object type belongs to, from the object-type and guideline
// masters; ROOT_TYPE when there is none.
constexpr unsigned ROOT_TYPE = 0;

unsigned specFolderType(PelnaTypeMasterOperator& types, SpecDefMasterOperator& specDef, unsigned pelnaTypeId)
{
    for (unsigned id = pelnaTypeId; id != 0; id = types.getParentID(id)) {
        if ((types.getRoleType(id) & ROLE_REGULATIONFOLDER) == 0)
            continue;
        for (unsigned i = 1; i <= specDef.getCount(); ++i) {
            MasterData entry = specDef.indexOf(i);
            if (entry.getParam(SpecDefMasterOperator::MFM_PELNAID).toUInt() == id &&
                entry.getParam(SpecDefMasterOperator::MFM_SPEC).toString() != "NONE")
                return id;
        }
    }
    return ROOT_TYPE;
}

// The first main node of the folder type in the tree; the root object for ROOT_TYPE.
IPelna* firstOfType(HierarchyManager* hierarchy, unsigned folderType)
{
    if (folderType == ROOT_TYPE)
        return rootObject(hierarchy);
    TreeNode* node = hierarchy->firstOfType(folderType);
    return node != nullptr ? node->getReference() : nullptr;
}

// The revisions of the guideline and object-type masters, the active manager fetched once for both;
// 0 for one that is missing or has no document, both 0 when the manager is missing.
std::pair<unsigned long long, unsigned long long> specRevisions()
{
    try {
        CommonMasterManager* masters = commonMasters();
        const unsigned product = CoreMain::getActiveProductID();
        const auto revision = [&](unsigned masterType) -> unsigned long long {
            IMaster* master = masters->getMaster({product, masterType});
            return master != nullptr && master->isLoad() ? master->getRevision() : 0;
        };
        const unsigned long long specDef = revision(MT_SPECDEF);
        return {specDef, revision(MT_PELNATYPE)};
    } catch (const PelnaCoreException&) {
        return {0, 0};
    }
}

// Guideline folder types by revision of the object-type master, then of the guideline master and
// the object type: naming every file of an image asks for each one.
using SpecFolderKey = std::pair<unsigned long long, unsigned>;
using SpecFolderTypes = RevisionCache<SpecFolderKey, unsigned>;

SpecFolderTypes& specFolderTypes()
{
    thread_local SpecFolderTypes kept;
    return kept;
}

}  // namespace

IMaster* CommonFunction::getCommonMaster(unsigned masterType)
{
    return activeMaster(masterType);
}

IPelna* CommonFunction::getSpecFolder(unsigned pelnaTypeId)
{
    auto* hierarchy = fetchActiveManager<HierarchyManager>(HierarchyManager::MANAGER_ID);
    // A revision the masters could not give keeps nothing and finds nothing.
    const auto [specDefRevision, typesRevision] = specRevisions();
    const SpecFolderKey key{specDefRevision, pelnaTypeId};
    SpecFolderTypes& kept = specFolderTypes();
    if (key.first != 0) {
        if (const unsigned* folderType = kept.find(typesRevision, key))
            return firstOfType(hierarchy, *folderType);
    }
    auto types = openReadOnly<PelnaTypeMasterOperator>(MT_PELNATYPE);
    if (!types)
        return rootObject(hierarchy);
    auto specDef = openReadOnly<SpecDefMasterOperator>(MT_SPECDEF);
    if (!specDef)
        return nullptr;
    const unsigned folderType = specFolderType(*types, *specDef, pelnaTypeId);
    if (key.first != 0)
        kept.keep(typesRevision, key, folderType);
    return firstOfType(hierarchy, folderType);
}

IPelna* CommonFunction::getSpecFolder(TreeNode* node)
{
    return getSpecFolder(node->getReference()->getType().pelnaID);
}

SchemaMaster* CommonFunction::getSchemaMaster(unsigned pelnaTypeId)
{
    auto types = openReadOnly<PelnaTypeMasterOperator>(MT_PELNATYPE);
    if (!types)
        return nullptr;
    auto* schemas = fetchActiveManager<SchemaMasterManager>(SchemaMasterManager::MANAGER_ID);
    return schemas->getSchema(types->getSchemaType(pelnaTypeId));
}

unsigned CommonFunction::getDependencyParentPelnaID(unsigned pelnaTypeId)
{
    return getDependencyParentID(pelnaTypeId);
}

unsigned CommonFunction::getDependencyParent(unsigned objectId)
{
    auto* objects = fetchActiveManager<ObjectManager>(ObjectManager::MANAGER_ID);
    IPelna* object = objects->getIPelna(objectId);
    return object != nullptr ? getDependencyParentID(object->getType().pelnaID) : 0;
}

unsigned CommonFunction::getDependencyParentID(unsigned pelnaTypeId)
{
    auto specDef = openReadOnly<SpecDefMasterOperator>(MT_SPECDEF);
    if (!specDef)
        return 0;
    MasterData entry = specDef->getSpecDataByPelnaID(pelnaTypeId);
    if (entry.isNull())
        return 0;
    const std::string spec = entry.getParam(SpecDefMasterOperator::MFM_SPEC).toString();
    std::unique_ptr<IMaster> structMaster(specDef->getStructMaster(pelnaTypeId));
    StructMasterOperator structure(structMaster.get(), false);
    return structure.getDependency(spec);
}

unsigned CommonFunction::getTokenMBString(const std::string& text, std::vector<std::string>& tokens,
                                          unsigned separator)
{
    tokens.clear();
    if (text.empty())
        return 0;
    // UTF-8 continuation and lead bytes are all 0x80 or above, so a single-byte
    // separator can only match a character of its own.
    const char cut = static_cast<char>(separator & 0xff);
    if ((separator & 0x80) != 0) {
        tokens.push_back(text);
        return 1;
    }
    std::string::size_type start = 0;
    for (;;) {
        const auto at = text.find(cut, start);
        if (at == std::string::npos) {
            tokens.push_back(text.substr(start));
            break;
        }
        tokens.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    return static_cast<unsigned>(tokens.size());
}
