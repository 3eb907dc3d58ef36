#include "framework/commands/assistfilereadreciver.h"

#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include "core/masters/imageloadmasteroperator.h"
#include "core/masters/mastertype.h"
#include "core/rules/assistfileoperator.h"
#include "core/rules/illegalassistfileversion.h"
#include "core/rules/imagerunrecord.h"
#include "core/runtime/managerfetch.h"
#include "framework/commands/projectfilerequests.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/frameworkmodule.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/mainwindow.h"
#include "framework/kernel/masterrows.h"
#include "framework/kernel/windowmanager.h"
#include "framework/kernel/waitdlgfactory.h"
#include "platform/text/cp932.h"
#include "platform/win/message.h"
#include "platform/win/path.h"
#include "platform/win/messagebox.h"
#include "framework/kernel/frameworkids.h"
#include "interfaces/xmlshim/xcsxmlerror.h"
#include "interfaces/xmlshim/xmldocumentfactory.h"

namespace veltro {

namespace {

using frameworkids::NEW_READ_PROJECT;
using frameworkids::REFRESH;
using frameworkids::CLOSE_PROJECT;
constexpr unsigned CONVERT = 25078;
using frameworkids::MISSING_FILE;
constexpr unsigned OPEN_FAILED = 61294;
using frameworkids::OTHER_VERSION;
const char* const UNREADABLE =
    "中間ファイルの初期化に失敗しました。\n認識できないデータが含まれている可能性があります。";
const char* const NOT_A_PROJECT = "%s\nPelnaアシスト文書ではありません。\n(ルート要素が%sです。)";
const char* const READ_AS_MEDIUM = "\n納品媒体の管理ファイルは「ファイル > 納品媒体読込」で読み込みます。";

void showError(const std::string& text)
{
    frameworkMessageBox(text, MB_OK | MB_ICONERROR);
}

bool existing(const std::string& path)
{
    if (::access(path.c_str(), F_OK) == 0)
        return true;
    showError(formatString(loadFrameworkString(MISSING_FILE).c_str(), path.c_str()));
    return false;
}

// Loads the file and checks its version, and no more: the project and its masters stay as they are.
class ProjectFileProbe : public brisco::AssistFileOperator {
public:
    using AssistFileOperator::AssistFileOperator;
    void probe(const std::string& path)
    {
        open(path);
        checkAssistFileVersion();
    }
};

// The root element of a well-formed file that no version check accepts: a project file of any
// version has "pelnadata", any other XML is no project file at all.
std::string rootElementOf(const std::string& path)
{
    std::unique_ptr<XmlDOMDocument<>> document(XmlDocumentFactory::createDocument());
    std::vector<XcsXmlError> errors;
    if (!document || !document->load(path, errors, false))
        return std::string();
    return document->getDocument().getDocumentElement().getValue();
}

// Whether the file bears the name of a delivery medium's management file (INDEX_D.XML, ...).
bool isManagementFile(const std::string& path)
{
    auto loads = openMaster<brisco::ImageLoadMasterOperator>(brisco::MT_IMAGELOAD);
    if (!loads)
        return false;
    const std::string name = pelna::path::fileName(path);
    for (unsigned i = 1; i <= loads->getCount(); ++i) {
        const std::string listed = field(loads->indexOf(i), brisco::ImageLoadMasterOperator::LOADMAP_FILENAME);
        if (!listed.empty() && cp932::equalsNoCase(listed, name))
            return true;
    }
    return false;
}

// A file that could not be read as a project: a medium's management file (which declares a DTD
// of its own and may not read as a project at all) says how a medium is read.
std::string withMediumHint(const std::string& path, const std::string& text)
{
    try {
        return isManagementFile(path) ? text + READ_AS_MEDIUM : text;
    } catch (...) {
        return text;
    }
}

// A file refused by the version check: no project file names itself and its root, and a medium's
// management file says how a medium is read; a project file of another version that no module
// converts gets the message for that version.
void refuseOtherFile(const std::string& path)
{
    const std::string root = rootElementOf(path);
    if (root == brisco::AssistFileOperator::TAG_DATA)
        showError(loadFrameworkString(OTHER_VERSION));
    else
        showError(withMediumHint(path, formatString(NOT_A_PROJECT, path.c_str(), root.c_str())));
}

}  // namespace

bool AssistFileReadReciver::checkOpenable(unsigned productId, const std::string& path)
{
    try {
        if (!existing(path))
            return false;
        try {
            ProjectFileProbe(productId).probe(path);
        } catch (const brisco::IllegalAssistFileVersion&) {
            std::unique_ptr<ICommand> conversion(getManagerAs<CommandUtils>()->createCommand(CONVERT));
            if (!conversion) {
                refuseOtherFile(path);
                return false;
            }
        }
        return true;
    } catch (const brisco::PelnaCoreException& failure) {
        showError(withMediumHint(path, failure.what()));
    } catch (...) {
        showError(withMediumHint(path, loadFrameworkString(OPEN_FAILED)));
    }
    return false;
}

bool AssistFileReadReciver::action()
{
    const std::string* path = getFirstParameter<std::string>(getParameter(), "Path");
    try {
        if (!path || !existing(*path))
            return false;
        return read(*path);
    } catch (const brisco::PelnaCoreException& failure) {
        showError(path ? withMediumHint(*path, failure.what()) : std::string(failure.what()));
    } catch (...) {
        showError(path ? withMediumHint(*path, loadFrameworkString(OPEN_FAILED)) : loadFrameworkString(OPEN_FAILED));
    }
    return false;
}

bool AssistFileReadReciver::read(const std::string& path)
{
    const unsigned productId = getProductID();
    brisco::AssistFileOperator reader(productId);
    bool ready = false;
    try {
        ready = reader.initRead(path);
    } catch (const brisco::IllegalAssistFileVersion&) {
        if (rootElementOf(path) != brisco::AssistFileOperator::TAG_DATA) {
            refuseOtherFile(path);
            return false;
        }
        if (!convertAssistFile(path)) {
            showError(loadFrameworkString(OTHER_VERSION));
            return false;
        }
        return reader.initRead(path) && readInto(reader, path);
    }
    if (!ready) {
        showError(withMediumHint(path, UNREADABLE));
        return false;
    }
    return readInto(reader, path);
}

bool AssistFileReadReciver::readInto(brisco::AssistFileOperator& reader, const std::string& path)
{
    const unsigned productId = getProductID();
    auto* windows = brisco::fetchManager<WindowManager>(productId, WindowManager::MANAGER_ID);
    Observer* before = windows->getMainTreeObserver();
    auto* empty = new CommandParameter({productId, NEW_READ_PROJECT, 0});
    empty->setParameter("GeneralInt", new int(0), nullptr);
    mainwindow::sendRequest(NEW_READ_PROJECT, empty);
    // The file's guidelines could not make a project (say, its default kind is
    // missing): reading on would fill no tree and report the open as done.
    Observer* after = windows->getMainTreeObserver();
    if (!after || after == before) {
        showError(UNREADABLE);
        // The folders made before the failure would stand in the way of the next project.
        if (!after && mainwindow::handle())
            ::SendMessage(mainwindow::handle(), WM_USER, CLOSE_PROJECT, 0);
        return false;
    }

    std::unique_ptr<cWaitDialog> wait(WaitDlgFactory::getInstance()->createWaitDlg());
    if (wait)
        wait->Show();
    if (!reader.readAssistFile())
        return false;
    registerRecentProjectFile(getParameter());
    showProjectFileTitle(path);
    // An image of this project that moved its files and was not saved after: its records find
    // them where the image put them, and the project is to be saved.
    bool repointed = false;
    const std::string moved = brisco::ImageRunRecord::applyTo(path, repointed);
    if (repointed)
        getManagerAs<CommandUtils>()->modified(true);
    if (HWND main = mainwindow::handle())
        ::SendMessage(main, WM_USER, REFRESH, 0);
    wait.reset();
    if (!moved.empty())
        frameworkMessageBox(moved, MB_OK | MB_ICONINFORMATION);
    return Reciver::action();
}

bool AssistFileReadReciver::convertAssistFile(const std::string& path)
{
    auto* bag = new CommandParameter({getProductID(), CONVERT, 0});
    bag->setParameter("Path", new std::string(path), nullptr);
    ICommand* command = getManagerAs<CommandUtils>()->createCommand(CONVERT);
    // Without a module that supplies the conversion this version cannot be opened.
    if (!command) {
        delete bag;
        return false;
    }
    command->setParameter(bag);
    return runProcessCommand(command);
}

}  // namespace veltro
