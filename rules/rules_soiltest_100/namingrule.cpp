/*
 * Derives delivery names and folder names from the current state of the project tree instead of
 * from stored counters. Numbers come from walking the tree and counting entries of the same kind,
 * so adding, removing or moving an entry can change the names of others. For that reason action()
 * gathers an update command for each data sheet of a kind and for its related files, and runs them
 * as one macro. The element names used for the comparisons come from the schema of a record, and
 * an empty name or value stands for "not available" throughout.
 */
#include "rules/rules_soiltest_100/namingrule.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <list>
#include <memory>
#include <vector>

#include "core/masters/commonmastermanager.h"
#include "core/masters/masterdata.h"
#include "core/masters/mastertype.h"
#include "core/masters/relatemasteroperator.h"
#include "core/masters/schemamasteroperator.h"
#include "core/masters/schemaversions.h"
#include "core/runtime/coremain.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/pelnacoreexception.h"
#include "core/runtime/pelnarelate.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/commandutils.h"
#include "framework/kernel/icommand.h"
#include "rules/designbase/designcommonfunction.h"
#include "rules/rules_soiltest_100/soiltesttypes.h"

namespace rules_soiltest_100 {

using brisco::IPelna;
using brisco::TreeNode;

namespace {

// Pads to at least four digits and never cuts: 12 gives "0012", 12345 stays "12345".
std::string fourDigits(unsigned number)
{
    char text[16];
    std::snprintf(text, sizeof text, "%04u", number);
    return text;
}

std::string threeDigits(unsigned number)
{
    char text[16];
    std::snprintf(text, sizeof text, "%03u", number);
    return text;
}

// Null covers three cases: no object, no XML role, and an XML role of another type, since the
// pointer cast does not throw. Callers can pass the result on to getSchemaName(), which accepts
// null.
brisco::PelnaXmlData* soilRecordOf(IPelna* object)
{
    if (!object || !object->hasRole(brisco::ROLE_XMLDATA))
        return nullptr;
    return dynamic_cast<brisco::PelnaXmlData*>(&object->getRole(brisco::ROLE_XMLDATA));
}

// The element's text in the object's record; "" without one.
std::string valueOf(IPelna* object, const std::string& element)
{
    brisco::PelnaXmlData* data = soilRecordOf(object);
    return data && !element.empty() ? data->getData(element) : std::string();
}

brisco::HierarchyManager* soilHierarchy()
{
    return brisco::fetchActiveManager<brisco::HierarchyManager>(brisco::HierarchyManager::MANAGER_ID);
}

veltro::CommandUtils* soilCommandUtils()
{
    return brisco::fetchActiveManager<veltro::CommandUtils>(veltro::CommandUtils::MANAGER_ID);
}

}  // namespace

NamingRule::NamingRule(brisco::IRule* rule) : INamingRule(rule) {}

NamingRule::~NamingRule() = default;

bool NamingRule::setImageFileName(IPelna*, std::string)
{
    return true;
}

// A missing record, an unloadable schema and an undefined item all end in "". valueOf() turns an
// empty element name into an empty value, so callers chain the two without a check between them.
std::string NamingRule::getSchemaName(brisco::PelnaXmlData* data, unsigned item)
{
    if (!data || !data->getSchemaMaster())
        return "";
    brisco::SchemaMasterOperator schema(data->getSchemaMaster(), false);
    if (!schema.initData())
        return "";
    brisco::MasterData entry = schema.getSpecialElement(item);
    return entry.isNull() ? std::string() : std::string(entry.getParam(brisco::SchemaMasterOperator::SCM_NAME));
}

std::string NamingRule::getFixedString(IPelna* object)
{
    return object->getType().pelnaID == STLIST_FILE ? "STLIST" : "";
}

// Borings and existing holes share the prefix; the "A" that tells them apart is added behind the
// number by the methods that build the whole name.
std::string NamingRule::getFixedString(BORINGFOLDERTYPE kind)
{
    switch (kind) {
    case RuleSchemaDefsType::BORING:
    case RuleSchemaDefsType::EXISTING_HOLE:
        return "BRG";
    case RuleSchemaDefsType::SITE:
        return "SIT";
    default:
        return "";
    }
}

std::string NamingRule::getFixedString(unsigned typeId)
{
    switch (typeId) {
    case SOILTEST_FOLDER:
    case STLIST_FILE:
        return "STLIST";
    case SOILTEST_RECORD:
        return "GRNDTST";
    default:
        return "";
    }
}

// Takes the number from the base class's index of the object, unlike the overloads below, which
// count data-sheet folders.
std::string NamingRule::getParentIndexString(IPelna* object)
{
    return object ? fourDigits(getParentIndex(object)) : "";
}

std::string NamingRule::getImageFileName(IPelna* object)
{
    switch (object->getType().pelnaID) {
    case SOILTEST_FILE:
    case STLIST_FILE:
        return getFixedString(object) + "." + getExtString(object);
    // A sheet is named by its sample number and its serial number within that sample: sample 2,
    // first sheet gives "TS002001." and the extension. Both numbers are relative to the containing
    // folder, so a sheet that hangs below no object gets no name.
    case DATASHEET_FILE: {
        TreeNode* main = object->getTreeMainRef();
        if (!main || !main->getParentNode() || !main->getParentNode()->getReference())
            return "";
        return "TS" + getSampleString(object) + getSerialString(object) + "." + getExtString(object);
    }
    // The name follows the first related object's stored image name, so that name must be up to
    // date first. "TS002001.XML" is cut at its last dot and gets this file's own extension; a name
    // without a dot is kept whole, because substr() then runs to the end.
    case ORG_FILE: {
        if (!object->hasRole(brisco::ROLE_RELATE))
            return "";
        auto& relate = dynamic_cast<brisco::PelnaRelate&>(object->getRole(brisco::ROLE_RELATE));
        IPelna* sheet = relate.getRelateList().empty() ? nullptr : relate.getRelateList().front();
        const std::string name = sheet ? sheet->getImageName() : std::string();
        if (name.empty())
            return "";
        return name.substr(0, name.rfind('.')) + "." + getExtString(object);
    }
    case 5000:
    case SOILTEST_FOLDER:
    case SOILTEST_RECORD:
    case 5015:
    case 5017:
    case DATASHEET_FOLDER:
    case ORG_FOLDER:
        return getRegulationName(object);
    default:
        return "";
    }
}

// atoi() yields 0 for empty or non-numeric text, which becomes the "no kind" value. The cast
// relies on the enumerators having the same numbers as the digits stored in the record.
NamingRule::BORINGFOLDERTYPE NamingRule::getFolderType(IPelna* folder)
{
    soilHierarchy();
    return static_cast<BORINGFOLDERTYPE>(
        std::atoi(vanto::DesignCommonFunction::getXMLSpecialData(folder, FOLDER_KIND).c_str()));
}

// The order of the tests matters: the "A" is looked for only once "BRG" is found. "BRG0002A" gives
// an existing hole, "BRG0002" a boring, "SIT0001" a site.
NamingRule::BORINGFOLDERTYPE NamingRule::getFolderType(std::string name)
{
    if (name.find("BRG") != std::string::npos)
        return name.find('A') != std::string::npos ? RuleSchemaDefsType::EXISTING_HOLE : RuleSchemaDefsType::BORING;
    if (name.find("SIT") != std::string::npos)
        return RuleSchemaDefsType::SITE;
    return static_cast<BORINGFOLDERTYPE>(0);
}

TreeNode* NamingRule::searchFirstFile(IPelna* object)
{
    try {
        TreeNode* main = object->getTreeMainRef();
        return main && main->getParentNode() ? main->getParentNode()->getFirstChild() : nullptr;
    } catch (...) {
        return nullptr;
    }
}

// Numbers the distinct sample names in the order in which they first appear among the folder's
// sheets of the same kind. With sheets of samples S1, S1, S2, the first two answer "001" and the
// third "002". Reordering the sheets can therefore renumber the samples.
std::string NamingRule::getSampleString(IPelna* file)
{
    if (!file)
        return "";
    soilHierarchy();
    brisco::PelnaXmlData* data = soilRecordOf(file);
    const std::string kindElement = getSchemaName(data, FOLDER_KIND);
    const std::string sampleElement = getSchemaName(data, DATASHEET_SAMPLE);
    const std::string kind = valueOf(file, kindElement);
    std::vector<std::string> samples;
    brisco::PelnaIDFilter filter(DATASHEET_FILE, true);
    brisco::NodeIterator walk(searchFirstFile(file), false, &filter);
    for (TreeNode* node = walk.getNext(); node; node = walk.getNext()) {
        IPelna* other = node->getReference();
        if (!other || valueOf(other, kindElement) != kind)
            continue;
        // Sheets without a sample are left out of the list, so they do not use up a number.
        const std::string sample = valueOf(other, sampleElement);
        if (!sample.empty() && std::find(samples.begin(), samples.end(), sample) == samples.end())
            samples.push_back(sample);
    }
    TreeNode* main = file->getTreeMainRef();
    if (!main || !main->getParentNode() || !main->getParentNode()->getReference())
        return "";
    // A sheet without a sample gets "000", which no named sample can have, as the list position is
    // counted from one.
    const std::string own = valueOf(file, sampleElement);
    if (own.empty())
        return "000";
    const auto at = std::find(samples.begin(), samples.end(), own);
    return threeDigits(static_cast<unsigned>(at - samples.begin()) + 1);
}

// Gives the sheet's place, from one, among the sheets of the same kind and sample. For samples S1,
// S2, S1 the third sheet answers "002", because the S2 sheet is skipped.
std::string NamingRule::getSerialString(IPelna* file)
{
    if (!file)
        return "";
    soilHierarchy();
    brisco::PelnaXmlData* data = soilRecordOf(file);
    const std::string kindElement = getSchemaName(data, FOLDER_KIND);
    const std::string sampleElement = getSchemaName(data, DATASHEET_SAMPLE);
    const std::string kind = valueOf(file, kindElement);
    const std::string sample = valueOf(file, sampleElement);
    unsigned count = 1;
    brisco::PelnaIDFilter filter(DATASHEET_FILE, true);
    brisco::NodeIterator walk(searchFirstFile(file), false, &filter);
    for (TreeNode* node = walk.getNext(); node; node = walk.getNext()) {
        IPelna* other = node->getReference();
        if (!other || valueOf(other, kindElement) != kind || valueOf(other, sampleElement) != sample)
            continue;
        // The walk stops at the sheet itself before counting it; the initial 1 already stands for
        // it.
        if (other == file)
            break;
        ++count;
    }
    return threeDigits(count);
}

// Gives the kind as it is written in the folder records. The empty answer for other values doubles
// as the validity test in getParentIndexString().
std::string NamingRule::kindDigit(BORINGFOLDERTYPE kind)
{
    switch (kind) {
    case RuleSchemaDefsType::BORING:
        return "1";
    case RuleSchemaDefsType::EXISTING_HOLE:
        return "2";
    case RuleSchemaDefsType::SITE:
        return "3";
    default:
        return "";
    }
}

// The count starts at one, so the result is one more than the number of matching folders: with two
// sites in the tree it is 3, the number of the next site. Callers that want the number of a folder
// already there subtract one.
unsigned NamingRule::countFolders(BORINGFOLDERTYPE kind, IPelna* last)
{
    const std::string digit = kindDigit(kind);
    unsigned count = 1;
    std::string kindElement;
    brisco::PelnaIDFilter filter(DATASHEET_FOLDER, true);
    brisco::NodeIterator walk(soilHierarchy()->getRoot(), true, &filter);
    for (TreeNode* node = walk.getNext(); node; node = walk.getNext()) {
        IPelna* folder = node->getReference();
        if (!folder)
            continue;
        // The element name is taken from the first folder whose schema supplies it and then used
        // for all the rest, which presumes that data-sheet folders share that name.
        if (kindElement.empty())
            kindElement = getSchemaName(soilRecordOf(folder), FOLDER_KIND);
        if (valueOf(folder, kindElement) == digit)
            ++count;
        // Tested after the count, so that `last` itself is included. A `last` that the walk does
        // not meet leaves the count running over the whole tree.
        if (last && folder->getID() == last->getID())
            break;
    }
    return count;
}

std::string NamingRule::getParentIndexString(BORINGFOLDERTYPE kind, bool existing)
{
    if (kindDigit(kind).empty())
        return "";
    const unsigned count = countFolders(kind, nullptr);
    return fourDigits(existing ? count - 1 : count);
}

// For the second of three sites the count stops at 3, and with `existing` set the answer is
// "0002". Folders behind it have no influence.
std::string NamingRule::getParentIndexString(BORINGFOLDERTYPE kind, IPelna* folder, bool existing)
{
    if (kindDigit(kind).empty())
        return "";
    const unsigned count = countFolders(kind, folder);
    return fourDigits(existing ? count - 1 : count);
}

// A boring's folder takes its number from the boring object, and without one the name is empty.
// The other kinds take the next free number, so this must be called before the new folder is in
// the tree: with two existing holes it gives "BRG0003A", but once the folder is there it would
// count itself.
std::string NamingRule::getFolderName(BORINGFOLDERTYPE kind, IPelna* boring)
{
    switch (kind) {
    case RuleSchemaDefsType::BORING: {
        const std::string number = getParentIndexString(boring);
        return number.empty() ? "" : "BRG" + number;
    }
    case RuleSchemaDefsType::EXISTING_HOLE:
    case RuleSchemaDefsType::SITE: {
        const std::string number = getParentIndexString(kind, false);
        if (number.empty())
            return "";
        return getFixedString(kind) + number + (kind == RuleSchemaDefsType::EXISTING_HOLE ? "A" : "");
    }
    default:
        return "";
    }
}

// Expects the folder to be in the tree already, since its own place supplies the number: the first
// site becomes "SIT0001".
std::string NamingRule::updateFolderName(BORINGFOLDERTYPE kind, IPelna* folder)
{
    const std::string number = getParentIndexString(kind, folder, true);
    if (number.empty())
        return "";
    return getFixedString(kind) + number + (kind == RuleSchemaDefsType::EXISTING_HOLE ? "A" : "");
}

std::string NamingRule::updateFolderName(BORINGFOLDERTYPE kind)
{
    const std::string number = getParentIndexString(kind, true);
    if (number.empty())
        return "";
    return getFixedString(kind) + number + (kind == RuleSchemaDefsType::EXISTING_HOLE ? "A" : "");
}

// The command takes the parameter bag, and the bag takes the allocated id; neither is deleted
// here. The id is passed instead of the object, and null tells the caller to skip this update.
veltro::ICommand* NamingRule::createImageNameUpdateCommand(unsigned objectId)
{
    veltro::ICommand* command = soilCommandUtils()->createCommand(IMAGE_NAME_UPDATE);
    if (!command)
        return nullptr;
    auto* bag = new veltro::CommandParameter(command->getType());
    command->setParameter(bag);
    bag->setTarget(new unsigned(objectId));
    return command;
}

// Objects other than data sheets succeed at once, as a change to them does not trigger renumbering
// here. For a sheet the walk covers the whole tree, not just its own folder, and picks the sheets
// whose kind equals that of the given one.
bool NamingRule::action(IPelna* object)
{
    if (object->getType().pelnaID != DATASHEET_FILE)
        return true;
    veltro::CommandUtils* utils = soilCommandUtils();
    std::unique_ptr<veltro::MacroCommand> macro(utils->createMacroCommand(IMAGE_NAME_UPDATE, true));
    if (!macro)
        throw brisco::PelnaCoreException();
    macro->setParameter(new veltro::CommandParameter(macro->getType()));
    const std::string kindElement = getSchemaName(soilRecordOf(object), FOLDER_KIND);
    const std::string kind = valueOf(object, kindElement);
    const unsigned type = object->getType().pelnaID;
    brisco::PelnaIDFilter filter(type, true);
    brisco::NodeIterator walk(soilHierarchy()->getRoot(), true, &filter);
    for (TreeNode* node = walk.getNext(); node; node = walk.getNext()) {
        IPelna* other = node->getReference();
        if (!other || valueOf(other, kindElement) != kind)
            continue;
        // The sheet's update is appended ahead of those of its related files, because an ORG
        // file's name is built from the sheet's image name.
        if (veltro::ICommand* update = createImageNameUpdateCommand(other->getID()))
            macro->appendCommand(update);
        if (!other->hasRole(brisco::ROLE_RELATE))
            continue;
        auto* masters =
            brisco::fetchActiveManager<brisco::CommonMasterManager>(brisco::CommonMasterManager::MANAGER_ID);
        brisco::IMaster* master = masters->getMaster({brisco::CoreMain::getActiveProductID(), brisco::MT_PELNATYPE});
        // Leaving here discards the macro before it was handed to inProcessCommand(), so the
        // updates gathered so far are not run.
        if (!master)
            return false;
        brisco::RelateMasterOperator relates(master);
        if (!relates.initData())
            return false;
        std::vector<unsigned> ids;
        // The master lists which types a data sheet owns; only the first of them is followed.
        relates.getRelateList(type, brisco::RelateMasterOperator::RELATE_OWNER, ids);
        if (ids.empty())
            continue;
        brisco::PelnaRelate::RelateList related;
        dynamic_cast<brisco::PelnaRelate&>(other->getRole(brisco::ROLE_RELATE)).getRelateByPelnaID(ids.front(), related);
        for (IPelna* file : related) {
            if (veltro::ICommand* update = createImageNameUpdateCommand(file->getID()))
                macro->appendCommand(update);
        }
    }
    // The gathered updates are handed over as one macro, which stays owned here and is freed after
    // the call.
    return utils->inProcessCommand(macro.get());
}

}  // namespace rules_soiltest_100
