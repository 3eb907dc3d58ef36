/*
 * Changes the file on disk that a linked object points to, for one object chosen in the tree or
 * the file list, or for many at once by moving a folder path. Both controllers share the filter,
 * the duplicate test and the dialog as free functions, and differ in where they take the selected
 * object and its folder from. Each change becomes a command with the new path and the object's ID.
 * The bulk change gathers the linked files first, offers their folders in a dialog and then runs
 * its commands as one macro.
 */
#include "framework/controllers/linkreferencecontroller.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <memory>
#include <utility>
#include <vector>

#include "core/masters/commonmastermanager.h"
#include "core/masters/extmasteroperator.h"
#include "core/masters/mastertype.h"
#include "core/masters/pelnatypemasteroperator.h"
#include "core/runtime/coremain.h"
#include "core/runtime/fileinfogetter.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"
#include "framework/controllers/previewcontrollers.h"
#include "framework/controllers/treecontroller.h"
#include "framework/dialogs/linkrefmacrodlg.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/frameworkmodule.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/mainwindow.h"
#include "framework/kernel/waitcursor.h"
#include "framework/panes/filelistobserver.h"
#include "platform/mfc/ccmdtarget.h"
#include "platform/mfc/cfiledialog.h"
#include "platform/win/message.h"
#include "platform/win/messagebox.h"
#include "platform/win/resource.h"
#include "framework/kernel/frameworkids.h"

namespace veltro {

using namespace brisco;

namespace {

using frameworkids::LINK_REFERENCE;
constexpr unsigned LINK_MACRO = 24786;
using frameworkids::REFRESH;
using frameworkids::LOG_CLEAR;
constexpr unsigned LINK_DUPLICATE = 61326;
using frameworkids::ALL_FILES;
constexpr DWORD LINK_OPEN_FLAGS = 0x1804;

// A null object gives false, so callers can pass a node's reference directly. Schema files have
// the real file role too, but are kept out of relinking.
bool isLinkedFile(IPelna* object)
{
    return object && object->hasRole(ROLE_REALFILE) && !object->hasRole(ROLE_SCHEMA);
}

// The object must have the real file role; callers test that first, since the cast to a reference
// throws on any other type.
std::string pathOf(IPelna* object)
{
    return dynamic_cast<PelnaRealFile&>(object->getRole(ROLE_REALFILE)).getPath();
}

IPelna* selectedLinkObject()
{
    TreeNode* node = TreeController::getSelectNode();
    return node ? node->getReference() : nullptr;
}

// The linked files below the root, one entry per node, depth first.
std::vector<std::pair<std::string, IPelna*>> linkedFiles()
{
    std::vector<std::pair<std::string, IPelna*>> files;
    TreeNode* root = CoreMain::getHierarchyManager(CoreMain::getActiveProductID())->getRoot();
    if (!root)
        return files;
    RoleTypeFilter realFiles(ROLE_REALFILE);
    NodeIterator walk(root, true, &realFiles);
    for (TreeNode* node = walk.getNext(); node; node = walk.getNext()) {
        // The filter lets only real files through, and this second test drops the schemas among
        // them. The objects stay owned by the tree, so the list holds good only while the tree is
        // unchanged.
        if (isLinkedFile(node->getReference()))
            files.emplace_back(pathOf(node->getReference()), node->getReference());
    }
    return files;
}

// The path a bulk change gives a file; empty when the change leaves it.
std::string movedPath(const std::string& path, const std::string& from, const std::string& to, bool subFolders)
{
    const std::filesystem::path file(path);
    if (subFolders) {
        // The added slash makes the match end at a folder name: with from "C:/a", the file
        // "C:/a/b/x.xml" matches but "C:/ab/x.xml" does not. With to "D:/n" the result is
        // "D:/n/b/x.xml", as the rest is taken from the slash on.
        const std::string prefix = from + "/";
        if (path.compare(0, prefix.size(), prefix) != 0)
            return {};
        return to + path.substr(from.size());
    }
    // Without subfolders the file must lie directly in the folder: "C:/a/x.xml" moves for from
    // "C:/a", while "C:/a/b/x.xml" is left alone.
    if (file.parent_path().string() != from)
        return {};
    return (std::filesystem::path(to) / file.filename()).string();
}

}  // namespace

int LinkReferenceController::OnCommand(unsigned id, void*)
{
    switch (id) {
    case LINK_REFERENCE: return action() ? 1 : 0;
    case LINK_MACRO: return actMacro() ? 1 : 0;
    default: return 0;
    }
}

int LinkReferenceController::OnUpdateCmdUI(CCmdUI* cmdUI)
{
    switch (cmdUI->m_nID) {
    case LINK_REFERENCE: return onUpdateLinkRef(cmdUI) ? 1 : 0;
    case LINK_MACRO: return onUpdateMacro(cmdUI) ? 1 : 0;
    default: return 0;
    }
}

std::string LinkReferenceController::getFileName(IPelna* object)
{
    return object->getName();
}

std::string LinkReferenceController::getFilePath(IPelna* object)
{
    return pathOf(object);
}

// Starts from the selected object but goes up from its main place in the tree, which need not be
// the selected node. Null comes back when nothing is selected or the object has no parent there.
IPelna* LinkReferenceController::getParentIPelna()
{
    IPelna* object = selectedLinkObject();
    TreeNode* main = object ? object->getTreeMainRef() : nullptr;
    TreeNode* parent = main ? main->getParentNode() : nullptr;
    return parent ? parent->getReference() : nullptr;
}

// Tells two empty cases apart: no value when a master cannot be loaded, and an empty string when
// the type has no extensions listed. A type named Data with xml and xsl gives
// "Data(*.xml;*.xsl)|*.xml;*.xsl|".
std::optional<std::string> linkFilter(unsigned productId, IPelna* object)
{
    auto* masters = getManagerAs<CommonMasterManager>();
    PelnaTypeMasterOperator types(masters->getMaster({productId, MT_PELNATYPE}), false);
    if (!types.initData())
        return std::nullopt;
    const unsigned type = object->getType().pelnaID;
    const std::string name = types.getName(type);
    ExtMasterOperator extensions(masters->getMaster({productId, MT_EXTENSION}), false);
    if (!extensions.initData())
        return std::nullopt;
    std::list<MasterItem> accepted;
    // The extensions are listed under the parent type, while the name shown in the filter is that
    // of the object's own type.
    extensions.getExtList(types.getParentID(type), accepted);
    if (accepted.empty())
        return std::string();
    std::string patterns;
    for (const MasterItem& extension : accepted) {
        // An entry without text stands for any extension and becomes "*.*".
        const std::string text = extension.toString().empty() ? "*" : extension.toString();
        patterns += (patterns.empty() ? "*." : ";*.") + text;
    }
    return name + "(" + patterns + ")|" + patterns + "|";
}

// Compares with the real files directly in the folder, not with those in deeper ones, and the
// paths must match exactly. Without a folder there is nothing to clash with, so the path counts as
// free.
bool isFreeInFolder(IPelna* folderObject, const std::string& path)
{
    TreeNode* folder = folderObject ? folderObject->getTreeMainRef() : nullptr;
    for (TreeNode* child = folder ? folder->getFirstChild() : nullptr; child; child = child->getNextSibling()) {
        IPelna* object = child->getReference();
        if (object && object->hasRole(ROLE_REALFILE) && pathOf(object) == path)
            return false;
    }
    return true;
}

// The caller passes the duplicate test as a function, so each controller can look in the folder of
// its own selection.
void chooseLinkTarget(unsigned productId, IPelna* object, const std::string& current, const std::string& filter,
                      const std::function<bool(const std::string&)>& isFree)
{
    const std::string title = extractLine(loadFrameworkString(LINK_REFERENCE), 1);
    CFileDialog dialog(TRUE, nullptr, current.c_str(), LINK_OPEN_FLAGS, filter.c_str(), mainwindow::get());
    dialog.m_ofn.lpstrTitle = title.c_str();
    if (dialog.DoModal() != IDOK)
        return;
    const std::string chosen = dialog.GetPathName().GetString();
    // This must come before the duplicate test, which would otherwise find the object itself and
    // report its own path as taken.
    if (chosen == current)
        return;
    if (!isFree(chosen)) {
        frameworkMessageBox(formatString(loadFrameworkString(LINK_DUPLICATE).c_str(), chosen.c_str()), MB_OK | MB_ICONWARNING);
        return;
    }
    // The bag belongs to the command once one is made; if none is, it is deleted at the end.
    auto* bag = new CommandParameter({productId, LINK_REFERENCE, 1});
    bag->setParameter("Path", new std::string(chosen), nullptr);
    bag->setTarget(new unsigned(object->getID()));
    if (ICommand* command = createCommandWithParameter(LINK_REFERENCE, bag))
        runProcessCommand(command);
    else
        delete bag;
}

std::string LinkReferenceController::getFilterString(IPelna* object)
{
    const std::optional<std::string> filter = linkFilter(getProductID(), object);
    if (!filter)
        return {};
    // A type without listed extensions may link to any file, so it gets the filter for all files.
    // If the masters did not load, the filter stays empty.
    return filter->empty() ? loadFrameworkString(ALL_FILES) + "(*.*)|*.*||" : *filter;
}

bool LinkReferenceController::checkRegistFilePath(std::string path)
{
    return isFreeInFolder(getParentIPelna(), path);
}

bool LinkReferenceController::action()
{
    IPelna* object = selectedLinkObject();
    // The command counts as handled even when the selection has no file to change.
    if (!object || !object->hasRole(ROLE_REALFILE))
        return true;
    chooseLinkTarget(getProductID(), object, getFilePath(object), getFilterString(object),
                     [this](const std::string& path) { return checkRegistFilePath(path); });
    return true;
}

bool LinkReferenceController::onUpdateLinkRef(CCmdUI* cmdUI)
{
    IPelna* object = selectedLinkObject();
    // No selection also returns false, so OnUpdateCmdUI gives 0, while a selected node of the
    // wrong kind is disabled but still reported as handled.
    if (!TreeController::getSelectNode()) {
        cmdUI->Enable(FALSE);
        return false;
    }
    cmdUI->Enable(isLinkedFile(object));
    return true;
}

bool LinkReferenceController::onUpdateMacro(CCmdUI* cmdUI)
{
    getManagerAs<HierarchyManager>();
    // This walks the tree at each update, so the cost grows with the size of the project.
    cmdUI->Enable(!linkedFiles().empty());
    return true;
}

// True means that the folder is already in the list.
bool LinkReferenceController::isAppendFolderPath(const std::string& folder, std::list<std::string>& folders)
{
    return std::find(folders.begin(), folders.end(), folder) != folders.end();
}

// Adds the folder and then its parents up to the top. A folder already listed ends the climb,
// since its parents were added along with it. For "/a/b" this adds "/a/b" and "/a" and stops
// there, because what is left is shorter than two characters.
void LinkReferenceController::appendRegFolderList(std::string folder, std::list<std::string>& folders)
{
    while (folder.size() >= 2 && !isAppendFolderPath(folder, folders)) {
        folders.push_back(folder);
        folder = FileInfoGetter::getParentPath(folder);
    }
}

// Paths of the user's file system keep their case here and compare exactly.
bool LinkReferenceController::actMacro()
{
    if (!CoreMain::getHierarchyManager(getProductID())->getRoot())
        return true;
    // The list is gathered once, and the same entries serve for the folder choice and for the
    // changes after the dialog.
    const auto files = linkedFiles();
    std::list<std::string> folders;
    for (const auto& [path, object] : files)
        appendRegFolderList(FileInfoGetter::getParentPath(path), folders);
    // The dialog gets a pointer to the local folder list, which therefore has to outlive it.
    LinkRefMacroDlg dialog(&folders, mainwindow::get());
    {
        pelna::ResourceModuleScope resources(frameworkModule());
        if (dialog.DoModal() != IDOK)
            return true;
    }
    WaitCursor cursor;
    const std::string from = dialog.getFromPath().GetString();
    const std::string to = dialog.getToPath().GetString();
    MacroCommand* macro = createMacroCommandWithParameter(LINK_REFERENCE, true);
    if (!macro)
        throw PelnaCoreException();
    for (const auto& [path, object] : files) {
        // An empty result means that the file lies outside the chosen folder, so no command is
        // made for it.
        const std::string moved = movedPath(path, from, to, dialog.isSubFolders());
        if (moved.empty())
            continue;
        auto* bag = new CommandParameter({getProductID(), LINK_REFERENCE, 1});
        bag->setParameter("Path", new std::string(moved), nullptr);
        bag->setTarget(new unsigned(object->getID()));
        // These two parameters go only with the bulk change; the single change in chooseLinkTarget
        // sets neither.
        bag->setParameter("GeneralBool", new bool(dialog.isWriteLog()), nullptr);
        bag->setParameter("GeneralInt", new int(1), nullptr);
        if (ICommand* command = createCommandWithParameter(LINK_REFERENCE, bag))
            macro->appendCommand(command);
        else
            delete bag;
    }
    // The log is cleared before the commands run, so the lines they write are not wiped with the
    // old ones.
    if (dialog.isWriteLog())
        ::SendMessage(mainwindow::handle(), WM_USER, LOG_CLEAR, 0);
    // The whole change is one step of the undo list.
    if (macro->getCount() > 0)
        runProcessCommand(macro);
    else
        delete macro;
    ::SendMessage(mainwindow::handle(), WM_USER, REFRESH, 0);
    return true;
}

int FileListLinkRefController::OnCommand(unsigned id, void*)
{
    return id == LINK_REFERENCE && onLinkRef() ? 1 : 0;
}

int FileListLinkRefController::OnUpdateCmdUI(CCmdUI* cmdUI)
{
    return cmdUI->m_nID == LINK_REFERENCE && onUpdateLinkRef(cmdUI) ? 1 : 0;
}

std::string FileListLinkRefController::getFileName(IPelna* object)
{
    return object->getName();
}

std::string FileListLinkRefController::getFilePath(IPelna* object)
{
    return pathOf(object);
}

std::string FileListLinkRefController::getFilterString(IPelna* object)
{
    // Unlike the tree's version, this one has no filter for all files: a failed load and a type
    // without extensions both give an empty filter.
    return linkFilter(getProductID(), object).value_or(std::string());
}

// Works like the tree's version, but starts from the first selected row of the file list.
IPelna* FileListLinkRefController::getParentIPelna()
{
    IPelna* object = firstSelected(*this);
    TreeNode* main = object ? object->getTreeMainRef() : nullptr;
    TreeNode* parent = main ? main->getParentNode() : nullptr;
    return parent ? parent->getReference() : nullptr;
}

bool FileListLinkRefController::checkRegistFilePath(std::string path)
{
    return isFreeInFolder(getParentIPelna(), path);
}

// A row that is no real file (the update left the choice to others) changes nothing.
bool FileListLinkRefController::onLinkRef()
{
    // While the list is not active the command is reported as not handled, so OnCommand gives 0.
    if (!isActive())
        return false;
    IPelna* object = firstSelected(*this);
    if (!object || !object->hasRole(ROLE_REALFILE))
        return true;
    // The callback looks up the folder again when it is called, which is safe to do because the
    // dialog is modal and the call ends before this method returns.
    chooseLinkTarget(getProductID(), object, getFilePath(object), getFilterString(object),
                     [this](const std::string& path) { return checkRegistFilePath(path); });
    return true;
}

bool FileListLinkRefController::onUpdateLinkRef(CCmdUI* cmdUI)
{
    return updateForSelectedRow(*this, cmdUI) != 0;
}

}  // namespace veltro
