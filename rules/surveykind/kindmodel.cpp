#include "rules/surveykind/kindmodel.h"

#include "core/rules/irule.h"
#include "core/runtime/pelnacoreexception.h"

namespace surveykind {

const KindModel KITEN = {
    "KITEN",
    6004,
    6005,
    6006,
    6007,
    {6008, 6009, 6010, 6011, "SURV_WORK_SUBFOLDER", "SURV_WORK_INSERT_SUBFOLDER", WORK_PATH},
    {6012, 6013, 6014, 6015, "SURV_DATA_SUBFOLDER", "SURV_DATA_INSERT_SUBFOLDER", DATA_PATH},
    {6016, 0, 6017, 6018, nullptr, nullptr, 0},
    6034,
    12,
    "SURV_DATA",
    "測量成果情報",
    "成果ファイル情報",
};

const KindModel KITEN_100 = {
    "KITEN",
    6004,
    6005,
    6006,
    6007,
    {6008, 6009, 6010, 6011, "SURV_WORK_SUBFOLDER", nullptr, WORK_PATH},
    {6012, 6013, 6014, 6015, "SURV_DATA_SUBFOLDER", nullptr, DATA_PATH},
    {6016, 0, 6017, 6018, nullptr, nullptr, 0},
    6034,
    12,
    "KITEN",
    "測量成果詳細情報",
    "測量成果ファイル情報",
};

std::set<unsigned> KindModel::sequenceTypes() const
{
    return {managementFile, work.entry, work.file, data.entry, data.file, othrs.entry, othrs.file};
}

bool KindModelSource::setGlobalFlag(bool value)
{
    const bool previous = m_globalFlag;
    m_globalFlag = value;
    return previous;
}

KindModelSource& kindRuleOf(brisco::IRule* rule)
{
    auto* source = dynamic_cast<KindModelSource*>(rule);
    if (!source)
        throw brisco::PelnaCoreException("the rule names no survey kind");
    return *source;
}

const KindModel& kindOf(brisco::IRule* rule)
{
    return kindRuleOf(rule).kindModel();
}

}  // namespace surveykind
