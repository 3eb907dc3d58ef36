/*
 * Carries out an image list entry by entry inside a staging folder and moves the media to the
 * output folder at the end. Order matters: a medium or folder entry sets m_currentFolder, where
 * the entries after it land, and a management file sets m_lastSchema, which the style sheet and
 * DTD entries after it use. Written XML files wait in m_awaitingDtd until their DTD has been
 * copied and are then loaded against it. finish belongs after the last entry, since it checks the
 * files still waiting before it commits. A step that returns false ends the run.
 */
#include "core/rules/imagecopier.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/masters/commonfunction.h"
#include "core/masters/mastertype.h"
#include "core/masters/pelnatypemasteroperator.h"
#include "core/masters/schemamastermanager.h"
#include "core/masters/schemaversions.h"
#include "core/rules/assistfileoperator.h"
#include "core/rules/checkermasters.h"
#include "core/rules/earlierimage.h"
#include "core/rules/iimagecreater.h"
#include "core/rules/imagefiles.h"
#include "core/rules/imagestaging.h"
#include "core/rules/imageoperator.h"
#include "core/rules/rulesfactory.h"
#include "core/rules/xmlfileinforeader.h"
#include "core/rules/xmlvalidity.h"
#include "core/runtime/formatstring.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/pelnahascadreffile.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treenode.h"
#include "interfaces/xmlshim/xcsxmldocument.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "interfaces/xmlshim/xmldocumentfactory.h"
#include "interfaces/xmlshim/xmldomdocument.h"
#include "platform/text/cp932.h"
#include "platform/win/appdata.h"
#include "platform/win/error.h"
#include "platform/win/messagebox.h"
#include "platform/win/path.h"

namespace brisco {

namespace {

using Document = std::unique_ptr<XmlDOMDocument<XcsXmlDOMDocument, XcsXmlNode, XcsXmlDocument>>;

// Made for every file copied: joined, not formatted. As "%s" takes it, the name ends at a NUL.
std::string copying(const std::string& name)
{
    constexpr std::string_view tail = "をコピーしています。";
    const std::string_view shown(name.c_str());
    std::string text;
    text.reserve(shown.size() + tail.size());
    text.append(shown).append(tail);
    return text;
}

// Why a file without a delivery name stopped the image: the record that holds it names it.
std::string unnamed(IPelna* file, const std::string& name)
{
    TreeNode* node = file->getTreeMainRef();
    TreeNode* parent = node ? node->getParentNode() : nullptr;
    IPelna* record = parent ? parent->getReference() : nullptr;
    std::string text;
    // Only a parent with management data can be named as the place where the user picks the naming
    // items; otherwise the message stops after the file's name.
    if (record && record->hasRole(ROLE_XMLDATA)) {
        formatString(text,
                     "〔%s〕のファイル名が作成できないため、イメージ作成を中止しました。\n"
                     "「%s」で成果の名称など、ファイル名を作成する項目を選択してください。",
                     name.c_str(), record->getName().c_str());
    } else {
        formatString(text, "〔%s〕のファイル名が作成できないため、イメージ作成を中止しました。", name.c_str());
    }
    return text;
}

// Why a source that cannot be read stopped the image, in the user's words.
std::string notRead(const std::string& source, int error)
{
    std::string why;
    switch (error) {
    case ENOENT:
        why = "ファイルがありません。";
        break;
    case EACCES:
    case EPERM:
        why = "読み取りの権限がありません。";
        break;
    case EISDIR:
        why = "フォルダです。";
        break;
    default:
        why = pelna::systemErrorText(pelna::win32ErrorFromErrno(error));
        // The reason is the last part of the message, so a line break at its end would trail after
        // it.
        if (!why.empty() && why.back() == '\n')
            why.pop_back();
        break;
    }
    std::string text;
    formatString(text, "〔%s〕を読み込めないため、イメージ作成を中止しました。", source.c_str());
    return text + why;
}

}  // namespace

// The last medium's number is the start plus the media count less one: start 3 with two media
// gives 4. The size of the result list is noted before anything is appended, so that the
// destructor can tell this run's entries from earlier ones. m_staging is built from
// m_outputFolder, which must stay declared before it, because members are set up in declaration
// order.
ImageCopier::ImageCopier(ImageOperator& image, IMAGE_INFO* info, ImageList* list, std::string outputFolder,
                         unsigned startMediaNo, ImageResultList& result)
    : m_image(image),
      m_info(info),
      m_list(list),
      m_outputFolder(std::move(outputFolder)),
      m_nextNumber(startMediaNo),
      m_lastNumber(startMediaNo + image.getMediaCount(*list) - 1),
      m_result(result),
      m_resultsBefore(result.size()),
      m_factory(fetchActiveManager<RulesFactory>(RulesFactory::MANAGER_ID)),
      m_staging(std::make_unique<ImageStaging>(m_outputFolder))
{
}

// Covers a run that was aborted as well as a commit that failed. m_staging can still be asked
// here, as members are destroyed after the destructor's body.
ImageCopier::~ImageCopier()
{
    // A run whose media never reached the output folder delivered nothing.
    if (!m_staging->placed())
        m_result.resize(m_resultsBefore);
}

void ImageCopier::show(const std::string&) {}

// Retry is neither IDABORT nor IDIGNORE, so the callers' loops simply look again.
int ImageCopier::ask(const char* templ, const std::string& argument)
{
    return imagefiles::ask(templ, argument, MB_SYSTEMMODAL);
}

bool ImageCopier::copyTo(const std::string& source, const std::string& target)
{
    ImageStaging::reached("copy");
    if (m_image.fileCopy(source, target))
        return true;
    // Taken at once, because the open, fstat and close below can overwrite errno.
    const int written = errno;
    // A source gone, unreadable or a folder since it was looked for is what stopped the copy,
    // not the medium.
    int unread = 0;
    // O_NONBLOCK keeps the open from hanging on a FIFO that has no writer.
    const int readable = ::open(source.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (readable < 0) {
        unread = errno;
    } else {
        // A folder opens for reading without an error, so fstat has to tell it apart; EISDIR then
        // picks the folder text in notRead.
        struct stat status {};
        if (::fstat(readable, &status) == 0 && S_ISDIR(status.st_mode))
            unread = EISDIR;
        ::close(readable);
    }
    // unread is still 0 when the source opened and is no folder. The failure is then put on the
    // target, with the errno kept from the copy.
    m_image.noteFailure(unread != 0 ? notRead(source, unread) : notWritten(m_staging->shownName(target), written));
    return false;
}

std::string ImageCopier::inside(const std::string& folder, const std::string& name)
{
    // m_currentFolder is empty before the first medium. The empty result makes callers skip the
    // file, where a bare name would be written relative to the working directory.
    return folder.empty() ? std::string() : pelna::path::inside(folder, name);
}

bool ImageCopier::finish()
{
    // Runs before the commit, while everything is still staged, so one refused file keeps the
    // whole image out of the output folder.
    if (!checkAwaited())
        return false;
    // Without an m_info there is no agreement, and the earlier image counts as not to be replaced.
    const bool replace = m_info && m_info->replaceEarlierImage;
    // Without the agreement to replace, a project's file is moved only where the new image takes its name.
    const bool committed =
        m_staging->commit(replace, earlierimage::projectFiles(), m_delivered, AssistFileOperator::assistFilePath());
    if (!committed) {
        m_image.noteFailure(m_staging->failure());
        return false;
    }
    m_image.noteMoved(m_staging->keptMoves());
    if (!m_staging->keptFolder().empty())
        m_image.noteRemark(keptFilesText(m_staging->keptFolder()));
    return true;
}

void ImageCopier::awaitOwnDtd(const std::string& file)
{
    const std::string extension = pelna::path::extension(file);
    if (!cp932::equalsNoCase(extension, ".XML"))
        return;
    XMLFILE_INFO head;
    // A file whose head cannot be read is not queued and gets no check here.
    if (!XmlFileInfoReader(file).getXmlFileInfo(head))
        return;
    // A DTD named off the file's folder is not read beside it: the file is read as Shift_JIS only.
    const std::string named = pelna::path::fromWindows(head.dtdFile);
    // "A.DTD" is queued as a path beside the file. "../A.DTD" contains a slash, so the second part
    // stays empty, as it does when no DTD is named, and checkAwaited goes by that.
    const bool beside = !named.empty() && named.find('/') == std::string::npos;
    m_awaitingDtd.emplace_back(file, beside ? inside(pelna::path::parent(file), named) : std::string());
}

// Needs m_lastSchema to be that of the file just written, so writeControlFile sets it first.
void ImageCopier::awaitDtd(const std::string& file)
{
    if (m_lastSchema == nullptr)
        return;
    const std::string dtd = inside(pelna::path::parent(file), m_lastSchema->getSchemaName());
    if (!dtd.empty())
        m_awaitingDtd.emplace_back(file, dtd);
}

// A management file its DTD refuses is no delivery, though every file was written.
bool ImageCopier::checkAgainst(const std::string& dtd)
{
    // There is no step in the loop header because erase already returns the next position; files
    // waiting for another DTD are stepped over and stay queued.
    for (auto at = m_awaitingDtd.begin(); at != m_awaitingDtd.end();) {
        // Whole path strings are compared: a file in DISK01/X waits for the DTD in DISK01/X, and
        // the same DTD copied to DISK02/X does not release it.
        if (at->second != dtd) {
            ++at;
            continue;
        }
        // Copied out first, since the erase destroys the pair that holds it.
        const std::string file = at->first;
        at = m_awaitingDtd.erase(at);
        const std::string refused = invalidAgainstDtd(file, m_staging->shownName(file));
        if (!refused.empty()) {
            // The copy for the user has to be made now: the staged file goes away with the copier.
            m_image.noteFailure(refused + keptForTheUser(file, dtd));
            return false;
        }
    }
    return true;
}

std::string ImageCopier::keptForTheUser(const std::string& file, const std::string& dtd) const
{
    namespace fs = std::filesystem;
    const std::string data = pelna::appDataFolder();
    if (data.empty())
        return {};
    // Only the last refusal's files are kept.
    const std::string folder = pelna::path::join(pelna::path::join(data, "PELNA"), "REFUSED");
    std::error_code error;
    fs::remove_all(folder, error);
    // The shown name can contain folders, which is why the parent is created below. A name that
    // leads out of the folder keeps nothing.
    const std::string kept = pelna::path::inside(folder, m_staging->shownName(file));
    if (kept.empty())
        return {};
    fs::create_directories(pelna::path::parent(kept), error);
    if (error || !fs::copy_file(file, kept, error))
        return {};
    // The error of this copy is ignored: the refused file is already kept. checkAwaited can pass
    // an empty or absent DTD path, which merely makes this copy fail.
    fs::copy_file(dtd, pelna::path::join(pelna::path::parent(kept), pelna::path::fileName(dtd)), error);
    return "\n（このファイルは〔" + kept + "〕に残しました。）";
}

// Files whose DTD came before them, or whose DTD the image does not deliver: where the DTD
// is beside them, they are checked now; the others are read as strict Shift_JIS.
bool ImageCopier::checkAwaited()
{
    // Every pass that goes on takes at least the front entry off, here or in checkAgainst, so the
    // loop ends.
    while (!m_awaitingDtd.empty()) {
        // This must be a copy: checkAgainst takes it by reference and erases the entry it comes
        // from.
        const std::string dtd = m_awaitingDtd.front().second;
        std::error_code missing;
        if (dtd.empty() || !std::filesystem::is_regular_file(dtd, missing)) {
            const std::string file = m_awaitingDtd.front().first;
            m_awaitingDtd.erase(m_awaitingDtd.begin());
            if (const std::string unread = outsideShiftJis(file, m_staging->shownName(file)); !unread.empty()) {
                m_image.noteFailure(unread + keptForTheUser(file, dtd));
                return false;
            }
            continue;
        }
        if (!checkAgainst(dtd))
            return false;
    }
    return true;
}

bool ImageCopier::copyEntry(IPelna* object, IMAGETYPE type)
{
    // Entries without an object are steps of their own; kinds not handled here pass as done.
    if (object == nullptr) {
        if (type == NEW_MEDIUM)
            return newMedium();
        if (type == STYLE_SHEET)
            return copyStyleSheet();
        return true;
    }
    // The first matching role wins. An object that is both a control file and a real file is
    // therefore treated as a management file and not copied as it stands.
    if (object->hasRole(ROLE_CONTROLFILE))
        return writeControlFile(object);
    if (object->hasRole(ROLE_SCHEMA))
        return copySchema(object);
    if (object->hasRole(ROLE_FOLDER))
        return createFolder(object);
    if (object->hasRole(ROLE_REALFILE))
        return copyRealFile(object);
    return true;
}

// An image that misses a folder or file it lists is no delivery: a write that fails ends the run.
bool ImageCopier::makeFolder(const std::string& path)
{
    // Cleared so that an older error is not reported when the folder is missing but no call set
    // errno.
    errno = 0;
    m_image.createDirectoryForce(path, true);
    const int error = errno;
    std::error_code failed;
    // The state on disk decides, so a folder that already existed is fine. symlink_status does not
    // follow links: a symbolic link to a folder counts as a failure.
    if (std::filesystem::is_directory(std::filesystem::symlink_status(path, failed)))
        return true;
    m_image.noteFailure(notWritten(m_staging->shownName(path), error));
    return false;
}

bool ImageCopier::newMedium()
{
    show("DISKフォルダを作成しています。");
    // m_mediaFolder is empty until the first medium, so what the staging recovered is reported
    // once per run.
    const bool first = m_mediaFolder.empty();
    const std::string& media = m_staging->folder();
    if (first) {
        m_image.noteRemark(m_staging->recovered().text);
        m_image.noteMoved(m_staging->recovered().moved);
    }
    if (media.empty()) {
        m_image.noteFailure(m_staging->failure());
        return false;
    }
    // Number 3 gives DISK03 and number 100 gives DISK100; %02u sets a least width, not a limit.
    formatString(m_mediaFolder, "%s/DISK%02u", media.c_str(), m_nextNumber);
    // Files go to the medium's root until a folder entry changes this.
    m_currentFolder = m_mediaFolder;
    // Raised here so that currentMediaNo gives this medium's number for all entries up to the next
    // medium.
    ++m_nextNumber;
    return makeFolder(m_mediaFolder);
}

bool ImageCopier::copyStyleSheet()
{
    // The sheet belongs to the management file written last; before the first one there is nothing
    // to copy.
    if (m_lastSchema == nullptr || !m_lastSchema->existXSLFile())
        return true;
    const std::string name = m_lastSchema->getXSLName();
    const std::string source = inside(imagefiles::folderOf(m_lastSchema->getPath()), name);
    const std::string target = inside(m_currentFolder, name);
    if (source.empty() || target.empty())
        return true;
    show(copying(name));
    return copyTo(source, target);
}

bool ImageCopier::writeControlFile(IPelna* object)
{
    if (!object->hasRole(ROLE_XMLDATA))
        return true;
    SchemaVersions* schema = dynamic_cast<PelnaXmlData&>(object->getRole(ROLE_XMLDATA)).getSchemaMaster();
    if (schema == nullptr)
        return true;
    // Set before the early returns below, so the style sheet and DTD entries that follow use this
    // schema even when the file itself is not written. A file without a schema leaves the previous
    // one in place.
    m_lastSchema = schema;
    const std::string name = object->getImageName();
    const std::string target = inside(m_currentFolder, name);
    if (target.empty())
        return true;
    std::string text;
    formatString(text, "%sを作成しています。", name.c_str());
    show(text);

    const unsigned typeId = object->getType().pelnaID;
    // The object's own type is tried first, then the type of its spec folder. With no creater for
    // either, the entry is passed over.
    std::unique_ptr<IImageCreater> creater(m_factory->createImageCreater(typeId));
    IPelna* specFolder = nullptr;
    if (!creater) {
        specFolder = CommonFunction::getSpecFolder(typeId);
        if (specFolder != nullptr)
            creater.reset(m_factory->createImageCreater(specFolder->getType().pelnaID));
    }
    if (!creater)
        return true;
    // A file that is not rebuilt comes from the temporary file held for its type; without one
    // there is nothing to deliver.
    if (!creater->remakeXML()) {
        const auto& temporary = m_image.getTempXmlFiles();
        auto found = temporary.find(typeId);
        if (found == temporary.end())
            return true;
        // The mode is set after the copy, whatever the temporary file had: 0666 less the umask, so
        // 0644 under umask 022.
        if (!copyTo(found->second, target) || !imagefiles::giveOrdinaryMode(target))
            return false;
        awaitDtd(target);
        return true;
    }
    // Still null when the object's own type had a creater, because the lookup above was skipped
    // then.
    if (specFolder == nullptr && !object->hasRole(ROLE_INDEXCONTROLFILE))
        specFolder = CommonFunction::getSpecFolder(typeId);
    // The data is fetched under the spec folder's type; an index control file, or an object
    // without a spec folder, uses its own type.
    const unsigned dataType =
        object->hasRole(ROLE_INDEXCONTROLFILE) || specFolder == nullptr ? typeId : specFolder->getType().pelnaID;
    Document document(XmlDocumentFactory::createDocument());
    if (!m_image.getXmlDOMData(dataType, document.get()))
        return true;
    creater->setImageDataList(m_list);
    // Passes this medium's number and the last one, for example 3 and 4 on the first of two media
    // that start at 3.
    creater->remakeXMLFile(document.get(), object, currentMediaNo(), m_lastNumber);
    creater->createXMLData(document.get());
    creater->setMakerInfo(document.get(), dataType);
    // The medium's other files reach the disk when the system writes them: waiting for this one
    // alone would make no medium whole after a crash, and the image is written again then.
    document->setSyncOnSave(false);
    if (!creater->saveXMLFile(document.get(), target, m_info)) {
        // No errno is kept from the save, so 0 is passed as the error.
        m_image.noteFailure(notWritten(m_staging->shownName(target), 0));
        return false;
    }
    awaitDtd(target);
    return true;
}

// Any lookup that fails falls back to m_lastSchema. That can be null, and copySchema then skips
// the entry.
SchemaMaster* ImageCopier::schemaOf(IPelna* object)
{
    IMaster* master = checker::activeCommonMaster(MT_PELNATYPE);
    if (!master)
        return m_lastSchema;
    PelnaTypeMasterOperator types(master, false);
    const unsigned typeId = object->getType().pelnaID;
    if (!types.initData() || types.getPelnaType(typeId).isNull())
        return m_lastSchema;
    const std::string version = types.getSchemaVersion(typeId);
    auto* schemas = fetchActiveManager<SchemaMasterManager>(SchemaMasterManager::MANAGER_ID);
    SchemaVersions* versions = version.empty() ? nullptr : schemas->getSchema(types.getSchemaType(typeId));
    SchemaMaster* own = versions ? versions->getSchemaVersion(version) : nullptr;
    return own ? own : m_lastSchema;
}

// The DTD the object stands for, from beside its schema file.
bool ImageCopier::copySchema(IPelna* object)
{
    SchemaMaster* schema = schemaOf(object);
    if (schema == nullptr)
        return true;
    const std::string name = schema->getSchemaName();
    const std::string source = inside(imagefiles::folderOf(schema->getPath()), name);
    const std::string target = inside(m_currentFolder, name);
    if (source.empty() || target.empty())
        return true;
    show(copying(name));
    // The DTD has to be in place before the waiting files are loaded against it, hence the order
    // of the two calls.
    return copyTo(source, target) && checkAgainst(target);
}

bool ImageCopier::createFolder(IPelna* object)
{
    show("フォルダを作成しています。");
    // Built from the medium's root and not from the current folder, so successive folder entries
    // do not nest in each other.
    m_currentFolder = inside(m_mediaFolder, m_image.createFolderPath(object));
    // A path that leads out of the medium leaves m_currentFolder empty. The run goes on, and files
    // are skipped until the next folder or medium entry.
    return m_currentFolder.empty() || makeFolder(m_currentFolder);
}

bool ImageCopier::copyRealFile(IPelna* object)
{
    show(copying(object->getName()));
    std::string source = dynamic_cast<PelnaRealFile&>(object->getRole(ROLE_REALFILE)).getPath();
    // A skipped source lets the run continue without this file; an aborted one ends it.
    if (const Source found = confirmSource(source); found != Source::Found)
        return found == Source::Skipped;
    std::string imageName;
    // The name is asked for again after each Retry, as the user may have filled in the naming
    // items meanwhile.
    while ((imageName = object->getImageName()).empty()) {
        // The flag is shared with confirmSource: one Ignore, for a name or a missing file,
        // silences both questions for the rest of the run.
        if (m_ignoreAll)
            return true;
        const int answer = ask(imagefiles::NO_IMAGE_NAME, pelna::path::fileName(source));
        if (answer == IDABORT) {
            m_image.noteFailure(unnamed(object, pelna::path::fileName(source)));
            return false;
        }
        if (answer == IDIGNORE) {
            m_ignoreAll = true;
            return true;
        }
    }
    const std::string target = inside(m_currentFolder, imageName);
    if (target.empty())
        return true;
    if (object->hasRole(ROLE_HASCADREFFILE)) {
        auto& drawing = dynamic_cast<PelnaHasCadRefFile&>(object->getRole(ROLE_HASCADREFFILE));
        // The references go first, so an abort among them leaves the drawing itself uncopied.
        if (!copyReferences(drawing))
            return false;
        if (!drawing.getCadTmpPath().empty())
            source = drawing.getCadTmpPath();
    }
    if (!copyTo(source, target))
        return false;
    awaitOwnDtd(target);
    // The registered path is fetched again for the key, because source may by now be the temporary
    // drawing.
    m_delivered[dynamic_cast<PelnaRealFile&>(object->getRole(ROLE_REALFILE)).getPath()] = target;
    m_result.emplace_back(object, currentMediaNo());
    return true;
}

ImageCopier::Source ImageCopier::confirmSource(const std::string& source)
{
    // Retry falls through both tests below and repeats the search.
    while (!m_image.findFile(source)) {
        if (m_ignoreAll)
            return Source::Skipped;
        const int answer = ask(imagefiles::MISSING_FILE, source);
        if (answer == IDABORT) {
            std::string text;
            formatString(text, imagefiles::MISSING_STOPPED, source.c_str());
            m_image.noteFailure(text);
            return Source::Aborted;
        }
        if (answer == IDIGNORE) {
            m_ignoreAll = true;
            return Source::Skipped;
        }
    }
    return Source::Found;
}

bool ImageCopier::copyReferences(const PelnaHasCadRefFile& drawing)
{
    std::vector<RefFile> refs;
    drawing.getRefList(refs);
    for (const RefFile& ref : refs) {
        const std::string target = inside(m_currentFolder, ref.fileName);
        // Tested before the source is looked for, so a reference that cannot be placed raises no
        // question.
        if (target.empty())
            continue;
        const Source found = confirmSource(ref.path);
        if (found == Source::Aborted)
            return false;
        if (found == Source::Skipped)
            continue;
        if (!copyTo(ref.path, target))
            return false;
        // A reference shared by drawings in two folders is copied into both, and the map keeps the
        // later target.
        m_delivered[ref.path] = target;
    }
    return true;
}

}  // namespace brisco
