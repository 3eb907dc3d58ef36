/*
 * Keeps a drawing's record in step with the tree while drawings are registered, moved and removed.
 * A registration is first compared with the drawings below the folder and refused on a repeated
 * path; its after-step and that of a move both end in recordSubFolder. A removal does its work
 * beforehand, while the drawing's record can still be read.
 */
#include "rules/rules_drawing_300/fileregister.h"

#include <memory>

#include "core/rules/idataeditvalidatation.h"
#include "core/rules/irule.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/pelnaxmldata.h"
#include "framework/kernel/frameworkmodule.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/logoutputitem.h"
#include "rules/designbase/designcommonfunction.h"
#include "platform/text/cp932.h"
#include "rules/rules_drawing_300/dataeditvalidatation.h"
#include "rules/rules_drawing_300/drawinguitree.h"

namespace rules_drawing_300 {

using brisco::IPelna;
using vanto::DesignCommonFunction;

namespace {

constexpr unsigned FILE_REGISTER = 24682;
constexpr unsigned DUPLICATE_MESSAGE = 61326;

}  // namespace

// An object that is null or has no real file counts as done, so both after-steps can pass on
// whatever they were given. An exception, such as the reference cast failing on the XML role,
// turns into false.
bool recordSubFolder(IPelna* object)
{
    try {
        if (!object || !object->hasRole(brisco::ROLE_REALFILE))
            return true;
        const std::string element = DesignCommonFunction::getXMLSpecialElement(object, SP_FILE_SUBFOLDER);
        auto& record = dynamic_cast<brisco::PelnaXmlData&>(object->getRole(brisco::ROLE_XMLDATA));
        IPelna* parent = parentObject(object);
        // The parent in the tree decides, not the old value. Under a parent that is no sub-folder
        // the element is cleared, and when it is already empty nothing is written.
        if (typeOf(parent) == DRAWING_SUBFOLDER)
            record.setData(element, parent->getName());
        else if (!record.getData(element).empty())
            record.setData(element, "");
        return true;
    } catch (...) {
        return false;
    }
}

FileRegister::FileRegister(brisco::IRule* rule) : IFileRegister(rule) {}

bool FileRegister::action(IPelna*, veltro::CommandParameter*)
{
    return true;
}

bool FileRegister::afterAction(IPelna* object, veltro::CommandParameter*)
{
    return recordSubFolder(object);
}

bool FileRegister::beforeAction(IPelna* target, veltro::CommandParameter* parameter)
{
    const std::string* path = veltro::getFirstParameter<std::string>(parameter, "Path");
    if (!path)
        return true;
    const bool* reading = veltro::getFirstParameter<bool>(parameter, "ReadImage");
    // A target other than the DRAWING folder is replaced by its parent. For a sub-folder lying
    // directly in DRAWING the search therefore starts at DRAWING and also finds duplicates in the
    // neighbouring sub-folders.
    IPelna* folder = typeOf(target) == DRAWING_FOLDER ? target : parentObject(target);
    if (checkRegistFilePath(folder, *path) == 0)
        return true;
    // Without a ReadImage parameter the call counts as an ordinary registration, so the refusal is
    // logged.
    if (!reading || !*reading) {
        const std::string title = veltro::extractLine(veltro::loadFrameworkString(FILE_REGISTER), 1);
        const std::string message = veltro::formatString(veltro::loadFrameworkString(DUPLICATE_MESSAGE).c_str(), path->c_str());
        veltro::sendLogOutputItem(LogOutputItem{0, title, message, {}, {}, {}});
    }
    return false;
}

unsigned FileRegister::checkRegistFilePath(IPelna* folder, std::string path)
{
    if (!folder)
        return 0;
    for (IPelna* drawing : subtreeOfTypes(folder, {DRAWING_FILE})) {
        if (!drawing->hasRole(brisco::ROLE_REALFILE))
            continue;
        const std::string registered =
            dynamic_cast<brisco::PelnaRealFile&>(drawing->getRole(brisco::ROLE_REALFILE)).getPath();
        if (registered.size() == path.size() && cp932::equalsNoCase(registered, path))
            return drawing->getID();
    }
    return 0;
}

FileRemover::FileRemover(brisco::IRule* rule) : IFileRemover(rule) {}

bool FileRemover::beforeAction(IPelna* object, veltro::CommandParameter*)
{
    try {
        if (typeOf(object) != DRAWING_FILE)
            return true;
        const std::string value = DesignCommonFunction::getXMLSpecialData(object, SP_WORK_TYPE);
        const std::string element = DesignCommonFunction::getXMLSpecialElement(object, SP_WORK_TYPE);
        // The validation object comes from the rule and is owned here. The cast finds this
        // module's own class, which has updateCommonInfo; with another class the common
        // information stays as it is. An exception on the way is dropped, so the removal goes
        // ahead regardless.
        std::unique_ptr<brisco::IDataEditValidatation> validation(getIRule()->createDataEditValidation());
        if (auto* drawing = dynamic_cast<DataEditValidatation*>(validation.get()))
            drawing->updateCommonInfo(object, element, value, "");
    } catch (...) {
    }
    return true;
}

FileMover::FileMover(brisco::IRule* rule) : IFileMover(rule) {}

bool FileMover::action(IPelna*, IPelna*)
{
    return true;
}

bool FileMover::afterAction(IPelna* moved, IPelna*)
{
    return recordSubFolder(moved);
}

}  // namespace rules_drawing_300
