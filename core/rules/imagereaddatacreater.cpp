/*
 * Takes a medium in through creatReadData, which picks the read folder, mirrors the medium's
 * folders there, copies the management files that the image-load master names, has the object-type
 * master built from the guidelines found and then lists the medium's files in m_files. The steps
 * share m_mediaFolder and m_temporaryFolder, so both must be set before the copy and the walk.
 * Heads read during the copy stay in m_copyReaders, from which headOf and specBaseNameOf answer
 * later. findRegFile is an entry of its own that fills m_specItems from a folder. Names that are
 * refused become rows in m_checkResults and do not stop the read.
 */
#include "core/rules/imagereaddatacreater.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <set>

#include "core/masters/commonmastermanager.h"
#include "core/masters/imageloadmasteroperator.h"
#include "core/masters/mastertype.h"
#include "core/masters/pelnatypemasterinitializer.h"
#include "core/rules/mediumfiles.h"
#include "core/rules/readfolder.h"
#include "core/rules/xmlfileinforeader.h"
#include "core/runtime/coremain.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/pelnacoreexception.h"
#include "platform/text/cp932.h"
#include "platform/win/error.h"
#include "platform/win/files.h"
#include "platform/win/path.h"

namespace brisco {

namespace path = pelna::path;

namespace {

using mediumfiles::listFolder;

// Null stands for no master, a failed initData or a master without records. Callers differ on it:
// the edition checks answer true, while regulationList and setSpecItems answer false.
std::unique_ptr<ImageLoadMasterOperator> openLoadMaster()
{
    auto* manager = fetchActiveManager<CommonMasterManager>(CommonMasterManager::MANAGER_ID);
    IMaster* master = manager->getMaster({CoreMain::getActiveProductID(), MT_IMAGELOAD});
    if (!master)
        return nullptr;
    auto loads = std::make_unique<ImageLoadMasterOperator>(master, false);
    if (!loads->initData() || loads->getCount() == 0)
        return nullptr;
    return loads;
}

std::string relativeOf(const std::string& file, const std::string& folder)
{
    return folder.empty() ? path::fromWindows(file) : path::join(path::fromWindows(folder), path::fromWindows(file));
}

} // namespace

ImageReadDataCreater::ImageReadDataCreater(unsigned productId) : m_productID(productId) { initItems(); }

// m_ownFolder is set by creatReadData alone, so a folder adopted through setTemporaryPath or
// getTemporaryPath is left on disk.
ImageReadDataCreater::~ImageReadDataCreater()
{
    clearFiles();
    // The creater that began a read takes its copies away with it.
    if (!m_ownFolder.empty())
        readfolder::remove(m_ownFolder);
}

// The map holds plain pointers that the creater owns, so they are deleted before the entries go.
void ImageReadDataCreater::clearFiles()
{
    for (auto& entry : m_files)
        delete entry.second;
    m_files.clear();
}

// creatReadData calls this for each medium, which drops the guidelines findRegFile added for an
// earlier one. Called from the constructor, it runs this version even where a subclass overrides
// it.
bool ImageReadDataCreater::initItems()
{
    m_specItems.clear();
    m_specItems.push_back({0, "DEFAULT"});
    return true;
}

const std::vector<SpecDefItem>& ImageReadDataCreater::getSpecItems() const { return m_specItems; }

ReadFileMap& ImageReadDataCreater::getReadFiles() { return m_files; }

bool ImageReadDataCreater::setReadFiles(ReadFileMap files)
{
    // The given map may share entries with the creater's own (its own map given back).
    std::set<READFILE_INFO*> kept;
    for (const auto& entry : files)
        kept.insert(entry.second);
    // With own entries {A: p1, B: p2} and a given map {A: p1, C: p3}, p2 is deleted, p1 lives on
    // and p3 now belongs to the creater. Deleting without this check would leave p1 dangling in
    // the new map.
    for (auto& entry : m_files) {
        if (kept.count(entry.second) == 0)
            delete entry.second;
    }
    m_files = std::move(files);
    return true;
}

std::vector<CheckResult>& ImageReadDataCreater::getCheckResults() { return m_checkResults; }

bool ImageReadDataCreater::setTemporaryPath(std::string folder)
{
    m_temporaryFolder = std::move(folder);
    return true;
}

// The number is written into each READFILE_INFO made after this call, so it has to be set before
// creatReadData walks the medium.
void ImageReadDataCreater::setDiskNum(unsigned number) { m_mediaNum = number; }

// Where the private read folders are made.
std::string ImageReadDataCreater::getTempPath()
{
    const std::string base = readfolder::baseFolder();
    // Both callers catch this: getTemporaryPath turns it into an empty string and creatReadData
    // into false.
    if (base.empty())
        throw PelnaCoreException();
    return base;
}

// Asking also changes state: a folder that is found becomes m_temporaryFolder, which the walks
// then leave out. When none is found the earlier value stays.
std::string ImageReadDataCreater::getTemporaryPath()
{
    try {
        const std::string folder = readfolder::current(m_productID, getTempPath());
        if (!folder.empty())
            setTemporaryPath(folder);
        return folder;
    } catch (...) {
        return std::string();
    }
}

// Tries the folder itself first and climbs only when that fails. For "/t/a/b" with only "/t"
// there, the call for "/t/a" makes that folder, and the last line then makes "b".
bool ImageReadDataCreater::createDirectoryForce(std::string folder, bool createParents)
{
    if (CreateDirectory(folder.c_str(), nullptr))
        return true;
    // What is there already answers false, as the walk up through its parents, all there too, would.
    if (!createParents || GetLastError() == ERROR_ALREADY_EXISTS)
        return false;
    const std::string parent = path::parent(folder);
    // Ends the climb at the root, or where taking the parent no longer shortens the path;
    // otherwise the recursion would not stop.
    if (parent.empty() || parent == "/" || parent == folder)
        return false;
    // The call answers false for a parent that exists already, so the attributes tell that case,
    // which may go on, from a parent that could not be made.
    if (!createDirectoryForce(parent, true) && GetFileAttributesA(parent.c_str()) == INVALID_FILE_ATTRIBUTES)
        return false;
    return CreateDirectory(folder.c_str(), nullptr) != FALSE;
}

// Mirrors the folders only, no files. The answer tells whether `from` itself could be listed; a
// sub-folder that cannot be listed does not fail the whole.
bool ImageReadDataCreater::createDirectory(std::string from, std::string to)
{
    std::vector<std::pair<std::string, bool>> entries;
    if (!listFolder(from, entries))
        return false;
    for (const auto& [name, isFolder] : entries) {
        // The read folder may lie below the medium; without this test the mirror would descend
        // into the tree it is making.
        if (!isFolder || readfolder::contains(m_temporaryFolder, path::join(from, name)))
            continue;
        // The answer is ignored because false is ordinary here: a later medium may bring a folder
        // that an earlier one already made.
        createDirectoryForce(path::join(to, name), true);
        createDirectory(path::join(from, name), path::join(to, name));
    }
    return true;
}

// Keeps each pair once, in the order of first sight, so a file named by several records is copied
// and searched once. Names are compared exactly, case included.
bool ImageReadDataCreater::setRegulationList(RegulationList& list, std::string fileName, std::string folderName)
{
    for (const auto& entry : list) {
        if (entry.first == fileName && entry.second == folderName)
            return true;
    }
    list.emplace_back(fileName, folderName);
    return true;
}

bool ImageReadDataCreater::regulationList(RegulationList& list)
{
    auto loads = openLoadMaster();
    if (!loads)
        return false;
    // Made once: a name made for each record's ask costs an allocation each.
    static const std::string fileKey = ImageLoadMasterOperator::LOADMAP_FILENAME;
    static const std::string folderKey = ImageLoadMasterOperator::LOADMAP_FOLDERNAME;
    // Records count from 1, so the last index is getCount() itself.
    for (unsigned i = 1; i <= loads->getCount(); ++i) {
        MasterData record = loads->indexOf(i);
        setRegulationList(list, record.getParam(fileKey).toString(), record.getParam(folderKey).toString());
    }
    return true;
}

// Only adds a row. creatReadData does not empty the list, so the rows of several media gather in
// one creater.
void ImageReadDataCreater::refuse(const std::string& name, const char* why)
{
    CheckResult result;
    result.kind = "ファイル整合";
    result.message = "「" + name + "」は" + why + "ため読み込みません。";
    result.item = name;
    result.mark = "×";
    m_checkResults.push_back(result);
}

void ImageReadDataCreater::refuseLink(const std::string& path)
{
    // A link on the medium is shown relative to it: with the medium "/m/d1", "/m/d1/sub/x" becomes
    // "sub/x", the extra 1 dropping the slash. Other paths are shown whole.
    const bool onMedium = path.compare(0, m_mediaFolder.size(), m_mediaFolder) == 0;
    refuse(onMedium ? path.substr(m_mediaFolder.size() + 1) : path, "リンクの");
}

// Callers get "" both for a name that leads out of the folder and for a file that is not there;
// only the first adds a row here.
std::string ImageReadDataCreater::locate(const std::string& folder, const std::string& relative)
{
    if (path::inside(folder, relative).empty()) {
        refuse(relative, "媒体のフォルダの外を指している");
        return std::string();
    }
    return mediumfiles::locate(folder, relative);
}

bool ImageReadDataCreater::copyFile(std::string from, std::string to)
{
    try {
        // FALSE lets the copy replace an existing file, as happens when a later medium brings the
        // same management file again.
        if (!CopyFileA(from.c_str(), to.c_str(), FALSE))
            return false;
        const DWORD attributes = GetFileAttributesA(to.c_str());
        // The copy takes over the read-only mark of its source. It is cleared so that the copy can
        // be overwritten later; failing to clear it does not count as a failed copy.
        if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY))
            SetFileAttributesA(to.c_str(), FILE_ATTRIBUTE_NORMAL);
        return true;
    } catch (...) {
        return false;
    }
}

// Answers false only when a management file that was found cannot be copied, and then leaves the
// rest of the list undone. A file missing from the medium or one whose head cannot be read is
// passed over.
bool ImageReadDataCreater::copyRegFile(std::vector<SpecDefItem>& guidelines, RegulationList list,
                                       std::string mediumFolder, std::string temporaryFolder)
{
    for (const auto& [file, folder] : list) {
        const std::string relative = relativeOf(file, folder);
        const std::string source = locate(mediumFolder, relative);
        if (source.empty())
            continue;
        // The copy bears the master's names whatever case the medium shows, as the readers look for them.
        const std::string copy = path::inside(temporaryFolder, relative);
        createDirectoryForce(path::parent(copy), true);
        // Dropped before the copy is replaced, so that headOf cannot answer from the former
        // content. If the copying or the head's reading then fails, no reader is left for this
        // path.
        m_copyReaders.erase(copy);
        if (!copyFile(source, copy))
            return false;
        auto reader = std::make_unique<XmlFileInfoReader>(copy);
        XMLFILE_INFO head;
        if (!reader->getXmlFileInfo(head))
            continue;
        // Kept only once its head has been read, because headOf takes the head from a kept reader
        // without asking whether the reading succeeded.
        m_copyReaders[copy] = std::move(reader);
        // A management file of an edition no guideline here reads would be taken for a user's
        // file and left out of every image written again: the read stops and says which.
        if (!editionKnown(copy, head)) {
            // Only the first such file is reported, but the loop goes on with the others. This
            // file's copy stays, while its guideline and companions are skipped.
            if (m_unreadEdition.empty())
                m_unreadEdition = unreadEdition(relative, head);
            continue;
        }
        setSpecItems(guidelines, copy, &head);
        // The DTD and style sheet that the file names lie beside it on the medium, and beside the copy.
        const std::string onMedium = path::parent(source.substr(mediumFolder.size() + 1));
        const std::string inCopy = path::parent(copy.substr(temporaryFolder.size() + 1));
        for (const std::string& named : {head.dtdFile, head.styleSheet}) {
            if (named.empty())
                continue;
            // The name comes from the management file's head, so it goes through locate: one that
            // leads out of the medium is refused with a row, and a missing one is skipped.
            const std::string companion = locate(mediumFolder, path::join(onMedium, path::fromWindows(named)));
            const std::string target = path::inside(temporaryFolder, path::join(inCopy, path::fromWindows(named)));
            if (companion.empty() || target.empty())
                continue;
            createDirectoryForce(path::parent(target), true);
            m_copyReaders.erase(target);
            // The result is not looked at, so a DTD or style sheet that cannot be copied does not
            // end the read.
            copyFile(companion, target);
        }
    }
    return true;
}

bool ImageReadDataCreater::editionKnown(const std::string& filePath, const XMLFILE_INFO& head)
{
    auto loads = openLoadMaster();
    // Without a load master no edition can be judged, and the read is not stopped for that.
    if (!loads)
        return true;
    const std::string parent = path::parent(filePath);
    // An empty holder stands for the root of the read folder. A parent named by the product's
    // number counts as the root too: for product 7, a file in a folder "7" has an empty holder.
    std::string holder = parent == m_temporaryFolder ? std::string() : path::fileName(parent);
    const std::string product = std::to_string(m_productID);
    if (holder.size() == product.size() && cp932::equalsNoCase(holder, product))
        holder.clear();
    // The file's name and version as a record names them (its DTD's name where it states no
    // version), in a folder of that record's name.
    std::vector<MasterData> records;
    loads->findItems(records, path::fileName(filePath), head.dtdVersion, "", "", "",
                     head.dtdVersion.empty() ? path::fileName(path::fromWindows(head.dtdFile)) : std::string());
    return std::any_of(records.begin(), records.end(), [&](const MasterData& record) {
        std::string folder = record.getParam(ImageLoadMasterOperator::LOADMAP_FOLDERNAME).toString();
        // A record may give a nested folder while the holder is a single name, so only the last
        // part is compared: "A\B" counts as "B". Where no record was found, any_of answers false
        // and the edition is unknown.
        const std::size_t cut = folder.find_last_of("\\/");
        if (cut != std::string::npos)
            folder.erase(0, cut + 1);
        return folder.size() == holder.size() && cp932::equalsNoCase(folder, holder);
    });
}

std::string unreadEdition(const std::string& shown, const XMLFILE_INFO& head)
{
    // The version comes first and the DTD's name follows: version "05" with "X.DTD" reads
    // DTD_version「05」、X.DTD. Either may stand alone, and a head with neither gets the fixed text
    // below.
    std::string edition = head.dtdVersion.empty() ? std::string() : "DTD_version「" + head.dtdVersion + "」";
    if (!head.dtdFile.empty())
        edition += (edition.empty() ? "" : "、") + head.dtdFile;
    if (edition.empty())
        edition = "版の記述なし";
    return "〔" + shown + "〕は、このプログラムが読み込めない版（" + edition +
           "）の管理ファイルです。\n読込みを中止します。";
}

// Asks by name and edition like editionKnown, but leaves the folder out of account, since only a
// file name is given.
bool editionRead(const std::string& fileName, const XMLFILE_INFO& head)
{
    auto loads = openLoadMaster();
    if (!loads)
        return true;
    std::vector<MasterData> records;
    return loads->findItems(records, fileName, head.dtdVersion, "", "", "",
                            head.dtdVersion.empty() ? path::fileName(path::fromWindows(head.dtdFile)) : std::string());
}

std::string otherEdition(const std::string& path, const XMLFILE_INFO& head)
{
    const std::string name = path::fileName(path);
    // Without a load master editionRead answers true, so the message then speaks of the version
    // setting.
    if (!editionRead(name, head))
        return unreadEdition(name, head);
    return "現在設定中のDTDバージョンと読込んだXMLファイルのDTDバージョンが違います。\n"
           "使用するDTDバージョンを" + head.dtdVersion + "にして読込んでください。";
}

// Appends the guideline of the first matching record and does not look for duplicates. No match
// leaves the list as it was and still answers true; false means that there is no load master. A
// null head asks with an empty version.
bool ImageReadDataCreater::setSpecItems(std::vector<SpecDefItem>& guidelines, std::string filePath,
                                        XMLFILE_INFO* head)
{
    const std::string fileName = path::fileName(filePath);
    std::string folderName = path::fileName(path::parent(filePath));
    const std::string product = std::to_string(m_productID);
    if (folderName.size() == product.size() && cp932::equalsNoCase(folderName, product))
        folderName.clear();
    auto loads = openLoadMaster();
    if (!loads)
        return false;
    std::vector<MasterData> found;
    if (loads->getSpecs(found, fileName, head ? head->dtdVersion : std::string(), folderName))
        guidelines.push_back({loads->getPelnaID(found.front()), loads->getSpecStr(found.front())});
    return true;
}

// The readers are kept by the exact path of the copy, so a file elsewhere, such as the original on
// the medium, is opened and read at each call.
bool ImageReadDataCreater::headOf(const std::string& filePath, XMLFILE_INFO& head)
{
    const auto kept = m_copyReaders.find(filePath);
    if (kept == m_copyReaders.end())
        return XmlFileInfoReader(filePath).getXmlFileInfo(head);
    head = kept->second->getXmlInfo();
    return true;
}

bool ImageReadDataCreater::specBaseNameOf(const std::string& filePath, std::string& name)
{
    const auto kept = m_copyReaders.find(filePath);
    if (kept == m_copyReaders.end())
        return XmlFileInfoReader(filePath).getSpecBaseName(name);
    return kept->second->getSpecBaseName(name);
}

// Walks depth first and enters files into `map`. Only a failure to list `folder` itself gives
// false; the result for a sub-folder or a single file is not passed up.
bool ImageReadDataCreater::findFiles(ReadFileMap& map, std::string folder)
{
    std::vector<std::pair<std::string, bool>> entries;
    std::vector<std::string> links;
    if (!listFolder(folder, entries, &links))
        return false;
    for (const std::string& name : links)
        refuseLink(path::join(folder, name));
    // Held for this folder's entries only; a sub-folder's walk holds its own and gives this back.
    class HeldFolder {
    public:
        // The initialisers save the outer folder and its descriptor before the body overwrites
        // them. If the open fails, the descriptor is -1 and statusOf falls back to whole paths.
        HeldFolder(ImageReadDataCreater& owner, const std::string& folder)
            : m_owner(owner), m_folder(std::move(owner.m_listedFolder)), m_descriptor(owner.m_listedDescriptor)
        {
            owner.m_listedFolder = folder;
            owner.m_listedDescriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        }
        // Closes this folder's descriptor before the outer one is put back, also when the walk is
        // left by an exception.
        ~HeldFolder()
        {
            if (m_owner.m_listedDescriptor >= 0)
                ::close(m_owner.m_listedDescriptor);
            m_owner.m_listedFolder = std::move(m_folder);
            m_owner.m_listedDescriptor = m_descriptor;
        }
        // A copy would close the same descriptor a second time and restore the outer state twice.
        HeldFolder(const HeldFolder&) = delete;
        HeldFolder& operator=(const HeldFolder&) = delete;

    private:
        ImageReadDataCreater& m_owner;
        std::string m_folder;
        int m_descriptor;
    } held(*this, folder);
    for (const auto& [name, isFolder] : entries) {
        // Keeps the creater's own copies out of the medium's file list when the read folder lies
        // on the medium.
        if (isFolder && readfolder::contains(m_temporaryFolder, path::join(folder, name)))
            continue;
        if (isFolder)
            findFiles(map, path::join(folder, name));
        else
            getFileInfo(map, path::join(folder, name));
    }
    return true;
}

bool ImageReadDataCreater::statusOf(const std::string& path, struct stat& status) const
{
    const std::string& folder = m_listedFolder;
    const std::size_t length = folder.size();
    // True only for a direct child of the listed folder: with "/m/d1" held, "/m/d1/a.xml" is asked
    // as "a.xml", while "/m/d1/s/a.xml" and "/m/d10/a.xml" go by their whole path.
    const bool inFolder = m_listedDescriptor >= 0 && length > 0 && path.size() > length + 1 &&
                          path.compare(0, length, folder) == 0 && path[length] == '/' &&
                          path.find('/', length + 1) == std::string::npos;
    if (inFolder)
        return ::fstatat(m_listedDescriptor, path.c_str() + length + 1, &status, 0) == 0;
    return ::stat(path.c_str(), &status) == 0;
}

// The map's key is the path without the medium's folder, in upper case, while info->path keeps the
// real spelling for opening the file. A file whose status cannot be had is left out.
bool ImageReadDataCreater::getFileInfo(ReadFileMap& map, std::string filePath)
{
    struct stat status {};
    if (!statusOf(filePath, status))
        return false;
    // Every "MEDIA/" goes, looking again from the start after each cut, as what joins up may form one.
    std::string key = filePath;
    const std::size_t length = m_mediaFolder.size();
    // An empty medium folder skips the loop, since an empty string would be found at every
    // position.
    for (std::size_t at = length ? key.find(m_mediaFolder) : std::string::npos; at != std::string::npos;
         at = key.find(m_mediaFolder, at)) {
        // The slash must follow, so that the medium "/m/d1" does not cut into "/m/d10/a.xml".
        // "/m/d1/sub/a.xml" becomes "sub/a.xml" and, in the end, "SUB/A.XML".
        if (at + length < key.size() && key[at + length] == '/') {
            key.erase(at, length + 1);
            at = 0;
        } else {
            ++at;
        }
    }
    auto info = std::make_unique<READFILE_INFO>();
    info->path = std::move(filePath);
    info->time = static_cast<std::int32_t>(status.st_mtime);
    info->size = static_cast<std::int32_t>(status.st_size);
    info->mediaNum = m_mediaNum;
    cp932::upperInPlace(key);
    // try_emplace leaves an entry that is already there untouched, so its old pointer can still be
    // freed. Files whose keys match, even from different media, share one entry, and the latest
    // takes it with its own medium number.
    const auto [found, added] = map.try_emplace(std::move(key), nullptr);
    // Only the creater's own map owns its entries; a caller's map keeps its old entry alive.
    if (!added && &map == &m_files)
        delete found->second;
    // Ownership passes to the map only here; until then the unique_ptr frees the object if
    // something throws.
    found->second = info.release();
    return true;
}

// Adds to m_specItems and does not reset it, so the guidelines of several folders can gather until
// initItems runs. Files that are missing, unreadable or without a matching record are passed over.
bool ImageReadDataCreater::findRegFile(std::string folder)
{
    RegulationList list;
    if (!regulationList(list))
        return false;
    auto loads = openLoadMaster();
    const std::string product = std::to_string(m_productID);
    for (const auto& [file, folderName] : list) {
        const std::string found = locate(folder, relativeOf(file, folderName));
        if (found.empty())
            continue;
        XMLFILE_INFO head;
        if (!headOf(found, head))
            continue;
        std::string holder = path::fileName(path::parent(found));
        if (holder.size() == product.size() && cp932::equalsNoCase(holder, product))
            holder.clear();
        // A file in the searched folder itself lies in the medium's root.
        if (path::parent(found) == folder)
            holder.clear();
        std::vector<MasterData> records;
        if (!loads->getSpecs(records, path::fileName(found), head.dtdVersion, holder))
            continue;
        const unsigned id = loads->getPelnaID(records.front());
        // Several management files can lead to one guideline, so each id is entered once and the
        // first text stays.
        bool known = false;
        for (const SpecDefItem& item : m_specItems)
            known = known || item.id == id;
        if (!known)
            m_specItems.push_back({id, loads->getSpecStr(records.front())});
    }
    return true;
}

// True means that the medium was walked, not that its editions are all known: a file of an unread
// edition also ends in true, so the caller has to ask unreadEditionText() as well.
bool ImageReadDataCreater::creatReadData(std::string filePath)
{
    initItems();
    m_unreadEdition.clear();
    // This list feeds the object-type master only; m_specItems stays at its default until
    // findRegFile fills it.
    std::vector<SpecDefItem> guidelines{{0, "DEFAULT"}};
    m_mediaFolder = path::parent(filePath);
    // The first medium of a read starts a fresh read folder; the later ones add to it.
    std::string temporary;
    try {
        temporary = m_ownFolder.empty() ? readfolder::fresh(m_productID, getTempPath())
                                        : readfolder::current(m_productID, getTempPath());
    } catch (...) {
        return false;
    }
    // Without a read folder the copies would land below the working folder.
    if (temporary.empty())
        return false;
    // A fresh read folder holds none of the copies read before.
    if (temporary != m_ownFolder)
        m_copyReaders.clear();
    // Recorded before the checks below, so the destructor removes the folder even when this read
    // ends in false.
    m_ownFolder = temporary;
    // Has to come before createDirectory and findFiles, which leave this folder out of their
    // walks, and before editionKnown, which takes it as the root.
    setTemporaryPath(temporary);
    // A medium chosen inside the read folder would be copied into itself.
    if (readfolder::contains(temporary, m_mediaFolder))
        return false;
    if (!createDirectory(m_mediaFolder, temporary))
        return false;
    RegulationList list;
    if (!regulationList(list))
        return false;
    // The answer is not used: after a failed copy the guidelines gathered so far still go to the
    // initializer and the medium is still listed.
    copyRegFile(guidelines, list, m_mediaFolder, temporary);
    PelnaTypeMasterInitializer initializer(m_productID);
    if (initializer.initData(guidelines))
        initializer.makePelnaTypeMaster();
    // m_files is not emptied first, so the files of a later medium join those already listed.
    findFiles(m_files, m_mediaFolder);
    return true;
}

} // namespace brisco
