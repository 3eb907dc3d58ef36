/*
 * Walks the children of REPORT.XML's root in document order and turns them into project objects
 * and their records. Reading one management file and reading a whole image differ in how they get
 * the working copy, then both go through readElements, which hands base data and report records to
 * their own methods. A report record registers its file first and stores its values under the id
 * this gives; its original files are handled inside that second step. m_files is set during a
 * whole read and decides where namedFile looks. The medium numbers are given last, over the
 * finished tree.
 */
#include "rules/rules_report_100/imagereader.h"

#include <memory>
#include <string_view>

#include "core/rules/elementruns.h"
#include "core/rules/iassistfilereader.h"
#include "core/rules/imagereadfiles.h"
#include "core/rules/irule.h"
#include "core/rules/mediumfiles.h"
#include "core/runtime/classcast.h"
#include "core/runtime/formatstring.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/pelnacoreexception.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"
#include "design/xmlreadhelper.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "interfaces/xmlshim/xcsxmlelementwalk.h"
#include "platform/text/cp932.h"
#include "platform/win/path.h"
#include "rules/rules_report_100/registercommand.h"
#include "rules/rules_report_100/reportnames.h"
#include "rules/rules_report_100/reporttypes.h"

namespace rules_report_100 {

using brisco::IPelna;
using brisco::PelnaXmlData;

namespace {

constexpr const char* REPORT_DIRECTORY = "REPORT";
constexpr const char* ORG_DIRECTORY = "ORG";
// The slashes on both sides make this match a whole folder name: neither "REPORT01.PDF" nor a
// folder "REPORT2" is taken for it.
constexpr std::string_view REPORT_IN_PATH = "/REPORT/";

// A failed step, reported under the object type it concerns.
void reportFailure(unsigned pelnaId)
{
    std::string key;
    brisco::formatString(key, "%s%d", "PelnaID=", static_cast<int>(pelnaId));
    tarnel::XmlReadHelper::ReadXmlSeriousError(key);
}

// The record's first element of that name.
bool nameElement(const XcsXmlNode& element, const std::string& tag, XcsXmlNode& named)
{
    if (tag.empty())
        return false;
    named = xcsXmlFirstElementNamed(element, tag);
    return !named.isNull();
}

}  // namespace

ImageReader::ImageReader(brisco::IRule* rule) : IImageReader(rule) {}

ImageReader::~ImageReader() = default;

unsigned ImageReader::getSchemaType()
{
    return REPORT_SCHEMA;
}

brisco::SchemaMaster* ImageReader::getSchemaMaster()
{
    // copyXML and copyDTD take the schema from here, so a derived reader that overrides this
    // changes both copies at once.
    return schemaOfVersion("1.0");
}

brisco::SchemaMaster* ImageReader::schemaOfVersion(const char* version)
{
    return brisco::imagereadfiles::schemaVersion(REPORT_SCHEMA, version);
}

IPelna* ImageReader::firstOfType(unsigned pelnaId)
{
    brisco::TreeNode* node = getHierarchy()->firstOfType(pelnaId);
    return node ? node->getReference() : nullptr;
}

std::string ImageReader::copyXML(std::string source, std::string workRoot)
{
    return brisco::imagereadfiles::copyManagementFile(getSchemaMaster(), source,
                                                      pelna::path::join(workRoot, REPORT_DIRECTORY));
}

bool ImageReader::copyDTD(std::string workRoot)
{
    return brisco::imagereadfiles::copySchemaFile(getSchemaMaster(), pelna::path::join(workRoot, REPORT_DIRECTORY));
}

bool ImageReader::isBaseData(const XcsXmlNode& child)
{
    return isNamed(child, BASE_DATA) || isNamed(child, SOFTWARE_DATA);
}

std::string ImageReader::fileNameTag(unsigned pelnaId)
{
    std::optional<std::string>* held =
        pelnaId == REPORT_FILE ? &m_reportFileTag : pelnaId == ORG_FILE ? &m_orgFileTag : nullptr;
    if (!m_walking || !held)
        return getFileNameTag(pelnaId);
    // The optional tells "not asked yet" from an empty answer, so an empty tag is held as well and
    // not asked for again.
    if (!*held)
        *held = getFileNameTag(pelnaId);
    return **held;
}

void ImageReader::readElements(XcsXmlNode root, bool overwrite, const std::string& xmlPath)
{
    // What the tags are held for ends with the walk, however it ends.
    struct Walk {
        ImageReader& reader;
        explicit Walk(ImageReader& owner) : reader(owner) { reader.m_walking = true; }
        ~Walk()
        {
            reader.m_walking = false;
            reader.m_reportFileTag.reset();
            reader.m_orgFileTag.reset();
        }
        // A copy would end the walk in its own destructor, while the loop still runs.
        Walk(const Walk&) = delete;
        Walk& operator=(const Walk&) = delete;
    } walk(*this);
    for (XcsXmlNode child = root.getFirstChild(); !child.isNull(); child = child.getNextSibling()) {
        if (isBaseData(child)) {
            // `overwrite` reaches the base data only; the values of report and original files are
            // stored with true. A child that fails is reported and the walk goes on with the next.
            if (!setReportBaseData(child, overwrite))
                reportFailure(REPORT_XML);
        } else if (isNamed(child, REPORT_RECORD)) {
            if (!setReportFileData(child, xmlPath))
                reportFailure(REPORT_FILE);
        }
    }
}

std::unique_ptr<XcsXmlDOMDocument> ImageReader::loadWorkCopy(const std::string& path)
{
    const std::string temp = brisco::imagereadfiles::readFolder(REPORT_DIRECTORY);
    if (temp.empty())
        return nullptr;
    const std::string work = copyXML(path, temp);
    copyDTD(temp);
    return std::unique_ptr<XcsXmlDOMDocument>(tarnel::XmlReadHelper::XmlValidateRead(work));
}

bool ImageReader::readImageXMLFile(std::string path, brisco::READIMAGE_INFO* info)
{
    getHierarchy();
    std::unique_ptr<XcsXmlDOMDocument> document = loadWorkCopy(path);
    if (!document)
        return false;
    // Loading stands before the try: an exception from it leaves the method, while one from the
    // walk is reported under the folder's type and answered with false.
    try {
        // Without `info` the overwrite choice is false. The path handed on is the one given, not
        // the working copy's, because the report files are looked for beside it.
        readElements(document->getDocument().getDocumentElement(), info && info->flag, path);
        return true;
    } catch (...) {
        reportFailure(REPORT_FOLDER);
        return false;
    }
}

bool ImageReader::readAllImage(std::string sourceRoot, std::string workRoot, brisco::ReadFileMap& files, unsigned,
                               unsigned)
{
    getHierarchy();
    const std::string work = brisco::imagereadfiles::preparedCopy(workRoot, REPORT_DIRECTORY, getXMLName());
    // A medium without REPORT.XML holds no report data: nothing to read.
    if (work.empty())
        return false;
    copyDTD(workRoot);
    const std::string relative = pelna::path::join(REPORT_DIRECTORY, getXMLName());
    const std::string source = brisco::mediumfiles::folderOrName(sourceRoot, relative);
    std::unique_ptr<XcsXmlDOMDocument> document(tarnel::XmlReadHelper::XmlValidateRead(work));
    // Each file is registered where it was read from, on whichever medium that was.
    const brisco::imagereadfiles::WholeReadFiles during(m_files, &files);
    try {
        readElements(document->getDocument().getDocumentElement(), true, source);
        // This needs the files that the walk has registered, since it goes over the tree and looks
        // each one up in `files`. Its exception for a missing REPORT folder is caught below.
        addMediaRoleToAll(files);
        return true;
    } catch (...) {
        reportFailure(REPORT_FOLDER);
        return false;
    }
}

std::string ImageReader::namedFile(const std::string& xmlPath, const std::string& subfolder,
                                   const std::string& name) const
{
    // The name stays in its own folder: "ORG" names no report file beside it.
    const std::string own = pelna::path::inside("", name);
    if (own.empty())
        return std::string();
    const std::string below = pelna::path::join(subfolder, own);
    if (const brisco::READFILE_INFO* listed =
            brisco::imagereadfiles::findReadFile(m_files, pelna::path::join(REPORT_DIRECTORY, below)))
        return listed->path;
    // A file missing from the medium is registered as the record names it, and the check reports it.
    // A part read names a link it leaves out; a whole read's walk has named it.
    return m_files ? brisco::imagereadfiles::fileBeside(pelna::path::parent(xmlPath), below)
                   : tarnel::XmlReadHelper::MediumFile(pelna::path::parent(xmlPath), below);
}

bool ImageReader::readImageAssistFile(std::string path, brisco::READIMAGE_INFO* info)
{
    // Whatever stops the section reader ends the read without a message.
    try {
        return brisco::imagereadfiles::readAssistItem(path, REPORT_FOLDER,
                                                      [&](XcsXmlNode& item) { return readAssistFile(info, item); });
    } catch (...) {
        return false;
    }
}

bool ImageReader::readAssistFile(brisco::READIMAGE_INFO* info, XcsXmlNode& item)
{
    // The section is the version's own: its rule's section reader reads it, as opening the file does.
    std::unique_ptr<brisco::IAssistFileReader> reader(getIRule()->createAssistFileReader());
    XcsXmlNode section = brisco::imagereadfiles::sectionOf(item);
    return reader && !section.isNull() && reader->action(section, info && info->flag);
}

bool ImageReader::setReportBaseData(XcsXmlNode& element, bool overwrite)
{
    IPelna* control = firstOfType(REPORT_XML);
    PelnaXmlData* record = control ? getPelnaXmlData(control->getID()) : nullptr;
    // The object must exist already: base data fills the project's REPORT.XML record and creates
    // none.
    if (!record)
        return false;
    brisco::elementruns::storeSiblings(*record, element.getFirstChild(), overwrite);
    return true;
}

bool ImageReader::setReportFileData(XcsXmlNode& element, std::string xmlPath)
{
    IPelna* folder = firstOfType(REPORT_FOLDER);
    XcsXmlNode named;
    if (!folder || !nameElement(element, fileNameTag(REPORT_FILE), named))
        return false;
    std::string name;
    // The element is there but gives no text: this is reported with the element's name, and true
    // keeps readElements from adding a second message for the same record.
    if (named.getFirstChild().isNull() || !textOf(named, name)) {
        tarnel::XmlReadHelper::ReadXmlElementError(named.getValue());
        return true;
    }
    // An empty path has two causes, told apart below. A name that leads out of the folder has no
    // inner path either, so it gives false and readElements reports the record.
    const std::string path = namedFile(xmlPath, std::string(), name);
    // A name that stays in the folder and gives no path is a link: the read has named it as left
    // out, and no other cause is given for it.
    if (path.empty())
        return !pelna::path::inside("", name).empty();
    unsigned id = 0;
    // Registration comes first because it makes the object: `id` is what setPDFFileData finds the
    // record by.
    if (!doReportFileRegister(folder, path, id))
        return false;
    return setPDFFileData(id, element, xmlPath);
}

bool ImageReader::setPDFFileData(unsigned id, XcsXmlNode& element, std::string xmlPath)
{
    PelnaXmlData* record = getPelnaXmlData(id);
    if (!record)
        return false;
    XcsXmlNode child = element.getFirstChild();
    // A title, an ORG record and a group of two values are read like this: the title is stored,
    // the original registered, then both values are stored. The second value has no next sibling,
    // so the walk ends there. A child with neither text nor a child of its own is passed over.
    while (!child.isNull()) {
        XcsXmlNode first = child.getFirstChild();
        std::string value;
        if (textOf(child, value)) {
            brisco::elementruns::store(*record, child, true);
        } else if (!first.isNull() && isNamed(child, ORG_RECORD)) {
            // The result is not used: an original that fails does not fail its report file, and
            // the children after it are still read.
            setReportOrgData(record, child, xmlPath);
        } else if (!first.isNull()) {
            // A group ("その他") closes the record: its values are read, the walk does not come back.
            child = first;
            continue;
        }
        child = child.getNextSibling();
    }
    return true;
}

bool ImageReader::setReportOrgData(PelnaXmlData* target, XcsXmlNode& element, std::string xmlPath)
{
    XcsXmlNode named;
    if (element.getFirstChild().isNull() || !nameElement(element, fileNameTag(ORG_FILE), named))
        return false;
    std::string name;
    if (named.getFirstChild().isNull() || !textOf(named, name)) {
        tarnel::XmlReadHelper::ReadXmlElementError(named.getValue());
        return true;
    }
    const std::string path = namedFile(xmlPath, ORG_DIRECTORY, name);
    unsigned id = 0;
    // Unlike a report file, an original with an empty path gives false whatever the cause.
    // readConvertFile reports that, setPDFFileData goes on without a message.
    if (path.empty() || !doOrgFileRegister(target, path, id))
        return false;
    return setOrgFileData(id, element);
}

bool ImageReader::setOrgFileData(unsigned& id, XcsXmlNode& element)
{
    PelnaXmlData* record = getPelnaXmlData(id);
    if (!record)
        return false;
    brisco::elementruns::storeSiblings(*record, element.getFirstChild(), true);
    return true;
}

bool ImageReader::doReportFileRegister(IPelna* target, std::string path, unsigned& id)
{
    return registerByCommand(FILE_REGISTER_COMMAND, target, path, id);
}

bool ImageReader::doOrgFileRegister(IPelna* target, std::string path, unsigned& id)
{
    return registerByCommand(DIRECT_RELATE_COMMAND, target, path, id);
}

void ImageReader::addMediaRoleToAll(brisco::ReadFileMap& files)
{
    brisco::PelnaIDFilter folderFilter(REPORT_FOLDER, true);
    brisco::NodeIterator walk(getHierarchy()->getRoot()->getFirstChild(), true, &folderFilter);
    brisco::TreeNode* folder = walk.getNext();
    // The first REPORT folder found is the one served. Finding none raises, which readAllImage
    // turns into a reported failure.
    if (!folder)
        throw brisco::PelnaCoreException();
    brisco::PelnaIdSetFilter filter({REPORT_FILE, ORG_FILE});
    addMediaRole(folder, filter, files);
}

void ImageReader::addMediaRole(brisco::TreeNode* node, brisco::Filter& filter, brisco::ReadFileMap& files)
{
    for (brisco::TreeNode* child = node->getFirstChild(); child; child = child->getNextSibling()) {
        IPelna* object = child->getReference();
        // An object can hang at several nodes. It is taken at its main node alone, which keeps it
        // from getting the role twice; the skip also leaves out the subtree below the other nodes.
        if (!object || object->getTreeMainRef() != child)
            continue;
        if (filter.isMatch(*child)) {
            // The key is the path from the last "REPORT" folder on, as the image's file map holds it.
            std::string path =
                brisco::classCast<brisco::PelnaRealFile>(object->getRole(brisco::ROLE_REALFILE)).getPath();
            cp932::upperInPlace(path);
            // In "C:/WORK/REPORT/ORG/REP01_01.DOC" the last match is at 7, so the key starts at 8:
            // "REPORT/ORG/REP01_01.DOC". Searching from the end passes over an outer folder of the
            // same name. A path without a match is used whole, in upper case.
            const std::size_t at = path.rfind(REPORT_IN_PATH);
            brisco::imagereadfiles::addMediumRole(*object, files, at == std::string::npos ? path : path.substr(at + 1),
                                                  true);
        }
        // The descent does not depend on the match, so originals below a report file are reached
        // as well.
        addMediaRole(child, filter, files);
    }
}

}  // namespace rules_report_100
