#include "core/rules/imagereaddatacreater.h"

#include <dirent.h>
#include <sys/stat.h>

#include <memory>

#include "core/masters/commonmastermanager.h"
#include "core/masters/imageloadmasteroperator.h"
#include "core/masters/mastertype.h"
#include "core/masters/pelnatypemasterinitializer.h"
#include "core/rules/xmlfileinforeader.h"
#include "core/runtime/coremain.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/pelnacoreexception.h"
#include "platform/text/cp932.h"
#include "platform/win/files.h"
#include "platform/win/path.h"

namespace brisco {

namespace path = pelna::path;

namespace {

const char* const TEMP_SUFFIX = "_PELNA";

// The entries of a folder other than "." and ".."; false when it cannot be listed.
bool listFolder(const std::string& folder, std::vector<std::pair<std::string, bool>>& entries)
{
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return false;
    while (dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        // Links are not followed: a medium never reaches outside itself through one. The entry
        // tells its kind on most file systems; the others are asked.
        if (entry->d_type == DT_REG || entry->d_type == DT_DIR) {
            entries.emplace_back(name, entry->d_type == DT_DIR);
            continue;
        }
        struct stat status {};
        if (entry->d_type == DT_LNK || ::lstat(path::join(folder, name).c_str(), &status) != 0 ||
            S_ISLNK(status.st_mode))
            continue;
        entries.emplace_back(name, S_ISDIR(status.st_mode));
    }
    ::closedir(dir);
    return true;
}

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

ImageReadDataCreater::~ImageReadDataCreater() { clearFiles(); }

void ImageReadDataCreater::clearFiles()
{
    for (auto& entry : m_files)
        delete entry.second;
    m_files.clear();
}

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
    clearFiles();
    m_files = std::move(files);
    return true;
}

std::vector<CheckResult>& ImageReadDataCreater::getCheckResults() { return m_checkResults; }

bool ImageReadDataCreater::setTemporaryPath(std::string folder)
{
    m_temporaryFolder = std::move(folder);
    return true;
}

void ImageReadDataCreater::setDiskNum(unsigned number) { m_mediaNum = number; }

std::string ImageReadDataCreater::getTempPath()
{
    char buffer[MAX_PATH] = {};
    if (GetTempPathA(MAX_PATH, buffer) == 0)
        throw PelnaCoreException();
    return buffer;
}

std::string ImageReadDataCreater::getTemporaryPath()
{
    try {
        const std::string folder =
            path::join(getTempPath() + TEMP_SUFFIX, std::to_string(m_productID));
        setTemporaryPath(folder);
        return folder;
    } catch (...) {
        return std::string();
    }
}

bool ImageReadDataCreater::createDirectoryForce(std::string folder, bool createParents)
{
    if (CreateDirectory(folder.c_str(), nullptr))
        return true;
    if (!createParents)
        return false;
    const std::string parent = path::parent(folder);
    if (parent.empty() || parent == "/" || parent == folder)
        return false;
    if (!createDirectoryForce(parent, true) && GetFileAttributesA(parent.c_str()) == INVALID_FILE_ATTRIBUTES)
        return false;
    return CreateDirectory(folder.c_str(), nullptr) != FALSE;
}

bool ImageReadDataCreater::createDirectory(std::string from, std::string to)
{
    std::vector<std::pair<std::string, bool>> entries;
    if (!listFolder(from, entries))
        return false;
    for (const auto& [name, isFolder] : entries) {
        if (!isFolder)
            continue;
        createDirectoryForce(path::join(to, name), true);
        createDirectory(path::join(from, name), path::join(to, name));
    }
    return true;
}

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
    for (unsigned i = 1; i <= loads->getCount(); ++i) {
        MasterData record = loads->indexOf(i);
        setRegulationList(list, record.getParam(ImageLoadMasterOperator::LOADMAP_FILENAME).toString(),
                          record.getParam(ImageLoadMasterOperator::LOADMAP_FOLDERNAME).toString());
    }
    return true;
}

void ImageReadDataCreater::refuse(const std::string& name)
{
    CheckResult result;
    result.kind = "ファイル整合";
    result.message = "「" + name + "」は媒体のフォルダの外を指しているため読み込みません。";
    result.item = name;
    result.mark = "×";
    m_checkResults.push_back(result);
}

std::string ImageReadDataCreater::locate(const std::string& folder, const std::string& relative)
{
    const std::string target = path::inside(folder, relative);
    if (target.empty()) {
        refuse(relative);
        return std::string();
    }
    if (GetFileAttributesA(target.c_str()) != INVALID_FILE_ATTRIBUTES)
        return target;
    // Names in management files and masters may differ in case from the medium.
    std::string current = folder;
    std::string rest = target.substr(folder.size() + 1);
    while (!rest.empty()) {
        const std::size_t cut = rest.find('/');
        const std::string part = rest.substr(0, cut);
        rest = cut == std::string::npos ? std::string() : rest.substr(cut + 1);
        std::vector<std::pair<std::string, bool>> entries;
        if (!listFolder(current, entries))
            return std::string();
        std::string found;
        for (const auto& entry : entries) {
            if (entry.first.size() == part.size() && cp932::equalsNoCase(entry.first, part)) {
                found = entry.first;
                break;
            }
        }
        if (found.empty())
            return std::string();
        current = path::join(current, found);
    }
    return current;
}

bool ImageReadDataCreater::copyFile(std::string from, std::string to)
{
    try {
        if (!CopyFileA(from.c_str(), to.c_str(), FALSE))
            return false;
        const DWORD attributes = GetFileAttributesA(to.c_str());
        if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY))
            SetFileAttributesA(to.c_str(), FILE_ATTRIBUTE_NORMAL);
        return true;
    } catch (...) {
        return false;
    }
}

bool ImageReadDataCreater::copyRegFile(std::vector<SpecDefItem>& guidelines, RegulationList list,
                                       std::string mediumFolder, std::string temporaryFolder)
{
    for (const auto& [file, folder] : list) {
        const std::string source = locate(mediumFolder, relativeOf(file, folder));
        if (source.empty())
            continue;
        const std::string relative = source.substr(mediumFolder.size() + 1);
        const std::string copy = path::join(temporaryFolder, relative);
        createDirectoryForce(path::parent(copy), true);
        if (!copyFile(source, copy))
            return false;
        XmlFileInfoReader reader(copy);
        XMLFILE_INFO head;
        if (!reader.getXmlFileInfo(head))
            continue;
        setSpecItems(guidelines, copy, &head);
        // The DTD and style sheet that the file names lie beside it on the medium.
        const std::string folderOfFile = path::parent(relative);
        for (const std::string& named : {head.dtdFile, head.styleSheet}) {
            if (named.empty())
                continue;
            const std::string companion = locate(mediumFolder, folderOfFile.empty()
                                                                   ? path::fromWindows(named)
                                                                   : path::join(folderOfFile, path::fromWindows(named)));
            if (companion.empty())
                continue;
            const std::string target = path::join(temporaryFolder, companion.substr(mediumFolder.size() + 1));
            createDirectoryForce(path::parent(target), true);
            copyFile(companion, target);
        }
    }
    return true;
}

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

bool ImageReadDataCreater::findFiles(ReadFileMap& map, std::string folder)
{
    std::vector<std::pair<std::string, bool>> entries;
    if (!listFolder(folder, entries))
        return false;
    for (const auto& [name, isFolder] : entries) {
        if (isFolder)
            findFiles(map, path::join(folder, name));
        else
            getFileInfo(map, path::join(folder, name));
    }
    return true;
}

bool ImageReadDataCreater::getFileInfo(ReadFileMap& map, std::string filePath)
{
    struct stat status {};
    if (::stat(filePath.c_str(), &status) != 0)
        return false;
    auto info = std::make_unique<READFILE_INFO>();
    info->path = filePath;
    info->time = static_cast<std::int32_t>(status.st_mtime);
    info->size = static_cast<std::int32_t>(status.st_size);
    info->mediaNum = m_mediaNum;
    std::string key = filePath;
    const std::string prefix = m_mediaFolder + "/";
    for (std::size_t at = key.find(prefix); !m_mediaFolder.empty() && at != std::string::npos; at = key.find(prefix))
        key.erase(at, prefix.size());
    key = cp932::toUpper(key);
    auto found = map.find(key);
    if (found != map.end()) {
        // Only the creater's own map owns its entries; a caller's map keeps its old entry alive.
        if (&map == &m_files)
            delete found->second;
        found->second = info.release();
    } else {
        map.emplace(key, info.release());
    }
    return true;
}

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
        XmlFileInfoReader reader(found);
        XMLFILE_INFO head;
        if (!reader.getXmlFileInfo(head))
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
        bool known = false;
        for (const SpecDefItem& item : m_specItems)
            known = known || item.id == id;
        if (!known)
            m_specItems.push_back({id, loads->getSpecStr(records.front())});
    }
    return true;
}

bool ImageReadDataCreater::creatReadData(std::string filePath)
{
    initItems();
    std::vector<SpecDefItem> guidelines{{0, "DEFAULT"}};
    m_mediaFolder = path::parent(filePath);
    const std::string temporary = getTemporaryPath();
    // Without a temporary folder the copies would land below the working folder.
    if (temporary.empty())
        return false;
    createDirectoryForce(temporary, true);
    setTemporaryPath(temporary);
    if (!createDirectory(m_mediaFolder, temporary))
        return false;
    RegulationList list;
    if (!regulationList(list))
        return false;
    copyRegFile(guidelines, list, m_mediaFolder, temporary);
    PelnaTypeMasterInitializer initializer(m_productID);
    if (initializer.initData(guidelines))
        initializer.makePelnaTypeMaster();
    findFiles(m_files, m_mediaFolder);
    return true;
}

} // namespace brisco
