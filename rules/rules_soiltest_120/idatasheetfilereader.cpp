/*
 * Takes a data-sheet exchange file through copying, loading, item reading and write-back. For a
 * registered file setDataSheetFileXmlData drives the steps: copyFiles fills a temporary folder,
 * loadDataFile parses the copy into m_document and m_values, updateXmlData passes the values on
 * through nested commands, and deleteFiles clears the folder. getDocument is the shorter path,
 * which stops after the load and keeps the document for later calls. The steps share m_tempData,
 * m_tempFolder and m_dtdName, so load works only once copyFiles has run.
 */
#include "rules/rules_soiltest_120/idatasheetfilereader.h"

#include <unistd.h>

#include <filesystem>
#include <list>
#include <memory>
#include <system_error>

#include <xercesc/dom/DOMDocument.hpp>
#include <xercesc/dom/DOMDocumentType.hpp>
#include <xercesc/parsers/XercesDOMParser.hpp>
#include <xercesc/sax/HandlerBase.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/TransService.hpp>

#include "core/masters/schemamastermanager.h"
#include "core/masters/schemaversions.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/pelnacoreexception.h"
#include "core/runtime/msgloader.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnarelate.h"
#include "core/runtime/treenode.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/commandutils.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/icommand.h"
#include "framework/kernel/mainwindow.h"
#include "framework/kernel/mement.h"
#include "rules/designbase/designcommonfunction.h"
#include "interfaces/xmlshim/xcsxmlexception.h"
#include "interfaces/xmlshim/xmldocumentfactory.h"
#include "platform/win/files.h"
#include "platform/win/messagebox.h"
#include "rules/rules_soiltest_120/rule.h"
#include "rules/rules_soiltest_120/sheetimagenames.h"
#include "rules/rules_soiltest_120/soiltesttypes.h"

namespace rules_soiltest_120 {

namespace {

// Xerces-C is set up for as long as one parse runs; the library counts the calls.
struct XercesScope {
    XercesScope() { xercesc::XMLPlatformUtils::Initialize(); }
    ~XercesScope() { xercesc::XMLPlatformUtils::Terminate(); }
    // A copy would call Terminate a second time for a single Initialize and upset the library's
    // count.
    XercesScope(const XercesScope&) = delete;
    XercesScope& operator=(const XercesScope&) = delete;
};

// Accepts both separators: "in\TS000001.XML" and "in/TS000001.XML" both give "TS000001.XML". A
// path ending in a separator gives "".
std::string fileNameOf(const std::string& path)
{
    const std::size_t cut = path.find_last_of("/\\");
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

constexpr unsigned NOT_A_SHEET_TEXT = 2;
constexpr unsigned CAPTION_TEXT = 3;
constexpr unsigned XML_UPDATE = 32771;
// This id also heads the list in makeList, which is why m_values holds the sheet's folder name by
// the time updateXmlData compares it.
constexpr unsigned FOLDER_NAME_ITEM = 1079;

std::string moduleText(unsigned id)
{
    std::string text;
    brisco::MsgLoader(Rule::getInstance()->getModuleHandle()).loadMsg(id, text);
    return text;
}

// Returns the button pressed, which the yes/no question in updateXmlData compares with IDYES.
int warn(const std::string& text, UINT buttons)
{
    return MessageBox(veltro::mainwindow::handle(), text.c_str(), moduleText(CAPTION_TEXT).c_str(),
                      buttons | MB_ICONWARNING);
}

// Raises an exception when there is no manager, so even the methods here that report failure as
// false can throw through it.
veltro::CommandUtils* readerUtils()
{
    auto* utils = brisco::fetchActiveManager<veltro::CommandUtils>(veltro::CommandUtils::MANAGER_ID);
    if (!utils)
        throw brisco::PelnaCoreException();
    return utils;
}

// The reader's mark on an update, released as the text it is; the bag's own rule releases the
// other values.
bool deleteGeneralStr(std::string key, void* value)
{
    if (key != "GeneralStr")
        return false;
    // The cast relies on xmlDataUpdate storing a std::string under this key; another type there
    // would be deleted wrongly.
    delete static_cast<std::string*>(value);
    return true;
}

// Climbs the main tree by the given number of levels, 0 meaning the object's own node. Null comes
// back for a null object, for one without a node, or when the root is passed on the way.
brisco::IPelna* objectAbove(brisco::IPelna* object, unsigned levels)
{
    brisco::TreeNode* node = object ? object->getTreeMainRef() : nullptr;
    for (unsigned i = 0; node && i < levels; ++i)
        node = node->getParentNode();
    return node ? node->getReference() : nullptr;
}

// With withText set, only the first element of that name is looked at, and any child node counts
// as its text.
bool hasElement(XcsXmlDocument& document, const char* name, bool withText)
{
    XcsXmlNodeList found = document.getElementsByTagName(name);
    if (found.getLength() == 0)
        return false;
    return !withText || !found.item(0).getFirstChild().isNull();
}

}  // namespace

IDataSheetFileReader::IDataSheetFileReader() = default;

// Both pointers are borrowed: the destructor releases neither, so they must outlive the reader's
// work.
IDataSheetFileReader::IDataSheetFileReader(brisco::IPelna* exchangeFile, veltro::CommandParameter* bag)
    : m_parameter(bag), m_object(exchangeFile)
{
}

IDataSheetFileReader::~IDataSheetFileReader()
{
    // A folder left by a failed read goes with the reader that made it.
    if (!m_tempFolder.empty()) {
        // The error code keeps remove_all from throwing out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(m_tempFolder, ignored);
    }
}

std::string IDataSheetFileReader::getDTDName() const
{
    return m_dtdName;
}

std::string IDataSheetFileReader::getDTDNameOnly(const std::string& path)
{
    // The path matters only while m_object is null, since getDataFilePath prefers the object's own
    // file. The result of getDocument is not needed: a failed load leaves m_dtdName as it was,
    // empty on a new reader.
    m_givenPath = path;
    getDocument();
    return m_dtdName;
}

bool IDataSheetFileReader::setDataSheetFileXmlData()
{
    if (!m_object)
        return false;
    // Anything thrown by the steps below ends in the one warning of the catch block; a plain false
    // from procXmlData passes without it, as the user has already answered or been told.
    try {
        if (!copyFiles())
            throw brisco::PelnaCoreException();
        // A file the user refused (or that could not be rewritten) leaves no copy behind either.
        if (!procXmlData()) {
            deleteFiles();
            return false;
        }
        if (!deleteFiles())
            throw brisco::PelnaCoreException();
        return true;
    } catch (...) {
        std::string path;
        // An object without the real-file role gives a warning with an empty path, as asking for
        // the path in the normal way would throw again.
        if (m_object->hasRole(brisco::ROLE_REALFILE))
            path = dynamic_cast<brisco::PelnaRealFile&>(m_object->getRole(brisco::ROLE_REALFILE)).getPath();
        warn(veltro::formatString(moduleText(NOT_A_SHEET_TEXT).c_str(), path.c_str()), MB_OK);
        return false;
    }
}

bool IDataSheetFileReader::procXmlData()
{
    // The order matters: updateXmlData works from the document and the values that loadDataFile
    // leaves behind.
    return loadDataFile() && updateXmlData();
}

bool IDataSheetFileReader::updateXmlData()
{
    std::vector<DataSheetItem> items;
    makeList(items);
    // The sheet lies two levels above the file and the folder one above the sheet: for a file at
    // depth 5 these are the nodes at depths 3 and 2. A missing sheet makes the folder null too, so
    // one check covers both.
    brisco::IPelna* sheet = objectAbove(m_object, 2);
    brisco::IPelna* folder = objectAbove(sheet, 1);
    if (!sheet || !folder)
        throw brisco::PelnaCoreException();
    const auto item = [](unsigned id) { return static_cast<DataSheetItem>(id); };
    XcsXmlDocument document = m_document->getDocument();

    const std::string nameElement = vanto::DesignCommonFunction::getXMLSpecialElement(folder, FOLDER_NAME_ITEM);
    const std::string folderName = vanto::DesignCommonFunction::getXMLSpecialData(folder, FOLDER_NAME_ITEM);
    const std::string sheetFolder = m_values[item(FOLDER_NAME_ITEM)];
    // Equal names skip the question and leave the registered file untouched.
    if (folderName != sheetFolder) {
        const std::string question = veltro::formatString(
            "登録先のボーリングフォルダ名 と 登録するデータシート交換用データファイルが異なります。\n\n"
            "登録先のボーリングフォルダ名：%s\n登録するデータシート交換用データファイルのフォルダ名：%s\n\n"
            "登録先フォルダ名に更新して登録を行いますか？\n\n"
            "【は　い】･･･データシート交換用データファイルのフォルダ名を更新して登録を行います。\n"
            "【いいえ】･･･ファイルの登録をキャンセルします。",
            folderName.c_str(), sheetFolder.c_str());
        if (warn(question, MB_YESNO) != IDYES)
            return false;
        // With no element name known, or no such element in the document, the file is not
        // rewritten and the registration still goes on.
        XcsXmlNodeList named = nameElement.empty() ? XcsXmlNodeList() : document.getElementsByTagName(nameElement);
        if (named.getLength() > 0) {
            XcsXmlNode element = named.item(0);
            // All children go first, so that the new text replaces the old name instead of being
            // added to it.
            while (!element.getFirstChild().isNull())
                element.removeChild(element.getFirstChild());
            element.appendChild(document.createTextNode(folderName));
            // This is the registered file itself, not the temporary copy; the attributes are reset
            // because a read-only file could not be overwritten.
            const std::string path = getDataFilePath();
            if (!::SetFileAttributes(path.c_str(), FILE_ATTRIBUTE_NORMAL))
                return false;
            m_document->setDocType(m_dtdName, false);
            bool saved = false;
            // A throwing save is treated like one that returns false, so both reach the warning
            // below.
            try {
                saved = m_document->save(path, true);
            } catch (const XcsXmlException&) {
            }
            if (!saved) {
                warn(veltro::formatString("%s の\nデータシート交換用データファイルの更新に失敗しました。", path.c_str()), MB_OK);
                return false;
            }
        }
    }

    // The DTD name goes to the exchange file's own data, while the items below go to the folder
    // and the sheet.
    xmlDataUpdate(m_object, vanto::DesignCommonFunction::getXMLSpecialElement(m_object, SHEET_DTD_ITEM), m_dtdName);
    for (DataSheetItem id : items) {
        // The folder keeps its own name, which the question above has already settled against the
        // file's.
        if (id == item(FOLDER_NAME_ITEM))
            continue;
        // An empty element name means the folder has no place for this item. The same test is made
        // for the sheet, so one item can be written to both, to one or to neither.
        const std::string element = vanto::DesignCommonFunction::getXMLSpecialElement(folder, id);
        if (!element.empty())
            xmlDataUpdate(folder, element, m_values[id]);
    }
    for (DataSheetItem id : items) {
        const std::string element = vanto::DesignCommonFunction::getXMLSpecialElement(sheet, id);
        if (!element.empty())
            xmlDataUpdate(sheet, element, m_values[id]);
    }

    // Inserted before other sheets, the sheet's images come with it; none are made for it here.
    const bool inserted = m_parameter && m_parameter->isExistParameter("insertID");
    if (inserted)
        return true;
    bool graphs = false;
    // The first name in the list that occurs in the document decides: if it is there without
    // content, later names are not tried and no graph place-holder is made.
    for (const char* name : GRAPH_IMAGE_ELEMENTS) {
        if (hasElement(document, name, false)) {
            graphs = hasElement(document, name, true);
            break;
        }
    }
    // The result is not checked, so a sheet without a store folder, which arrives as a null
    // target, does not stop the registration.
    if (graphs)
        virtualFileRegister(getRelateFolder(sheet), GRAPH_HOLDER, GRAPH_PLACEHOLDER_NAME, 0);
    // For sketches the element alone is enough, with or without text, and one match makes the
    // single place-holder.
    for (const char* name : SKETCH_IMAGE_ELEMENTS) {
        if (hasElement(document, name, false)) {
            virtualFileRegister(getRelateFolder(sheet), SKETCH_HOLDER, SKETCH_PLACEHOLDER_NAME, 1);
            break;
        }
    }
    return true;
}

// Packs the element name, its text and the reader's mark into a new command and runs it nested. It
// raises an exception if the command cannot be created and returns false if the run fails.
bool IDataSheetFileReader::xmlDataUpdate(brisco::IPelna* object, std::string elementName, std::string elementData)
{
    std::unique_ptr<veltro::ICommand> command(readerUtils()->createCommand(XML_UPDATE));
    if (!command)
        throw brisco::PelnaCoreException();
    auto* bag = new veltro::CommandParameter(command->getType());
    command->setParameter(bag);
    bag->setTarget(new unsigned(object->getID()));
    bag->setParameter("ElementName", new std::string(elementName), nullptr);
    bag->setParameter("ElementData", new std::string(elementData), nullptr);
    // This value needs its own release function; the others are given none and fall to the bag's
    // own rule.
    bag->setParameter("GeneralStr", new std::string("DATASHEETINPUT"), &deleteGeneralStr);
    return readerUtils()->runNested(command.get());
}

// Makes one place-holder and remembers its id in the registration's bag. The id travels in a
// circle: m_parameter to the new bag before the run, and back from that bag to m_parameter after
// it.
bool IDataSheetFileReader::virtualFileRegister(brisco::IPelna* target, unsigned typeId, std::string name, int kind)
{
    if (!target)
        return false;
    std::unique_ptr<veltro::ICommand> command(readerUtils()->createCommand(VIRTUAL_FILE_REGIST));
    if (!command)
        return false;
    auto* bag = new veltro::CommandParameter(command->getType());
    command->setParameter(bag);
    bag->setTarget(new unsigned(target->getID()));
    bag->setParameter("PelnaID", new unsigned(typeId), nullptr);
    bag->setParameter("Rename", new std::string(name), nullptr);
    const char* key = kind == 0 ? "GRAPHIMAGE_VIRTUALFILE" : "SKETCHIMAGE_VIRTUALFILE";
    // On a first run no id is kept yet, so "ObjectID" is left out and the command chooses it; a
    // later run finds the id and asks for the same one.
    if (const unsigned* kept = veltro::getFirstParameter<unsigned>(m_parameter, key))
        bag->setParameter("ObjectID", new unsigned(*kept), nullptr);
    if (!readerUtils()->runNested(command.get()))
        return false;
    if (const unsigned* made = veltro::getFirstParameter<unsigned>(bag, "ObjectID")) {
        if (m_parameter) {
            // The id is copied into a new value because the one it points to belongs to the nested
            // command's bag.
            m_parameter->setParameter(key, new unsigned(*made), nullptr);
            // The receiver's later rollback keeps the id: redo makes the place-holder again under it.
            m_parameter->transaction();
        }
    }
    return true;
}

// Takes the first related store folder when there are several.
brisco::IPelna* IDataSheetFileReader::getRelateFolder(brisco::IPelna* object)
{
    if (!object || !object->hasRole(brisco::ROLE_RELATE))
        return nullptr;
    brisco::PelnaRelate::RelateList stores;
    dynamic_cast<brisco::PelnaRelate&>(object->getRole(brisco::ROLE_RELATE)).getRelateByPelnaID(STORE_FOLDER, stores);
    return stores.empty() ? nullptr : stores.front();
}

IDataSheetFileReader::Document* IDataSheetFileReader::getDocument()
{
    // Once loaded, the document is returned as it is, whatever the path is by then.
    if (m_document)
        return m_document.get();
    try {
        copyFiles();
    } catch (const brisco::PelnaCoreException&) {
        deleteFiles();
        return nullptr;
    }
    m_document.reset(XmlDocumentFactory::createDocument());
    try {
        if (!load())
            return nullptr;
    } catch (const brisco::PelnaCoreException&) {
        // No clean-up is needed here: load has already dropped the document and deleted the copies
        // before throwing, so the next call starts afresh.
        return nullptr;
    }
    // The document is in memory by now and no longer needs the copies.
    deleteFiles();
    return m_document.get();
}

// Fills the private folder with the data file first and then the DTDs. A failed copy raises an
// exception, while a failed attribute change gives false.
bool IDataSheetFileReader::copyFiles()
{
    const std::string folder = getWindowsTempPath();
    const std::string source = getDataFilePath();
    m_tempData = folder + fileNameOf(getDataFileName());
    copyFile(source, m_tempData);
    // CopyFile carries attributes over, and a read-only copy could not be deleted later.
    if (!::SetFileAttributes(m_tempData.c_str(), FILE_ATTRIBUTE_NORMAL))
        return false;
    getDTDFilePath();
    for (const std::string& dtd : m_dtdSources) {
        // Each DTD lies beside the data file under its own file name, where a system identifier
        // that is a bare file name resolves.
        const std::string copy = folder + fileNameOf(dtd);
        copyFile(dtd, copy);
        if (!::SetFileAttributes(copy.c_str(), FILE_ATTRIBUTE_NORMAL))
            return false;
        m_dtdCopies.push_back(copy);
    }
    return true;
}

// Can be called again after a clean-up, because deleteFile counts a missing file as deleted.
bool IDataSheetFileReader::deleteFiles()
{
    for (const std::string& copy : m_dtdCopies) {
        if (!deleteFile(copy))
            return false;
    }
    const bool done = deleteFile(m_tempData);
    // rmdir removes only an empty folder, so it comes after the copies. With m_tempFolder cleared,
    // the next getWindowsTempPath makes a new folder and the destructor has nothing to remove.
    if (done && !m_tempFolder.empty()) {
        ::rmdir(m_tempFolder.c_str());
        m_tempFolder.clear();
    }
    return done;
}

std::string IDataSheetFileReader::getDTDFilePath()
{
    auto* schemas = brisco::fetchActiveManager<brisco::SchemaMasterManager>(brisco::SchemaMasterManager::MANAGER_ID);
    brisco::SchemaVersions* sheets = schemas->getSchema(DATASHEET_SCHEMA);
    if (!sheets)
        throw brisco::PelnaCoreException();
    const std::string master = sheets->getPath();
    const std::size_t cut = master.find_last_of("/\\");
    // A schema path without a separator means the current folder.
    const std::filesystem::path folder(cut == std::string::npos ? std::string(".") : master.substr(0, cut));
    std::error_code error;
    // With the error code, a folder that cannot be opened yields no entries instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        std::string extension = entry.path().extension().string();
        for (char& c : extension)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        // A link could lead out of the master folder.
        if (extension == ".DTD" && entry.is_regular_file() && !entry.is_symlink())
            m_dtdSources.push_back(entry.path().string());
    }
    return "";
}

// An object without the real-file role or with an empty path raises an exception; the path given
// to getDTDNameOnly is returned unchecked.
std::string IDataSheetFileReader::getDataFilePath()
{
    if (!m_object)
        return m_givenPath;
    if (!m_object->hasRole(brisco::ROLE_REALFILE))
        throw brisco::PelnaCoreException();
    const std::string path = dynamic_cast<brisco::PelnaRealFile&>(m_object->getRole(brisco::ROLE_REALFILE)).getPath();
    if (path.empty())
        throw brisco::PelnaCoreException();
    return path;
}

std::string IDataSheetFileReader::getDataFileName()
{
    if (!m_object)
        return fileNameOf(m_givenPath);
    if (!m_object->hasRole(brisco::ROLE_REALFILE))
        throw brisco::PelnaCoreException();
    // A path that ends in a separator has no file name and is refused here.
    const std::string name = fileNameOf(dynamic_cast<brisco::PelnaRealFile&>(m_object->getRole(brisco::ROLE_REALFILE)).getPath());
    if (name.empty())
        throw brisco::PelnaCoreException();
    return name;
}

std::string IDataSheetFileReader::getWindowsTempPath()
{
    if (m_tempFolder.empty()) {
        char buffer[260] = {};
        const DWORD length = ::GetTempPath(sizeof buffer, buffer);
        // GetTempPath returns 0 on failure and the size it needs when the buffer is too short, so
        // neither result may be used as a length.
        if (length == 0 || length >= sizeof buffer)
            throw brisco::PelnaCoreException();
        std::string pattern(buffer, length);
        if (pattern.back() != '/')
            pattern += '/';
        // A folder of this reader alone (mode 0700): no one else can put a link in place of a copy.
        pattern += "datasheet-XXXXXX";
        // mkdtemp replaces the six X characters in place and creates the folder, for example
        // "/tmp/datasheet-a1B2c3". The member is set only after that succeeds, so the destructor
        // never sees a bare pattern.
        if (!::mkdtemp(pattern.data()))
            throw brisco::PelnaCoreException();
        m_tempFolder = pattern + "/";
    }
    return m_tempFolder;
}

bool IDataSheetFileReader::copyFile(std::string from, std::string to)
{
    // FALSE lets an existing target be overwritten. Failure is raised, so the returned value is
    // true whenever there is one.
    if (!::CopyFile(from.c_str(), to.c_str(), FALSE))
        throw brisco::PelnaCoreException();
    return true;
}

bool IDataSheetFileReader::deleteFile(std::string path)
{
    if (path.empty() || ::access(path.c_str(), F_OK) != 0)
        return true;
    if (!::DeleteFile(path.c_str()))
        throw brisco::PelnaCoreException();
    return true;
}

std::string IDataSheetFileReader::readDoctypeSystemId(const std::string& path)
{
    // Declared before the parser so that it is destroyed after it; the parser must be gone when
    // Terminate runs.
    XercesScope xerces;
    xercesc::XercesDOMParser parser;
    // Only the declaration is wanted: no DTD is read, nothing is fetched.
    parser.setValidationScheme(xercesc::XercesDOMParser::Val_Never);
    parser.setLoadExternalDTD(false);
    parser.setSkipDTDValidation(true);
    parser.setDisableDefaultEntityResolution(true);
    parser.setCreateEntityReferenceNodes(false);
    // HandlerBase ignores warnings and plain errors but throws on fatal ones, so a file that is
    // not well-formed ends in the catch below.
    xercesc::HandlerBase errors;
    parser.setErrorHandler(&errors);
    try {
        parser.parse(path.c_str());
    } catch (...) {
        throw brisco::PelnaCoreException();
    }
    xercesc::DOMDocument* document = parser.getDocument();
    const xercesc::DOMDocumentType* type = document ? document->getDoctype() : nullptr;
    if (!type)
        throw brisco::PelnaCoreException();
    const XMLCh* system = type->getSystemId();
    // A declaration with only an internal subset has no system identifier; that gives "" and is
    // not an error.
    if (!system || !*system)
        return "";
    xercesc::TranscodeToStr text(system, "UTF-8");
    // Copies the bytes out, since the UTF-8 buffer belongs to the local transcoder.
    return std::string(reinterpret_cast<const char*>(text.str()), text.length());
}

// Parses the copy twice, once into m_document and once with readDoctypeSystemId for the DTD name.
// A failure is always raised, never returned, and leaves m_document empty, so getDocument cannot
// hand out a half-loaded document.
bool IDataSheetFileReader::load()
{
    try {
        std::list<std::string> messages;
        if (!m_document->load(m_tempData, messages, false))
            throw brisco::PelnaCoreException();
        m_dtdName = readDoctypeSystemId(m_tempData);
        return true;
    } catch (...) {
        m_document.reset();
        deleteFiles();
        throw brisco::PelnaCoreException();
    }
}

// Both loadDataFile and updateXmlData take their ids from here, so each id written back has been
// read before; one missing from the reading would be written as "".
void IDataSheetFileReader::makeList(std::vector<DataSheetItem>& list)
{
    list.clear();
    for (unsigned id : {1079u, 1009u, 1010u, 1050u, 1051u, 1011u, 1052u, 1053u, 1055u, 1012u, 1112u, 1113u, 1114u, 1115u,
                        1081u, 1082u, 1116u, 1117u, 1118u, 1119u, 1120u})
        list.push_back(static_cast<DataSheetItem>(id));
}

// Needs copyFiles to have run. Loads the copy, then has one info object per item read its text
// into m_values, overwriting what an earlier load left.
bool IDataSheetFileReader::loadDataFile()
{
    try {
        m_document.reset(XmlDocumentFactory::createDocument());
        if (!load())
            return false;
        std::vector<DataSheetItem> items;
        makeList(items);
        XcsXmlDocument loaded = m_document->getDocument();
        DataSheetInfoFactory factory;
        for (DataSheetItem id : items) {
            std::unique_ptr<DataSheetInfo> info(factory.createInfo(id));
            if (!info)
                throw brisco::PelnaCoreException();
            info->setVerNo(m_version);
            // The info object gets only the address, so the document has to outlive it; both stay
            // within this block.
            info->setXmlDoc(&loaded);
            m_values[id] = info->action();
        }
        return true;
    } catch (...) {
        // After a failed load the copies are already gone and this finds nothing to delete; it
        // matters when an item cannot be created or read.
        deleteFiles();
        throw brisco::PelnaCoreException();
    }
}

}  // namespace rules_soiltest_120
