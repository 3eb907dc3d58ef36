/*
 * Tells a caller how one element of a record is to be entered. The request's bag names the record
 * and the element; the record's schema yields the matching item, whose input form is written back,
 * and a form that offers a choice also gets its list from the product's rules. The answers travel
 * through that same bag, so a true return promises the form but not a list.
 */
#include "framework/xmlinput/inputrulereceiver.h"

#include <cstdlib>
#include <list>
#include <memory>
#include <string>

#include "core/masters/commonmasteroperator.h"
#include "core/masters/commonmastermanager.h"
#include "core/masters/mastertype.h"
#include "core/masters/schemamasteroperator.h"
#include "core/masters/schemaversions.h"
#include "core/rules/icomboselectdatacreater.h"
#include "core/rules/rulesfactory.h"
#include "core/runtime/coremain.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/pelnaxmldata.h"
#include "framework/commands/guidelinelookup.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpers.h"

namespace veltro {

using namespace brisco;

namespace {

constexpr int FORM_CHOICE = 1;
constexpr int FORM_CHOICE_OR_TEXT = 3;

// A blank or non-numeric column reads as 0, since atoi reports no error.
int numberOf(const MasterData& item, const char* column)
{
    return std::atoi(item.getParam(column).toString().c_str());
}

// The item of the element; where the name occurs in several sections, the
// one of the record's own section.
MasterData findItem(SchemaMasterOperator& schema, const std::string& name, unsigned section)
{
    std::list<MasterData> found;
    // Schema positions run from 1 to getCount() inclusive.
    for (unsigned i = 1; i <= schema.getCount(); ++i) {
        MasterData item = schema.indexOf(i);
        if (!item.isNull() && item.getParam(SchemaMasterOperator::SCM_NAME).toString() == name)
            found.push_back(item);
    }
    // A sole match is taken without a look at its section, which only decides between two or more.
    if (found.size() == 1)
        return found.front();
    for (const MasterData& item : found) {
        if (numberOf(item, SchemaMasterOperator::SCM_SECTION) == static_cast<int>(section))
            return item;
    }
    // The null item covers both no match and several matches of which none lies in the wanted
    // section.
    return {};
}

}  // namespace

bool InputRuleReceiver::action()
{
    CommandParameter* bag = getParameter();
    auto* id = getFirstParameter<unsigned>(bag, "Target");
    auto* name = getFirstParameter<std::string>(bag, "ElementName");
    IPelna* object = getManagerAs<ObjectManager>()->getIPelna(id ? *id : 0);
    if (!object || !name || !object->hasRole(ROLE_XMLDATA))
        return false;
    const unsigned typeId = object->getType().pelnaID;
    auto& record = dynamic_cast<PelnaXmlData&>(object->getRole(ROLE_XMLDATA));
    if (!record.getSchemaMaster())
        return false;
    SchemaMasterOperator schema(record.getSchemaMaster(), false);
    IMaster* environment = getManagerAs<CommonMasterManager>()->getMaster({CoreMain::getActiveProductID(), MT_CODE});
    if (!environment || !schema.initData())
        return false;
    CommonMasterOperator settings(environment, false);
    if (!settings.initData())
        return false;

    MasterData item = findItem(schema, *name, typeId);
    if (item.isNull())
        return false;
    const int form = numberOf(item, SchemaMasterOperator::SCM_INPUTFORM);
    // Written before the form is tested, so the caller gets it even when no list follows.
    bag->setParameter("InputRuleForm", new int(form), nullptr);
    if (form != FORM_CHOICE && form != FORM_CHOICE_OR_TEXT)
        return true;

    std::unique_ptr<IComboSelectDataCreater> choices(
        GuidelineLookup(getProductID()).findOwnOperator(object, &RulesFactory::createComboSelectDataCreater));
    // Without an operator for the choices the form alone is the answer, and the call still
    // succeeds.
    if (!choices)
        return true;
    std::list<SelectListItem> items;
    choices->getSelectList(object, *name, items);
    // Value and text are added in pairs, so both names receive their entries in the same order.
    for (const SelectListItem& choice : items) {
        bag->setParameter("InputRule", new std::string(choice.data), nullptr);
        bag->setParameter("InputRuleDisp", new std::string(choice.display), nullptr);
    }
    return true;
}

}  // namespace veltro
