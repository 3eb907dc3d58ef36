/*
 * Decides whether a boring data file stays registered and fills its record. takeBoringData sends a
 * restore to keepsRestoredFile and every other registration to setBoringDataFileInfo, which reads
 * the file through a BoringFileReader. Only when that read fails does askToKeep put the question
 * to the user, and the answer becomes the result.
 */
#include "rules/rules_boring_120/fileregister.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <system_error>

#include "core/rules/irule.h"
#include "core/runtime/coremain.h"
#include "core/runtime/formatstring.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/msgloader.h"
#include "core/runtime/pelnarealfile.h"
#include "framework/commands/restoredfile.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/mainwindow.h"
#include "platform/win/messagebox.h"
#include "rules/rules_boring_100/boringtypes.h"
#include "rules/rules_boring_120/boringfilereader.h"

namespace rules_boring_120 {

using brisco::IPelna;

namespace {

constexpr unsigned TITLE_TEXT = 1;
constexpr unsigned NOT_BED_TEXT = 1000;
constexpr const char* UNREADABLE_TEXT = "%sを読み込めません（読み取りの権限がありません）。\nこのファイルを登録しますか。";
constexpr const char* UNOPENED_TEXT = "%sを読み込めません。\nこのファイルを登録しますか。";

// The error of opening the file for reading; 0 when it opens.
int readError(const std::string& path)
{
    // O_NONBLOCK keeps the open from waiting, as it would on a pipe without a writer, and O_NOCTTY
    // keeps a terminal from becoming the controlling one.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (descriptor < 0)
        return errno;
    ::close(descriptor);
    return 0;
}

std::string pathOf(IPelna* object)
{
    // An object without a real file gives "", which askToKeep then treats as a file that is not
    // there.
    if (!object->hasRole(brisco::ROLE_REALFILE))
        return {};
    return dynamic_cast<brisco::PelnaRealFile&>(object->getRole(brisco::ROLE_REALFILE)).getPath();
}

}  // namespace

FileRegister::FileRegister(brisco::IRule* rule) : rules_boring_100::FileRegister(rule) {}

FileRegister::~FileRegister() = default;

bool FileRegister::takeBoringData(IPelna* object, veltro::CommandParameter* parameter)
{
    if (!veltro::isRestoring(parameter))
        return setBoringDataFileInfo(object);
    return veltro::keepsRestoredFile(object, parameter, caption());
}

bool FileRegister::readBoringFile(IPelna* object, std::string& refusal)
{
    // One reader serves both calls because refusal needs the load problem kept by the failed read.
    // Its destructor removes copies that are left over.
    BoringFileReader reader(object);
    if (reader.setBoringFileXmlData())
        return true;
    refusal = reader.refusal();
    return false;
}

bool FileRegister::setBoringDataFileInfo(IPelna* object)
{
    std::string refusal;
    return readBoringFile(object, refusal) || askToKeep(object, refusal);
}

bool FileRegister::askToKeep(IPelna* object, const std::string& refusal)
{
    std::string format;
    texts().loadMsg(NOT_BED_TEXT, format);
    const std::string path = pathOf(object);
    // A file moved away since it was registered (the undo of its removal) is not blamed for its form,
    // nor one the user may not read.
    std::error_code error;
    // With the error_code form a failed lookup does not throw but counts as not there, and so does
    // a folder.
    const bool there = std::filesystem::is_regular_file(path, error);
    const int openError = there ? readError(path) : 0;
    const bool blamed = there && openError == 0;
    // EACCES picks the text about missing permission and other errors the general one. With 0 the
    // module's own text stays, and only then may the refusal be added.
    if (openError != 0)
        format = openError == EACCES ? UNREADABLE_TEXT : UNOPENED_TEXT;
    std::string question;
    if (there)
        brisco::formatString(question, format.c_str(), path.c_str());
    else
        question = veltro::missingFileQuestion(path);
    // Why the file is not taken stands before the question, on its own line.
    if (blamed && !refusal.empty()) {
        // The refusal goes in after the last line break: "A\nB" becomes "A\n", the refusal, a line
        // break and "B".
        const std::size_t lastLine = question.rfind('\n');
        question.insert(lastLine == std::string::npos ? question.size() : lastLine + 1, refusal + "\n");
    }
    return MessageBox(veltro::mainwindow::handle(), question.c_str(), caption().c_str(), MB_YESNO | MB_ICONINFORMATION)
           == IDYES;
}

brisco::MsgLoader FileRegister::texts()
{
    // The texts of the module that governs the BORING folder.
    return brisco::MsgLoader(
        brisco::CoreMain::getSpecLibraryHandle(getIRule()->getProductID(), rules_boring_100::BORING_FOLDER));
}

std::string FileRegister::caption()
{
    std::string text;
    texts().loadMsg(TITLE_TEXT, text);
    return text;
}

}  // namespace rules_boring_120
