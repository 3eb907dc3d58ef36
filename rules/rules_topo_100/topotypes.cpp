#include "rules/rules_topo_100/topotypes.h"

#include <algorithm>

#include "core/rules/irule.h"
#include "core/runtime/pelnacoreexception.h"

namespace rules_topo_100 {

const TopoVersion VERSION_100 = {"CHIKEI", "1.0", {6039, 6042, 6045, 6048, 6051, 6054, 6057}, true, false};

std::vector<unsigned> TopoVersion::recordFolders() const
{
    std::vector<unsigned> folders = workFolders;
    folders.push_back(DATA_FOLDER);
    folders.push_back(OTHRS_FOLDER);
    return folders;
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

bool TopoVersion::isWorkFolder(unsigned type) const
{
    return std::find(workFolders.begin(), workFolders.end(), type) != workFolders.end();
}

bool TopoVersion::isRecord(unsigned type) const
{
    return type == DATA_RECORD || type == OTHRS_RECORD || (type > 0 && isWorkFolder(type - 1));
}

bool TopoVersion::isFile(unsigned type) const
{
    return type == DATA_FILE || type == OTHRS_FILE || (type > 1 && isWorkFolder(type - 2));
}

TopoVersionSource::~TopoVersionSource() = default;

bool TopoVersionSource::setGlobalFlag(bool flag)
{
    const bool previous = m_globalFlag;
    m_globalFlag = flag;
    return previous;
}

TopoVersionSource& topoOf(brisco::IRule* rule)
{
    auto* source = dynamic_cast<TopoVersionSource*>(rule);
    if (!source)
        throw brisco::PelnaCoreException("not a topographic rule");
    return *source;
}

}  // namespace rules_topo_100
