/*
 * Builds a delivery image in two passes over the guideline ids in info->specIDs. The first writes
 * a temporary management file for each guideline that yields data and records its path by XML id;
 * the second lets the image creaters fill an ordered list of objects and markers, which
 * ImageCopier then puts on the media. The map of temporary files links the passes, so writing must
 * come before listing. creatImageList runs both passes strictly and keeps the files on success,
 * while createImage runs them leniently, copies, and removes the files.
 */
#include "core/rules/imageoperator.h"

#include <cstdio>
#include <memory>

#include "core/masters/commonmastermanager.h"
#include "core/masters/commonmasteroperator.h"
#include "core/rules/iassistfilecreater.h"
#include "core/rules/iimagecreater.h"
#include "core/rules/earlierimage.h"
#include "core/rules/imagecopier.h"
#include "core/rules/imagefilenames.h"
#include "core/rules/imagefiles.h"
#include "core/rules/imagestaging.h"
#include "core/rules/ipelnasequenceoperator.h"
#include "core/rules/rulesfactory.h"
#include "core/runtime/formatstring.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/treenode.h"
#include "interfaces/xmlshim/xcsxmldocument.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "interfaces/xmlshim/xcsxmlkeptmemory.h"
#include "interfaces/xmlshim/xmldocumentfactory.h"
#include "interfaces/xmlshim/xmldomdocument.h"
#include "platform/win/files.h"

namespace brisco {

namespace {

// Taken off the medium's size before anything is listed: a mediaSize of 700000000 leaves 690000000
// usable.
constexpr std::int64_t MEDIA_RESERVE = 10000000;
// 15 * 1024 * 1024 bytes, taken off in addition to the reserve file's own size.
constexpr std::int64_t RESERVE_FILE_EXTRA = 15728640;

using Document = std::unique_ptr<XmlDOMDocument<XcsXmlDOMDocument, XcsXmlNode, XcsXmlDocument>>;

Document newDocument()
{
    return Document(XmlDocumentFactory::createDocument());
}

// The factories hand out raw pointers. Held through this alias they are deleted on every way out
// of a loop or method, and a missing creater simply tests false.
template <class T>
using Owned = std::unique_ptr<T>;

// Both entry points and imageFileCopy ask this before they write or copy, so a code such as 2 ends
// in false with no management file made.
bool validCharCode(const IMAGE_INFO* info)
{
    return info->charCode == 0 || info->charCode == 1;
}

// The first entry of common master 7 for "PHOTO.XMLサイズ"; false when that master cannot be read.
bool photoXmlReserve(std::int64_t& size)
{
    // Zeroed first: a readable master without the entry still answers true and reserves 0 bytes,
    // which differs from a master that cannot be read.
    size = 0;
    auto* masters = fetchActiveManager<CommonMasterManager>(CommonMasterManager::MANAGER_ID);
    IMaster* master = masters->getMaster({CoreMain::getActiveProductID(), MT_CODE});
    if (master == nullptr)
        return false;
    CommonMasterOperator codes(master, false);
    if (!codes.initData())
        return false;
    std::vector<MasterData> entries;
    if (codes.getData(entries, "PHOTO.XMLサイズ", "") > 0)
        size = std::atoll(entries.front().getParam(CommonMasterOperator::PRT_DATA).toString().c_str());
    return true;
}

const char* const NOT_MADE = "管理ファイル〔%s〕の内容を作成できませんでした。";
const char* const NOT_LISTED = "管理ファイル〔%s〕に納めるフォルダとファイルの一覧を作成できませんでした。";

std::string fileFailure(const char* templ, const std::string& name)
{
    std::string text;
    formatString(text, templ, name.c_str());
    return text;
}

}  // namespace

ImageOperator::ImageOperator(unsigned productId) : m_productId(productId) {}

// The new operator starts with no rule module and with empty failure, remark and moved-file notes.
// The temporary files themselves are not duplicated: both operators then hold the same paths.
ImageOperator::ImageOperator(const ImageOperator& other)
    : imageVersions(other.imageVersions),
      projectVersions(other.projectVersions),
      m_tempXmlFiles(other.m_tempXmlFiles),
      m_productId(other.m_productId)
{
}

ImageOperator& ImageOperator::operator=(const ImageOperator& other)
{
    if (this != &other) {
        imageVersions = other.imageVersions;
        projectVersions = other.projectVersions;
        m_tempXmlFiles = other.m_tempXmlFiles;
        m_productId = other.m_productId;
    }
    return *this;
}

ImageOperator::~ImageOperator()
{
    // Drops the paths, not the files: what creatImageList left for its caller outlives the
    // operator.
    m_tempXmlFiles.clear();
}

void ImageOperator::noteFailure(const std::string& text)
{
    if (m_failure.empty())
        m_failure = text;
}

void ImageOperator::noteRemark(const std::string& text)
{
    if (text.empty())
        return;
    if (!m_remarks.empty())
        m_remarks += "\n";
    m_remarks += text;
}

void ImageOperator::noteMoved(const std::vector<std::pair<std::string, std::string>>& moved)
{
    m_moved.insert(m_moved.end(), moved.begin(), moved.end());
}

void ImageOperator::noteStop(const PelnaCoreException& stopped)
{
    // The default text means the exception was thrown without a cause of its own. Noting it would
    // take the place of the first cause and shut out a later one that tells the user something.
    if (stopped.what() != PelnaCoreException::defaultText())
        noteFailure(stopped.what());
}

RulesFactory* ImageOperator::rulesFactory() const
{
    return fetchActiveManager<RulesFactory>(RulesFactory::MANAGER_ID);
}

unsigned ImageOperator::getMediaCount(ImageList list)
{
    unsigned count = 0;
    for (const auto& [object, type] : list) {
        // Style-sheet markers have no object either, so the type must be tested too: the markers
        // 0, 1, 0 count as two media.
        if (object == nullptr && type == NEW_MEDIUM)
            ++count;
    }
    return count;
}

bool ImageOperator::createDirectoryForce(std::string path, bool withParents)
{
    return imagefiles::createDirectoryForce(path, withParents);
}

bool ImageOperator::fileCopy(std::string source, std::string target)
{
    return imagefiles::fileCopy(source, target);
}

bool ImageOperator::findFile(std::string path)
{
    return imagefiles::findFile(path);
}

std::int64_t ImageOperator::getFileSize(std::string path)
{
    return imagefiles::getFileSize(path);
}

std::string ImageOperator::getTempPath()
{
    char buffer[MAX_PATH] = {};
    const DWORD length = GetTempPath(sizeof buffer, buffer);
    // 0 is a failed call, and a length of the buffer's size or more means that the path did not
    // fit; in both cases the buffer holds no usable path.
    if (length == 0 || length >= sizeof buffer)
        throw PelnaCoreException();
    std::string path(buffer, length);
    // Callers get the folder without a trailing separator, "/tmp/" becoming "/tmp"; the size test
    // keeps a lone "/" as it is.
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

bool ImageOperator::setImageFileName(std::list<IPelna*> objects)
{
    storeImageFileNames(objects);
    return true;
}

// Joins three steps for one guideline: the sequence operator orders the objects, their image file
// names are stored, and the assist creater builds the section from the same list. False means that
// one of these had nothing to give; writeTempXmlFiles then passes over the guideline even in a
// strict run.
bool ImageOperator::getXmlDOMData(unsigned specId, XcsXmlDOMDocument* document)
{
    RulesFactory* factory = rulesFactory();
    Owned<IPelnaSequenceOperator> sequence(factory->createPelnaSequenceOperator(specId));
    if (!sequence)
        return false;
    std::list<IPelna*> objects;
    sequence->getSequenceList(objects);
    Owned<IAssistFileCreater> creater(factory->createAssistFileCreater(specId));
    if (!creater)
        return false;
    setImageFileName(objects);
    XcsXmlNode node = creater->action(objects, specId);
    // A creater may keep the section it made until it goes; gone, the section is ours alone.
    creater.reset();
    if (node.isNull())
        return false;
    // A copy of the record: the image creaters adapt it to each medium, the record stays as it is.
    document->holdCopyOf(node);
    return true;
}

IPelna* ImageOperator::getIndexXMLInfo()
{
    auto* hierarchy = fetchActiveManager<HierarchyManager>(HierarchyManager::MANAGER_ID);
    NodeIterator it = hierarchy->getNodeIterator(hierarchy->getRoot());
    // The node is fetched before isDone is asked, so a node got at the end is not looked at. The
    // first object with the role wins, and null means the project has none.
    for (TreeNode* node = it.getNext(); !it.isDone(); node = it.getNext()) {
        IPelna* object = node->getReference();
        if (object != nullptr && object->hasRole(ROLE_INDEXCONTROLFILE))
            return object;
    }
    return nullptr;
}

std::string ImageOperator::createFolderPath(IPelna* folder)
{
    auto* hierarchy = fetchActiveManager<HierarchyManager>(HierarchyManager::MANAGER_ID);
    std::string path;
    // Climbs from the folder to the root and puts each name in front: "C", then "B/C", then
    // "A/B/C". The root's own name is left out, so the root, or a folder without a tree node,
    // gives "".
    for (TreeNode* node = folder->getTreeMainRef(); node != nullptr && node != hierarchy->getRoot();
         node = node->getParentNode()) {
        path = path.empty() ? node->getReference()->getName() : node->getReference()->getName() + "/" + path;
    }
    return path;
}

bool ImageOperator::getDefaultID(IMAGE_INFO* info, unsigned& id)
{
    try {
        auto* hierarchy = fetchActiveManager<HierarchyManager>(HierarchyManager::MANAGER_ID);
        auto* objects = fetchActiveManager<ObjectManager>(ObjectManager::MANAGER_ID);
        if (info->userFolderIDs.empty())
            return false;
        // The first user folder only has to exist and be a folder; the id handed back is the type
        // of the root object. On false, `id` is left as it was.
        IPelna* first = objects->getIPelna(info->userFolderIDs.front());
        if (first == nullptr || !first->hasRole(ROLE_FOLDER))
            return false;
        TreeNode* root = hierarchy->getRoot();
        if (root == nullptr || root->getReference() == nullptr)
            return false;
        id = root->getReference()->getType().pelnaID;
        return true;
    } catch (...) {
        return false;
    }
}

// `strict` decides only whether a failed createXMLData ends the pass. A file that cannot be saved
// ends it in both modes, and no temporary name to be had throws. `used`, when given, grows by the
// size of each file written.
bool ImageOperator::writeTempXmlFiles(IMAGE_INFO* info, bool strict, std::int64_t* used)
{
    RulesFactory* factory = rulesFactory();
    const std::string folder = getTempPath();
    for (unsigned id : info->specIDs) {
        Document document = newDocument();
        if (!getXmlDOMData(id, document.get()))
            continue;
        Owned<IImageCreater> creater(factory->createImageCreater(id));
        if (!creater)
            continue;
        if (!creater->createXMLData(document.get()) && strict) {
            noteFailure(fileFailure(NOT_MADE, creater->getXMLName()));
            return false;
        }
        creater->setMakerInfo(document.get(), id);
        char name[MAX_PATH] = {};
        // The prefix is the one imagefiles::removeTemporaryFiles looks for, so leftovers of a
        // killed run can be told from other files.
        if (GetTempFileName(folder.c_str(), "XQN", 0, name) == 0)
            throw PelnaCoreException();
        // Recorded before the save, so that removeTempFiles also deletes a file whose writing
        // failed.
        m_tempXmlFiles[creater->getXMLID()] = name;
        // Copied to the media and deleted after the run: a crash leaves nothing of it worth keeping.
        document->setSyncOnSave(false);
        // A management file that could not be written (a full temporary folder) would reach the
        // media empty: the image stops here instead.
        if (!creater->saveXMLFile(document.get(), name, info))
            return false;
        if (used != nullptr)
            *used += getFileSize(name);
    }
    return true;
}

// Each guideline's own entries come first, followed by the default data for that guideline, then
// the default data for no particular guideline, and the index file last. `remaining` is one budget
// handed by reference from creater to creater, so their order matters. With `strict` false, a
// creater answering false does not stop the list.
bool ImageOperator::fillList(IMAGE_INFO* info, ImageList& list, std::int64_t usable, std::int64_t& remaining,
                             bool strict)
{
    RulesFactory* factory = rulesFactory();
    unsigned defaultId = 0;
    // User folders need the root's type to find their creater: without it the list fails even in a
    // lenient run. With no user folders the id stays 0.
    if (!info->userFolderIDs.empty() && !getDefaultID(info, defaultId))
        return false;

    // The guidelines start a further medium only when the current one is full: the first is started here.
    list.emplace_back(nullptr, NEW_MEDIUM);
    for (unsigned id : info->specIDs) {
        Owned<IImageCreater> creater(factory->createImageCreater(id));
        if (!creater)
            continue;
        // A guideline the first pass skipped has no entry and goes on with an empty path and size
        // 0. Asking count first keeps operator[] from adding an empty path to the map.
        const std::string temporary = m_tempXmlFiles.count(creater->getXMLID()) != 0
                                          ? m_tempXmlFiles[creater->getXMLID()]
                                          : std::string();
        creater->setXMLFilePath(temporary);
        creater->setXMLFileSize(temporary.empty() ? 0 : getFileSize(temporary));
        if (!creater->setImageData(list, usable, remaining, info) && strict) {
            noteFailure(fileFailure(NOT_LISTED, creater->getXMLName()));
            return false;
        }
        creater.reset();
        if (Owned<IImageCreater> fallback{factory->createImageCreater(defaultId)}) {
            if (!fallback->setDefaultData(list, usable, remaining, info, id) && strict)
                return false;
        }
    }
    if (Owned<IImageCreater> fallback{factory->createImageCreater(defaultId)}) {
        if (!fallback->setDefaultData(list, usable, remaining, info) && strict)
            return false;
    }
    // Comes after every other entry is in place; the creater is chosen by the index object's own
    // type.
    if (IPelna* index = getIndexXMLInfo()) {
        if (Owned<IImageCreater> creater{factory->createImageCreater(index->getType().pelnaID)})
            creater->insertIndexInfo(list, info);
    }
    return true;
}

void ImageOperator::removeTempFiles()
{
    // Results are ignored because createImage has usually deleted these files through
    // deleteTempFile already. Clearing the map keeps a later run from picking up an old path.
    for (const auto& [id, path] : m_tempXmlFiles)
        std::remove(path.c_str());
    m_tempXmlFiles.clear();
}

bool ImageOperator::creatImageList(IMAGE_INFO* info, ImageList& list)
{
    list.clear();
    m_failure.clear();
    if (!validCharCode(info))
        return false;
    try {
        std::int64_t used = 0;
        bool ok = writeTempXmlFiles(info, true, &used);
        const std::int64_t usable = info->mediaSize - MEDIA_RESERVE;
        // With a mediaSize of 700000000, management files of 2000000 and a reserve file of
        // 1000000: 690000000 - 2000000 - (1000000 + 15728640) = 671271360 bytes remain for the
        // list.
        std::int64_t remaining = usable - used;
        if (ok && !info->reserveFile.empty())
            remaining -= getFileSize(info->reserveFile) + RESERVE_FILE_EXTRA;
        if (ok && info->reservePhotoXml) {
            std::int64_t photo = 0;
            ok = photoXmlReserve(photo);
            remaining -= photo;
        }
        ok = ok && fillList(info, list, usable, remaining, true);
        // A failed build leaves no management files behind for the caller to forget.
        if (!ok)
            removeTempFiles();
        return ok;
    } catch (const PelnaCoreException& stopped) {
        noteStop(stopped);
        removeTempFiles();
        return false;
    } catch (...) {
        removeTempFiles();
        return false;
    }
}

bool ImageOperator::createImage(IMAGE_INFO* info, ImageResultList& result)
{
    m_failure.clear();
    if (!validCharCode(info))
        return false;
    // What a killed run left is undone or finished before the list looks for the project's files.
    const ImageStaging::Recovery recovered = ImageStaging::recoverKilledRuns(info->outputFolder);
    noteRemark(recovered.text);
    earlierimage::repoint(recovered.moved);
    try {
        // The management files built for the list are built again for the media: the second
        // build takes the memory of the first.
        const XcsXmlKeptMemory kept;
        const std::int64_t usable = info->mediaSize - MEDIA_RESERVE;
        std::int64_t remaining = usable;
        ImageList list;
        // The lenient mode lets the run go on past creaters that answer false; a failed save or a
        // missing default id still ends it here.
        if (!writeTempXmlFiles(info, false, nullptr) || !fillList(info, list, usable, remaining, false)) {
            removeTempFiles();
            return false;
        }
        // The answer is kept until the temporary files are gone, so a failed copy is cleaned up
        // like a good one.
        const bool copied = imageFileCopy(list, info->outputFolder, info->startMediaNo, info, result);
        deleteTempFile(info);
        removeTempFiles();
        return copied;
    } catch (const PelnaCoreException& stopped) {
        noteStop(stopped);
        removeTempFiles();
        return false;
    } catch (...) {
        removeTempFiles();
        return false;
    }
}

bool ImageOperator::deleteTempFile(IMAGE_INFO* info)
{
    try {
        RulesFactory* factory = rulesFactory();
        for (unsigned id : info->specIDs) {
            Owned<IImageCreater> creater(factory->createImageCreater(id));
            if (!creater)
                continue;
            auto found = m_tempXmlFiles.find(creater->getXMLID());
            // Stops at the first file that cannot be deleted and leaves the map alone;
            // removeTempFiles goes over all of its paths afterwards.
            if (found != m_tempXmlFiles.end() && !DeleteFile(found->second.c_str()))
                return false;
        }
        return true;
    } catch (...) {
        return false;
    }
}

bool ImageOperator::imageFileCopy(ImageList list, std::string outputFolder, unsigned startMediaNo, IMAGE_INFO* info,
                                  ImageResultList& result)
{
    if (!validCharCode(info))
        return false;
    bool copied = true;
    {
        // The copier works on this method's own copy of the list. The inner block destroys the
        // copier before m_moved is read, so anything its destructor does is done by then.
        ImageCopier copier(*this, info, &list, outputFolder, startMediaNo, result);
        for (const auto& [object, type] : list) {
            if (!copier.copyEntry(object, type)) {
                copied = false;
                break;
            }
        }
        // Finishing is left out once an entry has failed.
        copied = copied && copier.finish();
    }
    // Done after a failed copy as well: files already noted as moved need their records to follow
    // them.
    earlierimage::repoint(m_moved);
    return copied;
}

}  // namespace brisco
