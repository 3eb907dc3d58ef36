/*
 * Ends the reading of a delivery image by handing it to ImageOperator, either whole from the
 * temporary read folder or one guideline kind at a time. The whole read takes its inputs out of
 * the command's bag, reads, checks the structure and sends each finding on as a request. The
 * partial read first finds the kind's management file, then settles the guideline version, from
 * the parent kind when that is unambiguous, else from the file's own head, and only then reads. On
 * success both mark the project modified before the refresh request goes out.
 */
#include "framework/commands/imagereadreciver.h"

#include <memory>

#include "core/masters/commonmastermanager.h"
#include "core/masters/imageloadmasteroperator.h"
#include "core/masters/imaster.h"
#include "core/masters/mastertype.h"
#include "core/masters/specdefmasteroperator.h"
#include "core/masters/structmasteroperator.h"
#include "core/rules/checkresult.h"
#include "core/rules/imageoperator.h"
#include "core/rules/imagereaddatacreater.h"
#include "core/rules/rulesfactory.h"
#include "core/rules/xmlfileinforeader.h"
#include "core/runtime/coremain.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/pelnacoreexception.h"
#include "framework/commands/guidelineleftout.h"
#include "framework/commands/indexcontrolfile.h"
#include "framework/dialogs/speccompetitiondlg.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/commandutils.h"
#include "framework/kernel/frameworkmodule.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/mainwindow.h"
#include "framework/kernel/masterrows.h"
#include "framework/kernel/waitdlgfactory.h"
#include "framework/kernel/windowmanager.h"
#include "platform/mfc/cwnd.h"
#include "platform/win/path.h"
#include "platform/win/resource.h"
#include "framework/kernel/frameworkids.h"

namespace veltro {

namespace path = pelna::path;
using brisco::ImageLoadMasterOperator;
using brisco::MasterData;

namespace {

using frameworkids::CHECK_RESULT;
using frameworkids::REFRESH;
using frameworkids::MSG_READ_FAILED;
using frameworkids::MSG_COMPETITION;

void showReadFailed()
{
    frameworkMessageBox(loadFrameworkString(MSG_READ_FAILED), MB_OK);
}

// The caller owns the dialog and keeps it up by holding the pointer. The result is null when the
// factory makes none; the read then runs without one.
std::unique_ptr<cWaitDialog> showWaitDialog()
{
    std::unique_ptr<cWaitDialog> wait(WaitDlgFactory::getInstance()->createWaitDlg());
    if (wait)
        wait->Show();
    return wait;
}

// The receiver's own copy of the collected media files; it owns its entries.
class ReadFileCopy {
public:
    // A null map gives an empty copy, and an entry with null info keeps its key with a null
    // pointer. The other entries are cloned, so this map and the bag's never share an info object.
    explicit ReadFileCopy(const brisco::ReadFileMap* files)
    {
        if (!files)
            return;
        // In the map's own order, each entry goes in at the end without a search.
        for (const auto& [key, info] : *files)
            m_files.emplace_hint(m_files.end(), key, info ? new brisco::READFILE_INFO(*info) : nullptr);
    }
    ~ReadFileCopy()
    {
        for (auto& entry : m_files)
            delete entry.second;
    }
    // A member-wise copy would hold the same pointers, and both destructors would delete them.
    ReadFileCopy(const ReadFileCopy&) = delete;
    ReadFileCopy& operator=(const ReadFileCopy&) = delete;

    brisco::ReadFileMap& files() { return m_files; }

private:
    brisco::ReadFileMap m_files;
};

// Returns a copy, so the result does not depend on how long the bag lives. A parameter the bag
// lacks gives the fallback: without "MediaNum" the whole read goes on with 0.
template <typename T>
T valueOr(CommandParameter* bag, const char* key, T fallback)
{
    const T* value = getFirstParameter<T>(bag, key);
    return value ? *value : fallback;
}

}  // namespace

// Nothing is read here: the controller reads the media before any command runs.
bool ImageReadReciver::action()
{
    // The observer itself is dropped. The call only decides the result: a PelnaCoreException on
    // the way to it becomes false.
    try {
        brisco::fetchActiveManager<WindowManager>(WindowManager::MANAGER_ID)->getMainTreeObserver();
        return true;
    } catch (const brisco::PelnaCoreException&) {
        return false;
    }
}

bool ImageAllReadCheckReciver::action()
{
    return false;
}

std::string ImageAllReadReciver::getIndexFileName()
{
    return indexControlFileName();
}

bool ImageAllReadReciver::action()
{
    // Declared outside the try, so the dialog still exists while a handler shows its message and
    // goes only when the method returns.
    std::unique_ptr<cWaitDialog> wait;
    try {
        CommandParameter* bag = getParameter();
        const std::string medium = valueOr<std::string>(bag, "Path", {});
        const std::string temporary = valueOr<std::string>(bag, "ElementName", {});
        ReadFileCopy files(getFirstParameter<brisco::ReadFileMap>(bag, "ReadFileInfo"));
        const unsigned mediaNum = valueOr<unsigned>(bag, "MediaNum", 0);
        const unsigned mediaMax = valueOr<unsigned>(bag, "MediaMax", 0);

        brisco::ImageOperator image(getProductID());
        wait = showWaitDialog();
        if (!image.readAllImage(medium, temporary, files.files(), mediaNum, mediaMax)) {
            showReadFailed();
            return false;
        }
        std::vector<brisco::CheckResult> results;
        // The check works on the temporary folder, so it can only follow the read that uses it.
        // Findings do not fail the command; each becomes a request of its own.
        image.checkImageStruct(results, temporary);
        for (const brisco::CheckResult& finding : results) {
            auto* report = new CommandParameter({brisco::CoreMain::getActiveProductID(), CHECK_RESULT, false});
            // The finding is cloned because the results vector ends with this call; the delete
            // function leaves the clone's release to the bag.
            report->setParameter("CheckResult", new brisco::CheckResult(finding), CommandParameter::defaultDeleteFunc);
            mainwindow::sendRequest(CHECK_RESULT, report);
        }
        // The name is asked for after the read, since it is looked up in the project tree. When
        // the tree has no index control file the name is empty: the medium "D:\A" then gives the
        // title "D:\A/".
        if (CWnd* main = mainwindow::get())
            main->SetWindowText((medium + "/" + getIndexFileName()).c_str());
        // The project read in has never been saved: closing it asks first.
        brisco::fetchManager<CommandUtils>(getProductID(), CommandUtils::MANAGER_ID)->modified(true);
        mainwindow::sendRequest(REFRESH, nullptr);
        return true;
    } catch (const brisco::PelnaCoreException& e) {
        frameworkMessageBox(e.what(), MB_OK);
        return false;
    } catch (...) {
        showReadFailed();
        return false;
    }
}

bool ImagePartReadReciver::action()
{
    std::unique_ptr<cWaitDialog> wait;
    try {
        const auto* given = getFirstParameter<brisco::READIMAGE_INFO>(getParameter(), "ReadImageInfo");
        // Works on a copy, as the helpers take a pointer they could write through. Without a
        // request the default one is used, and a kind not listed in it ends the command just
        // below, with no message.
        brisco::READIMAGE_INFO info = given ? *given : brisco::READIMAGE_INFO{};
        const unsigned id = valueOr<unsigned>(getParameter(), "PelnaID", 0);
        std::string file;
        if (!getFileXMLPath(id, &info, file))
            return false;
        // A file of an edition no guideline here reads is named as the whole read names it.
        if (XMLFILE_INFO head; XmlFileInfoReader(file).getXmlFileInfo(head) &&
                               !brisco::editionRead(path::fileName(file), head)) {
            frameworkMessageBox(brisco::unreadEdition(path::fileName(file), head), MB_OK | MB_ICONWARNING);
            return false;
        }
        std::string spec;
        // The order matters: a version taken from the parent spares the user the question that
        // getReadXMLSpec may ask. The second call runs only when the first gives no version, and
        // its failure, a cancelled dialog included, ends the command without a message.
        if (!getDependencyChildCheck(id, &info, spec) && !getReadXMLSpec(id, file, spec))
            return false;
        // A kind the project follows no version of has no reader: the user is told which file
        // stays unread and why, rather than that the read failed.
        if (const std::string missing = kindLeftOutLine(id, file); !missing.empty()) {
            frameworkMessageBox(loadFrameworkString(MSG_READ_FAILED) + "\n" + missing, MB_OK | MB_ICONWARNING);
            return false;
        }
        brisco::ImageOperator image(getProductID());
        // Shown only now, after the steps that may open the competition dialog or a warning, so
        // that it covers the read alone.
        wait = showWaitDialog();
        if (!image.readPartImage(id, &info, spec)) {
            showReadFailed();
            return false;
        }
        // What was read in is saved by no one yet: closing the project asks first.
        brisco::fetchManager<CommandUtils>(getProductID(), CommandUtils::MANAGER_ID)->modified(true);
        mainwindow::sendRequest(REFRESH, nullptr);
        return true;
    } catch (const brisco::PelnaCoreException& e) {
        frameworkMessageBox(e.what(), MB_OK);
        return false;
    } catch (...) {
        return false;
    }
}

bool ImagePartReadReciver::getFileXMLPath(unsigned id, brisco::READIMAGE_INFO* info, std::string& file)
{
    // The returned managers are not used. A missing hierarchy manager throws here, and action()
    // shows that exception's text instead of ending silently.
    getManagerAs<brisco::HierarchyManager>(brisco::HierarchyManager::MANAGER_ID);
    getManagerAs<brisco::RulesFactory>(brisco::RulesFactory::MANAGER_ID);
    // The first entry listed for the kind wins; later ones with the same id are not looked at.
    for (const auto& [listed, management] : info->files) {
        if (listed == id) {
            file = management;
            return true;
        }
    }
    file.clear();
    return false;
}

// Looks the file up in the image-load master by name, DTD, kind and the base name the reader finds
// applied. One row decides, several are put to the user, and none leads to a wider lookup without
// the kind. False means that no version was settled.
bool ImagePartReadReciver::getReadXMLSpec(unsigned id, std::string file, std::string& spec)
{
    // Cleared first, because an empty version is what sends the code below to the wider lookup.
    spec.clear();
    XmlFileInfoReader reader(file);
    XMLFILE_INFO head;
    if (!reader.getXmlFileInfo(head))
        return false;
    const std::string fileName = path::fileName(file);
    std::string applied;
    reader.getSpecBaseName(applied);
    auto loads = openMaster<ImageLoadMasterOperator>(brisco::MT_IMAGELOAD);
    if (!loads)
        return false;
    std::vector<MasterData> matches;
    loads->findItemsEx(matches, fileName, head.dtdVersion, "", std::to_string(id), "", head.dtdFile, applied);
    // With one row its version is taken; with three the dialog opens, and Cancel returns false
    // without trying the fallback. With none, spec stays empty and the fallback runs.
    if (matches.size() == 1)
        spec = field(matches.front(), ImageLoadMasterOperator::LOADMAP_SPEC);
    else if (matches.size() > 1 && !CompetitionDlg(spec, matches))
        return false;
    // A single matching row whose version field is empty also ends up here. The first row of the
    // wider lookup is taken without asking, however many there are.
    if (spec.empty()) {
        std::vector<MasterData> fallback;
        if (!loads->getSpecs(fallback, fileName, head.dtdVersion, ""))
            return false;
        spec = field(fallback.front(), ImageLoadMasterOperator::LOADMAP_SPEC);
    }
    return true;
}

// Each false only says that the parent cannot decide; the caller then goes by the kind's own file.
// The version is written on success alone, so a failed try leaves spec as it was.
bool ImagePartReadReciver::getDependencyChildCheck(unsigned id, brisco::READIMAGE_INFO* info, std::string& spec)
{
    auto specs = openMaster<brisco::SpecDefMasterOperator>(brisco::MT_SPECDEF);
    if (!specs)
        return false;
    const MasterData entry = specs->getSpecDataByPelnaID(id);
    if (entry.isNull())
        return false;
    std::unique_ptr<brisco::IMaster> structure(specs->getStructMaster(id));
    if (!structure)
        return false;
    // The operator is a temporary that is gone at the end of this statement, while the structure
    // master stays owned by the pointer above.
    const unsigned parent = brisco::StructMasterOperator(structure.get(), false)
                                .getDependency(field(entry, brisco::SpecDefMasterOperator::MFM_SPEC));
    // Zero means no parent, and a kind that names itself has no other file to take a version from.
    if (parent == 0 || parent == id)
        return false;
    std::string parentFile;
    for (const auto& [listed, management] : info->files) {
        if (listed == parent) {
            parentFile = management;
            break;
        }
    }
    // The parent has to be part of the same read. With kind 5 depending on kind 3, the request
    // must list a file for 3, and the version found for that file becomes the version of 5.
    if (parentFile.empty())
        return false;
    XMLFILE_INFO head;
    if (!XmlFileInfoReader(parentFile).getXmlFileInfo(head))
        return false;
    auto loads = openMaster<ImageLoadMasterOperator>(brisco::MT_IMAGELOAD);
    if (!loads)
        return false;
    std::vector<MasterData> matches;
    loads->findItems(matches, path::fileName(parentFile), head.dtdVersion, "", std::to_string(parent), "",
                     head.dtdFile);
    // Several fitting versions are not put to the user here, as the question would concern the
    // parent's file and not the one being read.
    if (matches.size() != 1)
        return false;
    spec = field(matches.front(), ImageLoadMasterOperator::LOADMAP_SPEC);
    return true;
}

// On any answer but OK the version is left untouched and false is returned.
bool ImagePartReadReciver::CompetitionDlg(std::string& spec, std::vector<MasterData> candidates)
{
    SpecCompetitionDlg dialog(loadFrameworkString(MSG_COMPETITION).c_str(), nullptr);
    dialog.setCandidates(std::move(candidates));
    dialog.m_mode = 2;
    INT_PTR result = 0;
    {
        // The scope switches resource lookup to the framework module for the modal run only; the
        // closing brace restores it before the answer is handled.
        pelna::ResourceModuleScope resources(frameworkModule());
        result = dialog.DoModal();
    }
    if (result != IDOK)
        return false;
    spec = dialog.m_result.spec;
    return true;
}

}  // namespace veltro
