#include "core/masters/commonmasteroperator.h"

#include <list>

namespace brisco {

const char* const CommonMasterOperator::PRT_TARGET = "対象";
const char* const CommonMasterOperator::PRT_CONDITION = "条件";
const char* const CommonMasterOperator::PRT_DATA = "データ";
const char* const CommonMasterOperator::PRT_DISP = "表示";

namespace {

// Checks the master's own type, so it opens any common master.
unsigned ownType(IMaster* master)
{
    return master != nullptr ? master->getType().masterTypeID : 0;
}

}  // namespace

CommonMasterOperator::CommonMasterOperator(IMaster* master, bool editable)
    : IMasterOperator(master, ownType(master), editable)
{
    setTargetName("masteritem");
}

unsigned CommonMasterOperator::getData(std::vector<MasterData>& out, std::string target, std::string condition)
{
    unsigned appended = 0;
    for (unsigned i = 1; i <= getCount(); ++i) {
        MasterData entry = indexOf(i);
        if (entry.getParam(PRT_TARGET).toString() != target)
            continue;
        bool matches = condition.empty();
        if (!matches) {
            std::list<MasterItem> conditions;
            entry.getParam(PRT_CONDITION, conditions);
            for (const MasterItem& value : conditions) {
                if (value.toString() == condition) {
                    matches = true;
                    break;
                }
            }
        }
        if (matches) {
            out.push_back(entry);
            ++appended;
        }
    }
    return appended;
}

}  // namespace brisco
