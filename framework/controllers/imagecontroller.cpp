/*
 * Turns the menu commands for delivery media into dialogs, checks and command objects that do the
 * actual work. A chosen file goes from onImageRead through checkSelectFile to one of three routes:
 * a whole set of media, a project file, or single guideline folders; onDirectRead goes straight to
 * the whole set. Both reading routes test the files before they build their macro, so a refusal
 * leaves an open project as it was. Parameters travel in bags that pass to the commands made from
 * them. The temporary folder is removed after success and failure alike, a project made for the
 * read only after a failure.
 */
#include "framework/controllers/imagecontroller.h"

#include <algorithm>
#include <filesystem>
#include <memory>

#include "core/masters/commonmastermanager.h"
#include "core/masters/imageloadmasteroperator.h"
#include "core/masters/imaster.h"
#include "core/masters/mastertype.h"
#include "core/masters/pelnatypemasterinitializer.h"
#include "core/masters/specdefmasteroperator.h"
#include "core/masters/structmasteroperator.h"
#include "core/rules/assistfileoperator.h"
#include "core/rules/iimagereader.h"
#include "core/rules/imagereaddatacreater.h"
#include "core/rules/readfolder.h"
#include "core/rules/rulesfactory.h"
#include "core/rules/xmlfileinforeader.h"
#include "core/runtime/coremain.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/pelnacoreexception.h"
#include "framework/commands/guidelineleftout.h"
#include "framework/commands/imagereaddatacreaterex.h"
#include "framework/commands/indexcontrolfile.h"
#include "framework/dialogs/imagecreatedlg.h"
#include "framework/dialogs/imagereadselectdlg.h"
#include "framework/dialogs/insertfromdlg.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/commandutils.h"
#include "framework/kernel/frameworkmodule.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/logoutputitem.h"
#include "framework/kernel/icommand.h"
#include "framework/kernel/mainwindow.h"
#include "framework/kernel/masterrows.h"
#include "framework/kernel/observer.h"
#include "framework/kernel/waitcursor.h"
#include "framework/kernel/windowmanager.h"
#include "framework/panes/treelistctrl.h"
#include "framework/panes/treeobserver.h"
#include "platform/mfc/ccmdtarget.h"
#include "platform/mfc/cfiledialog.h"
#include "platform/mfc/userprofile.h"
#include "platform/text/cp932.h"
#include "platform/win/path.h"
#include "platform/win/resource.h"
#include "framework/kernel/frameworkids.h"

namespace veltro {

namespace path = pelna::path;
using brisco::ImageLoadMasterOperator;
using brisco::MasterData;

namespace {

constexpr unsigned IMAGE_CREATE = 24977;
constexpr unsigned IMAGE_READ = 24584;
using frameworkids::DIRECT_READ;
// These two never arrive through OnCommand: they key the macros built here and the read commands
// inside them.
constexpr unsigned PART_READ = 32816;
constexpr unsigned ALL_READ = 32817;
constexpr unsigned GUIDELINE_CHOICE = 32791;
using frameworkids::NEW_READ_PROJECT;
constexpr unsigned OPEN_PROJECT_FILE = 24578;
using frameworkids::MSG_READ_FAILED;
constexpr unsigned MSG_READ_TITLE = 61321;
constexpr const char* READ_SETTINGS_SECTION = "Settings";
constexpr const char* LAST_MEDIUM_FOLDER = "MediumFolder";
constexpr unsigned MSG_DEPENDENCY = 61336;
constexpr unsigned MSG_NOT_A_TARGET = 61349;
// The %s takes the full path of the file, filled in by formatString.
const char* const MSG_UNREADABLE_HEAD = "「%s」は管理ファイルとして読めません。";
constexpr DWORD READ_DIALOG_FLAGS = OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY;

// A macro command of its own bag, deleted by its holder.
std::unique_ptr<MacroCommand> makeMacro(unsigned id)
{
    std::unique_ptr<MacroCommand> macro(createMacroCommandWithParameter(id, false));
    // Without a macro there is nothing to append to, so this throws instead of returning null, and
    // callers use the result unchecked. doImageRead catches the exception itself; the part read
    // and the project open let it pass to their caller.
    if (!macro)
        throw brisco::PelnaCoreException();
    return macro;
}

// Takes over the bag in either case: a command that was made holds it from then on, and when none
// is made it is deleted here. The caller must not touch the bag after the call. An id without a
// command adds no step to the macro.
void append(MacroCommand& macro, unsigned id, CommandParameter* bag)
{
    if (ICommand* command = createCommandWithParameter(id, bag))
        macro.appendCommand(command);
    else
        delete bag;
}

// The caller owns the bag until it hands it to append or processCommandWithParameter. It is keyed
// to the active product, so it must be made while that product is the active one.
CommandParameter* newBag(unsigned id)
{
    return new CommandParameter({brisco::CoreMain::getActiveProductID(), id, 0});
}

// The reader's map of collected files for the read command's bag, which owns its entries. The
// reader ends with the read and its map is not asked again: the map itself goes, with its entries,
// as the copy would, without making each entry anew and deleting the reader's.
brisco::ReadFileMap* takeFiles(brisco::ImageReadDataCreater& reader)
{
    auto files = std::make_unique<brisco::ReadFileMap>();
    // The swap leaves the reader with an empty map, so whatever else is wanted from the collected
    // files must be taken before this call.
    files->swap(reader.getReadFiles());
    return files.release();
}

// The project a failed read made is closed unsaved: a half of the image is no project of the user's.
void discardReadProject(WindowManager& windows)
{
    if (!windows.getMainTreeObserver())
        return;
    // The modified mark has to be cleared before the close message goes out, or the half-read
    // project would still count as changed when it closes. SendMessage returns only once the
    // window has handled the close.
    brisco::fetchActiveManager<CommandUtils>(CommandUtils::MANAGER_ID)->modified(false);
    ::SendMessage(mainwindow::handle(), WM_USER, frameworkids::CLOSE_PROJECT, 0);
}

// The folder tree shows its root again after a read.
void scrollTreeToRoot(WindowManager& windows)
{
    auto* tree = dynamic_cast<TreeObserver*>(windows.getMainTreeObserver());
    TreeListCtrl* control = tree ? tree->getTreeCtrl() : nullptr;
    // The tree control can exist before or after its window does, and EnsureVisible needs the
    // window, hence the handle test.
    if (control && control->GetSafeHwnd())
        control->EnsureVisible(control->GetRootItem());
}

}  // namespace

// Gives 1 when the handler took the command and 0 when it did not or the id is another's. A
// cancelled file dialog still counts as taken, while a read that was refused or failed from the
// menu gives 0.
int ImageController::OnCommand(unsigned id, void* extra)
{
    switch (id) {
    case IMAGE_CREATE: return onImageCreate() ? 1 : 0;
    case IMAGE_READ: return onImageRead() ? 1 : 0;
    case DIRECT_READ: return onDirectRead(extra) ? 1 : 0;
    default: return 0;
    }
}

int ImageController::OnUpdateCmdUI(CCmdUI* cmdUI)
{
    // Only the image command has its state set here; the read commands get 0 and keep whatever
    // state they have.
    if (!cmdUI || cmdUI->m_nID != IMAGE_CREATE)
        return 0;
    return onUpdateImageCreate(cmdUI) ? 1 : 0;
}

bool ImageController::onUpdateImageCreate(CCmdUI* cmdUI)
{
    // The item is only ever disabled here, never enabled, so a state set elsewhere stands while a
    // project is open.
    if (!getOpenFlag())
        cmdUI->Enable(FALSE);
    return true;
}

bool ImageController::onImageCreate()
{
    ImageCreateDlg dialog(nullptr);
    INT_PTR result = 0;
    {
        // The dialog's template is looked up in the framework's own module, so the scope must
        // cover DoModal. It ends before the command runs, which then finds the resources as they
        // were.
        pelna::ResourceModuleScope resources(frameworkModule());
        result = dialog.DoModal();
    }
    if (result == IDCANCEL)
        return true;
    CommandParameter* bag = newBag(IMAGE_CREATE);
    // The bag gets its own copy of the settings, because the dialog is a local that is gone when
    // this method returns.
    bag->setParameter("ImageInfomation", new brisco::IMAGE_INFO(dialog.getImageInfo()),
                      CommandParameter::defaultDeleteFunc);
    processCommandWithParameter(IMAGE_CREATE, bag);
    return true;
}

bool ImageController::getOpenFlag()
{
    return getManagerAs<WindowManager>(WindowManager::MANAGER_ID)->getMainTreeObserver() != nullptr;
}

bool ImageController::onImageRead()
{
    // The dialog structure keeps bare pointers into the filter, title and start folder strings, so
    // all of them are named locals that outlive DoModal.
    const std::string filter = getFileFilter();
    const std::string title = loadFrameworkString(MSG_READ_TITLE);
    CFileDialog dialog(TRUE, nullptr, nullptr, READ_DIALOG_FLAGS, filter.c_str(), mainwindow::get());
    dialog.m_ofn.lpstrTitle = title.c_str();
    // The dialog opens where the last medium was read from, while that folder is still there.
    const std::string last = pelna::mfc::profileString(READ_SETTINGS_SECTION, LAST_MEDIUM_FOLDER);
    std::error_code missing;
    // The error code form does not throw, so a removed drive or a deleted folder just leaves the
    // dialog at its default place.
    if (!last.empty() && std::filesystem::is_directory(last, missing))
        dialog.m_ofn.lpstrInitialDir = last.c_str();
    if (dialog.DoModal() != IDOK)
        return true;
    const std::string chosen = static_cast<const char*>(dialog.GetPathName());
    // The folder is stored as soon as a file is chosen, before any check, so a read that is
    // refused later still moves the starting place of the next dialog.
    pelna::mfc::writeProfileString(READ_SETTINGS_SECTION, LAST_MEDIUM_FOLDER,
                                   std::filesystem::path(chosen).parent_path().string());
    return checkSelectFile(chosen);
}

// Picks the route from the kind of file and from whether a project is open. An index file or a
// project file takes its short route only while none is open; with an open project either of them
// goes on to the folder dialog, as a management file does.
bool ImageController::checkSelectFile(const std::string& chosen)
{
    const READFILETYPE type = getFileType(chosen);
    const bool opened = getOpenFlag();
    if (!opened && type == INDEX_FILE)
        return doImageRead(chosen);
    if (!opened && type == PROJECT_FILE)
        return doAssistFileOpen(chosen);
    // This is asked before the dialog is shown, so the user does not pick folders for a file that
    // cannot be read by itself.
    if (hasDependencyParent(chosen)) {
        frameworkMessageBox(loadFrameworkString(MSG_DEPENDENCY), MB_OK);
        return false;
    }
    InsertFromDlg dialog(nullptr);
    dialog.m_path = chosen;
    // The dialog starts from the kind found above, and its m_info comes back as the full order for
    // the part read.
    dialog.m_info.mode = type;
    INT_PTR result = 0;
    {
        pelna::ResourceModuleScope resources(frameworkModule());
        result = dialog.DoModal();
    }
    if (result == IDCANCEL)
        return false;
    return doPartRead(dialog.m_info, opened);
}

bool ImageController::doPartRead(brisco::READIMAGE_INFO info, bool opened)
{
    // The guideline versions have to be settled before the macro runs, since its first step is the
    // guideline choice. A false here has already shown its message.
    if (!opened && !startGuidelinesFromMedium(info))
        return false;
    // A file of a guideline or kind the open project does not hold would land in it as a user's
    // folder: the read is refused before anything is read, naming each such file.
    if (const std::string leftOut = opened ? kindsLeftOut(info) : std::string(); !leftOut.empty()) {
        frameworkMessageBox(loadFrameworkString(MSG_READ_FAILED) + "\n" + leftOut, MB_OK | MB_ICONWARNING);
        return false;
    }
    // A file of an older version whose reader in the project converts nothing would be dropped
    // while the others are read: the read is refused whole before anything is read.
    if (const std::string kept = opened ? kindsNotConverted(info) : std::string(); !kept.empty()) {
        frameworkMessageBox(loadFrameworkString(MSG_READ_FAILED) + "\n" + kept, MB_OK | MB_ICONWARNING);
        return false;
    }
    std::unique_ptr<MacroCommand> macro = makeMacro(PART_READ);
    if (!opened) {
        // The order of these steps matters: the guidelines are chosen first, then the project is
        // made, and only then can the files be read into it. With an open project both steps are
        // left out.
        append(*macro, GUIDELINE_CHOICE, newBag(GUIDELINE_CHOICE));
        append(*macro, NEW_READ_PROJECT, newBag(NEW_READ_PROJECT));
    }
    // One command is made per file, each with a copy of the whole order, and "PelnaID" tells it
    // which entry is its own. Two files without an open project give a macro of four steps, with
    // an open project one of two.
    for (const auto& [id, file] : info.files) {
        CommandParameter* bag = newBag(PART_READ);
        bag->setParameter("PelnaID", new unsigned(id), nullptr);
        bag->setParameter("ReadImageInfo", new brisco::READIMAGE_INFO(info), CommandParameter::defaultDeleteFunc);
        append(*macro, PART_READ, bag);
    }
    brisco::AssistFileOperator::initAssistFileVoz();
    const bool result = runInProcessCommand(macro.get());
    brisco::AssistFileOperator::initAssistFileVoz();
    // Only a project that this read made itself is thrown away; one the user had open before
    // stays, whatever the result.
    if (!result && !opened)
        discardReadProject(*getManagerAs<WindowManager>(WindowManager::MANAGER_ID));
    // This method holds no reader of its own, so a new one for the same product is asked where the
    // temporary folder lies. It comes last because the commands above may still need the folder.
    deleteTemporaryFolder(ImageReadDataCreaterEx(getProductID()).getTemporaryPath());
    return result;
}

bool ImageController::startGuidelinesFromMedium(const brisco::READIMAGE_INFO& info)
{
    const auto refuse = [](const std::string& why) {
        frameworkMessageBox(loadFrameworkString(MSG_READ_FAILED) + why, MB_OK | MB_ICONWARNING);
        return false;
    };
    auto loads = openMaster<ImageLoadMasterOperator>(brisco::MT_IMAGELOAD);
    if (!loads)
        return refuse({});
    // The list starts with an entry for id 0, so a later lookup of a kind without a parent finds
    // this one and not null.
    std::vector<SpecDefItem> items{{0, "DEFAULT"}};
    // The pointer leads into the vector and is void after the next push_back, so a result must not
    // be kept across one.
    const auto bound = [&items](unsigned id) -> const SpecDefItem* {
        for (const SpecDefItem& item : items) {
            if (item.id == id)
                return &item;
        }
        return nullptr;
    };
    for (const auto& [id, file] : info.files) {
        XmlFileInfoReader reader(file);
        XMLFILE_INFO head;
        // A management file's head names its DTD; without one no entry of the master is meant.
        if (!reader.getXmlFileInfo(head) || head.dtdFile.empty())
            return refuse("\n" + formatString(MSG_UNREADABLE_HEAD, file.c_str()));
        std::string applied;
        reader.getSpecBaseName(applied);
        std::vector<MasterData> candidates;
        // The name, DTD and version from the head narrow the master's entries to this kind, and
        // the applied version text narrows them further.
        loads->findItemsEx(candidates, path::fileName(file), head.dtdVersion, "", std::to_string(id), "", head.dtdFile,
                           applied);
        if (candidates.empty()) {
            frameworkMessageBox(brisco::unreadEdition(file, head), MB_OK | MB_ICONWARNING);
            return false;
        }
        // This comes after the head and edition tests, so a file is tested even when its kind
        // already has an entry. The first entry for a kind stands.
        if (bound(id))
            continue;
        // A single match leaves no choice and is bound at once.
        if (candidates.size() == 1) {
            items.push_back({id, field(candidates.front(), ImageLoadMasterOperator::LOADMAP_SPEC)});
            continue;
        }
        // Several versions share the file's DTD: a dependent kind follows its parent's; any other
        // is left for the user to tick.
        const SpecDefItem* parent = bound(number(candidates.front(), ImageLoadMasterOperator::LOADMAP_DEPENDENCY));
        for (const MasterData& candidate : candidates) {
            if (parent && field(candidate, ImageLoadMasterOperator::LOADMAP_SPEC) == parent->spec) {
                // The parent's text is copied into the new item before the vector can move its
                // elements. The break is needed, as the parent pointer may be void after this
                // line.
                items.push_back({id, parent->spec});
                break;
            }
        }
    }
    brisco::PelnaTypeMasterInitializer initializer(getProductID());
    if (initializer.initData(items))
        initializer.makePelnaTypeMaster();
    return true;
}

bool ImageController::doAssistFileOpen(const std::string& file)
{
    // The single step is wrapped in a macro so that it runs through the same in-process path as
    // the part read.
    std::unique_ptr<MacroCommand> macro = makeMacro(PART_READ);
    CommandParameter* bag = newBag(OPEN_PROJECT_FILE);
    bag->setParameter("Path", new std::string(file), nullptr);
    append(*macro, OPEN_PROJECT_FILE, bag);
    return runInProcessCommand(macro.get());
}

bool ImageController::doImageRead(const std::string& indexFile)
{
    // A medium or a master that cannot be read says so; the project stays as it was.
    const auto unreadable = [] {
        frameworkMessageBox(loadFrameworkString(MSG_READ_FAILED), MB_OK | MB_ICONWARNING);
        return false;
    };
    XMLFILE_INFO head;
    // All tests up to the wait cursor only read, so each of them can return without anything to
    // undo.
    if (!XmlFileInfoReader(indexFile).getXmlFileInfo(head))
        return unreadable();
    const std::string name = path::fileName(indexFile);
    auto loads = openMaster<ImageLoadMasterOperator>(brisco::MT_IMAGELOAD);
    if (!loads)
        return unreadable();
    std::vector<MasterData> entries;
    // The kind is not known yet, so it is left blank here and taken from the first match below.
    if (!loads->findItems(entries, name, head.dtdVersion, "", "", "", head.dtdFile)) {
        frameworkMessageBox(brisco::unreadEdition(name, head), MB_OK | MB_ICONWARNING);
        return false;
    }
    const std::string spec = field(entries.front(), ImageLoadMasterOperator::LOADMAP_SPEC);
    const unsigned id = number(entries.front(), ImageLoadMasterOperator::LOADMAP_ID);
    auto specs = openMaster<brisco::SpecDefMasterOperator>(brisco::MT_SPECDEF);
    if (!specs)
        return unreadable();
    // The structure master is owned here and must outlive the operator that works on it. A kind
    // without one is treated like a version that is no target.
    std::unique_ptr<brisco::IMaster> structure(specs->getStructMaster(id));
    if (!structure || !brisco::StructMasterOperator(structure.get(), false).isTarget(spec)) {
        frameworkMessageBox(loadFrameworkString(MSG_NOT_A_TARGET), MB_ICONWARNING);
        return false;
    }

    WaitCursor busy;
    // The folder and the flag stand outside the try block so that the handlers below can still see
    // what has to be cleaned up.
    std::string temporary;
    bool made = false;
    try {
        auto* windows = getManagerAs<WindowManager>(WindowManager::MANAGER_ID);
        std::unique_ptr<MacroCommand> macro = makeMacro(ALL_READ);
        ImageReadDataCreaterEx reader(getProductID());
        // With a maximum of 1 the loop runs at least once, and the first index file then supplies
        // the real size of the set. For three media read in order, i goes 1, 2, 3, with a dialog
        // after the first and second; the third is the last of its set, so i becomes 4 and the
        // loop ends.
        unsigned mediaMax = 1;
        unsigned mediaNum = 1;
        unsigned i = 1;
        std::string current = indexFile;
        while (i <= mediaMax) {
            reader.setDiskNum(i);
            reader.creatReadData(current);
            // The path is taken before any test of this round, so every early return below can
            // remove what the reader has collected so far.
            temporary = reader.getTemporaryPath();
            if (!reader.unreadEditionText().empty()) {
                deleteTemporaryFolder(temporary);
                frameworkMessageBox(reader.unreadEditionText(), MB_OK | MB_ICONWARNING);
                return false;
            }
            // A read given up leaves no collected files behind for the next read to find.
            if (!getMediaInfo(current, mediaMax, mediaNum)) {
                deleteTemporaryFolder(temporary);
                return unreadable();
            }
            // The last medium of the set needs no question for another one.
            if (mediaNum == mediaMax) {
                ++i;
                continue;
            }
            ImageReadSelectDlg next(nullptr);
            next.m_path = current;
            next.m_filter = getFileFilter();
            next.m_mediaNum = i + 1;
            INT_PTR answer = 0;
            {
                pelna::ResourceModuleScope resources(frameworkModule());
                answer = next.DoModal();
            }
            if (answer == IDOK) {
                current = next.m_path;
                ++i;
            } else if (answer == IDCANCEL || answer == -1) {
                // A dialog that cannot be shown ends the read as a cancel would.
                deleteTemporaryFolder(temporary);
                return false;
            }
        }
        temporary = reader.getTemporaryPath();
        // This follows the loop because it works on the folder that all media were collected into.
        reader.findRegFile(temporary);
        brisco::PelnaTypeMasterInitializer initializer(getProductID());
        // The type master is made from the versions found on the media, before a project is made
        // and before the read command runs.
        if (initializer.initData(reader.getSpecItems()))
            initializer.makePelnaTypeMaster();

        // The new project is made at once instead of as a step of the macro, because the log lines
        // below need its log tab. An open project is used as it is.
        if (!windows->getMainTreeObserver()) {
            CommandParameter* bag = newBag(NEW_READ_PROJECT);
            bag->setParameter("GeneralInt", new int(0), nullptr);
            if (!processCommandWithParameter(NEW_READ_PROJECT, bag)) {
                deleteTemporaryFolder(temporary);
                return false;
            }
            // From here on a failure must also close the project, which is what the flag tells the
            // code below and the handlers.
            made = true;
        }
        // What the medium's walk left out (a link, a name leaving the medium) goes to the log tab,
        // once there is one: the read's own project has it, the first read after the start too.
        for (const brisco::CheckResult& refused : reader.getCheckResults())
            sendLogOutputItem(LogOutputItem{0, refused.kind, refused.message, refused.item, {}, {}});
        CommandParameter* bag = newBag(ALL_READ);
        // The path is the folder of the first index file, even when later media were chosen from
        // other folders.
        bag->setParameter("Path", new std::string(path::parent(indexFile)), nullptr);
        bag->setParameter("ElementName", new std::string(temporary), nullptr);
        bag->setParameter("ReadFileInfo", takeFiles(reader), CommandParameter::defaultDeleteFunc);
        // The counter stands one past the last medium when the loop ends, so three media give 4 -
        // 1 = 3.
        bag->setParameter("MediaNum", new unsigned(i - 1), nullptr);
        bag->setParameter("MediaMax", new unsigned(mediaMax), nullptr);
        append(*macro, ALL_READ, bag);
        const bool result = runInProcessCommand(macro.get());
        // The commands have finished with the collected files by now, whether or not they
        // succeeded.
        deleteTemporaryFolder(temporary);
        if (!result) {
            if (made)
                discardReadProject(*windows);
            return false;
        }
        scrollTreeToRoot(*windows);
        return true;
    } catch (const brisco::PelnaCoreException& e) {
        // The folder goes before the message box, so nothing is left on disk while the box waits
        // for the user.
        deleteTemporaryFolder(temporary);
        frameworkMessageBox(e.what(), MB_ICONWARNING);
        if (made)
            discardReadProject(*getManagerAs<WindowManager>(WindowManager::MANAGER_ID));
        return false;
    } catch (...) {
        deleteTemporaryFolder(temporary);
        if (made)
            discardReadProject(*getManagerAs<WindowManager>(WindowManager::MANAGER_ID));
        return false;
    }
}

// Asks the image reader of each kind in the guideline-definition master in turn, and the first
// that understands the index file fills in both numbers. False means that none did.
bool ImageController::getMediaInfo(const std::string& indexFile, unsigned& mediaMax, unsigned& mediaNum)
{
    try {
        auto* factory = getManagerAs<brisco::RulesFactory>(brisco::RulesFactory::MANAGER_ID);
        getManagerAs<brisco::CommonMasterManager>(brisco::CommonMasterManager::MANAGER_ID);
        auto specs = openMaster<brisco::SpecDefMasterOperator>(brisco::MT_SPECDEF);
        if (!specs)
            return false;
        // The master counts its entries from 1, so the last index is the count itself.
        for (unsigned i = 1; i <= specs->getCount(); ++i) {
            std::unique_ptr<brisco::IImageReader> reader(
                factory->createImageReader(number(specs->indexOf(i), brisco::SpecDefMasterOperator::MFM_PELNAID)));
            if (reader && reader->getIndexInfo(indexFile, mediaMax, mediaNum))
                return true;
        }
        return false;
    } catch (const brisco::PelnaCoreException& e) {
        // This passes on to doImageRead, whose handler shows the text. Other exceptions become a
        // plain false, which ends there as an unreadable medium.
        throw brisco::PelnaCoreException(e.what());
    } catch (...) {
        return false;
    }
}

// A missing master, entry or structure gives false, so a doubtful file is not refused here but
// goes on to the dialog and its later checks.
bool ImageController::hasDependencyParent(const std::string& file)
{
    const std::string name = path::fileName(file);
    XMLFILE_INFO head;
    XmlFileInfoReader(file).getXmlFileInfo(head);
    auto loads = openMaster<ImageLoadMasterOperator>(brisco::MT_IMAGELOAD);
    if (!loads)
        return false;
    std::vector<MasterData> entries;
    if (!loads->findItems(entries, name, head.dtdVersion, "", "", "", ""))
        return false;
    const unsigned id = number(entries.front(), ImageLoadMasterOperator::LOADMAP_ID);
    const std::string spec = field(entries.front(), ImageLoadMasterOperator::LOADMAP_SPEC);
    auto specs = openMaster<brisco::SpecDefMasterOperator>(brisco::MT_SPECDEF);
    if (!specs)
        return false;
    std::unique_ptr<brisco::IMaster> structure(specs->getStructMaster(id));
    if (!structure)
        return false;
    brisco::StructMasterOperator versions(structure.get(), false);
    const unsigned parent = versions.getDependency(spec);
    // A version with this mark can be read without its parent, whatever parent it names.
    if (versions.isLoadDependency(spec))
        return false;
    // A parent of 0 or the kind itself is no dependency: kind 5 with parent 0 or 5 gives false,
    // with parent 3 true.
    return parent != 0 && parent != id;
}

std::vector<std::pair<std::string, std::string>> ImageController::getManagementFiles()
{
    std::vector<std::pair<std::string, std::string>> files;
    auto specs = openMaster<brisco::SpecDefMasterOperator>(brisco::MT_SPECDEF);
    auto loads = openMaster<ImageLoadMasterOperator>(brisco::MT_IMAGELOAD);
    if (!specs || !loads)
        return files;
    // Names are compared without regard to case, so several versions sharing one file name give a
    // single entry, under the first kind that has it.
    const auto listed = [&files](const std::string& name) {
        return std::any_of(files.begin(), files.end(),
                           [&name](const auto& file) { return cp932::equalsNoCase(file.first, name); });
    };
    for (unsigned i = 1; i <= specs->getCount(); ++i) {
        const MasterData kind = specs->indexOf(i);
        const unsigned id = number(kind, brisco::SpecDefMasterOperator::MFM_PELNAID);
        std::unique_ptr<brisco::IMaster> structure(specs->getStructMaster(id));
        if (!structure)
            continue;
        brisco::StructMasterOperator versions(structure.get(), false);
        std::vector<MasterData> entries;
        loads->getSpecs(entries, id);
        for (const MasterData& entry : entries) {
            const std::string spec = field(entry, ImageLoadMasterOperator::LOADMAP_SPEC);
            const unsigned parent = versions.getDependency(spec);
            const std::string name = field(entry, ImageLoadMasterOperator::LOADMAP_FILENAME);
            // This is the same rule as in hasDependencyParent, turned round; the two must be
            // changed together, or the listed names and the accepted files would differ.
            const bool alone = parent == 0 || parent == id || versions.isLoadDependency(spec);
            if (alone && !name.empty() && !listed(name))
                files.emplace_back(name, field(kind, brisco::SpecDefMasterOperator::MFM_NAME));
        }
    }
    return files;
}

// Gives true only if a folder was there and is gone now. An empty or missing path is harmless, so
// callers need not know whether a folder was ever made.
bool ImageController::deleteTemporaryFolder(std::string folder)
{
    try {
        std::error_code failed;
        if (folder.empty() || !std::filesystem::exists(folder, failed))
            return false;
        // A read's own folder goes with the private folder made for it.
        if (brisco::readfolder::remove(folder))
            return true;
        std::filesystem::remove_all(folder, failed);
        return !failed;
    } catch (...) {
        return false;
    }
}

std::string ImageController::getFileFilter()
{
    // The base adds no filter; an edition overrides this to narrow both the first file dialog and
    // the one for the next medium.
    return {};
}

std::string ImageController::getIndexControlFileName()
{
    return indexControlFileName();
}

bool ImageController::onDirectRead(void* extra)
{
    if (!extra)
        return false;
    // The start-up command sends plain text; other callers a bag with "Path".
    std::string chosen;
    // Both forms come through the same untyped pointer, so the kind has to be tested before the
    // cast.
    if (CommandParameter::isParameter(extra)) {
        const std::string* given = getFirstParameter<std::string>(static_cast<CommandParameter*>(extra), "Path");
        if (!given)
            return false;
        chosen = *given;
    } else {
        chosen = static_cast<const char*>(extra);
    }
    if (!checkFile(chosen))
        return false;
    // The result is dropped on purpose of the return value: true says that the command was taken,
    // not that the read succeeded.
    doImageRead(chosen);
    return true;
}

// The base accepts any path; an override that returns false stops a direct read before it begins.
bool ImageController::checkFile(std::string)
{
    return true;
}

}  // namespace veltro
