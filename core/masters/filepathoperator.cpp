#include "core/masters/filepathoperator.h"

#include <utility>
#include <vector>

#include "core/masters/revisioncache.h"
#include "core/masters/schemamasteroperator.h"
#include "core/masters/schemaversions.h"
#include "core/runtime/classcast.h"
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

// The names; null when the schema's records cannot be read. Valid until the next call.
const PathItems* pathItems(PelnaXmlData& data)
{
    SchemaVersions* master = data.getSchemaMaster();
    const unsigned long long revision = master != nullptr ? master->getRevision() : 0;
    RevisionCache<unsigned, PathItems>& kept = keptPathItems();
    const unsigned section = data.getSectionType();
    if (const PathItems* known = kept.find(revision, section))
        return known;
    SchemaMasterOperator schema(master, false);
    if (!schema.initData())
        return nullptr;
    std::vector<MasterData> items;
    schema.getSection(section, items);
    PathItems names;
    for (const MasterData& item : items) {
        if (item.getParam(SchemaMasterOperator::SCM_SPECIAL).toUInt() == SPECIAL_FILE_PATH)
            names.push_back(item.getParam(SchemaMasterOperator::SCM_NAME).toString());
    }
    // Revision 0 (a master without document) is never kept: its names are answered from here.
    if (revision == 0) {
        thread_local PathItems unkept;
        unkept = std::move(names);
        return &unkept;
    }
    kept.keep(revision, section, std::move(names));
    return kept.find(revision, section);
}

}  // namespace

FilePathOperator::~FilePathOperator() = default;

// The file system is case-sensitive: the path is kept as the user gave it.
bool FilePathOperator::setPath(IPelna* object, std::string path)
{
    return setDataPath(object, path) && setRealPath(object, std::move(path));
}

bool FilePathOperator::setDataPath(IPelna* object, std::string path)
{
    if (!object->hasRole(ROLE_XMLDATA))
        return true;
    try {
        auto& data = classCast<PelnaXmlData>(object->getRole(ROLE_XMLDATA));
        const PathItems* names = pathItems(data);
        if (!names)
            return false;
        for (const std::string& name : *names)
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
            classCast<PelnaRealFile>(object->getRole(ROLE_REALFILE)).setPath(path);
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace brisco
