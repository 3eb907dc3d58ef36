/*
 * Holds the type table of the topographic kind and derives from it which types are folders,
 * records and files. recordFolders sets the order, and recordOf and fileOf map each folder to its
 * contents, from which the type sets are built. isRecord and isFile go the opposite way, from a
 * type back to its folder. Operators reach a version through topoOf, which starts from the loaded
 * rule.
 */
#include "rules/rules_topo_100/topotypes.h"

#include <algorithm>

#include "core/rules/irule.h"
#include "core/runtime/pelnacoreexception.h"

namespace rules_topo_100 {

const TopoKind CHIKEI_KIND = {.name = "CHIKEI", .schemaType = 14, .folder = 6034, .xml = 6035, .schema = 6036,
                              .subdivision = rules_survey_100::CHIKEI_INFO, .work = 6038, .data = 6060, .othrs = 6063,
                              .dataRecord = 6061, .dataFile = 6062, .othrsRecord = 6064, .othrsFile = 6065, .dataFolders = {}};

// Work classes stand three apart because each takes three ids: 6039 is the folder, 6040 its
// record, 6041 its file, and 6042 the next folder. The kind is left at its default, CHIKEI_KIND.
const TopoVersion VERSION_100 = {"CHIKEI", "1.0", {6039, 6042, 6045, 6048, 6051, 6054, 6057}, true, false};

std::vector<unsigned> TopoVersion::recordFolders() const
{
    std::vector<unsigned> folders = workFolders;
    folders.insert(folders.end(), kind->dataFolders.begin(), kind->dataFolders.end());
    // A zero dataRecord means DATA holds class folders instead, so DATA itself is left out.
    if (kind->dataRecord)
        folders.push_back(kind->data);
    folders.push_back(kind->othrs);
    return folders;
}

unsigned TopoVersion::recordOf(unsigned folderType) const
{
    if (folderType == kind->othrs)
        return kind->othrsRecord;
    if (folderType == kind->data)
        return kind->dataRecord;
    // The type is not checked here, so callers must pass a folder type of this kind.
    return folderType + 1;
}

unsigned TopoVersion::fileOf(unsigned folderType) const
{
    if (folderType == kind->othrs)
        return kind->othrsFile;
    if (folderType == kind->data)
        return kind->dataFile;
    return folderType + 2;
}

std::set<unsigned> TopoVersion::recordTypes() const
{
    std::set<unsigned> types;
    for (unsigned folder : recordFolders())
        types.insert(recordOf(folder));
    return types;
}

std::set<unsigned> TopoVersion::fileTypes() const
{
    std::set<unsigned> types;
    for (unsigned folder : recordFolders())
        types.insert(fileOf(folder));
    return types;
}

std::set<unsigned> TopoVersion::workFileTypes() const
{
    std::set<unsigned> types;
    for (unsigned folder : workFolders)
        types.insert(fileOf(folder));
    return types;
}

std::set<unsigned> TopoVersion::dataFileTypes() const
{
    std::set<unsigned> types;
    for (unsigned folder : kind->dataFolders)
        types.insert(fileOf(folder));
    // Zero marks an unset type and must not enter the set.
    if (kind->dataFile)
        types.insert(kind->dataFile);
    return types;
}

bool TopoVersion::isWorkFolder(unsigned type) const
{
    return std::find(workFolders.begin(), workFolders.end(), type) != workFolders.end();
}

bool TopoVersion::isDataFolder(unsigned type) const
{
    return std::find(kind->dataFolders.begin(), kind->dataFolders.end(), type) != kind->dataFolders.end();
}

bool TopoVersion::isRecord(unsigned type) const
{
    if (type == 0)
        return false;
    // Undoes recordOf: 6040 is a record because 6039 is a class folder. Type 0 is turned away
    // first, since subtracting from it would wrap round.
    return (kind->dataRecord && type == kind->dataRecord) || type == kind->othrsRecord ||
           isClassFolder(type - 1);
}

bool TopoVersion::isFile(unsigned type) const
{
    if (type < 2)
        return false;
    // Undoes fileOf, as 6041 - 2 gives folder 6039; types 0 and 1 are refused above because they
    // would wrap.
    return (kind->dataFile && type == kind->dataFile) || type == kind->othrsFile || isClassFolder(type - 2);
}

TopoVersionSource::~TopoVersionSource() = default;

TopoVersionSource& topoOf(brisco::IRule* rule)
{
    // A null rule also gives a null source, so it raises like a rule of another kind.
    auto* source = dynamic_cast<TopoVersionSource*>(rule);
    if (!source)
        throw brisco::PelnaCoreException("not a topographic rule");
    return *source;
}

const TopoKind& kindOf(brisco::IRule* rule)
{
    return *topoOf(rule).topoVersion().kind;
}

}  // namespace rules_topo_100
