#include "core/masters/specdefmasteroperator.h"

#include "core/masters/schemamastermanager.h"
#include "core/masters/structmastercache.h"
#include "core/runtime/managerfetch.h"
#include "platform/win/path.h"

namespace brisco {

const char* const SpecDefMasterOperator::MFM_NAME = "名称";
const char* const SpecDefMasterOperator::MFM_FOLDERNAME = "フォルダ名";
const char* const SpecDefMasterOperator::MFM_SPEC = "要領";
const char* const SpecDefMasterOperator::MFM_PELNAID = "pelnaID";
const char* const SpecDefMasterOperator::MFM_SCHEMA = "構造スキーマ";

namespace {

const char* const SPECDEF_TARGET = "管理フォルダ";
const char* const STRUCT_FILE = "STRUCT.XML";

} // namespace

SpecDefMasterOperator::SpecDefMasterOperator(IMaster* master, bool editable)
    : IMasterOperator(master, MT_SPECDEF, editable)
{
    setTargetName(SPECDEF_TARGET);
}

SpecDefMasterOperator::~SpecDefMasterOperator() = default;

MasterData SpecDefMasterOperator::getSpecDataByPelnaID(unsigned id)
{
    for (unsigned i = 1; i <= getCount(); ++i) {
        MasterData record = indexOf(i);
        if (record.getParam(MFM_PELNAID).toUInt() == id)
            return record;
    }
    return MasterData();
}

IMaster* SpecDefMasterOperator::getStructMaster(unsigned id)
{
    return getStructMaster(getSpecDataByPelnaID(id));
}

IMaster* SpecDefMasterOperator::getStructMaster(MasterData record)
{
    if (record.isNull())
        return nullptr;
    const unsigned product = getMaster().getType().productID;
    auto* schemas = fetchManager<SchemaMasterManager>(product, SchemaMasterManager::MANAGER_ID);
    // The structure folder is a name below the schema folder, never a way out of it.
    const std::string folder = pelna::path::inside(schemas->getPath(), record.getParam(MFM_SCHEMA).toString());
    if (folder.empty())
        return nullptr;
    return StructMasterCache::load({product, MT_STRUCT}, pelna::path::join(folder, STRUCT_FILE));
}

bool SpecDefMasterOperator::getCurrentSettings(std::vector<SpecDefItem>& out)
{
    for (unsigned i = 1; i <= getCount(); ++i) {
        MasterData record = indexOf(i);
        out.push_back({record.getParam(MFM_PELNAID).toUInt(), record.getParam(MFM_SPEC).toString()});
    }
    return true;
}

} // namespace brisco
