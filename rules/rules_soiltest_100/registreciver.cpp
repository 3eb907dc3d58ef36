/*
 * Registers a data-sheet folder with its "ORG" subfolder below the soil-test folder.
 * RegistReciver::action() fixes the sequence, while the existing-hole, site and boring classes
 * supply the parent, position, name, kind and follow-up through virtual methods. Both folders are
 * made by a sub-command, and their ids are kept in the command's own parameter bag, so that a
 * repeated run finds them and asks for the same ids again. A removal memento is recorded, and then
 * the folders behind the new one are renamed, as their numbers depend on their position.
 * Throughout, id 0 means "none".
 */
#include "rules/rules_soiltest_100/registreciver.h"

#include <memory>

#include "core/rules/inamingrule.h"
#include "core/rules/rulesfactory.h"
#include "core/runtime/coremain.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/pelnacoreexception.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/commandutils.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/mement.h"
#include "rules/designbase/designcommonfunction.h"
#include "rules/rules_soiltest_100/foldermementos.h"
#include "rules/rules_soiltest_100/namingrule.h"
#include "rules/rules_soiltest_100/soiltesttypes.h"

namespace rules_soiltest_100 {

using brisco::IPelna;
using brisco::TreeNode;
using Kind = RuleSchemaDefsType::BORINGFOLDERTYPE;

namespace {

// The first value of the key as an id, 0 without one.
unsigned idAt(veltro::CommandParameter* bag, const char* key, std::size_t index = 0)
{
    // Values are held as untyped pointers, so the key must hold unsigned values; the cast cannot
    // check this. A missing key and too short a list both give 0.
    std::list<void*>* values = bag ? bag->getParameter(key) : nullptr;
    if (!values || values->size() <= index)
        return 0;
    auto at = values->begin();
    std::advance(at, static_cast<long>(index));
    return *static_cast<unsigned*>(*at);
}

std::string kindValueOf(IPelna* folder)
{
    return vanto::DesignCommonFunction::getXMLSpecialData(folder, FOLDER_KIND);
}

// The soil-test folder's naming rule from the rules factory; null when it is not this module's.
std::unique_ptr<NamingRule> soilNamingRule()
{
    auto* rules = brisco::fetchActiveManager<brisco::RulesFactory>(brisco::RulesFactory::MANAGER_ID);
    std::unique_ptr<brisco::INamingRule> naming(rules->createNamingRule(SOILTEST_FOLDER));
    // The rule changes owner here: it is released from the first pointer before the second takes
    // it, or both would delete it. When the cast fails, the first pointer still owns the rule and
    // frees it.
    if (auto* own = dynamic_cast<NamingRule*>(naming.get())) {
        naming.release();
        return std::unique_ptr<NamingRule>(own);
    }
    return nullptr;
}

// Runs a new 32872 on the bag and answers the id it wrote back; 0 when it made no folder.
unsigned registerFolder(veltro::CommandParameter* bag)
{
    auto* utils = brisco::fetchActiveManager<veltro::CommandUtils>(veltro::CommandUtils::MANAGER_ID);
    // Takes ownership of the bag at once, so it is freed if no command can be made and the
    // exception leaves the function.
    std::unique_ptr<veltro::CommandParameter> owned(bag);
    std::unique_ptr<veltro::ICommand> command(utils->createCommand(REGULATION_FOLDER_REGIST));
    if (!command)
        throw brisco::PelnaCoreException();
    command->setParameter(owned.release());
    utils->inProcessCommand(command.get());
    // The bag now belongs to the command, so it has to be read while the command is still alive.
    return idAt(bag, "ObjectID");
}

}  // namespace

// The caller owns the returned command and must run it; nothing is renamed yet. The node must
// refer to an object, as its id is read without a check.
veltro::ICommand* createFolderRenameCmd(TreeNode* node, const std::string& name)
{
    auto* utils = brisco::fetchActiveManager<veltro::CommandUtils>(veltro::CommandUtils::MANAGER_ID);
    veltro::ICommand* command = utils->createCommand(RENAME);
    if (!command)
        return nullptr;
    auto* bag = new veltro::CommandParameter(command->getType());
    command->setParameter(bag);
    bag->setTarget(new unsigned(node->getReference()->getID()));
    bag->setParameter("Rename", new std::string(name), nullptr);
    return command;
}

// Gives each folder of the kind, from `start` on, the name for its present place. If a site was
// inserted in second place, the former second one is now third and becomes "SIT0003". The kind
// comes twice, as record text for the comparison and as a number for the naming rule, and both
// must mean the same kind.
bool renameFoldersOfKind(IPelna* start, const std::string& kindValue, unsigned kind)
{
    brisco::fetchActiveManager<brisco::RulesFactory>(brisco::RulesFactory::MANAGER_ID);
    auto* utils = brisco::fetchActiveManager<veltro::CommandUtils>(veltro::CommandUtils::MANAGER_ID);
    // The element name is read from `start` alone and then used for every folder of the walk; when
    // it is empty, no folder is renamed.
    const std::string element = vanto::DesignCommonFunction::getXMLSpecialElement(start, FOLDER_KIND);
    brisco::PelnaIDFilter filter(DATASHEET_FOLDER, true);
    brisco::NodeIterator walk(start->getTreeMainRef(), false, &filter);
    for (TreeNode* node = walk.getNext(); node; node = walk.getNext()) {
        IPelna* folder = node->getReference();
        if (!folder || !folder->hasRole(brisco::ROLE_XMLDATA) || element.empty())
            continue;
        if (dynamic_cast<brisco::PelnaXmlData&>(folder->getRole(brisco::ROLE_XMLDATA)).getData(element) != kindValue)
            continue;
        // Without this module's naming rule the walk ends with false; folders handled earlier keep
        // their new names.
        std::unique_ptr<NamingRule> naming = soilNamingRule();
        if (!naming)
            return false;
        const std::string name = naming->updateFolderName(static_cast<Kind>(kind), folder);
        std::unique_ptr<veltro::ICommand> rename(createFolderRenameCmd(node, name));
        if (rename)
            utils->inProcessCommand(rename.get());
    }
    return true;
}

RegistReciver::RegistReciver(veltro::MacroMement* records, veltro::CommandParameter* bag) : Reciver(records, bag) {}

RegistReciver::~RegistReciver() = default;

unsigned RegistReciver::getProductID()
{
    return Reciver::getProductID();
}

IPelna* RegistReciver::getIPelna(unsigned id)
{
    return brisco::fetchActiveManager<brisco::ObjectManager>(brisco::ObjectManager::MANAGER_ID)->getIPelna(id);
}

// Takes the first soil-test folder in the walk from the root of this product's tree.
unsigned RegistReciver::searchTestFolderID()
{
    auto* hierarchy = brisco::fetchManager<brisco::HierarchyManager>(getProductID(), brisco::HierarchyManager::MANAGER_ID);
    brisco::PelnaIDFilter filter(SOILTEST_FOLDER, true);
    brisco::NodeIterator walk(hierarchy->getRoot(), true, &filter);
    TreeNode* node = walk.getNext();
    return node && node->getReference() ? node->getReference()->getID() : 0;
}

IPelna* RegistReciver::getFolderIPelna()
{
    return getIPelna(searchTestFolderID());
}

// Finds the first data-sheet folder below the soil-test folder whose kind text passes the test.
// The derived classes use it to choose the insertion point, so 0 means that no folder of such a
// kind exists yet.
unsigned RegistReciver::searchFolder(bool (*accept)(const std::string& kindValue))
{
    IPelna* test = getFolderIPelna();
    if (!test || !test->getTreeMainRef())
        return 0;
    brisco::PelnaIDFilter filter(DATASHEET_FOLDER, true);
    brisco::NodeIterator walk(test->getTreeMainRef(), true, &filter);
    for (TreeNode* node = walk.getNext(); node; node = walk.getNext()) {
        if (node->getReference() && accept(kindValueOf(node->getReference())))
            return node->getReference()->getID();
    }
    return 0;
}

// An empty answer is not an error: the derived classes take it as the request to compute a name.
std::string RegistReciver::getFolderName()
{
    if (!getParameter() || !getParameter()->isExistParameter("name"))
        return "";
    const std::string* name = veltro::getFirstParameter<std::string>(getParameter(), "name");
    return name ? *name : std::string();
}

unsigned RegistReciver::getInsertObjID()
{
    return idAt(getParameter(), "insertID");
}

std::string RegistReciver::computedName(Kind kind, IPelna* boring)
{
    std::unique_ptr<NamingRule> naming = soilNamingRule();
    return naming ? naming->getFolderName(kind, boring) : std::string();
}

// Writes through the schema's name for the item, so it fails when the folder has no XML record or
// its schema does not define the item. In action(), a false answer from the kind or name step ends
// the registration.
bool RegistReciver::setSpecialValue(IPelna* folder, unsigned item, const std::string& value)
{
    if (!folder->hasRole(brisco::ROLE_XMLDATA))
        return false;
    const std::string element = vanto::DesignCommonFunction::getXMLSpecialElement(folder, item);
    if (element.empty())
        return false;
    return dynamic_cast<brisco::PelnaXmlData&>(folder->getRole(brisco::ROLE_XMLDATA)).setData(element, value);
}

bool RegistReciver::folderNameDataSet(IPelna* folder)
{
    return setSpecialValue(folder, FOLDER_NAME, folder->getName());
}

// The default steps here and below do nothing and answer true, because action() takes false as a
// failure.
bool RegistReciver::boringNameDataSet(IPelna*)
{
    return true;
}

bool RegistReciver::changeIPelnaRole(IPelna*)
{
    return true;
}

bool RegistReciver::afterAction(IPelna*)
{
    return true;
}

std::string RegistReciver::getSubFolderName()
{
    return "ORG";
}

unsigned RegistReciver::getSubFolderType()
{
    return ORG_FOLDER;
}

bool RegistReciver::updateSiblingFolderName(IPelna* start, const std::string& kindValue, unsigned kind)
{
    return renameFoldersOfKind(start, kindValue, kind);
}

// The name is fetched before the folder is made, since a computed number counts the folders
// already in the tree.
bool RegistReciver::action()
{
    brisco::fetchManager<brisco::ObjectManager>(getProductID(), brisco::ObjectManager::MANAGER_ID);
    veltro::CommandParameter* bag = getParameter();
    const unsigned parent = getParentObjID();
    const unsigned insert = getInsertObjID();
    const unsigned type = getPelnaID();
    const std::string name = getFolderName();
    // A non-zero id means the bag has been through an earlier run, which separates a repeat from a
    // first registration below.
    const unsigned redo = idAt(bag, "ObjectID");

    auto* folderBag = new veltro::CommandParameter({getProductID(), REGULATION_FOLDER_REGIST, 0});
    folderBag->setTarget(new unsigned(parent));
    folderBag->setParameter("name", new std::string(name), nullptr);
    folderBag->setParameter("PelnaID", new unsigned(type), nullptr);
    folderBag->setParameter("insertID", new unsigned(insert), nullptr);
    // The former id is passed along so that the folder comes back under it and references by id
    // still match.
    if (redo)
        folderBag->setParameter("ObjectID", new unsigned(redo), nullptr);
    // A folder the sub-command did not make has no id to go on with.
    const unsigned folderId = registerFolder(folderBag);
    IPelna* folder = folderId ? getIPelna(folderId) : nullptr;
    if (!folder)
        return false;
    if (!redo) {
        if (!changeIPelnaRole(folder) || !folderTypeDataSet(folder) || !folderNameDataSet(folder)
            || !boringNameDataSet(folder))
            return false;
        // Stored before the id of the subfolder: the first value of "ObjectID" is the data-sheet
        // folder, the second its "ORG" folder, and a repeated run reads them by that position.
        bag->setParameter("ObjectID", new unsigned(folderId), nullptr);
    } else {
        // A folder that comes back from the removed objects keeps its record; one made anew under
        // its former id (its removal was released) gets the record and roles of a first run.
        const bool fresh = vanto::DesignCommonFunction::getXMLSpecialData(folder, FOLDER_NAME).empty();
        if (!folderTypeDataSet(folder))
            return false;
        if (fresh && (!changeIPelnaRole(folder) || !folderNameDataSet(folder) || !boringNameDataSet(folder)))
            return false;
    }

    const unsigned orgRedo = idAt(bag, "ObjectID", 1);
    auto* orgBag = new veltro::CommandParameter({getProductID(), REGULATION_FOLDER_REGIST, 0});
    // The new folder is the parent here, so it has to exist before the subfolder is requested.
    orgBag->setTarget(new unsigned(folderId));
    orgBag->setParameter("name", new std::string(getSubFolderName()), nullptr);
    orgBag->setParameter("PelnaID", new unsigned(getSubFolderType()), nullptr);
    orgBag->setParameter("insertID", new unsigned(0), nullptr);
    if (orgRedo)
        orgBag->setParameter("ObjectID", new unsigned(orgRedo), nullptr);
    const unsigned orgId = registerFolder(orgBag);
    if (!orgRedo && orgId)
        bag->setParameter("ObjectID", new unsigned(orgId), nullptr);

    // The memento holds the folder's id and the remove command of its kind, for example
    // REMOVE_SITE for a site.
    if (!getMement()->appendMement(new FolderRemoveMement(folderId, getMementoCmdType())))
        return false;
    bag->transaction();
    Reciver::action();
    // Only the folders behind the new one can have a changed number, as a folder's number counts
    // those up to itself. When the new folder is the last sibling there is nothing to rename.
    TreeNode* next = folder->getTreeMainRef() ? folder->getTreeMainRef()->getNextSibling() : nullptr;
    if (next && !afterAction(next->getReference()))
        return false;
    bag->rollback();
    return true;
}

// Existing holes.

bool BoringARegistReciver::folderTypeDataSet(IPelna* folder)
{
    // The digit must agree with the naming rule and the menu tests, which compare the same record
    // value: "1" boring, "2" existing hole, "3" site.
    return setSpecialValue(folder, FOLDER_KIND, "2");
}

// Existing holes and sites give up the relation role; a boring's folder keeps it, as that class
// does not override this step.
bool BoringARegistReciver::changeIPelnaRole(IPelna* folder)
{
    folder->eraseRole(brisco::ROLE_RELATE);
    return true;
}

unsigned BoringARegistReciver::getPelnaID()
{
    return DATASHEET_FOLDER;
}

unsigned BoringARegistReciver::getParentObjID()
{
    IPelna* test = getFolderIPelna();
    return test ? test->getID() : 0;
}

// A name in the bag wins. Otherwise the next free number is used: with one existing hole present,
// the new folder is "BRG0002A".
std::string BoringARegistReciver::getFolderName()
{
    const std::string given = RegistReciver::getFolderName();
    return given.empty() ? computedName(RuleSchemaDefsType::EXISTING_HOLE, nullptr) : given;
}

unsigned BoringARegistReciver::getInsertObjID()
{
    if (const unsigned given = RegistReciver::getInsertObjID())
        return given;
    // Without a given position, the first site folder is the insertion point, which keeps existing
    // holes grouped ahead of the sites; 0 when there is no site.
    return searchFolder([](const std::string& kind) { return kind == "3"; });
}

unsigned BoringARegistReciver::getMementoCmdType()
{
    return REMOVE_EXISTING_HOLE;
}

// The next sibling may well be a site; it then only serves as the start of the walk, and folders
// that are not of kind "2" are passed over.
bool BoringARegistReciver::afterAction(IPelna* next)
{
    return !next || updateSiblingFolderName(next, "2", RuleSchemaDefsType::EXISTING_HOLE);
}

// Sites.

bool SiteRegistReciver::folderTypeDataSet(IPelna* folder)
{
    return setSpecialValue(folder, FOLDER_KIND, "3");
}

bool SiteRegistReciver::changeIPelnaRole(IPelna* folder)
{
    folder->eraseRole(brisco::ROLE_RELATE);
    return true;
}

unsigned SiteRegistReciver::getPelnaID()
{
    return DATASHEET_FOLDER;
}

unsigned SiteRegistReciver::getParentObjID()
{
    IPelna* test = getFolderIPelna();
    return test ? test->getID() : 0;
}

// Works as for existing holes but without the "A": the first site is "SIT0001". This class does
// not choose an insertion point of its own, so the id stays 0 unless the bag gives one.
std::string SiteRegistReciver::getFolderName()
{
    const std::string given = RegistReciver::getFolderName();
    return given.empty() ? computedName(RuleSchemaDefsType::SITE, nullptr) : given;
}

unsigned SiteRegistReciver::getMementoCmdType()
{
    return REMOVE_SITE;
}

bool SiteRegistReciver::afterAction(IPelna* next)
{
    return !next || updateSiblingFolderName(next, "3", RuleSchemaDefsType::SITE);
}

// Borings.

IPelna* BoringRegistReciver::getAcceptor()
{
    // The command's target is the boring itself, not the folder to insert into; the parent is
    // looked up separately as the soil-test folder.
    const unsigned id = idAt(getParameter(), "Target");
    return id ? getIPelna(id) : nullptr;
}

bool BoringRegistReciver::folderTypeDataSet(IPelna* folder)
{
    return setSpecialValue(folder, FOLDER_KIND, "1");
}

// Links the folder to its boring by storing the boring's image name in the record. Without a
// boring the text is empty, and the answer is true in either case.
bool BoringRegistReciver::boringNameDataSet(IPelna* folder)
{
    IPelna* boring = getAcceptor();
    setSpecialValue(folder, BORING_FILE_NAME, boring ? boring->getImageName() : std::string());
    return true;
}

unsigned BoringRegistReciver::getPelnaID()
{
    return DATASHEET_FOLDER;
}

unsigned BoringRegistReciver::getParentObjID()
{
    return searchTestFolderID();
}

// The computed name carries the boring's own number, so it needs the target; without a boring it
// comes out empty.
std::string BoringRegistReciver::getFolderName()
{
    const std::string given = RegistReciver::getFolderName();
    return given.empty() ? computedName(RuleSchemaDefsType::BORING, getAcceptor()) : given;
}

unsigned BoringRegistReciver::getInsertObjID()
{
    if (const unsigned given = RegistReciver::getInsertObjID())
        return given;
    // The first folder that is not a boring's marks the end of the boring group, so the order
    // becomes borings, existing holes, sites. A folder with an empty kind also matches.
    return searchFolder([](const std::string& kind) { return kind != "1"; });
}

unsigned BoringRegistReciver::getMementoCmdType()
{
    return REMOVE_BORING;
}

// If the new folder became the first of three borings, the two behind it are renamed to "BRG0002"
// and "BRG0003".
bool BoringRegistReciver::afterAction(IPelna* next)
{
    return !next || updateSiblingFolderName(next, "1", RuleSchemaDefsType::BORING);
}

}  // namespace rules_soiltest_100
