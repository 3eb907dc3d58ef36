/*
 * Decides whether a file may be registered in the soil-test folder and then builds what belongs to
 * it. The check in action refuses by object type and logs the reason; afterAction gives a data
 * sheet its exchange-file place-holder and store folder, puts store folders in order, and hands
 * the other types to their own follow-ups. The command bag ties the steps together: IDs of created
 * objects are noted in it under DATASHEET_VIRTUALFILE and STORE_FOLDER, and a registration marked
 * Restore reads the same keys to bring those objects back under their old IDs.
 */
#include "rules/rules_soiltest_120/fileregister.h"

#include <memory>

#include "core/runtime/fileinfogetter.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/pelnacoreexception.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnarelate.h"
#include "core/runtime/pelnavirtualfile.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"
#include "framework/commands/regulationfolderremovereciver.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/commandutils.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/icommand.h"
#include "framework/kernel/logoutputitem.h"
#include "framework/kernel/mement.h"
#include "rules/designbase/designcommonfunction.h"
#include "platform/text/cp932.h"
#include "rules/rules_boring_100/fileregister.h"
#include "rules/rules_soiltest_120/filemover.h"
#include "rules/rules_soiltest_120/idatasheetfilereader.h"
#include "rules/rules_soiltest_120/resultlistnames.h"
#include "rules/rules_soiltest_120/soiltesttree.h"
#include "rules/rules_soiltest_120/soiltesttypes.h"

namespace rules_soiltest_120 {

using brisco::IPelna;
using veltro::CommandParameter;

namespace {

constexpr const char* FRAMEWORK_MODULE = "pelnaui.so";
constexpr unsigned FILE_REGISTER_TEXT = 24682;
// Serves both as the type of the macro in updateDataSheetFile and as the ID of the commands put
// into it.
constexpr unsigned DELIVERY_NAME_UPDATE = 32822;
constexpr unsigned RENAME = 32835;
// This and the next two are item numbers in the sheet's own XML record: the name is read by
// storeFolderName, the two flags are set by setImageFlag.
constexpr unsigned DATASHEET_NAME = 1110;
constexpr unsigned GRAPH_FLAG = 1130;
constexpr unsigned SKETCH_FLAG = 1131;
// With the suffix added in placeHolderCommand this is the name the user sees in the tree. The
// refusal text for XML files in action quotes that full name, so the two have to change together.
const std::string PLACEHOLDER_NAME = "登録してください";

veltro::CommandUtils* registerUtils()
{
    return brisco::fetchActiveManager<veltro::CommandUtils>(veltro::CommandUtils::MANAGER_ID);
}

void logRefusal(const std::string& text, const std::string& remark)
{
    veltro::sendLogOutputItem(
        LogOutputItem{0, veltro::loadShortName(FILE_REGISTER_TEXT, FRAMEWORK_MODULE), text, remark, {}, {}});
}

// An object without a real file gives "", which the callers then treat like any other path.
std::string realPathOf(IPelna* object)
{
    return object && object->hasRole(brisco::ROLE_REALFILE)
               ? dynamic_cast<brisco::PelnaRealFile&>(object->getRole(brisco::ROLE_REALFILE)).getPath()
               : std::string();
}

// Zero stands for "not noted", whether the bag, the key or the value is missing. Callers test the
// result as a condition, so an ID of 0 can't be told from none.
unsigned firstUnsigned(CommandParameter* bag, const char* key)
{
    const unsigned* value = bag ? veltro::getFirstParameter<unsigned>(bag, key) : nullptr;
    return value ? *value : 0;
}

// The first object of the type from the object's first child: its siblings only, or deep.
IPelna* firstBelow(IPelna* object, unsigned typeId, bool deep)
{
    brisco::TreeNode* node = object ? object->getTreeMainRef() : nullptr;
    if (!node || !node->getFirstChild())
        return nullptr;
    if (!deep)
        return firstOfType(node->getFirstChild(), typeId);
    brisco::PelnaIDFilter filter(typeId, true);
    brisco::NodeIterator walk(node, true, &filter);
    // The walk starts at the object's own node, so that node is skipped should the filter let it
    // through; only objects below it count.
    for (brisco::TreeNode* found = walk.getNext(); found; found = walk.getNext())
        if (found != node && found->getReference())
            return found->getReference();
    return nullptr;
}

}  // namespace

FileRegister::FileRegister(brisco::IRule* rule) : IFileRegister(rule) {}

FileRegister::~FileRegister() = default;

bool FileRegister::beforeAction(IPelna*, CommandParameter*)
{
    return true;
}

// False refuses the registration, and each refusal is logged first so that the user learns why. A
// missing object or a type without a rule of its own passes.
bool FileRegister::action(IPelna* object, CommandParameter* bag)
{
    if (!object)
        return true;
    switch (object->getType().pelnaID) {
    case DATASHEET_FILE:
        // An exchange file put on the data-sheet folder would become a second data sheet.
        if (rules_boring_100::FileRegister::isReadState(bag) ||
            !cp932::equalsNoCase(brisco::FileInfoGetter::getExt(realPathOf(object)), "XML"))
            return true;
        logRefusal("データシート交換用データファイル(XML)は電子データシートとして登録できません。",
                   "電子データシートの下の「登録してください（データシート交換用データファイル）」に登録してください。");
        return false;
    case STLIST_FILE: {
        // The name as delivered; the upper case stays even when the name is refused.
        std::string& name = object->getName();
        // The variable is a reference to the object's own name, so "stlist.pdf" becomes
        // "STLIST.PDF" on the object itself and then passes the comparison below.
        name = cp932::toUpper(name);
        if (name == "STLIST.XML" || name == "STLIST.PDF")
            return true;
        logRefusal("STLIST.XML あるいは STLIST.PDF 以外のファイルは登録できません。",
                   "土質試験結果一覧表データファイル(STLIST.XML)、電子土質試験結果一覧表ファイル(STLIST.PDF)");
        return false;
    }
    case EXCHANGE_FILE: {
        const std::string path = realPathOf(object);
        IPelna* folder = nullptr;
        // Climbs to the nearest data-sheet folder above the file. The search for duplicates stays
        // within that folder, so the same file may be registered under another boring; outside
        // such a folder there is nothing to compare with.
        for (brisco::TreeNode* up = object->getTreeMainRef() ? object->getTreeMainRef()->getParentNode() : nullptr;
             up && !folder; up = up->getParentNode())
            if (up->getReference() && up->getReference()->getType().pelnaID == DATASHEET_FOLDER)
                folder = up->getReference();
        if (!folder)
            return true;
        brisco::PelnaIDFilter filter(EXCHANGE_FILE, true);
        brisco::NodeIterator walk(folder->getTreeMainRef(), true, &filter);
        for (brisco::TreeNode* node = walk.getNext(); node; node = walk.getNext()) {
            IPelna* other = node->getReference();
            // The object may already stand in the tree while it is checked, so it is left out by
            // its ID; otherwise it would count as its own duplicate. Paths are compared exactly,
            // case included.
            if (other && other->getID() != object->getID() && realPathOf(other) == path) {
                logRefusal(veltro::formatString("%s ボーリングフォルダに同じデータシート交換用データファイルが登録されています。%s",
                                                folder->getName().c_str(), path.c_str()),
                           "");
                return false;
            }
        }
        return true;
    }
    default:
        return true;
    }
}

// Runs once the object stands in the tree. A restored registration skips the steps whose results
// come back by records of their own, as doing them again would overwrite or double what undo gives
// back.
bool FileRegister::afterAction(IPelna* object, CommandParameter* parameter)
{
    if (!object)
        return true;
    switch (object->getType().pelnaID) {
    case DATASHEET_FILE:
        try {
            // A sheet that undo brings back gets again only what its removal took along (noted in
            // its bag); what went by a step of its own (a folder's removal) comes back by that
            // step's record.
            const bool restored = isRestored(parameter);
            // For example, a restored sheet whose bag notes STORE_FOLDER 57 but no place-holder
            // gets holder false and store true: only the store folder is made again, with ID 57. A
            // new sheet gets both.
            const bool holder = !restored || firstUnsigned(parameter, "DATASHEET_VIRTUALFILE");
            const bool store = !restored || firstUnsigned(parameter, "STORE_FOLDER");
            if ((!holder || registDataSheetVirtualFile(object, parameter)) && (!store || registStoreFolder(object, parameter))) {
                // A sheet put in front of another shifts the numbers of all that follow, so the
                // names are updated from the sheet that stood at this place onward. Without
                // insertID there is no such sheet to start from.
                const unsigned before = firstUnsigned(parameter, "insertID");
                if (before && !updateDataSheetFile(DATASHEET_FILE, before))
                    return false;
                // A new sheet goes before the folder's sample-photo folder, ahead of a sheet
                // dropped on the folder behind it, whose number it shifts.
                if (!restored && !rules_boring_100::FileRegister::isReadState(parameter))
                    renewSheetNames(getIRule());
            }
        } catch (...) {
            // A sheet without its place-holder or store folder still stands registered.
        }
        return true;
    case STORE_FOLDER:
        if (!isRestored(parameter))
            keepBeforePhotoFolder(object);
        return true;
    case STLIST_FILE:
        // Undo brings the folders' names back by their own records.
        return isRestored(parameter) || renewResultListNames();
    case EXCHANGE_FILE:
        // A reader of an image or a project file brings the management data along itself; an
        // exchange file that undo brings back finds the records as their own undo records give
        // them back, not as the file read anew would fill them.
        return rules_boring_100::FileRegister::isReadState(parameter) || isRestored(parameter) ||
               setDataSheetFileInfo(object, parameter);
    // Both image place-holders get their display name first and then set their flag in the related
    // sheet's record. The results are not passed on, so a place-holder whose store folder has no
    // related sheet still stands registered.
    case GRAPH_HOLDER:
        setVirtualImageFile(object, GRAPH_PLACEHOLDER_NAME);
        updateVirtualImageFile(object);
        return true;
    case SKETCH_HOLDER:
        setVirtualImageFile(object, SKETCH_PLACEHOLDER_NAME);
        updateVirtualImageFile(object);
        return true;
    default:
        return true;
    }
}

// Of the children sheet, photo folder, new store folder, the last is moved in front of the photo
// folder. In photo folder, second sheet, its store folder, the walk back meets the second sheet
// and nothing moves.
void FileRegister::keepBeforePhotoFolder(IPelna* store)
{
    brisco::TreeNode* node = store->getTreeMainRef();
    brisco::TreeNode* parent = node ? node->getParentNode() : nullptr;
    // Behind a data sheet, or behind the store folders that follow one, it belongs to the sheets
    // moved behind the photo folder.
    brisco::TreeNode* previous = node ? node->getPreviousSibling() : nullptr;
    while (previous && previous->getReference() && previous->getReference()->getType().pelnaID == STORE_FOLDER)
        previous = previous->getPreviousSibling();
    if (previous && previous->getReference() && previous->getReference()->getType().pelnaID == DATASHEET_FILE)
        return;
    brisco::TreeNode* photos = nullptr;
    // The search stops at the store folder itself, so only a photo folder ahead of it is found;
    // one behind it means the order is already right.
    for (brisco::TreeNode* child = parent ? parent->getFirstChild() : nullptr; child && child != node && !photos;
         child = child->getNextSibling())
        if (child->getReference() && child->getReference()->getType().pelnaID == PHOTO_FOLDER)
            photos = child;
    if (photos)
        brisco::fetchActiveManager<brisco::HierarchyManager>(brisco::HierarchyManager::MANAGER_ID)->insertBefore(node, photos);
}

bool FileRegister::isRestored(CommandParameter* parameter)
{
    const bool* restore = parameter ? veltro::getFirstParameter<bool>(parameter, "Restore") : nullptr;
    return restore && *restore;
}

// Builds the command without running it. The ID in kept is passed as ObjectID so that a restored
// place-holder gets its former ID back, which other records may still refer to; with 0 the command
// is left to choose one.
std::unique_ptr<veltro::ICommand> FileRegister::placeHolderCommand(IPelna* dataSheetFile, unsigned kept)
{
    std::unique_ptr<veltro::ICommand> command(registerUtils()->createCommand(VIRTUAL_FILE_REGIST));
    if (!command)
        return nullptr;
    auto* bag = new CommandParameter(command->getType());
    command->setParameter(bag);
    bag->setTarget(new unsigned(dataSheetFile->getID()));
    bag->setParameter("Rename", new std::string(PLACEHOLDER_NAME + "（データシート交換用データファイル）"), nullptr);
    if (kept)
        bag->setParameter("ObjectID", new unsigned(kept), nullptr);
    return command;
}

// Takes kept as placeHolderCommand does. Null means that the command could not be created, and the
// caller then reports failure.
std::unique_ptr<veltro::ICommand> FileRegister::storeFolderCommand(IPelna* dataSheetFile, const std::string& name,
                                                                  unsigned kept)
{
    std::unique_ptr<veltro::ICommand> command(registerUtils()->createCommand(REGIST_STORE));
    if (!command)
        return nullptr;
    auto* bag = new CommandParameter(command->getType());
    command->setParameter(bag);
    bag->setTarget(new unsigned(dataSheetFile->getID()));
    if (kept)
        bag->setParameter("ObjectID", new unsigned(kept), nullptr);
    bag->setParameter("name", new std::string(name), nullptr);
    return command;
}

// Cuts the recorded name at its first dot, so "DATA0001.XML" gives "DATA0001". A name without a
// dot is taken whole, because find then returns npos and substr runs to the end.
std::string FileRegister::storeFolderName(IPelna* dataSheetFile)
{
    const std::string name = vanto::DesignCommonFunction::getXMLSpecialData(dataSheetFile, DATASHEET_NAME);
    return name.substr(0, name.find('.'));
}

// Must succeed before afterAction goes on to the store folder.
bool FileRegister::registDataSheetVirtualFile(IPelna* dataSheetFile, CommandParameter* parameter)
{
    const unsigned kept = firstUnsigned(parameter, "DATASHEET_VIRTUALFILE");
    std::unique_ptr<veltro::ICommand> command = placeHolderCommand(dataSheetFile, kept);
    if (!command || !registerUtils()->inProcessCommand(command.get()))
        return false;
    // Only a newly made place-holder is noted; with a kept ID the bag holds it already. The note
    // is what lets a later restore ask for the same object.
    if (!kept && parameter) {
        if (const unsigned made = firstUnsigned(command->getParameter(), "ObjectID")) {
            parameter->setParameter("DATASHEET_VIRTUALFILE", new unsigned(made), nullptr);
            parameter->transaction();
        }
    }
    return true;
}

// A name in the bag wins over the one derived from the sheet's record, so that a folder can come
// back under the name it had.
bool FileRegister::registStoreFolder(IPelna* dataSheetFile, CommandParameter* parameter)
{
    const unsigned kept = firstUnsigned(parameter, "STORE_FOLDER");
    const std::string* given = parameter ? veltro::getFirstParameter<std::string>(parameter, "name") : nullptr;
    std::unique_ptr<veltro::ICommand> command =
        storeFolderCommand(dataSheetFile, given ? *given : storeFolderName(dataSheetFile), kept);
    if (!command)
        return false;
    // Given back by undo, it goes where it stood, which need not be before the photo folder where
    // a new one goes.
    if (isRestored(parameter)) {
        CommandParameter* bag = command->getParameter();
        // When no following folder was noted this passes 0, the same value firstUnsigned uses for
        // none.
        bag->setParameter("insertID", new unsigned(firstUnsigned(parameter, "STORE_INSERT_FOLDER")), nullptr);
        bag->setParameter("Restore", new bool(true), nullptr);
    }
    // Undoing the registration takes the store folder away too.
    if (!registerUtils()->runNested(command.get()))
        return false;
    // The new ID is read from the command's own bag, so this has to wait until the command has
    // run.
    if (!kept && parameter) {
        if (const unsigned made = firstUnsigned(command->getParameter(), "ObjectID"))
            parameter->setParameter("STORE_FOLDER", new unsigned(made), nullptr);
    }
    // What the nested command noted as removed moves to the sheet's bag before the command is
    // destroyed at the end of this method; otherwise those notes would go with it.
    listupRemoveObject(command.get(), parameter);
    // The receiver's later rollback keeps what was added here.
    if (parameter)
        parameter->transaction();
    return true;
}

bool FileRegister::setDataSheetFileInfo(IPelna* exchangeFile, CommandParameter* parameter)
{
    IDataSheetFileReader reader(exchangeFile, parameter);
    return reader.setDataSheetFileXmlData();
}

// Brings exchange-file names and store-folder names into line with the sheets' delivery names,
// from the given object to its last sibling; earlier siblings keep theirs. All changes are
// gathered in one macro and run together. False when the start object is gone or stands outside
// the tree, or when the macro can't be made or fails.
bool FileRegister::updateDataSheetFile(unsigned typeId, unsigned objectId)
{
    auto* objects = brisco::fetchActiveManager<brisco::ObjectManager>(brisco::ObjectManager::MANAGER_ID);
    IPelna* start = objects->getIPelna(objectId);
    if (!start || !start->getTreeMainRef())
        return false;
    std::unique_ptr<veltro::MacroCommand> macro(registerUtils()->createMacroCommand(DELIVERY_NAME_UPDATE, true));
    if (!macro)
        return false;
    macro->setParameter(new CommandParameter(macro->getType()));
    // Adds one command for the target to the macro; rename is null for commands that need no new
    // name. A command that can't be created is left out, and the others still run.
    const auto append = [&](unsigned id, unsigned target, const std::string* rename) {
        veltro::ICommand* command = registerUtils()->createCommand(id);
        if (!command)
            return;
        auto* bag = new CommandParameter(command->getType());
        command->setParameter(bag);
        bag->setTarget(new unsigned(target));
        if (rename)
            bag->setParameter("Rename", new std::string(*rename), nullptr);
        macro->appendCommand(command);
    };
    // The first pass covers the exchange files, each found as a direct child of the sheet's
    // place-holder. A sheet whose place-holder is still empty adds nothing.
    for (brisco::TreeNode* node = start->getTreeMainRef(); node; node = node->getNextSibling()) {
        IPelna* sheet = node->getReference();
        if (!sheet || sheet->getType().pelnaID != typeId)
            continue;
        IPelna* holder = getVirtualFile(sheet, false);
        if (IPelna* exchange = holder ? getDataSheetExFile(holder, false) : nullptr)
            append(DELIVERY_NAME_UPDATE, exchange->getID(), nullptr);
    }
    // The second pass renames the store folders, so these commands stand in the macro after all
    // the exchange-file updates.
    for (brisco::TreeNode* node = start->getTreeMainRef(); node; node = node->getNextSibling()) {
        IPelna* sheet = node->getReference();
        if (!sheet || sheet->getType().pelnaID != typeId)
            continue;
        IPelna* store = getSenderFolder(sheet);
        const std::string image = sheet->getImageName();
        const std::size_t dot = image.rfind('.');
        // A sheet delivered as "DATA0002.XML" renames its store folder to "DATA0002". The cut is
        // at the last dot; a name without one, or a sheet without a store folder, is skipped.
        if (store && dot != std::string::npos) {
            const std::string stem = image.substr(0, dot);
            append(RENAME, store->getID(), &stem);
        }
    }
    return registerUtils()->inProcessCommand(macro.get());
}

// False when the object is null or has no virtual-file role; the name is then left alone.
bool FileRegister::setVirtualImageFile(IPelna* placeholder, const std::string& name)
{
    if (!placeholder || !placeholder->hasRole(brisco::ROLE_VIRTUALFILE))
        return false;
    dynamic_cast<brisco::PelnaVirtualFile&>(placeholder->getRole(brisco::ROLE_VIRTUALFILE)).setVirtualName(name);
    return true;
}

bool FileRegister::updateVirtualImageFile(IPelna* placeholder)
{
    return setImageFlag(placeholder, "1");
}

// The place-holder has no direct link to its sheet. The way leads up to the store folder and on to
// the folder above, then through that folder's children to the data sheet related to this very
// store folder.
bool FileRegister::setImageFlag(IPelna* placeholder, const char* value)
{
    IPelna* store = parentObject(placeholder);
    IPelna* folder = parentObject(store);
    if (!store || !folder)
        return false;
    for (brisco::TreeNode* node = folder->getTreeMainRef()->getFirstChild(); node; node = node->getNextSibling()) {
        IPelna* sheet = node->getReference();
        if (!sheet || sheet->getType().pelnaID != DATASHEET_FILE || getSenderFolder(sheet) != store)
            continue;
        const unsigned item = placeholder->getType().pelnaID == GRAPH_HOLDER ? GRAPH_FLAG : SKETCH_FLAG;
        const std::string element = vanto::DesignCommonFunction::getXMLSpecialElement(sheet, item);
        // An item that the sheet's schema doesn't name, or a sheet without an XML record, leaves
        // nowhere to write the flag.
        if (element.empty() || !sheet->hasRole(brisco::ROLE_XMLDATA))
            return false;
        dynamic_cast<brisco::PelnaXmlData&>(sheet->getRole(brisco::ROLE_XMLDATA)).setData(element, value);
        // The first related sheet ends the search; a store folder is taken to belong to one sheet.
        return true;
    }
    // A store folder no sheet is related to leaves every flag as it is.
    return false;
}

IPelna* FileRegister::getVirtualFile(IPelna* object, bool deep)
{
    return firstBelow(object, EXCHANGE_HOLDER, deep);
}

IPelna* FileRegister::getDataSheetExFile(IPelna* object, bool deep)
{
    return firstBelow(object, EXCHANGE_FILE, deep);
}

// Follows the relation, not the position in the tree, so the store folder is found wherever it has
// been moved. Of several related ones the first counts.
IPelna* FileRegister::getSenderFolder(IPelna* object)
{
    if (!object || !object->hasRole(brisco::ROLE_RELATE))
        return nullptr;
    brisco::PelnaRelate::RelateList stores;
    dynamic_cast<brisco::PelnaRelate&>(object->getRole(brisco::ROLE_RELATE)).getRelateByPelnaID(STORE_FOLDER, stores);
    return stores.empty() ? nullptr : stores.front();
}

// For a macro the notes lie in the bags of its child commands, so each child is emptied into the
// sheet's bag and the macro's own bag is not looked at.
void FileRegister::listupRemoveObject(veltro::ICommand* command, CommandParameter* parameter)
{
    if (!command)
        return;
    if (auto* macro = dynamic_cast<veltro::MacroCommand*>(command)) {
        std::list<veltro::ICommand*> commands;
        macro->getCommandList(commands);
        for (veltro::ICommand* child : commands)
            transferParam(child->getParameter(), parameter);
        return;
    }
    transferParam(command->getParameter(), parameter);
}

// The target is dropped from the source bag only after its notes have been handed over. Either bag
// may be null, as a registration can run without one.
void FileRegister::transferParam(CommandParameter* from, CommandParameter* to)
{
    if (!from || !to)
        return;
    veltro::handOverRemoved(*from, *to);
    from->deleteTarget();
}

}  // namespace rules_soiltest_120
