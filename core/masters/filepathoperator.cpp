#include "core/masters/filepathoperator.h"

#include <vector>

#include "core/masters/schemamasteroperator.h"
#include "core/masters/schemaversions.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnaxmldata.h"

namespace brisco {

namespace {

constexpr unsigned SPECIAL_FILE_PATH = 11;

}  // namespace

FilePathOperator::~FilePathOperator() = default;

// The file system is case-sensitive: the path is kept as the user gave it.
bool FilePathOperator::setPath(IPelna* object, std::string path)
{
    return setDataPath(object, path) && setRealPath(object, path);
}

bool FilePathOperator::setDataPath(IPelna* object, std::string path)
{
    if (!object->hasRole(ROLE_XMLDATA))
        return true;
    try {
        auto& data = dynamic_cast<PelnaXmlData&>(object->getRole(ROLE_XMLDATA));
        SchemaMasterOperator schema(data.getSchemaMaster(), false);
        if (!schema.initData())
            return false;
        std::vector<MasterData> items;
        schema.getSection(data.getSectionType(), items);
        for (const MasterData& item : items) {
            if (item.getParam(SchemaMasterOperator::SCM_SPECIAL).toUInt() == SPECIAL_FILE_PATH)
                data.setData(item.getParam(SchemaMasterOperator::SCM_NAME).toString(), path);
        }
        return true;
    } catch (...) {
        return false;
    }
}

bool FilePathOperator::setRealPath(IPelna* object, std::string path)
{
    try {
        if (object->hasRole(ROLE_REALFILE))
            dynamic_cast<PelnaRealFile&>(object->getRole(ROLE_REALFILE)).setPath(path);
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace brisco
