/*
 * Turns the DRAWING.XML of a delivery image back into project data. The part read and the whole
 * read both parse a working copy in a DRAWING folder with a DTD copied beside it, so the copying
 * has to come before the validated parse. The root's children are then walked once: base and
 * software blocks go to the project's management record, while a drawing record goes through file
 * lookup, registration and filling, in that order. The member m_files separates the two kinds of
 * read: while it is set, drawings are looked up among the files of the media and receive a medium
 * number.
 */
#include "rules/rules_drawing_100/imagereader.h"

#include <memory>

#include "core/rules/checkresult.h"
#include "core/rules/imagereaddatacreater.h"
#include "core/rules/imagereadfiles.h"
#include "core/rules/mediumfiles.h"
#include "core/rules/xmlfileinforeader.h"
#include "core/runtime/formatstring.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/pelnacoreexception.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"
#include "design/xmlreadhelper.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "platform/win/path.h"
#include "rules/rules_drawing_100/assistfilereader.h"
#include "rules/rules_drawing_100/drawingnames.h"
#include "rules/rules_drawing_100/drawingtypes.h"
#include "rules/rules_drawing_100/registercommand.h"

namespace rules_drawing_100 {

using brisco::IPelna;
using brisco::PelnaXmlData;

namespace {

// Serves as the folder on the medium, the folder below the work root and the first part of the
// keys looked up in a whole read's file map, so the three must stay the same.
constexpr const char* DRAWING_DIRECTORY = "DRAWING";

// A failed step, reported under the object type it concerns.
void reportFailure(unsigned pelnaId)
{
    std::string key;
    brisco::formatString(key, "%s%d", "PelnaID=", static_cast<int>(pelnaId));
    tarnel::XmlReadHelper::ReadXmlSeriousError(key);
}

}  // namespace

ImageReader::ImageReader(brisco::IRule* rule) : IImageReader(rule) {}

ImageReader::~ImageReader() = default;

unsigned ImageReader::getSchemaType()
{
    return DRAWING_SCHEMA;
}

brisco::SchemaMaster* ImageReader::getSchemaMaster()
{
    return schemaOfVersion("1.0");
}

brisco::SchemaMaster* ImageReader::schemaOfVersion(const char* version)
{
    return brisco::imagereadfiles::schemaVersion(DRAWING_SCHEMA, version);
}

bool ImageReader::findRegFile(brisco::ReadFileMap& files, std::string)
{
    brisco::imagereadfiles::takeFiles(files, DRAWING_DIRECTORY, {getXMLName(), getSchemaName(), getXSLName()});
    return true;
}

bool ImageReader::checkStruct(std::vector<brisco::CheckResult>& results, std::string mediumPath)
{
    const std::string folder = pelna::path::join(mediumPath, DRAWING_DIRECTORY);
    auto missing = [&](const char* kind, const char* format, const std::string& name) {
        brisco::CheckResult result;
        result.kind = kind;
        brisco::formatString(result.message, format, name.c_str());
        results.push_back(result);
    };
    if (!findPath(folder))
        missing("フォルダ構成", "%sフォルダがありません。", DRAWING_DIRECTORY);
    // The files are looked for even when the folder itself is missing, so a medium without DRAWING
    // gives three findings: the folder, the XML and the DTD. The style sheet is not looked for.
    for (const std::string& name : {getXMLName(), getSchemaName()}) {
        if (!findPath(pelna::path::join(folder, name)))
            missing("ファイル構成", "%sがありません。", name);
    }
    return true;
}

bool ImageReader::checkDrawingVersion(const std::string& xmlPath)
{
    XmlFileInfoReader head(xmlPath);
    XMLFILE_INFO info;
    if (!head.getXmlFileInfo(info))
        return false;
    const std::string& version = info.dtdVersion;
    if (isReadableVersion(version))
        return true;
    throw brisco::PelnaCoreException(brisco::otherEdition(xmlPath, info).c_str());
}

// A version added here is also taken by copyDTDOf, which then asks for the schema of that version
// and falls back to the reader's own DTD when it is not loaded.
bool ImageReader::isReadableVersion(const std::string& version)
{
    return sameName(version, "1.0") || sameName(version, "1.1");
}

// Walks the hierarchy from its root and answers the first object the type filter lets through, or
// null when there is none. Callers must test the result.
IPelna* ImageReader::firstOfType(unsigned pelnaId)
{
    brisco::PelnaIDFilter filter(pelnaId, true);
    brisco::NodeIterator walk(getHierarchy()->getRoot(), true, &filter);
    brisco::TreeNode* node = walk.getNext();
    return node ? node->getReference() : nullptr;
}

std::string ImageReader::copyXML(std::string source, std::string workRoot)
{
    return brisco::imagereadfiles::copyManagementFile(getSchemaMaster(), source,
                                                      pelna::path::join(workRoot, DRAWING_DIRECTORY));
}

bool ImageReader::copyDTD(std::string workRoot)
{
    return brisco::imagereadfiles::copySchemaFile(getSchemaMaster(), pelna::path::join(workRoot, DRAWING_DIRECTORY));
}

// The version is read from the head of the file at xmlPath, so that file must exist before this is
// called. A head that cannot be read, a version not taken here and a schema that is not loaded all
// end in copyDTD. For "1.1" with its schema loaded, the schema differs from the reader's own and
// its DTD is copied over the one present.
bool ImageReader::copyDTDOf(const std::string& xmlPath, const std::string& workRoot)
{
    XmlFileInfoReader head(xmlPath);
    XMLFILE_INFO info;
    brisco::SchemaMaster* own = getSchemaMaster();
    brisco::SchemaMaster* version = nullptr;
    if (head.getXmlFileInfo(info) && isReadableVersion(info.dtdVersion))
        version = schemaOfVersion(info.dtdVersion.c_str());
    if (!version || version == own)
        return copyDTD(workRoot);
    // The other version this reader takes is validated against the DTD that fixes it, whatever
    // DTD of that name an earlier read left there.
    return brisco::imagereadfiles::copySchemaFile(version, pelna::path::join(workRoot, DRAWING_DIRECTORY), true);
}

// A block that fails is reported under its type and the walk goes on, so one bad drawing does not
// cost the ones after it; an exception does end the walk. The overwrite flag reaches the base and
// software data only. Children of other names are passed over.
void ImageReader::readElements(XcsXmlNode root, bool overwrite, const std::string& xmlPath)
{
    for (XcsXmlNode child = root.getFirstChild(); !child.isNull(); child = child.getNextSibling()) {
        if (isNamed(child, BASE_DATA) || isNamed(child, SOFTWARE_DATA)) {
            if (!setDrawBaseData(child, overwrite))
                reportFailure(DRAWING_XML);
        } else if (isNamed(child, DRAWING_RECORD)) {
            if (!setDrawFileData(child, xmlPath))
                reportFailure(DRAWING_FILE);
        }
    }
}

// The order matters: the XML is copied first because the choice of DTD reads the version from the
// copy, and the DTD must lie beside it before the validated read. The caller owns the document.
std::unique_ptr<XcsXmlDOMDocument> ImageReader::loadWorkCopy(const std::string& path)
{
    const std::string temp = brisco::imagereadfiles::readFolder(DRAWING_DIRECTORY);
    if (temp.empty())
        return nullptr;
    const std::string work = copyXML(path, temp);
    if (work.empty())
        return nullptr;
    copyDTDOf(work, temp);
    return std::unique_ptr<XcsXmlDOMDocument>(tarnel::XmlReadHelper::XmlValidateRead(work));
}

bool ImageReader::readImageXMLFile(std::string path, brisco::READIMAGE_INFO* info)
{
    getHierarchy();
    // Called for its exception: another edition leaves this method before anything is copied or
    // registered. An unreadable head merely gives false, and the read goes on to the working copy.
    checkDrawingVersion(path);
    std::unique_ptr<XcsXmlDOMDocument> document = loadWorkCopy(path);
    if (!document)
        return false;
    try {
        // The original path is handed on, not that of the working copy, because the drawings lie
        // beside the original. Without info the overwrite flag is false.
        readElements(document->getDocument().getDocumentElement(), info && info->flag, path);
        return true;
    } catch (const brisco::PelnaCoreException&) {
        // Passed on unreported so that the caller gets its message; other exceptions become a
        // reported failure and false.
        throw;
    } catch (...) {
        reportFailure(DRAWING_FOLDER);
        return false;
    }
}

bool ImageReader::readAllImage(std::string sourceRoot, std::string workRoot, brisco::ReadFileMap& files, unsigned,
                               unsigned)
{
    getHierarchy();
    // Only the management file is worked on below workRoot; the drawings stay on their media and
    // are found through the file map.
    const std::string work = brisco::imagereadfiles::preparedCopy(workRoot, DRAWING_DIRECTORY, getXMLName());
    // A medium without DRAWING.XML holds no drawing data: nothing to read.
    if (work.empty())
        return false;
    copyDTDOf(work, workRoot);
    const std::string relative = pelna::path::join(DRAWING_DIRECTORY, getXMLName());
    const std::string source = brisco::mediumfiles::folderOrName(sourceRoot, relative);
    std::unique_ptr<XcsXmlDOMDocument> document(tarnel::XmlReadHelper::XmlValidateRead(work));
    if (!document)
        return false;
    // Each drawing is registered where it was read from, on whichever medium that was.
    const brisco::imagereadfiles::WholeReadFiles during(m_files, &files);
    // The guard above must outlive this walk, since namedFile and setDrawFileData consult m_files.
    // Here every exception, PelnaCoreException included, is reported and answered with false,
    // unlike in readImageXMLFile.
    try {
        readElements(document->getDocument().getDocumentElement(), true, source);
        return true;
    } catch (...) {
        reportFailure(DRAWING_FOLDER);
        return false;
    }
}

// Sets medium to 0 first, so a caller gets 0 unless the file is found in the map. A name must be a
// plain file name: "SUB/PLAN.P21" contains a slash and gives an empty path, which setDrawFileData
// treats as a failure.
std::string ImageReader::namedFile(const std::string& xmlPath, const std::string& name, unsigned& medium) const
{
    medium = 0;
    const std::string own = pelna::path::inside("", name);
    if (own.empty() || own.find('/') != std::string::npos)
        return std::string();
    if (brisco::READFILE_INFO* listed =
            brisco::imagereadfiles::findReadFile(m_files, pelna::path::join(DRAWING_DIRECTORY, own))) {
        medium = listed->mediaNum;
        // The mark is set on the map's own entry, so whoever holds the map sees that a record has
        // claimed this file.
        listed->taken = true;
        return listed->path;
    }
    // A file missing from the medium is registered as the record names it, and the check reports it.
    // A part read names a link it leaves out; a whole read's walk has named it.
    return m_files ? brisco::imagereadfiles::fileBeside(pelna::path::parent(xmlPath), own)
                   : tarnel::XmlReadHelper::MediumFile(pelna::path::parent(xmlPath), own);
}

bool ImageReader::readImageAssistFile(std::string path, brisco::READIMAGE_INFO* info)
{
    return brisco::imagereadfiles::readAssistItem(path, DRAWING_FOLDER,
                                                  [&](XcsXmlNode& item) { return readAssistFile(info, item); });
}

bool ImageReader::readAssistFile(brisco::READIMAGE_INFO* info, XcsXmlNode& item)
{
    AssistFileReader reader(getIRule());
    return reader.action(item, info && info->flag);
}

// The management record is not created here: without a DRAWING_XML object, or without its XML
// data, nothing is stored and the caller reports the failure.
bool ImageReader::setDrawBaseData(XcsXmlNode& element, bool overwrite)
{
    IPelna* control = firstOfType(DRAWING_XML);
    PelnaXmlData* record = control ? getPelnaXmlData(control->getID()) : nullptr;
    if (!record)
        return false;
    copyValues(element, *record, overwrite);
    return true;
}

// Finds the file first, registers it under the DRAWING folder, then fills the record of the new
// object by its id. False means that the caller reports the drawing; an object registered before a
// later step failed is not removed here.
bool ImageReader::setDrawFileData(XcsXmlNode& element, std::string xmlPath)
{
    IPelna* folder = firstOfType(DRAWING_FOLDER);
    const std::string tag = getFileNameTag(DRAWING_FILE);
    if (!folder || tag.empty())
        return false;
    // The search covers all levels below the element, and the first match counts.
    XcsXmlNodeList found = element.getElementsByTagName(tag);
    if (found.getLength() == 0)
        return false;
    XcsXmlNode named = found.item(0);
    std::string name;
    // An empty file name is reported here as an element error, so true is returned to keep the
    // caller from reporting the same drawing again.
    if (!textOf(named, name) || name.empty()) {
        tarnel::XmlReadHelper::ReadXmlElementError(named.getValue());
        return true;
    }
    unsigned medium = 0;
    const std::string path = namedFile(xmlPath, name, medium);
    unsigned id = 0;
    if (path.empty() || !doDrawFileRegister(folder, path, id))
        return false;
    // Only a whole read knows the medium; in a part read the object gets no medium role.
    if (m_files) {
        IPelna* object = getIPelna(id);
        if (!object)
            return false;
        brisco::imagereadfiles::addMediumRole(*object, medium);
    }
    return setDrawData(id, element);
}

bool ImageReader::setDrawData(unsigned id, XcsXmlNode& element)
{
    PelnaXmlData* record = getPelnaXmlData(id);
    if (!record)
        return false;
    copyRecord(element, *record);
    // Works on the record just filled, so it has to follow copyRecord.
    fillNameParts(*record);
    return true;
}

bool ImageReader::doDrawFileRegister(IPelna* folder, std::string path, unsigned& id)
{
    return registerByCommand(folder, path, id);
}

}  // namespace rules_drawing_100
