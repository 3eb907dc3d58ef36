/*
 * Turns the "Target" id of a command into a preview window fed by a subject and observer pair. The
 * action first checks that the object's file is there, then settles whether related files are to
 * be shown, and only then fills the subject: with a real path, or with paths of copies and
 * generated XML in the temporary folder. The window is opened before the subject's first update,
 * and the subject goes to the change manager only after that update succeeded. A failing step ends
 * the action with false, so the base action runs last and only on success.
 */
#include "framework/commands/filepreviewreciver.h"

#include <filesystem>
#include <memory>

#include "core/masters/commonmastermanager.h"
#include "core/masters/commonmasteroperator.h"
#include "core/masters/mastertype.h"
#include "core/masters/relatemasteroperator.h"
#include "core/masters/schemamasteroperator.h"
#include "core/masters/schemaversions.h"
#include "core/runtime/fileinfogetter.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/pelnacoreexception.h"
#include "core/runtime/pelnamedia.h"
#include "core/runtime/pelnarelate.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnaxmldata.h"
#include "framework/commands/filepreviewsubject.h"
#include "framework/commands/managementxmlfile.h"
#include "framework/commands/relatethumbnailsubject.h"
#include "framework/kernel/changemanager.h"
#include "framework/kernel/frameworkmodule.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/observer.h"
#include "framework/kernel/windowmanager.h"
#include "framework/panes/filepreviewobserver.h"
#include "framework/panes/thumbnailobserver.h"
#include "platform/mfc/cframewnd.h"
#include "platform/text/cp932.h"
#include "platform/win/files.h"
#include "platform/win/messagebox.h"
#include "framework/kernel/frameworkids.h"

namespace veltro {

namespace {

namespace fs = std::filesystem;

constexpr unsigned PREVIEW_WINDOW = 8;
using frameworkids::RELATE_PREVIEW_SPLIT;
// Format text that takes the medium's number as its one argument.
constexpr unsigned SET_THE_DISK = 61320;
constexpr unsigned NOT_ON_DISK = 61335;
constexpr unsigned FILE_NOT_FOUND = 61317;

// The part before the last separator: "D:/spec/a.xsd" gives "D:/spec", and a bare file name gives
// an empty string.
std::string folderOf(const std::string& path)
{
    return fs::path(path).parent_path().string();
}

// A copy in the temporary folder, writable; its path, or empty when it failed.
std::string copyToTemp(const std::string& folder, const std::string& name)
{
    // The name is appended to the temporary path as it stands, so one holding '/' or ".." is
    // refused, as is an empty one, which would name the folder itself.
    if (name.empty() || name.find('/') != std::string::npos || name.find("..") != std::string::npos)
        return std::string();
    const std::string source = (fs::path(folder) / name).string();
    const std::string copy = FilePreViewReciver::getTempPath() + name;
    // FALSE lets the copy replace one left by an earlier preview.
    if (!::CopyFile(source.c_str(), copy.c_str(), FALSE))
        return std::string();
    // CopyFile carries the source's attributes over. A copy left read-only would make the next
    // CopyFile onto the same name fail.
    if (!::SetFileAttributes(copy.c_str(), FILE_ATTRIBUTE_NORMAL))
        return std::string();
    return copy;
}

// Empty for an object without a real file, which checkFileExists lets through.
std::string realPathOf(brisco::IPelna* object)
{
    if (!object->hasRole(brisco::ROLE_REALFILE))
        return std::string();
    return dynamic_cast<brisco::PelnaRealFile&>(object->getRole(brisco::ROLE_REALFILE)).getPath();
}

}  // namespace

std::string FilePreViewReciver::getTempPath()
{
    char buffer[MAX_PATH] = {};
    const DWORD length = ::GetTempPath(sizeof buffer, buffer);
    // GetTempPath returns 0 on failure and, when the buffer is too small, the size it needs. With
    // a buffer of 260, a result of 259 still fits with its terminator, while 260 or more means
    // nothing usable was written. Past this test the path is not empty, so back() below is valid.
    if (length == 0 || length >= sizeof buffer)
        throw brisco::PelnaCoreException();
    std::string path(buffer, length);
    if (path.back() != '/')
        path += '/';
    return path;
}

bool FilePreViewReciver::checkFileExists(brisco::IPelna* object)
{
    // An object without a real file has nothing to look for on disk and passes.
    if (!object->hasRole(brisco::ROLE_REALFILE))
        return true;
    const std::string path = dynamic_cast<brisco::PelnaRealFile&>(object->getRole(brisco::ROLE_REALFILE)).getPath();
    std::error_code error;
    // The overload with an error code does not throw; a path that cannot be examined counts as
    // missing.
    if (fs::exists(path, error))
        return true;
    if (object->hasRole(brisco::ROLE_MEDIA)) {
        const int medium = dynamic_cast<brisco::PelnaMedia&>(object->getRole(brisco::ROLE_MEDIA)).getMediaNum();
        // Medium 0 has no number worth asking the user for, so it gets the text without one.
        if (medium != 0)
            frameworkMessageBox(formatString(loadFrameworkString(SET_THE_DISK).c_str(), medium),
                                MB_OK | MB_ICONINFORMATION);
        else
            frameworkMessageBox(loadFrameworkString(NOT_ON_DISK), MB_OK | MB_ICONINFORMATION);
        return false;
    }
    frameworkMessageBox(formatString(loadFrameworkString(FILE_NOT_FOUND).c_str(), path.c_str()), MB_OK);
    return false;
}

// Writes the two copies and the XML first and fills the subject last, so a false return leaves the
// subject as it was. The copies keep their own names and lie in the same folder as the XML.
bool FilePreViewReciver::prepareManagementXml(brisco::IPelna* object, FilePreViewSubject& subject)
{
    try {
        if (!object->hasRole(brisco::ROLE_XMLDATA))
            return false;
        auto& record = dynamic_cast<brisco::PelnaXmlData&>(object->getRole(brisco::ROLE_XMLDATA));
        brisco::SchemaVersions* schema = record.getSchemaMaster();
        if (!schema)
            return false;
        brisco::SchemaMasterOperator loaded(schema, false);
        if (!loaded.initData())
            return false;
        const std::string folder = folderOf(schema->getPath());
        const std::string xsl = copyToTemp(folder, schema->getPreviewXSLName());
        const std::string dtd = copyToTemp(folder, schema->getSchemaName());
        if (xsl.empty() || dtd.empty())
            return false;
        const std::string name = fs::path(object->getImageName()).filename().string();
        // Without a name the path below would be the temporary folder itself.
        if (name.empty())
            return false;
        const std::string file = getTempPath() + name;
        if (!writeManagementXml(object, file, true, true, true))
            return false;
        subject.setFilePath(file);
        subject.setXSLPath(xsl);
        subject.setDTDPath(dtd);
        subject.setSchemaMaster(schema);
        return true;
    } catch (const brisco::PelnaCoreException&) {
        // Core exceptions go on to the caller; anything else, such as a failed role cast or a file
        // system error, becomes a plain false.
        throw;
    } catch (...) {
        return false;
    }
}

int FilePreViewReciver::isRelatePreview(brisco::IPelna* object, const std::string& extension)
{
    if (!object->hasRole(brisco::ROLE_RELATE))
        return 0;
    const unsigned productId = brisco::CoreMain::getActiveProductID();
    auto* masters = getManagerAs<brisco::CommonMasterManager>();
    brisco::RelateMasterOperator relations(masters->getMaster({productId, brisco::MT_PELNATYPE}));
    if (!relations.initData())
        return -1;
    // Both are needed for the split: the object's type must be the owning side of a relation, and
    // at least one related file must exist. Otherwise the answer is 0 without reading the code
    // master.
    if (relations.isOwner(object->getType().pelnaID) != brisco::RelateMasterOperator::RELATE_OWNER ||
        dynamic_cast<brisco::PelnaRelate&>(object->getRole(brisco::ROLE_RELATE)).getRelateCount() == 0)
        return 0;
    // Drawings shown by their own viewers keep the plain preview.
    brisco::CommonMasterOperator codes(masters->getMaster({productId, brisco::MT_CODE}), false);
    if (!codes.initData())
        return -1;
    std::vector<brisco::MasterData> entries;
    codes.getData(entries, "拡張子", "");
    // An empty extension list is treated like an unreadable master, not as "no special viewer".
    if (entries.empty())
        return -1;
    for (const brisco::MasterData& entry : entries) {
        const std::string data = entry.getParam(brisco::CommonMasterOperator::PRT_DATA).toString();
        // Extensions must agree in length and then in letters regardless of case: "jpg" matches
        // "JPG" but not "JPEG".
        if (data.size() != extension.size() || !cp932::equalsNoCase(data, extension))
            continue;
        // The search goes on after a match with another value, so among several entries for one
        // extension a single "2" or "3" is enough for the plain preview.
        const std::string shown = entry.getParam(brisco::CommonMasterOperator::PRT_DISP).toString();
        if (shown == "2" || shown == "3")
            return 0;
    }
    return 1;
}

bool FilePreViewReciver::showRelatePreview(brisco::IPelna* object, std::unique_ptr<FilePreViewSubject> preview)
{
    auto* windows = getManagerAs<WindowManager>();
    auto* changes = getManagerAs<ChangeManager>();
    auto composite = std::make_unique<SubjectComposite>(getProductID());
    auto* thumbnails = new RelateThumbNailSubject(getProductID());
    auto* thumbnailObserver = new ThumbNailObserver;
    thumbnails->attachObserver(thumbnailObserver);
    thumbnails->setIPelna(object);
    preview->setFilePath(realPathOf(object));
    // Taken while the subject is still at hand, since the next line gives it up to the composite.
    // It relies on the caller having attached an observer; front() on an empty list is undefined.
    Observer* previewObserver = preview->getObserver().front();
    composite->append(preview.release());
    composite->append(thumbnails);
    auto* observers = new ObserverComposite;
    observers->append(previewObserver);
    observers->append(thumbnailObserver);
    composite->attachObserver(observers);
    // No window: the split of this file is open already and has been brought forward.
    CWnd* split = windows->showWnd(RELATE_PREVIEW_SPLIT, observers, object->getID());
    if (!split)
        return false;
    if (!composite->initUpdate() || !changes->appendSubject(composite.get())) {
        // The window must not outlive the observers it was given.
        if (CFrameWnd* frame = split->GetParentFrame())
            frame->DestroyWindow();
        return false;
    }
    // The unique_ptr lets go only now that the change manager has accepted the composite; on the
    // failing path above it still deletes it.
    composite.release();
    return Reciver::action();
}

bool FilePreViewReciver::action()
{
    auto* objects = getManagerAs<brisco::ObjectManager>();
    auto* windows = getManagerAs<WindowManager>();
    auto* changes = getManagerAs<ChangeManager>();
    const unsigned* target = getFirstParameter<unsigned>(getParameter(), "Target");
    brisco::IPelna* object = target ? objects->getIPelna(*target) : nullptr;
    if (!object || !checkFileExists(object))
        return false;

    std::string extension = brisco::FileInfoGetter::getExt(object->getName());
    auto subject = std::make_unique<FilePreViewSubject>(getProductID());
    auto* observer = new FilePreViewObserver;
    subject->attachObserver(observer);
    // Asked before the management file is dealt with, so an unreadable master stops the preview of
    // that kind too.
    const int relatePreview = isRelatePreview(object, extension);
    if (relatePreview < 0)
        return false;
    // Tested before the related files: a management file that also has some is still shown as XML.
    if (object->hasRole(brisco::ROLE_CONTROLFILE)) {
        if (!prepareManagementXml(object, *subject))
            return false;
        // The viewer is chosen by extension, and what is shown is the generated XML, whatever the
        // object's own name ends in.
        extension = "XML";
    } else if (relatePreview) {
        return showRelatePreview(object, std::move(subject));
    } else {
        subject->setFilePath(realPathOf(object));
    }
    if (!windows->showPreviewWnd(PREVIEW_WINDOW, observer, extension, object->getID()))
        return false;
    if (!subject->initUpdate())
        return false;
    changes->appendSubject(subject.release());
    return Reciver::action();
}

}  // namespace veltro
