/*
 * Reads a BED file through private copies: the file and its DTD go into one temporary folder, the
 * data copy is loaded, and each listed item is extracted into m_items and then written to the
 * object's record. setBoringFileXmlData drives that chain and turns exceptions into false, while
 * getDocument loads without extracting and lets them through. Both share m_document, so a document
 * the read has loaded is handed out again without a second load. refusal belongs after a failed
 * read on the same reader, because it uses the load problem kept there and otherwise examines the
 * file itself, not the copy.
 */
#include "rules/rules_boring_120/boringfilereader.h"

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <list>
#include <memory>
#include <optional>
#include <system_error>
#include <unistd.h>

#include "core/masters/schemamaster.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnacoreexception.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/xmlproblemtext.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/commandutils.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/icommand.h"
#include "rules/designbase/designcommonfunction.h"
#include "interfaces/xmlshim/xmldocumentfactory.h"
#include "platform/text/cp932.h"
#include "platform/text/utf16head.h"
#include "platform/win/files.h"
#include "rules/rules_boring_120/bedprolog.h"
#include "rules/rules_boring_120/boringcommonfunction.h"

namespace rules_boring_120 {

using namespace brisco;

namespace {

constexpr unsigned XML_UPDATE = 32771;

// The last component of a name; "" for a name that cannot be a file name.
std::string fileNameOnly(const std::string& name)
{
    // Keeps a name from leading out of the temporary folder: "../x/BED.DTD" gives "BED.DTD", while
    // "x/" and ".." give "", which copyBoringFiles refuses.
    const std::string base = std::filesystem::path(name).filename().string();
    return base == "." || base == ".." ? std::string() : base;
}

}  // namespace

BoringFileReader::BoringFileReader(IPelna* object) : m_version("1.10"), m_object(object) {}

BoringFileReader::~BoringFileReader()
{
    removeTempFolder();
}

void BoringFileReader::newDocument()
{
    // m_document is a bare pointer to the document just added. Growth of the vector moves the
    // shared pointers but not the documents, so pointers handed out earlier keep working.
    m_documents.emplace_back(XmlDocumentFactory::createDocument());
    m_document = m_documents.back().get();
}

void BoringFileReader::dropDocument()
{
    if (!m_documents.empty() && m_documents.back().get() == m_document)
        m_documents.pop_back();
    m_document = nullptr;
}

void BoringFileReader::removeTempFolder()
{
    if (m_tempFolder.empty())
        return;
    std::error_code ignored;
    // The error_code form does not throw on a file system error, which matters because the
    // destructor comes through here.
    std::filesystem::remove_all(m_tempFolder, ignored);
    m_tempFolder.clear();
}

bool BoringFileReader::setBoringFileXmlData()
{
    try {
        if (!copyBoringFiles())
            return false;
        if (!procBoringXmlData())
            return false;
        // The result covers the removal of the copies as well, so false does not prove that the
        // record is unchanged.
        return deleteBoringFiles();
    } catch (...) {
        return false;
    }
}

BoringFileReader::Document* BoringFileReader::getDocument()
{
    // After a read that got as far as loading, even one whose update failed, this returns that
    // document and copies nothing.
    if (m_document)
        return m_document;
    copyBoringFiles();
    newDocument();
    if (!load())
        return nullptr;
    deleteBoringFiles();
    return m_document;
}

bool BoringFileReader::copyBoringFiles()
{
    const std::string dtdSource = getDTDFilePath();
    const std::string dataSource = getDataFilePath();
    if (m_tempFolder.empty()) {
        // A folder of this reader alone (mode 0700), so that no one else can put a link or a
        // file in place of a copy, and two readers of files of one name stay apart.
        std::string pattern = getWindowsTempPath() + "bedread-XXXXXX";
        if (!::mkdtemp(pattern.data()))
            throw PelnaCoreException();
        m_tempFolder = pattern + "/";
    }
    const std::string dtdName = fileNameOnly(getDTDFileName());
    const std::string dataName = fileNameOnly(getDataFileName());
    if (dtdName.empty() || dataName.empty())
        throw PelnaCoreException();
    m_tempDtd = m_tempFolder + dtdName;
    m_tempData = m_tempFolder + dataName;
    if (!copyFile(dtdSource, m_tempDtd) || !copyFile(dataSource, m_tempData))
        return false;
    // CopyFile carries the attributes of the source over, and DeleteFile refuses a read-only file,
    // so the copies are made normal for the clean-up.
    return ::SetFileAttributes(m_tempDtd.c_str(), FILE_ATTRIBUTE_NORMAL)
           && ::SetFileAttributes(m_tempData.c_str(), FILE_ATTRIBUTE_NORMAL);
}

bool BoringFileReader::deleteBoringFiles()
{
    // deleteFile here answers true or throws. If an override answers false, the remaining files
    // stay and m_tempFolder keeps its value for the destructor.
    bool done = deleteFile(m_tempDtd);
    if (done)
        done = deleteFile(m_tempData);
    if (done && !m_tempFolder.empty()) {
        ::rmdir(m_tempFolder.c_str());
        m_tempFolder.clear();
    }
    return done;
}

std::string BoringFileReader::getDTDFilePath()
{
    SchemaMaster* master = BoringCommonFunction::getSchemaMaster(m_version);
    if (!master)
        throw PelnaCoreException();
    const std::string path = master->getPath();
    const std::size_t cut = path.find_last_of("/\\");
    // The DTD is taken from the folder of the master's path: "/m/bed/a.xml" with the schema name
    // "B.DTD" gives "/m/bed/B.DTD". Both kinds of slash separate, and a path with neither is used
    // as the folder itself.
    return (cut == std::string::npos ? path : path.substr(0, cut)) + "/" + getDTDFileName();
}

std::string BoringFileReader::getDTDFileName()
{
    SchemaMaster* master = BoringCommonFunction::getSchemaMaster(m_version);
    if (!master)
        throw PelnaCoreException();
    const std::string name = master->getSchemaName();
    if (name.empty())
        throw PelnaCoreException();
    return name;
}

namespace {

// All three failures end in PelnaCoreException, since the pointer form of dynamic_cast yields null
// instead of throwing std::bad_cast. refusal catches only PelnaCoreException and relies on that.
PelnaRealFile& realFileOf(IPelna* object)
{
    if (!object || !object->hasRole(ROLE_REALFILE))
        throw PelnaCoreException();
    auto* file = dynamic_cast<PelnaRealFile*>(&object->getRole(ROLE_REALFILE));
    if (!file)
        throw PelnaCoreException();
    return *file;
}

}  // namespace

std::string BoringFileReader::getDataFilePath()
{
    const std::string path = realFileOf(m_object).getPath();
    if (path.empty())
        throw PelnaCoreException();
    return path;
}

std::string BoringFileReader::getDataFileName()
{
    const std::string name = realFileOf(m_object).getName();
    if (name.empty())
        throw PelnaCoreException();
    return name;
}

std::string BoringFileReader::getWindowsTempPath()
{
    char buffer[260] = {};
    const DWORD length = ::GetTempPath(sizeof buffer, buffer);
    // GetTempPath answers 0 on failure and the size it needs when the buffer is too small, so a
    // length of 260 or more means that the buffer holds no path.
    if (length == 0 || length >= sizeof buffer)
        throw PelnaCoreException();
    std::string path(buffer, length);
    if (path.back() != '/')
        path += '/';
    return path;
}

bool BoringFileReader::copyFile(std::string from, std::string to)
{
    if (!::CopyFile(from.c_str(), to.c_str(), FALSE))
        throw PelnaCoreException();
    return true;
}

bool BoringFileReader::deleteFile(std::string path)
{
    // An empty path or a file that is not there counts as deleted, so the clean-up can run twice,
    // or before a copy was made.
    if (path.empty() || ::access(path.c_str(), F_OK) != 0)
        return true;
    if (!::DeleteFile(path.c_str()))
        throw PelnaCoreException();
    return true;
}

bool BoringFileReader::updateBoringXmlData()
{
    std::vector<SpecialId> list;
    makeBoringList(list);
    for (SpecialId id : list) {
        // The element names come from the object here, not from the BED version. An id for which
        // no extractor was made is not in m_items, and operator[] then gives "", which is written
        // like any other value. The first refused update ends the loop, with the earlier ones
        // already run.
        if (!xmlDataUpdate(m_object, vanto::DesignCommonFunction::getXMLSpecialElement(m_object, id), m_items[id]))
            return false;
    }
    return true;
}

bool BoringFileReader::xmlDataUpdate(IPelna* object, std::string elementName, std::string elementData)
{
    auto* utils = veltro::getManagerAs<veltro::CommandUtils>();
    if (!utils)
        throw PelnaCoreException();
    std::unique_ptr<veltro::ICommand> command(utils->createCommand(XML_UPDATE));
    if (!command)
        return true;
    auto* bag = new veltro::CommandParameter(command->getType());
    command->setParameter(bag);
    bag->setTarget(object);
    bag->setParameter("ElementName", new std::string(elementName), nullptr);
    bag->setParameter("ElementData", new std::string(elementData), nullptr);
    // Run inside the user's command (registering the file), the update's undo record goes
    // with it, so undoing the registration gives the record its old values back.
    return utils->runNested(command.get());
}

bool BoringFileReader::procBoringXmlData()
{
    if (!loadBoringDataFile())
        return false;
    return updateBoringXmlData();
}

void BoringFileReader::makeBoringList(std::vector<SpecialId>& list)
{
    list.clear();
    // Extraction and update both take their ids from here, so an override changes the two
    // together.
    for (unsigned id : {1008u, 1009u, 1010u, 1011u, 1012u, 1013u, 1014u})
        list.push_back(static_cast<SpecialId>(id));
}

std::string BoringFileReader::getXmlElementName(SpecialId id)
{
    return BoringCommonFunction::getXMLSpecialElement(m_version, id);
}

bool BoringFileReader::loadBoringDataFile()
{
    try {
        // Registration takes a BED file as the guideline writes it, and refuses every other alike:
        // Shift_JIS text (never UTF-16) that its DTD accepts.
        if (cp932::startsAsUtf16(m_tempData))
            throw PelnaCoreException();
        newDocument();
        std::vector<XcsXmlError> problems;
        if (!m_document || !m_document->load(m_tempData, problems, true)) {
            m_loadProblem = problems.empty() ? XcsXmlError() : problems.front();
            dropDocument();
            throw PelnaCoreException();
        }
        std::vector<SpecialId> list;
        makeBoringList(list);
        // The extractors get the address of this local. Each is destroyed at the end of its turn
        // in the loop, before the document handle goes.
        XcsXmlDocument document = m_document->getDocument();
        for (SpecialId id : list) {
            std::unique_ptr<BEDInfo> item(createBEDInfo(id));
            if (!item)
                continue;
            item->setVerNo(m_version);
            item->setXmlDoc(&document);
            m_items[id] = item->action();
        }
        return true;
    } catch (...) {
        // The copies are deleted before the error goes on, and whatever was caught leaves as
        // PelnaCoreException. When an extractor failed, m_document stays set, because the load
        // itself succeeded.
        deleteBoringFiles();
        throw PelnaCoreException();
    }
}

BEDInfo* BoringFileReader::createBEDInfo(SpecialId id)
{
    return BEDInfoFactory().createBEDInfo(id);
}

bool BoringFileReader::load()
{
    try {
        std::list<std::string> messages;
        // Loads without validation, unlike loadBoringDataFile, and the messages are dropped, so
        // refusal learns nothing from a failure here.
        if (!m_document || !m_document->load(m_tempData, messages, false))
            throw PelnaCoreException();
        return true;
    } catch (...) {
        // Dropped first because deleteBoringFiles can throw, and m_document would then still point
        // to a document that did not load.
        dropDocument();
        deleteBoringFiles();
        throw PelnaCoreException();
    }
}

namespace {

// The start of the file, where its prolog and root tag stand.
constexpr std::size_t PROLOG_BYTES = 64 * 1024;

// A shorter file gives just its own bytes, since gcount tells how many were read. A file that does
// not open gives "", the same as an empty one.
std::string headOf(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::string bytes(PROLOG_BYTES, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

// A value of the file as the user reads it in a message: decoded, and cut where it runs long.
std::string shown(const std::string& bytes)
{
    constexpr std::size_t LONGEST = 100;
    std::string text = cp932::toUtf8(bytes).value_or(std::string());
    if (text.empty() && !bytes.empty()) {
        text = bytes;
        for (char& c : text)
            if (static_cast<unsigned char>(c) >= 0x80 || static_cast<unsigned char>(c) < 0x20)
                c = '?';
    }
    const std::string_view kept = cp932::truncate(text, LONGEST);
    return kept.size() < text.size() ? std::string(kept) + "…" : text;
}

bool sameNameIgnoringCase(const std::string& a, const std::string& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace

// The checks run from coarse to fine and the first that fits answers, so each may rely on those
// before it. The prolog is read only from a file that is neither empty nor UTF-16, and the DTD is
// judged only once the version fits or is not stated.
std::string BoringFileReader::refusal()
{
    std::string path;
    try {
        path = getDataFilePath();
    } catch (const PelnaCoreException&) {
        return "";
    }
    const std::string head = headOf(path);
    if (head.empty())
        return "ファイルが空です。";
    if (cp932::startsAsUtf16(path))
        return "UTF-16で書かれています。ボーリング交換用データファイルはShift_JISで書きます。";
    std::string dtdName;
    try {
        if (SchemaMaster* master = BoringCommonFunction::getSchemaMaster(m_version))
            dtdName = master->getSchemaName();
    } catch (const PelnaCoreException&) {
        // no schema master at all: said as for a version without one
    }
    const std::string bed = "ボーリング交換用データ";
    BedProlog prolog = readBedProlog(head);
    if (!prolog.markup)
        return "XMLファイルではありません。" + bed + "ファイルはXMLで書きます。";
    // Cut before its root: a head shorter than its whole is the whole file.
    if (prolog.cut && head.size() < PROLOG_BYTES)
        return "ファイルが壊れています。ルート要素の前で終わっています。";
    // The display form replaces the version and is also what gets compared. With m_version "1.10",
    // a stated "2.00" is answered as another version before the DOCTYPE is looked at, while a file
    // stating none goes on to the DTD checks.
    prolog.version = shown(prolog.version);
    const std::string wanted = "この要領が読むのは" + bed + m_version + "の様式です。";
    if (!prolog.version.empty() && prolog.version != m_version) {
        std::string text = "このファイルは" + bed + prolog.version + "の様式です。";
        return text + (dtdName.empty() ? "この要領が読むのは" + bed + m_version + "の様式ですが、そのDTDはマスタにありません。"
                                       : wanted);
    }
    if (dtdName.empty())
        return "この要領が読むのは" + bed + m_version + "の様式ですが、そのDTDはマスタにありません。";
    const std::string useName = "DTDはファイル名だけで「" + dtdName + "」と指定します。";
    if (!prolog.dtd)
        return "DOCTYPE宣言がありません。" + useName;
    const std::string named = "「" + shown(*prolog.dtd) + "」";
    switch (placeOfDtd(*prolog.dtd)) {
    case DtdPlace::Remote:
        return "DOCTYPE宣言がネットワーク上のDTD" + named + "を指定しています。" + useName;
    case DtdPlace::FileUrl:
        return "DOCTYPE宣言がfile: URLのDTD" + named + "を指定しています。" + useName;
    case DtdPlace::Absolute:
        return "DOCTYPE宣言が絶対パスのDTD" + named + "を指定しています。" + useName;
    case DtdPlace::Outside:
        return "DOCTYPE宣言がファイルのフォルダの外のDTD" + named + "を指定しています。" + useName;
    case DtdPlace::Beside:
        break;
    }
    if (prolog.dtd->empty())
        return "DOCTYPE宣言にDTDの指定がありません。" + useName;
    if (!sameNameIgnoringCase(std::filesystem::path(*prolog.dtd).filename().string(), dtdName))
        return "DOCTYPE宣言のDTD" + named + "はこの要領のDTD「" + dtdName + "」と違います。" + wanted;
    if (!m_loadProblem.message.empty()) {
        // A DTD that could not be read has no line of its own: the DOCTYPE naming it has.
        const bool ofTheDtd = !prolog.dtd->empty() && m_loadProblem.message.find('"' + *prolog.dtd + '"') != std::string::npos;
        const unsigned line = m_loadProblem.line || !ofTheDtd ? m_loadProblem.line : prolog.doctypeLine;
        const std::string where = line ? std::to_string(line) + "行目に" : std::string();
        // The copy the problem was found in is gone; the file itself holds the same bytes.
        const bool atEnd = atEndOfFile(path, m_loadProblem.line, m_loadProblem.column);
        return "ファイルの" + where + "誤りがあります。" + xmlProblemText(m_loadProblem.message, atEnd);
    }
    // Reached when the form raises no objection, for instance when the load went well and the
    // record update failed.
    return "";
}

}  // namespace rules_boring_120
