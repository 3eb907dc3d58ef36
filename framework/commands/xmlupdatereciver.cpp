#include "framework/commands/xmlupdatereciver.h"

#include <cstddef>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "core/masters/commonmastermanager.h"
#include "core/masters/commonmasteroperator.h"
#include "core/masters/mastertype.h"
#include "core/masters/pelnatypemasteroperator.h"
#include "core/masters/relatemasteroperator.h"
#include "core/masters/schemamastermanager.h"
#include "core/masters/schemamasteroperator.h"
#include "core/masters/schemaversions.h"
#include "core/rules/idataeditvalidatation.h"
#include "core/rules/inamingrule.h"
#include "core/rules/rulesfactory.h"
#include "core/runtime/fileinfogetter.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/pelnarelate.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treenode.h"
#include "framework/commands/editdatamement.h"
#include "framework/commands/guidelinelookup.h"
#include "framework/kernel/changemanager.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/commandprogress.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/logoutputitem.h"
#include "framework/kernel/mement.h"
#include "framework/kernel/windowmanager.h"
#include "framework/panes/treeobserver.h"
#include "framework/panes/treesubject.h"
#include "framework/kernel/frameworkids.h"

namespace veltro {

using namespace brisco;

namespace {

using frameworkids::SPECIAL_FILE_NAME;
constexpr unsigned SPECIAL_NAMING = 13;
constexpr unsigned SPECIAL_RECORD_NAME = 16;
using frameworkids::SPECIAL_IN_REPEAT_PARENT;
using frameworkids::RENAME;
constexpr unsigned NAME_CHANGED = 32867;
constexpr unsigned NAME_CHANGED_AFTER = 32868;
using frameworkids::FILE_INFO_INPUT;
using frameworkids::DATA_CHECK_ELEMENT;

PelnaXmlData* recordOf(IPelna* object)
{
    if (!object || !object->hasRole(ROLE_XMLDATA))
        return nullptr;
    return dynamic_cast<PelnaXmlData*>(&object->getRole(ROLE_XMLDATA));
}

// The rule operator that governs edits of the object: an index file's own, or
// that of the guideline folder above it (searched again from the parent while
// the guideline gives none).
template <typename T>
std::unique_ptr<T> ruleOperatorOf(unsigned productId, IPelna* object, T* (RulesFactory::*create)(unsigned))
{
    auto* rules = getManagerAs<RulesFactory>();
    if (object->hasRole(ROLE_INDEXCONTROLFILE))
        return std::unique_ptr<T>((rules->*create)(object->getType().pelnaID));
    return std::unique_ptr<T>(GuidelineLookup(productId).findOperator(object, create));
}

// Whether `ancestor` is one of the item's ancestors and repeats: the place of an element of a
// repeated group its schema does not mark (the index's 住所情報) is then the caller's, not the
// record's first group. A master whose parents run in a circle ends the walk.
bool repeatsAbove(SchemaMasterOperator& schema, const MasterData& item, const std::string& ancestor)
{
    constexpr int DEEPEST = 64;
    std::string parent = item.getParam(SchemaMasterOperator::SCM_PARENTNAME).toString();
    for (int depth = 0; depth < DEEPEST && !parent.empty() && !ancestor.empty(); ++depth) {
        const MasterData parentItem = schema.getElement(parent);
        if (parentItem.isNull())
            return false;
        if (parent == ancestor) {
            const unsigned appearance = parentItem.getParam(SchemaMasterOperator::SCM_APPEARANCE).toUInt();
            return appearance == 2 || appearance == 3;
        }
        parent = parentItem.getParam(SchemaMasterOperator::SCM_PARENTNAME).toString();
    }
    return false;
}

}  // namespace

XMLUpdateReciver::XMLUpdateReciver(MacroMement* records, CommandParameter* bag) : Reciver(records, bag) {}

XMLUpdateReciver::~XMLUpdateReciver() = default;

unsigned XMLUpdateReciver::getID()
{
    auto* id = getFirstParameter<unsigned>(getParameter(), "Target");
    if (!id)
        throw PelnaCoreException();
    return *id;
}

std::string XMLUpdateReciver::getElementName()
{
    auto* name = getFirstParameter<std::string>(getParameter(), "ElementName");
    if (!name)
        throw PelnaCoreException();
    return *name;
}

std::string XMLUpdateReciver::getElementData()
{
    auto* data = getFirstParameter<std::string>(getParameter(), "ElementData");
    if (!data)
        throw PelnaCoreException();
    return *data;
}

int XMLUpdateReciver::getRepeatIndex()
{
    auto* index = getFirstParameter<int>(getParameter(), "GeneralInt");
    return index ? *index : -1;
}

bool XMLUpdateReciver::action()
{
    const unsigned id = getID();
    const std::string name = getElementName();
    const std::string value = getElementData();
    IPelna* object = getManagerAs<ObjectManager>()->getIPelna(id);
    PelnaXmlData* record = recordOf(object);
    if (!record || !record->getSchemaMaster())
        return false;
    SchemaMasterOperator schema(record->getSchemaMaster(), false);
    if (!schema.initData())
        return false;
    if (name.empty() && value.empty())
        return false;
    MasterData item = schema.getElement(name);
    // Whether a schema row is still in its master walks up the master's XML: asked once for each row.
    const bool itemKnown = !item.isNull();
    auto* namedParent = getFirstParameter<std::string>(getParameter(), "RepeatParent");
    const bool inGroup = itemKnown && (schema.isIncludeSpecial(item, SPECIAL_IN_REPEAT_PARENT) ||
                                       (namedParent && repeatsAbove(schema, item, *namedParent)));
    std::string repeatParent;
    int parentIndex = 0;
    if (inGroup) {
        if (namedParent)
            repeatParent = *namedParent;
        if (auto* index = getFirstParameter<int>(getParameter(), "ParentRepeatIndex"))
            parentIndex = *index;
    }
    const bool repeated = record->isRepeatData(name);
    const int repeatIndex = repeated ? getRepeatIndex() : -1;
    const auto parentSlot = static_cast<unsigned>(parentIndex);

    std::string oldValue;
    // The occurrence added after the last one, which undo takes away again.
    bool appended = false;
    auto* takeAway = getFirstParameter<bool>(getParameter(), TAKE_OCCURRENCE_AWAY);
    if (inGroup && !repeatParent.empty() && repeated) {
        oldValue = record->getRepeatData(repeatParent, parentSlot, repeatIndex, name);
        if (!before_ruleVisitor(object, oldValue))
            return false;
        if (value != oldValue)
            record->setRepeatData(repeatParent, parentSlot, repeatIndex, name, value);
    } else if (inGroup && !repeatParent.empty()) {
        oldValue = record->getData(repeatParent, parentSlot, name);
        if (!before_ruleVisitor(object, oldValue))
            return false;
        if (value != oldValue)
            record->setData(repeatParent, parentSlot, name, value);
    } else if (repeated) {
        oldValue = record->getRepeatData(name, repeatIndex);
        if (!before_ruleVisitor(object, oldValue))
            return false;
        // The occurrence after the last one the record holds is added (a comment added to a
        // record that holds none); one further on would leave a gap and is refused. Without an
        // occurrence (a paste into a repeated cell) nothing is written. The undo of an added
        // occurrence takes the last one away, the record's only one too.
        std::list<std::string> held;
        record->getData(name, held);
        if (takeAway && *takeAway) {
            if (repeatIndex < 0 || static_cast<std::size_t>(repeatIndex) + 1 != held.size())
                return false;
            held.pop_back();
            if (!record->setData(name, held))
                return false;
        } else if (value != oldValue) {
            if (repeatIndex >= 0 && static_cast<std::size_t>(repeatIndex) > held.size()) {
                sendLogOutputItem(LogOutputItem{0, name, name + "の" + std::to_string(repeatIndex + 1) +
                                                             "件目がないため、値を書き込めません。", {}, {}, {}});
                return false;
            }
            if (repeatIndex >= 0 && static_cast<std::size_t>(repeatIndex) == held.size()) {
                std::list<std::string> values = held;
                values.push_back(value);
                if (!record->setData(name, values))
                    return false;
                appended = true;
            } else if (!record->setRepeatData(name, repeatIndex, value)) {
                return false;
            }
        }
    } else {
        oldValue = record->getData(name);
        if (!before_ruleVisitor(object, oldValue))
            return false;
        // A virtual file named by the element has no file whose kind an extension would name: a
        // full stop in its name ("No.1地区") is part of the name.
        const bool virtualName =
            itemKnown && object->hasRole(ROLE_VIRTUALFILE) && schema.isIncludeSpecial(item, SPECIAL_RECORD_NAME);
        const bool fileName = itemKnown && schema.isIncludeSpecial(item, SPECIAL_FILE_NAME) && !virtualName;
        if (fileName && !value.empty() && !oldValue.empty() &&
            FileInfoGetter::getExt(oldValue) != FileInfoGetter::getExt(value)) {
            keepOldValue(oldValue);
            record->setData(name, oldValue);
            sendLogOutputItem(LogOutputItem{0, name, "拡張子を変更することはできません。", {}, {}, {}});
        } else if (value != oldValue) {
            record->setData(name, value);
        }
    }

    auto* undo = new EditDataMement(name, oldValue, id);
    if (repeated)
        undo->setRepeatIndex(repeatIndex);
    if (appended)
        undo->setTakesOccurrenceAway();
    if (inGroup)
        undo->setRepeatParent(repeatParent, parentIndex);
    getMement()->appendMement(undo);
    getParameter()->rollback();
    Reciver::action();

    MasterData followed = schema.getElement(name);
    const bool followedKnown = !followed.isNull();
    const bool naming = followedKnown && schema.isIncludeSpecial(followed, SPECIAL_NAMING);
    const bool followedFileName = followedKnown && !naming && schema.isIncludeSpecial(followed, SPECIAL_FILE_NAME);
    bool ok = true;
    if (naming) {
        updateFileNameElement(schema, object);
        if (object->hasRole(ROLE_RELATE))
            updateSubRelate(object);
    } else if (followedFileName && schema.isIncludeSpecial(followed, SPECIAL_RECORD_NAME)) {
        ok = updateBaseName(record);
    } else if (followedFileName) {
        object->setImageName(getElementData());
        updateNamingElement(schema, record);
    }
    getParameter()->rollback();
    if (!ok)
        return false;

    m_oldValue = oldValue;
    if (!ruleVisitor(object))
        return false;
    executeShowInfo(object);
    auto* check = getFirstParameter<bool>(getParameter(), "CheckElement");
    if (!check || *check)
        executeDataCheck();
    getParameter()->rollback();
    return true;
}

void XMLUpdateReciver::keepOldValue(const std::string& oldValue)
{
    getParameter()->deleteParameter("ElementData");
    getParameter()->setParameter("ElementData", new std::string(oldValue), nullptr);
}

bool XMLUpdateReciver::before_ruleVisitor(IPelna* object, std::string oldValue)
{
    std::unique_ptr<IDataEditValidatation> validation =
        ruleOperatorOf(getProductID(), object, &RulesFactory::createDataEditValidation);
    if (!validation)
        return true;
    return validation->beforeAction(object, getElementName(), oldValue, getElementData(), getParameter());
}

bool XMLUpdateReciver::ruleVisitor(IPelna* object)
{
    getParameter()->rollback();
    getParameter()->setParameter("BeforeElementData", new std::string(m_oldValue), nullptr);
    if (std::unique_ptr<IDataEditValidatation> validation =
            ruleOperatorOf(getProductID(), object, &RulesFactory::createDataEditValidation)) {
        if (!validation->action(object, getElementName(), getElementData(), getParameter()))
            return false;
    }
    getParameter()->deleteParameter("BeforeElementData");
    getParameter()->rollback();
    if (std::unique_ptr<INamingRule> naming = ruleOperatorOf(getProductID(), object, &RulesFactory::createNamingRule)) {
        if (!naming->action(object))
            return false;
    }
    getParameter()->rollback();
    return true;
}

bool XMLUpdateReciver::updateFileNameElement(SchemaMasterOperator& schema, IPelna* object)
{
    PelnaXmlData* record = recordOf(object);
    if (!record)
        return false;
    const std::string element = schema.getElementName(record->getSectionType(), SPECIAL_FILE_NAME);
    const std::string oldValue = record->getData(element);
    const std::string deliveryName = object->getImageName();
    if (deliveryName.empty())
        return true;
    getMement()->appendMement(new EditDataMement(element, oldValue, object->getID()));
    record->setData(element, deliveryName);
    return announce(getParameter()->getType().commandId, object->getID(), &element, &deliveryName);
}

bool XMLUpdateReciver::updateSubRelate(IPelna* object)
{
    auto* masters = getManagerAs<CommonMasterManager>();
    IMaster* types = masters->getMaster({getProductID(), MT_PELNATYPE});
    RelateMasterOperator relations(types);
    if (!relations.initData())
        return false;
    const unsigned typeId = object->getType().pelnaID;
    if (relations.isOwner(typeId) != RelateMasterOperator::RELATE_OWNER)
        return true;
    std::vector<unsigned> related;
    relations.getRelateList(typeId, RelateMasterOperator::RELATE_OWNER, related);
    PelnaTypeMasterOperator typeMaster(types, false);
    if (!typeMaster.initData())
        return false;
    auto& relate = dynamic_cast<PelnaRelate&>(object->getRole(ROLE_RELATE));
    for (unsigned relatedType : related) {
        SchemaVersions* versions = getManagerAs<SchemaMasterManager>()->getSchema(typeMaster.getSchemaType(relatedType));
        if (!versions)
            return false;
        SchemaMasterOperator schema(versions, false);
        if (!schema.initData())
            return false;
        PelnaRelate::RelateList objects;
        relate.getRelateByPelnaID(relatedType, objects);
        for (IPelna* other : objects) {
            if (!recordOf(other))
                continue;
            updateFileNameElement(schema, other);
            auto* bag = new CommandParameter({getProductID(), FILE_INFO_INPUT, 0});
            bag->setTarget(new unsigned(other->getID()));
            runNested(FILE_INFO_INPUT, bag);
        }
    }
    return true;
}

bool XMLUpdateReciver::updateNamingElement(SchemaMasterOperator& schema, PelnaXmlData* record)
{
    IPelna* object = getManagerAs<ObjectManager>()->getIPelna(getID());
    std::vector<MasterData> items;
    schema.getSection(object->getType().pelnaID, items);
    for (MasterData& item : items) {
        if (!schema.isIncludeSpecial(item, SPECIAL_NAMING))
            continue;
        const std::string name = item.getParam(SchemaMasterOperator::SCM_NAME).toString();
        const std::string value = record->getData(name);
        announce(getParameter()->getType().commandId, object->getID(), &name, &value);
    }
    return true;
}

// The record's own name follows the element, and so does every row of the
// folder tree that shows the record.
bool XMLUpdateReciver::updateBaseName(PelnaXmlData*)
{
    IPelna* object = getManagerAs<ObjectManager>()->getIPelna(getID());
    const std::string name = getElementData();
    object->getName() = name;
    auto* tree = dynamic_cast<TreeObserver*>(getManagerAs<WindowManager>()->getMainTreeObserver());
    auto* rows = tree ? dynamic_cast<TreeSubject*>(tree->getSubject()) : nullptr;
    if (!object->getTreeMainRef())
        return false;
    // A copy: the renames are announced while the list is walked. Without a folder tree (no
    // window shows the project) the record is renamed all the same.
    const TreeItemList items = rows ? rows->getItemList() : TreeItemList();
    for (const TreeItemEntry& entry : items) {
        IPelna* shown = entry.second ? entry.second->getReference() : nullptr;
        if (!shown || shown->getID() != object->getID())
            continue;
        if (!entry.first)
            return false;
        renameTreeObserver(object, name, entry.first);
    }
    // Whether a view shows the new name does not decide the rename.
    announce(NAME_CHANGED, object->getID(), nullptr, nullptr);
    announce(NAME_CHANGED_AFTER, object->getID(), nullptr, nullptr);
    return true;
}

bool XMLUpdateReciver::renameTreeObserver(IPelna* object, std::string name, HTREEITEM item)
{
    CommandParameter bag({getProductID(), RENAME, 0});
    bag.setTarget(new unsigned(object->getID()));
    bag.setParameter("Rename", new std::string(std::move(name)), nullptr);
    bag.setParameter("TREEITEM", new HTREEITEM(item), nullptr);
    return getManagerAs<ChangeManager>()->change(&bag);
}

bool XMLUpdateReciver::executeDataCheck()
{
    if (!isDataCheckElement())
        return true;
    auto* bag = new CommandParameter({getProductID(), DATA_CHECK_ELEMENT, 0});
    bag->setTarget(new unsigned(getID()));
    bag->setParameter("ElementName", new std::string(getElementName()), nullptr);
    runNested(DATA_CHECK_ELEMENT, bag);
    return true;
}

bool XMLUpdateReciver::executeShowInfo(IPelna* object)
{
    if (!object)
        return false;
    auto* bag = new CommandParameter({getProductID(), FILE_INFO_INPUT, 0});
    bag->setTarget(new unsigned(getID()));
    runNested(FILE_INFO_INPUT, bag);
    return true;
}

bool XMLUpdateReciver::isDataCheckElement()
{
    // Every edit of a batch (an import's thousands) asks alike: the option is read once for it.
    thread_local commandprogress::BatchHeld<int, bool> held;
    return *held.get(0, [] { return readDataCheckOption(); });
}

bool XMLUpdateReciver::readDataCheckOption()
{
    try {
        auto* masters = getManagerAs<CommonMasterManager>();
        IMaster* environment = masters->getMaster({CoreMain::getActiveProductID(), MT_CODE});
        if (!environment)
            return false;
        CommonMasterOperator entries(environment, false);
        if (!entries.initData())
            return false;
        std::vector<MasterData> options;
        entries.getData(options, "入力オプション", "");
        for (const MasterData& option : options) {
            if (option.getParam(CommonMasterOperator::PRT_DATA).toString() == "1" &&
                option.getParam(CommonMasterOperator::PRT_CONDITION).toString() == "default")
                return true;
        }
    } catch (...) {
    }
    return false;
}

bool XMLUpdateReciver::announce(unsigned commandId, unsigned objectId, const std::string* name,
                                const std::string* value)
{
    CommandParameter bag({getProductID(), commandId, 0});
    bag.setTarget(new unsigned(objectId));
    if (name)
        bag.setParameter("ElementName", new std::string(*name), nullptr);
    if (value)
        bag.setParameter("ElementData", new std::string(*value), nullptr);
    return getManagerAs<ChangeManager>()->change(&bag);
}

// The bag belongs to the nested command; without a command for the id it is released here.
bool XMLUpdateReciver::runNested(unsigned commandId, CommandParameter* bag)
{
    std::unique_ptr<ICommand> command(getManagerAs<CommandUtils>()->createCommand(commandId));
    if (!command) {
        delete bag;
        return false;
    }
    command->setParameter(bag);
    return runInProcessCommand(command.get());
}

Reciver* XMLUpdateCommand::createReceiver()
{
    getParameter()->transaction();
    return new XMLUpdateReciver(getMement(), getParameter());
}

}  // namespace veltro
