/*
 * Gives the wizard short, null-tolerant access to masters, records, tree nodes and command
 * parameters. The master readers find a master by the active product and a type, and call initData
 * on an operator before reading any entry. The record helpers go from an object to its XML data
 * role and from there to its schema, and specialDataOf combines them to reach a value by its code.
 * Missing objects or values mostly come back as null, 0, -1 or an empty text, so callers can chain
 * the calls.
 */
#include "addins/survwizard/wizardmasters.h"

#include <cstdlib>
#include <list>

#include "addins/survwizard/survwizardids.h"
#include "core/masters/commonmastermanager.h"
#include "core/masters/commonmasteroperator.h"
#include "core/masters/masteritem.h"
#include "core/masters/schemamasteroperator.h"
#include "core/masters/schemaversions.h"
#include "core/masters/mastertype.h"
#include "core/runtime/coremain.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/msgloader.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treenode.h"
#include "framework/kernel/commandparameter.h"
#include "platform/win/module.h"
#include "rules/rules_survey_100/surveyclassmasteroperator.h"
#include "rules/rules_survey_100/surveytypes.h"

namespace SurveyOp01 {

namespace {

// The key is the pair of product and type, so the same type gives another master once another
// product is active. The result can be null.
brisco::IMaster* activeCommonMaster(unsigned type)
{
    auto* masters = brisco::fetchActiveManager<brisco::CommonMasterManager>(brisco::CommonMasterManager::MANAGER_ID);
    return masters->getMaster({brisco::CoreMain::getActiveProductID(), type});
}

}  // namespace

std::unique_ptr<rules_survey_100::SurveyClassMasterOperator> openSurveyClassMaster()
{
    brisco::IMaster* master = activeCommonMaster(rules_survey_100::SURVEY_CLASS_MASTER);
    if (!master)
        return nullptr;
    auto classes = std::make_unique<rules_survey_100::SurveyClassMasterOperator>(master, false);
    // The operator can be read from just after initData has succeeded, so the caller, who owns the
    // result, receives a ready one or none.
    if (!classes->initData())
        return nullptr;
    return classes;
}

// On failure `out` is left as it was, so the return value has to be checked before an empty result
// is taken to mean no entries.
bool commonMasterEntries(unsigned type, const std::string& target, const std::string& condition,
                         std::vector<brisco::MasterData>& out, bool lock)
{
    brisco::CommonMasterOperator entries(activeCommonMaster(type), lock);
    if (!entries.initData())
        return false;
    entries.getData(out, target, condition);
    return true;
}

bool forEachControlText(const std::string& specTag, const std::function<void(int control, const std::string& text)>& show)
{
    std::vector<brisco::MasterData> texts;
    if (!commonMasterEntries(WIZARD_MASTER, specTag, "文字列", texts))
        return false;
    using Op = brisco::CommonMasterOperator;
    // The data column of a row holds the control id and the display column its text. A guideline
    // without rows calls `show` not once and still returns true.
    for (const brisco::MasterData& entry : texts)
        show(numberOf(entry, Op::PRT_DATA), paramOf(entry, Op::PRT_DISP));
    return true;
}

std::string paramOf(const brisco::MasterData& entry, const char* name)
{
    return entry.getParam(name).toString();
}

// Text that does not start with a number, or an empty column, gives 0, so 0 cannot be told from a
// missing value.
int numberOf(const brisco::MasterData& entry, const char* name)
{
    return std::atoi(paramOf(entry, name).c_str());
}

brisco::PelnaXmlData* xmlDataOf(brisco::IPelna* object)
{
    // getRole answers with a reference and so has no way to say none; the role is asked for first.
    // Casting the address rather than the reference turns a role of another class into null
    // instead of an exception.
    if (!object || !object->hasRole(brisco::ROLE_XMLDATA))
        return nullptr;
    return dynamic_cast<brisco::PelnaXmlData*>(&object->getRole(brisco::ROLE_XMLDATA));
}

brisco::TreeNode* mainNodeOf(brisco::IPelna* object)
{
    return object ? object->getTreeMainRef() : nullptr;
}

// Collects direct children in sibling order, without going deeper; a null node gives an empty
// list. The pointers are not owned and are good for as long as the nodes exist.
std::vector<brisco::TreeNode*> childNodesOf(brisco::TreeNode* node)
{
    std::vector<brisco::TreeNode*> children;
    for (brisco::TreeNode* child = node ? node->getFirstChild() : nullptr; child; child = child->getNextSibling())
        children.push_back(child);
    return children;
}

unsigned typeOf(brisco::IPelna* object)
{
    return object ? object->getType().pelnaID : 0;
}

brisco::IPelna* objectWithId(unsigned id)
{
    return brisco::fetchActiveManager<brisco::ObjectManager>(brisco::ObjectManager::MANAGER_ID)->getIPelna(id);
}

// The bag holds untyped pointers, so the caller has to use a key whose values are std::string. The
// same holds for int and unsigned in the two functions below.
std::string bagText(veltro::CommandParameter* bag, const char* key)
{
    std::list<void*>* values = bag ? bag->getParameter(key) : nullptr;
    return values && !values->empty() ? *static_cast<std::string*>(values->front()) : std::string();
}

int bagInt(veltro::CommandParameter* bag, const char* key)
{
    std::list<void*>* values = bag ? bag->getParameter(key) : nullptr;
    // A stored -1 looks the same as a missing parameter.
    return values && !values->empty() ? *static_cast<int*>(values->front()) : -1;
}

unsigned bagObjectId(veltro::CommandParameter* bag, const char* key)
{
    std::list<void*>* values = bag ? bag->getParameter(key) : nullptr;
    return values && !values->empty() ? *static_cast<unsigned*>(values->front()) : 0;
}

unsigned bagTarget(veltro::CommandParameter* bag)
{
    std::list<void*>* targets = bag ? bag->getTarget() : nullptr;
    return targets && !targets->empty() ? *static_cast<unsigned*>(targets->front()) : 0;
}

brisco::MasterData schemaElementOf(brisco::IPelna* object, const std::string& element, bool& found)
{
    found = false;
    brisco::PelnaXmlData* data = xmlDataOf(object);
    if (!data)
        return {};
    brisco::SchemaMasterOperator schema(data->getSchemaMaster(), false);
    if (!schema.initData())
        return {};
    // `found` tells that the schema could be read, not that it has the element.
    found = true;
    return schema.getElement(element);
}

std::string specialElementOf(brisco::IPelna* object, unsigned code)
{
    brisco::PelnaXmlData* data = xmlDataOf(object);
    if (!data)
        return {};
    brisco::SchemaMasterOperator schema(data->getSchemaMaster(), false);
    if (!schema.initData())
        return {};
    // The same code can lead to different elements, as the section type of the record takes part
    // in the lookup.
    return schema.getElementName(data->getSectionType(), code);
}

std::string specialDataOf(brisco::IPelna* object, unsigned code)
{
    brisco::PelnaXmlData* data = xmlDataOf(object);
    const std::string element = data ? specialElementOf(object, code) : std::string();
    // Without XML data the element is empty too, so this one test also keeps the null `data` from
    // being used.
    return element.empty() ? std::string() : data->getData(element);
}

std::string wizardMessage(unsigned id)
{
    std::string text;
    brisco::MsgLoader(PELNA_THIS_MODULE()).loadMsg(id, text);
    return text;
}

}  // namespace SurveyOp01
