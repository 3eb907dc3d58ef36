#include "rules/rules_index_200/assistfilereader.h"

#include <cstdlib>

#include "core/masters/schemamasteroperator.h"
#include "core/runtime/pelnaxmldata.h"
#include "interfaces/xmlshim/xcsxmlnode.h"
#include "rules/rules_index_200/repeatedvalues.h"

namespace rules_index_200 {

bool AssistFileReader::setIndexData(brisco::SchemaMasterOperator& master, brisco::PelnaXmlData* data,
                                    XcsXmlNode& node, bool overwrite)
{
    try {
        brisco::MasterData row = master.getElement(node.getValue());
        if (row.isNull())
            return false;
        const auto column = [&row](const char* name) {
            return static_cast<unsigned>(std::atoi(row.getParam(name).toString().c_str()));
        };
        if (column(brisco::SchemaMasterOperator::SCM_DATATYPE) == 0)
            return false;
        if (!isRepeatData(column(brisco::SchemaMasterOperator::SCM_APPEARANCE)))
            return rules_index_100::AssistFileReader::setIndexData(master, data, node, overwrite);
        storeRun(*data, node);
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace rules_index_200
