/*
 * Builds the object-type master from the guideline-definition master and the structure masters of
 * its guidelines. initData comes first: it can write a selection into the shared definition master
 * and then loads one structure master for each guideline id into m_structMasters.
 * makePelnaTypeMaster then empties the type master, imports each guideline's types in definition
 * order, loads the rule libraries and sets the current schema versions. Type lists and the
 * definition file are kept between builds, so a build over unchanged files can reuse them.
 */
#include "core/masters/pelnatypemasterinitializer.h"

#include <cstddef>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/masters/commonmastermanager.h"
#include "core/masters/imaster.h"
#include "core/masters/masterdataex.h"
#include "core/masters/masterfilecache.h"
#include "core/masters/pelnatypemasteroperator.h"
#include "core/masters/readingcache.h"
#include "core/masters/schemamastermanager.h"
#include "core/masters/schemaversions.h"
#include "core/masters/specdefmasteroperator.h"
#include "core/masters/structmastercache.h"
#include "core/masters/structmasteroperator.h"
#include "core/runtime/coremain.h"
#include "core/runtime/pelnacoreexception.h"

namespace brisco {

namespace {

// These ids match MT_SPECDEF and MT_PELNATYPE in mastertype.h.
constexpr unsigned SPECDEF_MASTER = 81;
constexpr unsigned PELNATYPE_MASTER = 5;
// A master set has one; more paths are tests' folders gone by.
constexpr std::size_t KEPT_SPECDEF_FILES = 8;

// Throws when the product has no common master manager, so callers use the answer without a null
// check.
CommonMasterManager* commonMasters(unsigned productId)
{
    CommonMasterManager* manager = CoreMain::getCommonMasterManager(productId);
    if (manager == nullptr)
        throw PelnaCoreException();
    return manager;
}

// Text without leading digits gives 0, which the insert-before check in makePelnaTypeMaster takes
// as no id.
unsigned toId(const std::string& text)
{
    return static_cast<unsigned>(std::atoi(text.c_str()));
}

// What a spec's structure gives the object-type master for one spec tag.
struct SpecTypes {
    // Handles whose cache pointers lead into the values vector below. Copying this struct copies
    // the shared pointer too, so each copy keeps its own handles valid.
    std::vector<MasterData> types;
    // Each type's values, read once from its node: an import copies them
    // rather than read them again from each copy of the node.
    std::shared_ptr<std::vector<MasterDataEx>> values;
    std::string rulesLibrary;
};

// The same structure file read once answers every build alike, so its
// answer is kept for the reading its masters share (StructMasterCache): a
// build over unchanged files never opens their documents.
SpecTypes specTypes(IMaster& structMaster, const std::string& tag)
{
    // One cache for each thread, so lookups need no lock; a thread's first build fills its own.
    thread_local ReadingCache<std::string, SpecTypes> kept;
    const unsigned long long reading = StructMasterCache::readingOf(structMaster);
    if (const SpecTypes* found = kept.find(reading, tag))
        return *found;
    StructMasterOperator structure(&structMaster, false);
    SpecTypes spec;
    structure.getPelnaTypeList(tag, spec.types);
    // Sized once and never grown: the handles made below point at its elements, and a reallocation
    // would leave them dangling.
    spec.values = std::make_shared<std::vector<MasterDataEx>>(spec.types.size());
    for (std::size_t i = 0; i < spec.types.size(); ++i) {
        MasterDataEx& values = (*spec.values)[i];
        values.setData(spec.types[i].getNode());
        // Swaps the plain handle for one on the same node that also carries the cached values. The
        // node is still needed for attributes such as INSERTBEFORE.
        spec.types[i] = MasterData(true, values.getNode(), &values);
    }
    spec.rulesLibrary = structure.getRulesLibrary(tag);
    kept.keep(reading, tag, spec);
    return spec;
}

// The schema folder's SPECDEF.XML, read once while it stays the same on disk.
// The initializer's own master is loaded for the answer alone and never read,
// so it shares the reading and nothing is copied.
bool loadKeptSpecDef(IMaster& master, const std::string& path)
{
    // Shared by all initializers in the process, whatever their product.
    static MasterFileCache files(KEPT_SPECDEF_FILES);
    const MasterFileCache::Reading found = files.read(path);
    if (!found.document)
        return false;
    master.share(found.document, path);
    return true;
}

}  // namespace

PelnaTypeMasterInitializer::PelnaTypeMasterInitializer(unsigned productId) : m_productId(productId) {}

PelnaTypeMasterInitializer::~PelnaTypeMasterInitializer()
{
    // Frees the structure masters, which the map holds as raw pointers.
    deleteData();
}

bool PelnaTypeMasterInitializer::initData(std::vector<SpecDefItem> items)
{
    // The order matters: setStructMaster reads the definition records into which the selection has
    // just been written. If the first step fails, no structure master is loaded.
    return loadSpecDefMaster(std::move(items)) && setStructMaster();
}

bool PelnaTypeMasterInitializer::initData()
{
    // Without a selection the shared definition master is used with the specs it holds at that
    // moment.
    return loadSpecDefMaster() && setStructMaster();
}

bool PelnaTypeMasterInitializer::deleteData()
{
    for (auto& [id, master] : m_structMasters)
        delete master;
    m_structMasters.clear();
    return true;
}

bool PelnaTypeMasterInitializer::loadSpecDefMaster()
{
    m_specDefMaster = std::make_unique<IMaster>(MASTER_TYPE{m_productId, SPECDEF_MASTER});
    SchemaMasterManager* schemas = CoreMain::getSchemaMasterManager(m_productId);
    if (schemas == nullptr)
        throw PelnaCoreException();
    return loadKeptSpecDef(*m_specDefMaster, schemas->getPath() + "/SPECDEF.XML");
}

bool PelnaTypeMasterInitializer::loadSpecDefMaster(std::vector<SpecDefItem> items)
{
    // When SPECDEF.XML does not load, the shared definition master is left untouched.
    if (!loadSpecDefMaster())
        return false;
    CommonMasterManager* manager = commonMasters(m_productId);
    SpecDefMasterOperator specDef(manager->getMaster({m_productId, SPECDEF_MASTER}), true);
    specDef.initData();
    for (unsigned i = 1; i <= specDef.getCount(); ++i) {
        MasterData entry = specDef.indexOf(i);
        // Reset before the search, so that an entry missing from the selection does not keep the
        // spec of an earlier one. With entries 1 and 2 and a selection naming only 2, entry 1 ends
        // as "NONE" and entry 2 gets the item's spec.
        entry.setParam(SpecDefMasterOperator::MFM_SPEC, MasterItem("NONE"));
        const unsigned id = toId(entry.getParam(SpecDefMasterOperator::MFM_PELNAID).toString());
        for (const SpecDefItem& item : items) {
            // The first item with the id wins; later ones with the same id are ignored.
            if (item.id == id) {
                entry.setParam(SpecDefMasterOperator::MFM_SPEC, MasterItem(item.spec));
                break;
            }
        }
    }
    return true;
}

bool PelnaTypeMasterInitializer::setStructMaster()
{
    CommonMasterManager* manager = commonMasters(m_productId);
    SpecDefMasterOperator specDef(manager->getMaster({m_productId, SPECDEF_MASTER}), false);
    if (!specDef.initData())
        return false;
    // The first record of each id, which getStructMaster(id) would look for again for every record.
    std::map<unsigned, MasterData> firstOfId;
    for (unsigned i = 1; i <= specDef.getCount(); ++i) {
        MasterData record = specDef.indexOf(i);
        // try_emplace leaves an existing entry alone, so the first record of an id stays even when
        // later records repeat it.
        firstOfId.try_emplace(record.getParam(SpecDefMasterOperator::MFM_PELNAID).toUInt(), record);
    }
    for (unsigned i = 1; i <= specDef.getCount(); ++i) {
        const unsigned id = toId(specDef.indexOf(i).getParam(SpecDefMasterOperator::MFM_PELNAID).toString());
        const auto first = firstOfId.find(id);
        IMaster* master = first == firstOfId.end() ? nullptr : specDef.getStructMaster(first->second);
        auto [it, inserted] = m_structMasters.emplace(id, master);
        // Reached when an id occurs twice in the definition or when this method runs again. The
        // map owns its masters, so the old one is deleted before its pointer is overwritten.
        if (!inserted) {
            delete it->second;
            it->second = master;
        }
    }
    return true;
}

// Needs initData to have run: with no structure masters loaded, every guideline is skipped and the
// type master comes back empty.
IMaster* PelnaTypeMasterInitializer::makePelnaTypeMaster()
{
    CommonMasterManager* manager = commonMasters(m_productId);
    IMaster* typeMaster = manager->getMaster({m_productId, PELNATYPE_MASTER});
    if (typeMaster == nullptr)
        throw PelnaCoreException();

    PelnaTypeMasterOperator types(typeMaster, true);
    types.initData();
    // Record indexes start at 1 and close up after a removal, so removing the first one until the
    // count is 0 empties the master.
    while (types.getCount() > 0)
        types.removeData(1);

    SpecDefMasterOperator specDef(manager->getMaster({m_productId, SPECDEF_MASTER}), false);
    specDef.initData();
    for (unsigned i = 1; i <= specDef.getCount(); ++i) {
        MasterData entry = specDef.indexOf(i);
        const unsigned specId = toId(entry.getParam(SpecDefMasterOperator::MFM_PELNAID).toString());
        const std::string tag = entry.getParam(SpecDefMasterOperator::MFM_SPEC).toString();
        // An id without a structure master gets a null entry here, which deleteData can delete
        // without effect. Such a guideline adds no types and loads no rule library.
        IMaster*& structMaster = m_structMasters[specId];
        if (structMaster == nullptr)
            continue;

        SpecTypes spec = specTypes(*structMaster, tag);
        // The insertion point outlasts the type that set it. If the master holds 10, 20 and this
        // guideline brings A (before 20) and then B (no mark), the result is 10, A, B, 20. It
        // starts unset for each guideline.
        MasterData insertionPoint;
        bool haveInsertionPoint = false;
        for (MasterData& typeEntry : spec.types) {
            const unsigned before =
                toId(typeEntry.getParamAttribute(PelnaTypeMasterOperator::PRT_PELNAID, StructMasterOperator::INSERTBEFORE).toString());
            if (before != 0) {
                insertionPoint = types.getPelnaType(before);
                // Only types imported so far can be found. When the named type is missing, this
                // type and the unmarked ones after it are appended at the end.
                haveInsertionPoint = !insertionPoint.isNull();
            }
            if (haveInsertionPoint)
                types.importType(typeEntry, insertionPoint);
            else
                types.importType(typeEntry);
        }
        CoreMain::loadRuleLibrary(m_productId, specId, spec.rulesLibrary);
    }

    SchemaMasterManager* schemas = CoreMain::getSchemaMasterManager(m_productId);
    if (schemas == nullptr)
        throw PelnaCoreException();
    // Schema ids whose version is set. The first type in master order that names a version decides
    // for its schema: with versions "", "2", "3" for one schema, "2" is set.
    std::set<unsigned> handled;
    for (unsigned i = 1; i <= types.getCount(); ++i) {
        MasterData entry = types.indexOf(i);
        const std::string version = entry.getParam(PelnaTypeMasterOperator::PRT_SCHEMAVERSION).toString();
        const unsigned schemaId = toId(entry.getParam(PelnaTypeMasterOperator::PRT_SCHEMAID).toString());
        if (version.empty() || handled.count(schemaId) != 0)
            continue;
        // An id without a schema is not marked as handled; its types are passed over without an
        // error.
        if (SchemaVersions* schema = schemas->getSchema(schemaId)) {
            schema->setCurVersion(version);
            handled.insert(schemaId);
        }
    }
    return typeMaster;
}

}  // namespace brisco
