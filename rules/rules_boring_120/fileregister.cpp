#include "rules/rules_boring_120/fileregister.h"

#include <filesystem>
#include <system_error>

#include "core/rules/irule.h"
#include "core/runtime/coremain.h"
#include "core/runtime/formatstring.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/msgloader.h"
#include "core/runtime/pelnarealfile.h"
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
constexpr const char* MISSING_TEXT = "%sが見つかりません。\nこのファイルを登録しますか。";

std::string pathOf(IPelna* object)
{
    if (!object->hasRole(brisco::ROLE_REALFILE))
        return {};
    return dynamic_cast<brisco::PelnaRealFile&>(object->getRole(brisco::ROLE_REALFILE)).getPath();
}

}  // namespace

FileRegister::FileRegister(brisco::IRule* rule) : IFileRegister(rule) {}

FileRegister::~FileRegister() = default;

bool FileRegister::action(IPelna*, veltro::CommandParameter*)
{
    return true;
}

bool FileRegister::isReadState(veltro::CommandParameter* parameter)
{
    if (!parameter || !parameter->getParameter("ReadImage"))
        return false;
    const bool* flag = veltro::getFirstParameter<bool>(parameter, "ReadImage");
    return flag && *flag;
}

bool FileRegister::afterAction(IPelna* object, veltro::CommandParameter* parameter)
{
    if (object->getType().pelnaID != rules_boring_100::BED_FILE || isReadState(parameter))
        return true;
    return takeBoringData(object, parameter);
}

bool FileRegister::takeBoringData(IPelna* object, veltro::CommandParameter* parameter)
{
    const bool* restore = parameter ? veltro::getFirstParameter<bool>(parameter, "Restore") : nullptr;
    if (!restore || !*restore)
        return setBoringDataFileInfo(object);
    std::error_code error;
    return std::filesystem::is_regular_file(pathOf(object), error) || askToKeep(object);
}

bool FileRegister::readBoringFile(IPelna* object)
{
    BoringFileReader reader(object);
    return reader.setBoringFileXmlData();
}

bool FileRegister::setBoringDataFileInfo(IPelna* object)
{
    return readBoringFile(object) || askToKeep(object);
}

bool FileRegister::askToKeep(IPelna* object)
{
    // The texts of the module that governs the BORING folder.
    brisco::MsgLoader texts(
        brisco::CoreMain::getSpecLibraryHandle(getIRule()->getProductID(), rules_boring_100::BORING_FOLDER));
    std::string format;
    std::string caption;
    texts.loadMsg(NOT_BED_TEXT, format);
    texts.loadMsg(TITLE_TEXT, caption);
    const std::string path = pathOf(object);
    // A file moved away since it was registered (the undo of its removal) is not blamed for its form.
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        format = MISSING_TEXT;
    std::string question;
    brisco::formatString(question, format.c_str(), path.c_str());
    return MessageBox(veltro::mainwindow::handle(), question.c_str(), caption.c_str(), MB_YESNO | MB_ICONINFORMATION)
           == IDYES;
}

}  // namespace rules_boring_120
