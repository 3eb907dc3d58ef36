#include "rules/rules_drawing_300/dataeditvalidatation.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "core/masters/commonmasteroperator.h"
#include "core/masters/schemamasteroperator.h"
#include "core/rules/checkermasters.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/pelnaxmldata.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/commandstate.h"
#include "framework/kernel/commandutils.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/icommand.h"
#include "rules/designbase/designcommonfunction.h"
#include "rules/rules_drawing_300/drawinguitree.h"

namespace rules_drawing_300 {

using brisco::IPelna;
using vanto::DesignCommonFunction;

namespace {

brisco::PelnaXmlData* editedRecordOf(IPelna* object)
{
    return brisco::checker::xmlDataOf(object);
}

std::string firstText(veltro::CommandParameter* parameter, const char* key)
{
    const std::string* text = veltro::getFirstParameter<std::string>(parameter, key);
    return text ? *text : std::string();
}

// The entries of a common master of the active product for a target and condition.
std::vector<brisco::MasterData> entriesOf(unsigned masterId, const std::string& target, const std::string& condition)
{
    std::vector<brisco::MasterData> found;
    brisco::IMaster* master = brisco::checker::activeCommonMaster(masterId);
    if (!master)
        return found;
    brisco::CommonMasterOperator entries(master, false);
    if (entries.initData())
        entries.getData(found, target, condition);
    return found;
}

std::string column(const brisco::MasterData& entry, const char* name)
{
    return entry.getParam(name).toString();
}

}  // namespace

DataEditValidatation::DataEditValidatation(brisco::IRule* rule) : IDataEditValidatation(rule) {}

bool DataEditValidatation::action(IPelna*, const std::string&, veltro::CommandParameter*)
{
    return true;
}

// The update runs nested in the edit executing now, which takes its records: the edit's bag is not needed.
bool DataEditValidatation::xmlDataUpdate(IPelna* object, std::string element, std::string value,
                                         veltro::CommandParameter*)
{
    brisco::PelnaXmlData* record = editedRecordOf(object);
    if (!record || element.empty() || record->getData(element) == value)
        return true;
    veltro::CommandParameter* bag = newBag(CMD_XML_UPDATE, object);
    putText(bag, "ElementName", element);
    putText(bag, "ElementData", value);
    std::unique_ptr<veltro::ICommand> command(veltro::createCommandWithParameter(CMD_XML_UPDATE, bag));
    if (!command) {
        delete bag;
        return true;
    }
    return veltro::getManagerAs<veltro::CommandUtils>()->runNested(command.get());
}

void DataEditValidatation::clearItems(IPelna* object, std::initializer_list<unsigned> specials,
                                      veltro::CommandParameter* parameter)
{
    for (unsigned special : specials)
        xmlDataUpdate(object, DesignCommonFunction::getXMLSpecialElement(object, special), "", parameter);
}

bool DataEditValidatation::action(IPelna* object, const std::string& element, const std::string& value,
                                  veltro::CommandParameter* parameter)
{
    if (!object || !object->hasRole(brisco::ROLE_REALFILE))
        return true;
    const std::string before = firstText(parameter, "BeforeElementData");
    const std::string workType = DesignCommonFunction::getXMLSpecialData(object, SP_WORK_TYPE);
    const std::string drawingType = DesignCommonFunction::getXMLSpecialData(object, SP_DRAWING_TYPE);
    if (element == DesignCommonFunction::getXMLSpecialElement(object, SP_WORK_TYPE)) {
        if (before.empty() || before == workType)
            return true;
        if (!workType.empty() && IsExistType(object, drawingType, value, parameter) != 0)
            return true;
        clearItems(object, {SP_FILE_NAME, SP_ADDED_TYPE_SUMMARY, SP_ADDED_TYPE_ABBREVIATION, SP_ADDED_TYPE_NAME,
                            SP_DRAWING_TYPE},
                   parameter);
    } else if (element == DesignCommonFunction::getXMLSpecialElement(object, SP_DRAWING_TYPE)) {
        if (before == drawingType)
            return true;
        if (!drawingType.empty() && IsExistType(object, value, workType, parameter) != 0)
            return true;
        clearItems(object, {SP_ADDED_TYPE_SUMMARY, SP_ADDED_TYPE_ABBREVIATION, SP_ADDED_TYPE_NAME, SP_FILE_NAME},
                   parameter);
    }
    return true;
}

int DataEditValidatation::IsExistType(IPelna* object, const std::string& drawingType, const std::string& workType,
                                      veltro::CommandParameter* parameter)
{
    if (IsNormal(object, drawingType, workType, parameter))
        return 1;
    if (IsAddMember(object, drawingType, workType, parameter))
        return 2;
    return 0;
}

bool DataEditValidatation::IsNormal(IPelna* object, const std::string& drawingType, const std::string& workType,
                                    veltro::CommandParameter* parameter)
{
    try {
        brisco::PelnaXmlData* record = editedRecordOf(object);
        if (!record)
            return false;
        auto schema = brisco::checker::openSchema(record->getSchemaMaster());
        if (!schema)
            return false;
        brisco::MasterData item = schema->getElement(DesignCommonFunction::getXMLSpecialElement(object, SP_DRAWING_TYPE));
        if (item.isNull())
            return false;
        std::list<brisco::MasterItem> specials;
        item.getParam(brisco::SchemaMasterOperator::SCM_SPECIAL, specials);
        for (const brisco::MasterItem& special : specials) {
            for (const brisco::MasterData& entry : entriesOf(brisco::MT_CODE, special.toString(), workType)) {
                if (column(entry, brisco::CommonMasterOperator::PRT_DATA) == drawingType) {
                    clearItems(object, {SP_ADDED_TYPE_NAME, SP_ADDED_TYPE_ABBREVIATION, SP_ADDED_TYPE_SUMMARY},
                               parameter);
                    return true;
                }
            }
        }
    } catch (...) {
    }
    return false;
}

bool DataEditValidatation::IsAddMember(IPelna* object, const std::string& drawingType, const std::string& workType,
                                       veltro::CommandParameter* parameter)
{
    try {
        std::string key = workType;
        IPelna* control = firstInTree(DRAWING_XML);
        brisco::PelnaXmlData* common = editedRecordOf(control);
        brisco::MasterDocument* document = common ? common->getXmlDocument() : nullptr;
        if (!document)
            return false;
        XcsXmlNodeList names = document->getDocument().getElementsByTagName(ADDED_WORK_NAME_ELEMENT);
        if (names.getLength() == 0)
            return false;
        for (int i = 0; i < names.getLength(); ++i) {
            XcsXmlNode number = names.item(i).getNextSibling();
            XcsXmlNode text = number.isNull() ? XcsXmlNode() : number.getFirstChild();
            if (!text.isNull() && text.getValue() == workType) {
                XcsXmlNode own = names.item(i).getFirstChild();
                key = own.isNull() ? std::string() : own.getValue();
                break;
            }
        }
        for (const brisco::MasterData& entry : entriesOf(MT_ADDED_DRAWING_TYPES, key, "")) {
            if (column(entry, brisco::CommonMasterOperator::PRT_DATA) != drawingType)
                continue;
            xmlDataUpdate(object, DesignCommonFunction::getXMLSpecialElement(object, SP_ADDED_TYPE_NAME),
                          column(entry, brisco::CommonMasterOperator::PRT_CONDITION), parameter);
            xmlDataUpdate(object, DesignCommonFunction::getXMLSpecialElement(object, SP_ADDED_TYPE_ABBREVIATION),
                          column(entry, brisco::CommonMasterOperator::PRT_DATA), parameter);
            xmlDataUpdate(object, DesignCommonFunction::getXMLSpecialElement(object, SP_ADDED_TYPE_SUMMARY),
                          column(entry, brisco::CommonMasterOperator::PRT_DISP), parameter);
            return true;
        }
    } catch (...) {
    }
    return false;
}

bool DataEditValidatation::beforeAction(IPelna* object, const std::string& element, veltro::CommandParameter* parameter)
{
    if (!object || !parameter || !object->hasRole(brisco::ROLE_CONTROLFILE) ||
        element != DesignCommonFunction::getXMLSpecialElement(object, SP_WORK_TYPE))
        return true;
    std::list<void*>* values = parameter->getParameter("ElementData");
    if (!values)
        return true;
    std::vector<std::string> sorted;
    for (void* value : *values)
        sorted.push_back(*static_cast<std::string*>(value));
    std::sort(sorted.begin(), sorted.end());
    auto next = sorted.begin();
    for (void* value : *values)
        *static_cast<std::string*>(value) = *next++;
    return true;
}

bool DataEditValidatation::beforeAction(IPelna* object, const std::string& element, const std::string& before,
                                        const std::string& after, veltro::CommandParameter*)
{
    try {
        if (object && object->hasRole(brisco::ROLE_REALFILE) &&
            element == DesignCommonFunction::getXMLSpecialElement(object, SP_WORK_TYPE))
            updateCommonInfo(object, element, before, after);
    } catch (...) {
    }
    return true;
}

bool DataEditValidatation::IsExistData(IPelna* object, const std::string& element, const std::string& value)
{
    if (!object || !editedRecordOf(object))
        return false;
    IPelna* folder = firstInTree(DRAWING_FOLDER);
    for (IPelna* drawing : subtreeOfTypes(folder, {DRAWING_FILE})) {
        brisco::PelnaXmlData* record = editedRecordOf(drawing);
        if (drawing != object && record && record->getData(element) == value)
            return true;
    }
    return false;
}

bool DataEditValidatation::updateCommonInfo(IPelna* object, const std::string& element, const std::string& oldValue,
                                            const std::string& newValue)
{
    if (oldValue == newValue)
        return true;
    IPelna* folder = firstInTree(DRAWING_FOLDER);
    IPelna* common = folder ? firstBelow(folder->getTreeMainRef(), DRAWING_XML) : nullptr;
    brisco::PelnaXmlData* record = editedRecordOf(common);
    if (!record)
        return true;
    const bool removeOld = !oldValue.empty() && !IsExistData(object, element, oldValue);
    const bool addNew = !newValue.empty() && !IsExistData(object, element, newValue);
    if (!removeOld && !addNew)
        return true;
    std::list<std::string> values;
    record->getData(element, values);
    if (addNew && std::find(values.begin(), values.end(), newValue) == values.end()) {
        if (!values.empty() && values.front().empty())
            values.pop_front();
        values.push_back(newValue);
    }
    if (removeOld)
        values.remove(oldValue);
    if (values.empty())
        values.push_back("");
    veltro::MacroCommand* macro = veltro::createMacroCommandWithParameter(CMD_REPEAT_EDIT, true);
    if (!macro)
        throw brisco::PelnaCoreException();
    updateRepeatCommand(macro, common, element, values);
    // Inside the user's edit the list change joins that edit's undo step.
    if (!veltro::CommandState::getInstance().getRunning())
        return veltro::runProcessCommand(macro);
    std::unique_ptr<veltro::MacroCommand> owned(macro);
    return veltro::getManagerAs<veltro::CommandUtils>()->runNested(macro);
}

bool DataEditValidatation::updateRepeatCommand(veltro::MacroCommand* macro, IPelna* commonRecord,
                                               const std::string& element, const std::list<std::string>& values)
{
    if (!editedRecordOf(commonRecord))
        return false;
    return appendRepeatUpdate(macro, commonRecord, element, std::vector<std::string>(values.begin(), values.end()));
}

}  // namespace rules_drawing_300
