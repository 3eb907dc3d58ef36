/*
 * Replaces the values of one repeated element in a record's XML data and leaves one undo record
 * behind. The action takes the target, the element name and the old and new value lists from the
 * command's bag, and asks the schema whether the element stands in a repeating parent. The
 * guideline's validation object is asked once before the write and once after it. When both agree,
 * two nested commands with bags of their own run for the file info and the data check. The command
 * marks a transaction on the shared bag when it creates the receiver, and action rolls the bag
 * back between its stages.
 */
#include "framework/xmlinput/xmldatarepeateditreceiver.h"

#include <list>
#include <memory>

#include "core/masters/schemamasteroperator.h"
#include "core/masters/schemaversions.h"
#include "core/rules/idataeditvalidatation.h"
#include "core/rules/rulesfactory.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/pelnaxmldata.h"
#include "framework/commands/editdatamement.h"
#include "framework/commands/guidelinelookup.h"
#include "framework/commands/xmlupdatereciver.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/mement.h"
#include "framework/kernel/frameworkids.h"

namespace veltro {

using namespace brisco;

namespace {

using frameworkids::SPECIAL_IN_REPEAT_PARENT;
using frameworkids::FILE_INFO_INPUT;
using frameworkids::DATA_CHECK_ELEMENT;

// Copies the strings, so the result does not depend on the bag afterwards. A missing key gives an
// empty list, the same as a key without values.
std::list<std::string> textsOf(CommandParameter* bag, const char* key)
{
    std::list<std::string> texts;
    if (std::list<void*>* values = bag->getParameter(key)) {
        for (void* value : *values)
            texts.push_back(*static_cast<std::string*>(value));
    }
    return texts;
}

}  // namespace

// Throws when the bag has no target. The element name is just as strict, and action reads it
// first, so a bag without a name throws even when it has no values to write.
unsigned XMLDataRepeatEditReceiver::getID()
{
    auto* id = getFirstParameter<unsigned>(getParameter(), "Target");
    if (!id)
        throw PelnaCoreException();
    return *id;
}

std::string XMLDataRepeatEditReceiver::getElementName()
{
    auto* name = getFirstParameter<std::string>(getParameter(), "ElementName");
    if (!name)
        throw PelnaCoreException();
    return *name;
}

bool XMLDataRepeatEditReceiver::action()
{
    CommandParameter* bag = getParameter();
    const std::string name = getElementName();
    // Both lists are needed, the new values for the write and the old ones for the undo record. A
    // bag that lacks either counts as nothing to do and reports success.
    if (!bag->isExistParameter("ElementData") || !bag->isExistParameter("BeforeElementData"))
        return true;
    IPelna* object = getManagerAs<ObjectManager>()->getIPelna(getID());
    if (!object || !object->hasRole(ROLE_XMLDATA))
        return false;
    auto& record = dynamic_cast<PelnaXmlData&>(object->getRole(ROLE_XMLDATA));
    if (!record.getSchemaMaster())
        return false;
    SchemaMasterOperator schema(record.getSchemaMaster(), false);
    if (!schema.initData())
        return false;

    // A name the schema does not know gives a null item and is written like an element outside any
    // group.
    MasterData item = schema.getElement(name);
    const bool inGroup = !item.isNull() && schema.isIncludeSpecial(item, SPECIAL_IN_REPEAT_PARENT);
    std::string repeatParent;
    int parentIndex = 0;
    if (inGroup) {
        auto* parent = getFirstParameter<std::string>(bag, "RepeatParent");
        // The bag's own group wins. Without one, the schema's parent name is used, and without an
        // index the first occurrence, 0.
        repeatParent = parent ? *parent : item.getParam(SchemaMasterOperator::SCM_PARENTNAME).toString();
        auto* index = getFirstParameter<int>(bag, "ParentRepeatIndex");
        parentIndex = index ? *index : 0;
    }

    // Asked ahead of setData, so that a refusal ends the action with no value written and no undo
    // record added.
    if (!before_ruleVisitor(object))
        return false;
    const std::list<std::string> values = textsOf(bag, "ElementData");
    const bool written = inGroup ? record.setData(repeatParent, static_cast<unsigned>(parentIndex), name, values)
                                 : record.setData(name, values);
    if (!written)
        return false;

    // The old values come from the bag because the record already holds the new ones here. A
    // grouped element also needs its parent and index, or the undo could not tell which occurrence
    // to restore.
    auto* undo = new EditRepeatDataMement(name, textsOf(bag, "BeforeElementData"), getID());
    if (inGroup)
        undo->setRepeatParent(repeatParent, parentIndex);
    getMement()->appendMement(undo);
    // The steps below read Target and ElementName from this bag again, so both must survive each
    // rollback.
    bag->rollback();
    Reciver::action();
    bag->rollback();

    // At this point the values are written and the undo record is appended, so false means that
    // the nested commands are skipped, not that the record is unchanged.
    if (!ruleVisitor(object))
        return false;
    bag->rollback();
    executeShowInfo();
    executeDataCheck();
    bag->rollback();
    return true;
}

// The validation object is created for this one call and released on return. A guideline that
// supplies none permits the edit.
bool XMLDataRepeatEditReceiver::before_ruleVisitor(IPelna* object)
{
    std::unique_ptr<IDataEditValidatation> validation(
        GuidelineLookup(getProductID()).findOwnOperator(object, &RulesFactory::createDataEditValidation));
    return !validation || validation->beforeAction(object, getElementName(), getParameter());
}

bool XMLDataRepeatEditReceiver::ruleVisitor(IPelna* object)
{
    std::unique_ptr<IDataEditValidatation> validation(
        GuidelineLookup(getProductID()).findOwnOperator(object, &RulesFactory::createDataEditValidation));
    return !validation || validation->action(object, getElementName(), getParameter());
}

bool XMLDataRepeatEditReceiver::executeShowInfo()
{
    auto* bag = new CommandParameter({getProductID(), FILE_INFO_INPUT, 0});
    bag->setTarget(new unsigned(getID()));
    return runNested(FILE_INFO_INPUT, bag);
}

bool XMLDataRepeatEditReceiver::executeDataCheck()
{
    // A check that is switched off counts as success.
    if (!XMLUpdateReciver::isDataCheckElement())
        return true;
    auto* bag = new CommandParameter({getProductID(), DATA_CHECK_ELEMENT, 0});
    bag->setTarget(new unsigned(getID()));
    bag->setParameter("ElementName", new std::string(getElementName()), nullptr);
    return runNested(DATA_CHECK_ELEMENT, bag);
}

// The bag belongs to the nested command; without a command for the id it is released here.
bool XMLDataRepeatEditReceiver::runNested(unsigned commandId, CommandParameter* bag)
{
    // The command lives only until this method returns, so it has to run to its end in the call
    // below.
    std::unique_ptr<ICommand> command(getManagerAs<CommandUtils>()->createCommand(commandId));
    if (!command) {
        delete bag;
        return false;
    }
    command->setParameter(bag);
    runInProcessCommand(command.get());
    return true;
}

Reciver* XMLDataRepeatEditCommand::createReceiver()
{
    getParameter()->transaction();
    return new XMLDataRepeatEditReceiver(getMement(), getParameter());
}

}  // namespace veltro
