/*
 * Applies an edited element value to a record and, for elements the schema marks, renumbers the
 * records that follow. action() reads the sender's bag and either forwards it as a single update
 * or puts the value to the validation rule and builds a macro. The macro walk compares numbers
 * with IsLarge(), derives each next value with getSpecialImageName() and adds the file names of
 * related records through updateSubRelate(). The carried value is the state that links the steps:
 * each record's result is the starting point for the next one. Rule operators are looked up afresh
 * for each question and freed after it.
 */
#include "framework/controllers/xmlupdatecontroller.h"

#include <memory>
#include <vector>

#include "core/masters/commonmastermanager.h"
#include "core/masters/mastertype.h"
#include "core/masters/pelnatypemasteroperator.h"
#include "core/masters/relatemasteroperator.h"
#include "core/masters/schemamastermanager.h"
#include "core/masters/schemamasteroperator.h"
#include "core/masters/schemaversions.h"
#include "core/rules/idataeditvalidatation.h"
#include "core/rules/inamingrule.h"
#include "core/rules/rulesfactory.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/pelnarelate.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"
#include "framework/commands/guidelinelookup.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/frameworkmodule.h"
#include "framework/kernel/helpers.h"
#include "platform/mfc/ccmdtarget.h"
#include "platform/win/messagebox.h"
#include "framework/kernel/frameworkids.h"

namespace veltro {

using namespace brisco;

namespace {

using frameworkids::XML_UPDATE;
constexpr unsigned SPECIAL_PROPAGATE = 24;
using frameworkids::SPECIAL_FILE_NAME;
// Used purely as a set of characters to search for, so the order of the digits has no effect.
const char* const DIGITS = "0123546789";

PelnaXmlData& xmlRecordOf(IPelna* object)
{
    // A reference cast throws std::bad_cast if the role is not of this type, so callers need a
    // record that really has XML data.
    return dynamic_cast<PelnaXmlData&>(object->getRole(ROLE_XMLDATA));
}

IMaster* typeMasterOf(unsigned productId)
{
    return getManagerAs<CommonMasterManager>()->getMaster({productId, MT_PELNATYPE});
}

// The schema master of an object type; null when a master cannot be read.
std::unique_ptr<SchemaMasterOperator> schemaOf(unsigned productId, unsigned typeId)
{
    PelnaTypeMasterOperator types(typeMasterOf(productId), false);
    // initData() has to succeed before the type's schema can be asked for; the same holds for the
    // schema operator below.
    if (!types.initData())
        return nullptr;
    SchemaVersions* versions = getManagerAs<SchemaMasterManager>()->getSchema(types.getSchemaType(typeId));
    auto schema = std::make_unique<SchemaMasterOperator>(versions, false);
    if (!schema->initData())
        return nullptr;
    return schema;
}

// The rule operator that governs the record: an index file asks by its own
// type, any other record by its guideline folder; while the factory gives none
// the search goes on from the parent object. A guideline folder type with no
// folder in the tree is treated as a refusal of the factory.
template <typename T>
std::unique_ptr<T> findOperator(unsigned productId, IPelna* record, T* (RulesFactory::*create)(unsigned))
{
    auto* rules = getManagerAs<RulesFactory>();
    const bool index = record->hasRole(ROLE_INDEXCONTROLFILE);
    GuidelineLookup lookup(productId);
    // Climbs from the record towards the root and stops at the first object for which the factory
    // creates an operator. An index record asks with the type of each object it passes, other
    // records with the type of that object's guideline folder.
    for (IPelna* current = record; current;) {
        unsigned asked = current->getType().pelnaID;
        bool ask = true;
        if (!index) {
            IPelna* folder = lookup.findSpecFolder(current);
            // Without a folder the factory is not asked at this level, and the search simply moves
            // up.
            ask = folder != nullptr;
            if (folder)
                asked = folder->getType().pelnaID;
        }
        if (ask) {
            // The factory's raw pointer becomes the caller's property here. Null means no rule for
            // this type and lets the climb go on.
            if (T* found = (rules->*create)(asked))
                return std::unique_ptr<T>(found);
        }
        TreeNode* node = current->getTreeMainRef();
        TreeNode* parent = node ? node->getParentNode() : nullptr;
        current = parent ? parent->getReference() : nullptr;
        // A parent of type 0 ends the search; it is never put to the factory itself.
        if (current && current->getType().pelnaID == 0)
            return nullptr;
    }
    return nullptr;
}

}  // namespace

int XMLUpdateController::OnCommand(unsigned id, void* extra)
{
    if (id != XML_UPDATE)
        return 0;
    return action(extra) ? 1 : 0;
}

int XMLUpdateController::OnUpdateCmdUI(CCmdUI* cmdUI)
{
    if (cmdUI->m_nID != XML_UPDATE)
        return 0;
    cmdUI->Enable(TRUE);
    return 1;
}

bool XMLUpdateController::action(void* parameter)
{
    // Takes ownership at once, so every early return frees the bag. The pointers read from it
    // below stay valid only as long as the bag does.
    std::unique_ptr<CommandParameter> bag(static_cast<CommandParameter*>(parameter));
    auto* objects = getManagerAs<ObjectManager>();
    auto* id = getFirstParameter<unsigned>(bag.get(), "Target");
    auto* nameValue = getFirstParameter<std::string>(bag.get(), "ElementName");
    auto* dataValue = getFirstParameter<std::string>(bag.get(), "ElementData");
    IPelna* record = id ? objects->getIPelna(*id) : nullptr;
    if (!record || !nameValue || !dataValue)
        return true;
    // Copies, because the rule check receives them by reference and may change them, while the bag
    // keeps the values as sent.
    std::string name = *nameValue;
    std::string value = *dataValue;

    std::unique_ptr<SchemaMasterOperator> schema = schemaOf(getProductID(), record->getType().pelnaID);
    if (!schema)
        return true;
    MasterData element = schema->getElement(name);
    if (!name.empty() && !element.isNull() && schema->isIncludeSpecial(element, SPECIAL_PROPAGATE)) {
        // A refused value is dropped without any update. An accepted one is written as the rule
        // left it, which may differ from what was typed.
        if (ruleVisitor(record, name, value, bag.get()))
            actionUpdateCommand(record, name, value);
        return true;
    }
    // The sender's bag goes on to the command unchanged.
    ICommand* command = createCommandWithParameter(XML_UPDATE, bag.get());
    if (!command)
        return true;
    // Released only after the command exists; before that, a failed creation must still free the
    // bag.
    bag.release();
    runProcessCommand(command);
    return true;
}

bool XMLUpdateController::ruleVisitor(IPelna* object, std::string& name, std::string& value, void* parameter)
{
    std::unique_ptr<IDataEditValidatation> validation =
        findOperator(getProductID(), object, &RulesFactory::createDataEditValidation);
    // Having no validation operator counts as a refusal, so a marked element is not written for a
    // record that no rule governs.
    return validation && validation->actionCheck(object, name, value, parameter);
}

bool XMLUpdateController::actionUpdateCommand(IPelna* object, std::string& name, std::string& value)
{
    // Held by the smart pointer until it is run, so an exception from appendXmlData() frees the
    // macro and none of the updates is carried out.
    std::unique_ptr<MacroCommand> macro(createMacroCommandWithParameter(XML_UPDATE, true));
    if (!macro)
        throw PelnaCoreException();
    macro->setName(extractLine(loadFrameworkString(XML_UPDATE), 1));
    // A working copy that advances from record to record, leaving the caller's value as it was. If
    // a record becomes P005.JPG and P002.JPG and P003.JPG follow, they turn into P006.JPG and
    // P007.JPG, provided the naming rule accepts the records, leaves the value alone and gives no
    // fixed part.
    std::string carried = value;

    PelnaIDFilter sameType(object->getType().pelnaID, true);
    NodeIterator nodes(object->getTreeMainRef(), false, &sameType);
    bool checked = false;
    for (TreeNode* node = nodes.getNext(); node; node = nodes.getNext()) {
        IPelna* other = node->getReference();
        if (!other)
            continue;
        if (other != object) {
            // A cleared value has no number to continue, so the walk ends at the first other
            // record.
            if (carried.empty())
                break;
            if (!checked) {
                // Asked until one record answers 1. Records answering -1 are passed over and the
                // next is tried; 0 ends the walk but keeps the updates gathered so far. After a 1
                // the user is not asked again.
                const int answer = IsLarge(getFixedString(other, name, carried), other, name, carried);
                if (answer == 0)
                    break;
                if (answer == -1)
                    continue;
                checked = true;
            }
            // Changes the carried value in place. A record that is left out gets no update, but
            // the walk goes on behind it.
            if (!getSpecialImageName(other, name, carried))
                continue;
        }
        appendXmlData(macro.get(), other->getID(), name, carried);
        // Related records get their names from the value just written to this record, so this must
        // come before the walk advances it.
        if (other->hasRole(ROLE_RELATE))
            updateSubRelate(macro.get(), other, name, carried);
    }
    runProcessCommand(macro.release());
    return true;
}

void XMLUpdateController::appendXmlData(MacroCommand* macro, unsigned id, std::string name, std::string value)
{
    auto bag = std::make_unique<CommandParameter>(COMMAND_TYPE{getProductID(), XML_UPDATE, 0});
    // The target here is a heap copy of the record's id rather than the object, matching the
    // unsigned that action() reads back under "Target".
    bag->setTarget(new unsigned(id));
    bag->setParameter("ElementName", new std::string(name), nullptr);
    bag->setParameter("ElementData", new std::string(value), nullptr);
    ICommand* command = createCommandWithParameter(XML_UPDATE, bag.get());
    if (!command)
        throw PelnaCoreException();
    // From here the command owns the bag, and the macro in turn takes the command.
    bag.release();
    macro->appendCommand(command);
}

bool XMLUpdateController::getSpecialImageName(IPelna* object, std::string name, std::string& value)
{
    const std::string before = value;
    // The naming rule comes first and can veto the record or supply the value itself. The built-in
    // counting below is used only if it agrees and leaves the value unchanged.
    if (!ruleVisitorNaming(object, name, value))
        return false;
    if (value != before)
        return true;
    const std::string current = xmlRecordOf(object).getData(name);
    std::string newPrefix, newDigits, oldPrefix, oldDigits;
    devideName(value, newPrefix, newDigits);
    devideName(current, oldPrefix, oldDigits);
    // Counting goes on only within one series: same prefix, a trailing number, and equal total
    // length including the extension. With DSC0007.JPG carried, DSC0012.JPG takes part, but
    // IMG0012.JPG and DSC012.JPG do not.
    if (newPrefix != oldPrefix || newDigits.empty() || value.size() != current.size())
        return false;
    // The doubled percent sign survives the first formatting, so four digits give the format %04d.
    // DSC0007 then becomes DSC0008 with its zeros kept, and the extension is the one the record
    // already has. The width is a minimum: 99 becomes 100, one character longer.
    const std::string format = formatString("%%0%dd", static_cast<int>(newDigits.size()));
    value = newPrefix + formatString(format.c_str(), std::atoi(newDigits.c_str()) + 1) + getExt(current);
    return true;
}

bool XMLUpdateController::ruleVisitorNaming(IPelna* object, std::string name, std::string& value)
{
    std::unique_ptr<INamingRule> naming = findOperator(getProductID(), object, &RulesFactory::createNamingRule);
    return naming && naming->getSpecialImageName(object, name, value);
}

void XMLUpdateController::devideName(std::string text, std::string& prefix, std::string& digits)
{
    // Without a dot rfind() gives npos, and the whole text is taken as the base.
    const std::string base = text.substr(0, text.rfind('.'));
    const std::string::size_type last = base.find_last_not_of(DIGITS);
    // No character other than digits: 0012.JPG gives an empty prefix and 0012, and an empty base
    // gives two empty strings. Otherwise AB12.JPG gives AB and 12, and ABC.JPG gives ABC with no
    // digits.
    if (last == std::string::npos) {
        prefix.clear();
        digits = base;
        return;
    }
    prefix = base.substr(0, last + 1);
    digits = base.substr(last + 1);
}

std::string XMLUpdateController::getExt(std::string text)
{
    const std::string::size_type dot = text.rfind('.');
    return dot == std::string::npos ? std::string() : text.substr(dot);
}

bool XMLUpdateController::updateSubRelate(MacroCommand* macro, IPelna* object, std::string name, std::string value)
{
    // Edits of other elements do not touch related records and still count as success.
    if (!IsFileNameElement(object, name))
        return true;
    RelateMasterOperator relations(typeMasterOf(getProductID()));
    if (!relations.initData())
        return true;
    const unsigned typeId = object->getType().pelnaID;
    std::vector<unsigned> related;
    // If the type is not the owning side of a relation the list stays empty and the loop below
    // does nothing.
    if (relations.isOwner(typeId) == RelateMasterOperator::RELATE_OWNER)
        relations.getRelateList(typeId, RelateMasterOperator::RELATE_OWNER, related);
    auto& relate = dynamic_cast<PelnaRelate&>(object->getRole(ROLE_RELATE));
    for (unsigned relatedType : related) {
        PelnaRelate::RelateList others;
        relate.getRelateByPelnaID(relatedType, others);
        for (IPelna* other : others) {
            if (!other->hasRole(ROLE_XMLDATA))
                continue;
            std::unique_ptr<SchemaMasterOperator> schema = schemaOf(getProductID(), relatedType);
            if (!schema)
                continue;
            // The element that holds the file name may be called differently in the related
            // record's schema, so it is looked up by its special mark and section type. The naming
            // rule below is still asked with the owner's element name.
            const std::string element = schema->getElementName(xmlRecordOf(other).getSectionType(), SPECIAL_FILE_NAME);
            std::string text = value;
            if (!ruleVisitorNaming(other, name, text))
                continue;
            // If the rule agrees but leaves the text unchanged, the related record is written with
            // its own present file name, not with the owner's.
            if (text == value)
                text = other->getImageName();
            appendXmlData(macro, other->getID(), element, text);
        }
    }
    return true;
}

std::string XMLUpdateController::getFixedString(IPelna* object, std::string name, std::string value)
{
    std::unique_ptr<INamingRule> naming = findOperator(getProductID(), object, &RulesFactory::createNamingRule);
    // An empty result, also given when no naming rule is found, makes IsLarge() compare by prefix
    // instead.
    return naming ? naming->getFixedName(object, name, value) : std::string();
}

int XMLUpdateController::IsLarge(std::string fixed, IPelna* object, std::string name, std::string value)
{
    const std::string current = xmlRecordOf(object).getData(name);
    std::string newPrefix, newDigits, oldPrefix, oldDigits;
    devideName(value, newPrefix, newDigits);
    devideName(current, oldPrefix, oldDigits);
    std::string newPart, oldPart;
    if (!fixed.empty()) {
        // rfind() with position 0 matches only at the start, so this is a prefix test. Both the
        // new and the current value must begin with the fixed part, or the record is left out.
        if (value.rfind(fixed, 0) != 0 || current.rfind(fixed, 0) != 0)
            return -1;
        const std::size_t newLength = newPrefix.size() + newDigits.size();
        const std::size_t oldLength = oldPrefix.size() + oldDigits.size();
        // Cuts out what lies between the fixed part and the extension: with DSC fixed, DSC0007.JPG
        // gives a length of 7 less 3 and so 0007. The guard avoids an unsigned underflow when the
        // name is no longer than the fixed part.
        newPart = value.substr(fixed.size(), newLength > fixed.size() ? newLength - fixed.size() : 0);
        oldPart = current.substr(fixed.size(), oldLength > fixed.size() ? oldLength - fixed.size() : 0);
    } else {
        if (newPrefix != oldPrefix)
            return -1;
        newPart = newDigits;
        oldPart = oldDigits;
    }
    // Padded to equal length, so that comparing strings of digits gives the same order as
    // comparing numbers: 9 against 10 becomes 09 against 10, where unpadded 9 would rank higher.
    if (newPart.size() < oldPart.size())
        newPart.insert(0, oldPart.size() - newPart.size(), '0');
    else if (oldPart.size() < newPart.size())
        oldPart.insert(0, newPart.size() - oldPart.size(), '0');
    // The user is asked only if this record's present number is above the new one. With 0007 new
    // and 0012 present the question appears; with 0002 present, or equal numbers, the walk carries
    // on unasked.
    if (oldPart > newPart) {
        const std::string question = formatString("以降のファイルの%sを連番で振り直しますか？", name.c_str());
        if (frameworkMessageBox(question, MB_YESNO | MB_ICONQUESTION) == IDNO)
            return 0;
    }
    return 1;
}

bool XMLUpdateController::IsFileNameElement(IPelna* object, std::string name)
{
    std::unique_ptr<SchemaMasterOperator> schema = schemaOf(getProductID(), object->getType().pelnaID);
    // An unreadable schema counts as a match, so updateSubRelate() goes on instead of stopping
    // here.
    if (!schema)
        return true;
    return schema->getElementName(xmlRecordOf(object).getSectionType(), SPECIAL_FILE_NAME) == name;
}

}  // namespace veltro
