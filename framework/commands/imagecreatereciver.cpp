/*
 * Runs one delivery image from the user's command to the closing message, with an optional data
 * check and a question in front. Both long steps go to worker threads shown under a modal progress
 * dialog, and this code reads their results only after that dialog has ended. The image worker is
 * lent pointers to locals of the running action, so they are set before the run and taken back
 * after it. The counts of the data check stay in the object and reappear in the question and in
 * the message after a good image.
 */
#include "framework/commands/imagecreatereciver.h"

#include <memory>
#include <string>
#include <new>

#include "core/rules/earlierimage.h"
#include "core/rules/imagefiles.h"
#include "core/rules/imageoperator.h"
#include "core/rules/imagestaging.h"
#include "core/runtime/formatstring.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/pelnafolder.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"
#include "framework/commands/datacheckthread.h"
#include "framework/commands/imagecreatethread.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/commandutils.h"
#include "framework/kernel/frameworkmodule.h"
#include "framework/kernel/mainwindow.h"
#include "framework/kernel/threadmanager.h"
#include "framework/kernel/waitdlgfactory.h"
#include "framework/panes/progressdlg.h"
#include "framework/panes/resultexport.h"
#include "platform/win/messagebox.h"
#include "platform/win/message.h"
#include "platform/win/module.h"
#include "platform/win/resource.h"
#include "platform/win/shell.h"
#include "framework/kernel/frameworkids.h"

namespace veltro {

namespace {

constexpr unsigned CHECK_BEFORE_IMAGE = 5;
constexpr unsigned WRITE_REPORT = 4;
using frameworkids::CLEAR_RESULTS;
using frameworkids::CHECK_RESULT_OBSERVER;
constexpr unsigned IMAGE_WRITTEN = 40961;
constexpr unsigned NOT_COMPLETED = 61269;
constexpr unsigned GO_ON = 61333;

const pelna::StringTable strings(PELNA_THIS_MODULE(), {
    {NOT_COMPLETED, "電子納品イメージ作成は正常に終了しませんでした。"},
    {GO_ON, "データチェックが終了しました。\nこのまま処理を続けますか？"},
});

// The wait dialog of the command, released wherever the command ends.
class WaitScope {
public:
    WaitScope() { open(); }
    ~WaitScope() { close(); }
    WaitScope(const WaitScope&) = delete;
    WaitScope& operator=(const WaitScope&) = delete;

    void open()
    {
        // Closing first lets open() be called again at any time without losing hold of a dialog
        // that is still up.
        close();
        m_dialog = WaitDlgFactory::getInstance()->createWaitDlg();
        if (m_dialog)
            m_dialog->Show();
    }
    void close()
    {
        if (!m_dialog)
            return;
        m_dialog->Close();
        WaitDlgFactory::getInstance()->releaseWaitDlg(m_dialog);
        m_dialog = nullptr;
    }

private:
    cWaitDialog* m_dialog = nullptr;
};

// A line after a message that says how many errors and warnings the data check found; none
// when it found none.
std::string findingsLine(unsigned errors, unsigned warnings)
{
    // The text starts with an empty line so that callers can append it straight to a message. With
    // 2 errors and 0 warnings both numbers are still given.
    if (errors == 0 && warnings == 0)
        return {};
    std::string line;
    brisco::formatString(line, "\n\nデータチェックでエラーが%u件、警告が%u件見つかっています。", errors, warnings);
    return line;
}

int show(const std::string& text, UINT type)
{
    return MessageBox(mainwindow::handle(), text.c_str(), "Pelnaアシスト", type | MB_SYSTEMMODAL);
}

// Runs the worker under the progress dialog; a worker the dialog did not see to its end is stopped.
void runUnderProgress(ThreadBase* worker, const char* title)
{
    // The scope has to be in place before the dialog is built, and it lasts until the dialog is
    // gone.
    pelna::ResourceModuleScope resources(frameworkModule());
    ProgressDlg progress(mainwindow::get());
    progress.setTitle(title);
    progress.setThread(worker);
    progress.DoModal();
    if (!progress.isDone())
        worker->stopAndWait();
}

}  // namespace

ImageCreateReciver::ImageCreateReciver(MacroMement* records, CommandParameter* bag) : Reciver(records, bag) {}

unsigned ImageCreateReciver::getProductID()
{
    return Reciver::getProductID();
}

bool ImageCreateReciver::action()
{
    // An exception from any step ends the command as false without a message of its own; unwinding
    // still closes the wait dialog through WaitScope.
    try {
        WaitScope wait;
        CommandParameter* bag = getParameter();
        std::list<void*>* values = bag ? bag->getParameter("ImageInfomation") : nullptr;
        if (!values || values->empty() || !values->front())
            return false;
        // The record is copied, so taking 0 out of specIDs further down leaves the command's
        // parameter as it was.
        brisco::IMAGE_INFO info = *static_cast<brisco::IMAGE_INFO*>(values->front());

        if (checkImageOption(info.optionIDs, CHECK_BEFORE_IMAGE)) {
            if (!startDataCheck(info.specIDs))
                return false;
            // The wait dialog is taken down before the question and put up again only when the
            // user goes on.
            wait.close();
            if (show(loadFrameworkString(GO_ON) + findingsLine(m_errors, m_warnings), MB_YESNO | MB_ICONINFORMATION) !=
                IDYES)
                return false;
            wait.open();
        }

        auto* threads = brisco::fetchManager<ThreadManager>(getProductID(), ThreadManager::MANAGER_ID);
        // The cast gives null for a missing thread as well as for one of another class, and both
        // end the command before anything is written.
        auto* worker = dynamic_cast<ImageCreateThread*>(threads->getThread(ImageCreateThread::THREAD_TYPE));
        if (!worker)
            return false;
        brisco::ImageOperator image(getProductID());
        // What a killed run left is undone or finished before the worker looks for the project's files.
        const brisco::ImageStaging::Recovery recovered = brisco::ImageStaging::recoverKilledRuns(info.outputFolder);
        image.noteRemark(recovered.text);
        // Kept in a flag because the project is marked as modified only after the run, together
        // with the files that the run itself moves.
        bool repointed = brisco::earlierimage::repoint(recovered.moved);
        brisco::ImageResultList output;
        // The dialog gives 0 for a project without an index file: the check takes it for the
        // project's root, the image for no guideline of its own.
        info.specIDs.remove(0u);
        worker->setOperator(&image);
        worker->setInfo(&info);
        worker->setOutputList(&output);
        // The function runs on the worker's thread and refers to locals of this call, which is why
        // it is cleared below before they go. A report that cannot be written adds a remark to the
        // closing message but leaves the image a success.
        worker->setFinishing([&] {
            if (checkImageOption(info.optionIDs, WRITE_REPORT) && !output.empty() && !saveReportFile(output, info.outputFolder))
                image.noteRemark("PelnaLog.CSVを書き込めませんでした。");
        });
        runUnderProgress(worker, "イメージ作成中...");
        worker->clearThread();
        worker->clearProgressWnd();
        // By now the worker is done or has been stopped by runUnderProgress, so the result no
        // longer changes.
        const int result = worker->getResult();
        // The worker only points to what this run owns.
        worker->setOperator(nullptr);
        worker->setInfo(nullptr);
        worker->setOutputList(nullptr);
        worker->setFinishing(nullptr);
        // The project's files moved out of an earlier image are found where they are now; saved,
        // the project keeps their places.
        repointed = brisco::earlierimage::repoint(image.movedFiles()) || repointed;
        // Either repoint is enough to mark the project as modified. The call for this run stands
        // left of the ||, so it is made even when the recovery has already changed something.
        if (auto* utils = brisco::castManager<CommandUtils>({getProductID(), CommandUtils::MANAGER_ID}); utils && repointed)
            utils->modified(true);
        const std::string remarks = image.remarks().empty() ? std::string() : "\n\n" + image.remarks();

        if (result != ImageCreateThread::SUCCEEDED) {
            // A run without success also gets its temporary files deleted, and the remarks are
            // shown with its message too, since files may have been moved before it stopped.
            deleteTempFiles(image.getTempPath());
            wait.close();
            std::string text = loadFrameworkString(NOT_COMPLETED);
            if (result == ImageCreateThread::FAILED && !image.failure().empty())
                text += "\n\n" + image.failure();
            show(text + remarks, MB_OK | MB_ICONEXCLAMATION);
            return false;
        }
        // ShellExecute reports success by a value above 32. A failure here does not fail the
        // image; it only adds the output folder to the closing message.
        const bool opened = reinterpret_cast<INT_PTR>(ShellExecute(mainwindow::handle(), "open", info.outputFolder.c_str(),
                                                                    nullptr, nullptr, SW_SHOWNORMAL)) > 32;
        deleteTempFiles(image.getTempPath());
        // SendMessage returns only after the window has handled the message, so the address of the
        // local folder name stays valid for as long as the receiver needs it during the call.
        if (HWND main = mainwindow::handle())
            ::SendMessage(main, WM_USER, IMAGE_WRITTEN, reinterpret_cast<LPARAM>(&info.outputFolder));
        wait.close();
        // Where no file manager opens the folder, the one closing message says where the image is.
        const std::string where =
            opened ? std::string() : "\n\n出力先フォルダを開くファイルマネージャが見つかりませんでした。\n出力先: " + info.outputFolder;
        show("イメージ作成が正常に終了しました。" + where + remarks + findingsLine(m_errors, m_warnings), MB_OK | MB_ICONINFORMATION);
        return true;
    } catch (...) {
        return false;
    }
}

unsigned ImageCreateReciver::getSpecFolderObjectID(unsigned typeId)
{
    auto* hierarchy = brisco::fetchActiveManager<brisco::HierarchyManager>(brisco::HierarchyManager::MANAGER_ID);
    brisco::TreeNode* root = hierarchy->getRoot();
    if (!root)
        return 0;
    brisco::PelnaIDFilter filter(typeId, true);
    brisco::NodeIterator walk(root, true, &filter);
    brisco::TreeNode* node = walk.getNext();
    // A node without an object counts as not found and gives 0, like a type that is missing from
    // the tree.
    return node && node->getReference() ? node->getReference()->getID() : 0;
}

bool ImageCreateReciver::startDataCheck(std::list<unsigned> typeIds)
{
    // The results of an earlier check are cleared before the new one starts, so that the two do
    // not mix in the result list.
    auto* clear = new CommandParameter({getProductID(), CLEAR_RESULTS, 0});
    clear->setParameter("ResultAllClear", new bool(false), nullptr);
    clear->setParameter("ObserverType", new int(CHECK_RESULT_OBSERVER), nullptr);
    mainwindow::sendRequest(CLEAR_RESULTS, clear);

    std::list<unsigned> ids;
    // Each type adds exactly one entry; a type without a folder in the tree goes in as 0 rather
    // than being dropped.
    for (unsigned type : typeIds)
        ids.push_back(getSpecFolderObjectID(type));
    auto* threads = brisco::fetchManager<ThreadManager>(getProductID(), ThreadManager::MANAGER_ID);
    auto* worker = dynamic_cast<DataCheckThread*>(threads->getThread(DataCheckThread::THREAD_TYPE));
    if (!worker)
        return false;
    worker->set(ids);
    runUnderProgress(worker, "データチェック中...");
    worker->clearThread();
    worker->clearProgressWnd();
    // The counts are fetched for the question and the closing message. Returning true means only
    // that the worker was found and run, not that the data has no errors: that decision is left to
    // the user.
    m_errors = worker->errorCount();
    m_warnings = worker->warningCount();
    return true;
}

bool ImageCreateReciver::checkImageOption(std::list<unsigned> options, unsigned option)
{
    for (unsigned value : options) {
        if (value == option)
            return true;
    }
    return false;
}

bool ImageCreateReciver::saveReportFile(brisco::ImageResultList& outputList, std::string outputFolder)
{
    // Without a delivered file the report goes nowhere.
    if (outputList.empty())
        return false;
    std::string path;
    // The medium number has at least two digits: the folder "/out" and medium 1 give
    // "/out/DISK01/PelnaLog.CSV".
    brisco::formatString(path, "%s/%s%02u/%s", outputFolder.c_str(), "DISK", outputList.front().second,
                         "PelnaLog.CSV");
    std::string text = "ファイル名,オリジナルファイル名,格納フォルダ,格納メディア番号\n";
    for (const auto& [object, medium] : outputList) {
        brisco::TreeNode* node = object ? object->getTreeMainRef() : nullptr;
        // An object that is no longer in the tree has no folder to name and gets no row.
        if (!node)
            continue;
        std::string folder;
        // The climb starts at the parent and stops at the nearest ancestor with a folder role,
        // passing over nodes without one. If there is none, the folder column stays empty.
        for (brisco::TreeNode* at = node->getParentNode(); at; at = at->getParentNode()) {
            brisco::IPelna* owner = at->getReference();
            if (owner && owner->hasRole(brisco::ROLE_FOLDER)) {
                folder = dynamic_cast<brisco::PelnaFolder&>(owner->getRole(brisco::ROLE_FOLDER)).getPath();
                break;
            }
        }
        // Only one leading slash is taken off: "/A/B" is written as "A/B".
        if (!folder.empty() && folder.front() == '/')
            folder.erase(0, 1);
        std::string line;
        brisco::formatString(line, "%s,%s,%s,%u\n", object->getImageName().c_str(), object->getName().c_str(),
                             folder.c_str(), medium);
        text += line;
    }
    return writeShiftJisText(path, text);
}

void ImageCreateReciver::deleteTempFiles(std::string folder)
{
    brisco::imagefiles::removeTemporaryFiles(folder);
}

ImageCreateCommand::ImageCreateCommand(COMMAND_TYPE type) : ICommand(type) {}

Reciver* ImageCreateCommand::createReceiver()
{
    // With nothrow a failed allocation gives the caller a null receiver instead of an exception.
    return new (std::nothrow) ImageCreateReciver(getMement(), getParameter());
}

}  // namespace veltro
