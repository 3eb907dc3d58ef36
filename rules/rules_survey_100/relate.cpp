#include "rules/rules_survey_100/relate.h"

#include "core/masters/commonmastermanager.h"
#include "core/masters/relatemasteroperator.h"
#include "core/runtime/coremain.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/pelnarelate.h"
#include "rules/rules_survey_100/surveycommands.h"
#include "rules/rules_survey_100/surveytypes.h"

namespace rules_survey_100 {

Relate::Relate(brisco::IRule* rule, brisco::IPelna* target) : IRelate(rule, target) {}

Relate::~Relate() = default;

bool Relate::isEnableRelate(brisco::PelnaRelate& sender)
{
    auto* masters = brisco::fetchActiveManager<brisco::CommonMasterManager>(brisco::CommonMasterManager::MANAGER_ID);
    brisco::IMaster* types = masters->getMaster({brisco::CoreMain::getActiveProductID(), OBJECT_TYPE_MASTER});
    if (!types)
        return false;
    brisco::RelateMasterOperator relates(types);
    if (!relates.initData())
        return false;
    const unsigned senderType = sender.getType().pelnaID;
    const unsigned max = relates.getRelateMax(getAcceptor().getType().pelnaID, senderType);
    brisco::PelnaRelate::RelateList ofType;
    return getAcceptor().getRelateByPelnaID(senderType, ofType) != max;
}

bool Relate::checkCondition(brisco::IPelna*)
{
    return true;
}

bool Relate::typeCheck(brisco::PELNA_TYPE)
{
    return false;
}

brisco::IPelna* Relate::getInsertPoint(brisco::IPelna* object)
{
    const brisco::PelnaRelate::RelateList related = getAcceptor().getRelateList();
    for (brisco::IPelna* other : related) {
        if (other->getType().pelnaID > object->getType().pelnaID)
            return other;
    }
    return nullptr;
}

bool Relate::afterUnRelateAction(brisco::IPelna* object)
{
    if (object && object->getType().pelnaID == LOCATION_RECORD)
        removeFileInProcess(object);
    return true;
}

bool Relate::relateCheckSender(brisco::IPelna*)
{
    return true;
}

}  // namespace rules_survey_100
