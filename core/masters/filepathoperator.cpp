#include "core/masters/filepathoperator.h"

#include <vector>

#include "core/masters/revisioncache.h"
#include "core/masters/schemamasteroperator.h"
#include "core/masters/schemaversions.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnaxmldata.h"

namespace brisco {

namespace {

constexpr unsigned SPECIAL_FILE_PATH = 11;

using PathItems = std::vector<std::string>;

// The items of a section that hold the file's path, by revision of the schema
// master: every file of a read asks for the same few sections.
RevisionCache<unsigned, PathItems>& keptPathItems()
{
    thread_local RevisionCache<unsigned, PathItems> kept;
    return kept;
}

// False when the schema's records cannot be read.
bool pathItems(PelnaXmlData& data, PathItems& names)
{
    SchemaVersions* master = data.getSchemaMaster();
    const unsigned long long revision = master != nullptr ? master->getRevision() : 0;
    RevisionCache<unsigned, PathItems>& kept = keptPathItems();
    const unsigned section = data.getSectionType();
    if (const PathItems* known = kept.find(revision, section)) {
        names = *known;
        return true;
    }
    SchemaMasterOperator schema(master, false);
    if (!schema.initData())
        return false;
    std::vector<MasterData> items;
    schema.getSection(section, items);
    for (const MasterData& item : items) {
        if (item.getParam(SchemaMasterOperator::SCM_SPECIAL).toUInt() == SPECIAL_FILE_PATH)
            names.push_back(item.getParam(SchemaMasterOperator::SCM_NAME).toString());
    }
    kept.keep(revision, section, names);
    return true;
}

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
        PathItems names;
        if (!pathItems(data, names))
            return false;
        for (const std::string& name : names)
            data.setData(name, path);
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
