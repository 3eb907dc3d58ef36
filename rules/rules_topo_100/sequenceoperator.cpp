/*
 * Supplies the inherited ordering with the kind's folder, management file and subdivision types
 * and with the types to be listed.
 */
#include "rules/rules_topo_100/sequenceoperator.h"

#include "rules/rules_topo_100/topotypes.h"

namespace rules_topo_100 {

rules_survey_100::KindSequence SequenceOperator::sequence()
{
    const TopoKind& kind = kindOf(getIRule());
    return {kind.folder, kind.xml, kind.subdivision};
}

void SequenceOperator::getFindedId(std::set<unsigned>& ids)
{
    const TopoVersion& version = topoOf(getIRule()).topoVersion();
    ids.insert(version.kind->xml);
    // Record and file types come from the version's table, so another version needs no override.
    for (unsigned folder : version.recordFolders()) {
        ids.insert(version.recordOf(folder));
        ids.insert(version.fileOf(folder));
    }
}

}  // namespace rules_topo_100
