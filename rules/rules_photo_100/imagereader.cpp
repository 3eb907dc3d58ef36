/*
 * Turns a PHOTO.XML back into project objects, from a single file or from a whole medium. Both
 * ways parse a working copy with the DTD laid beside it and hand its root to readElements, which
 * sends the base blocks to setPhotoBaseData and each photo to setPicFileData. A photo is
 * registered first; its id then leads to the record that takes its values and to the drawings
 * related to it. m_files tells the two ways apart: during a whole read it is set, and paths and
 * medium numbers are looked up in the collected files first; otherwise it is null.
 */
#include "rules/rules_photo_100/imagereader.h"

#include "core/masters/schemamasteroperator.h"
#include "core/rules/checkermasters.h"
#include "core/rules/imagereaddatacreater.h"
#include "core/rules/imagereadfiles.h"
#include "core/rules/mediumfiles.h"
#include "core/rules/xmlfileinforeader.h"
#include "core/runtime/formatstring.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnacoreexception.h"
#include "core/runtime/pelnamedia.h"
#include "core/runtime/pelnaxmldata.h"
#include "design/xmlreadhelper.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "interfaces/xmlshim/xcsxmlnodelist.h"
#include "platform/win/path.h"
#include "rules/rules_photo_100/assistfilereader.h"
#include "rules/rules_photo_100/photocommands.h"
#include "rules/rules_photo_100/photoxml.h"
#include "rules/rules_photo_100/phototypes.h"

namespace rules_photo_100 {

using brisco::IPelna;
using brisco::PelnaXmlData;
using photoxml::firstElement;
using photoxml::holdsText;
using photoxml::sameName;
using photoxml::textOf;

namespace {


// Logs under a key built from the type id, so type 5 gives "PelnaID=5". Nothing is returned;
// readElements goes on with the next element afterwards.
void reportFailure(unsigned pelnaId)
{
    std::string key;
    brisco::formatString(key, "%s%d", "PelnaID=", static_cast<int>(pelnaId));
    tarnel::XmlReadHelper::ReadXmlSeriousError(key);
}

std::string drawingName(int number)
{
    return "参考図" + std::to_string(number);
}

// The child element of that name; null when there is none.
XcsXmlNode childNamed(const XcsXmlNode& parent, const std::string& name)
{
    for (XcsXmlNode child = firstElement(parent.getFirstChild()); !child.isNull();
         child = firstElement(child.getNextSibling())) {
        if (sameName(child.getValue(), name))
            return child;
    }
    return XcsXmlNode();
}

}  // namespace

ImageReader::ImageReader(brisco::IRule* rule) : IImageReader(rule) {}

ImageReader::~ImageReader() = default;

unsigned ImageReader::getSchemaType()
{
    return PHOTO_SCHEMA;
}

std::string ImageReader::schemaVersion()
{
    return "1.0";
}

std::string ImageReader::dtdVersion()
{
    return "1.0";
}

brisco::SchemaMaster* ImageReader::getSchemaMaster()
{
    return brisco::imagereadfiles::schemaVersion(PHOTO_SCHEMA, schemaVersion());
}

bool ImageReader::checkDTDVer(unsigned, std::string path)
{
    XmlFileInfoReader head(path);
    XMLFILE_INFO info;
    if (!head.getXmlFileInfo(info))
        return false;
    if (sameName(info.dtdVersion, dtdVersion()))
        return true;
    throw brisco::PelnaCoreException(brisco::otherEdition(path, info).c_str());
}

bool ImageReader::findRegFile(brisco::ReadFileMap& files, std::string)
{
    // The result is true whether or not the medium holds these three names; a missing one is left
    // to checkStruct, which looks for the first two.
    brisco::imagereadfiles::takeFiles(files, photoxml::PHOTO_FOLDER_NAME, {getXMLName(), getSchemaName(), getXSLName()});
    return true;
}

// Findings go into results only; the return value is true even when something is missing. No test
// ends the check early, so one medium can add up to five entries: PHOTO, its two subfolders,
// PHOTO.XML and the DTD.
bool ImageReader::checkStruct(std::vector<brisco::CheckResult>& results, std::string mediumFolder)
{
    const std::string folder = pelna::path::join(mediumFolder, photoxml::PHOTO_FOLDER_NAME);
    auto missing = [&](const char* kind, const std::string& message) {
        brisco::CheckResult result;
        result.kind = kind;
        result.message = message;
        results.push_back(result);
    };
    std::string message;
    if (!findPath(folder)) {
        brisco::formatString(message, "%sフォルダがありません。", photoxml::PHOTO_FOLDER_NAME);
        missing("フォルダ構成", message);
    }
    for (const char* sub : {photoxml::PIC_FOLDER_NAME, photoxml::DRA_FOLDER_NAME}) {
        if (!findPath(pelna::path::join(folder, sub))) {
            brisco::formatString(message, "%s/%sフォルダがありません。", photoxml::PHOTO_FOLDER_NAME, sub);
            missing("フォルダ構成", message);
        }
    }
    for (const std::string& name : {getXMLName(), getSchemaName()}) {
        if (!findPath(pelna::path::join(folder, name))) {
            brisco::formatString(message, "%sがありません。", name.c_str());
            missing("ファイル構成", message);
        }
    }
    return true;
}

std::string ImageReader::copyXML(std::string source, std::string workRoot)
{
    return brisco::imagereadfiles::copyManagementFile(getSchemaMaster(), source,
                                                      pelna::path::join(workRoot, photoxml::PHOTO_FOLDER_NAME));
}

bool ImageReader::copyDTD(std::string workRoot)
{
    return brisco::imagereadfiles::copySchemaFile(getSchemaMaster(),
                                                  pelna::path::join(workRoot, photoxml::PHOTO_FOLDER_NAME));
}

std::unique_ptr<XcsXmlDOMDocument> ImageReader::loadWorkCopy(const std::string& path)
{
    const std::string temp = brisco::imagereadfiles::readFolder(photoxml::PHOTO_FOLDER_NAME);
    if (temp.empty())
        return nullptr;
    const std::string work = copyXML(path, temp);
    if (work.empty())
        return nullptr;
    // Has to come before the validating read, which expects the DTD beside the copy. A false
    // result does not end the load.
    copyDTD(temp);
    return std::unique_ptr<XcsXmlDOMDocument>(tarnel::XmlReadHelper::XmlValidateRead(work));
}

// A setter that returns false is logged and the loop goes on, so one bad photo does not cost the
// others; an exception does end the loop and reaches the caller. Elements of other names are
// passed over.
void ImageReader::readElements(XcsXmlNode root, bool overwrite, const std::string& xmlPath)
{
    for (XcsXmlNode child = firstElement(root.getFirstChild()); !child.isNull();
         child = firstElement(child.getNextSibling())) {
        const std::string name = child.getValue();
        if (sameName(name, "基礎情報") || sameName(name, "工事情報")) {
            if (!setPhotoBaseData(child, overwrite))
                reportFailure(PHOTO_XML);
        } else if (sameName(name, photoxml::PHOTO)) {
            if (!setPicFileData(child, xmlPath))
                reportFailure(PHOTO_FILE);
        }
    }
}

bool ImageReader::readImageXMLFile(std::string path, brisco::READIMAGE_INFO* info)
{
    getHierarchy();
    // Done before anything is copied, so that another edition is refused by the exception. A false
    // result, for a head that cannot be read, does not stop here; the load below decides then.
    checkDTDVer(PHOTO_XML, path);
    std::unique_ptr<XcsXmlDOMDocument> document = loadWorkCopy(path);
    if (!document)
        return false;
    try {
        // Without info, overwrite is false and base values already in the record are kept.
        readElements(document->getDocument().getDocumentElement(), info && info->flag, path);
        return true;
    } catch (const brisco::PelnaCoreException& e) {
        throw brisco::PelnaCoreException(e.what());
    } catch (...) {
        // Photos registered before the failure are not taken back here.
        reportFailure(PIC_FOLDER);
        return false;
    }
}

bool ImageReader::readAllImage(std::string mediumFolder, std::string copyFolder, brisco::ReadFileMap& files,
                               unsigned mediumNumber, unsigned)
{
    getHierarchy();
    const std::string work = brisco::imagereadfiles::preparedCopy(copyFolder, photoxml::PHOTO_FOLDER_NAME, getXMLName());
    // A medium without PHOTO.XML holds no photo data: nothing to read.
    if (work.empty())
        return false;
    copyDTD(copyFolder);
    const std::string relative = pelna::path::join(photoxml::PHOTO_FOLDER_NAME, getXMLName());
    // The copy is parsed, but file names are resolved from the PHOTO.XML on the medium, because
    // PIC and DRA lie beside that one and not beside the copy.
    const std::string source = brisco::mediumfiles::folderOrName(mediumFolder, relative);
    std::unique_ptr<XcsXmlDOMDocument> document(tarnel::XmlReadHelper::XmlValidateRead(work));
    if (!document)
        return false;
    // Holds m_files on the collected files while the elements are read; namedFile and
    // setMediaNumber go by it. It must stay a named object, as a temporary would end with its own
    // statement.
    const brisco::imagereadfiles::WholeReadFiles during(m_files, &files);
    m_medium = mediumNumber;
    try {
        // Overwrite is true here, so when several media are read in turn, the base values of the
        // last one stand.
        readElements(document->getDocument().getDocumentElement(), true, source);
        return true;
    } catch (...) {
        // Unlike readImageXMLFile, this also turns a PelnaCoreException into a logged failure and
        // false.
        reportFailure(PIC_FOLDER);
        return false;
    }
}

bool ImageReader::readImageAssistFile(std::string path, brisco::READIMAGE_INFO* info)
{
    return brisco::imagereadfiles::readAssistItem(path, PHOTO_FOLDER,
                                                  [&](XcsXmlNode& item) { return readAssistFile(info, item); });
}

bool ImageReader::readAssistFile(brisco::READIMAGE_INFO* info, XcsXmlNode& section)
{
    AssistFileReader reader(getIRule());
    return reader.action(section, info && info->flag);
}

// Fills the record of the first PHOTO_XML object and fails only when that object or its record is
// absent. If a field holds A and the file says B, overwrite stores B and otherwise A stays; an
// element without text leaves A in both cases.
bool ImageReader::setPhotoBaseData(XcsXmlNode& block, bool overwrite)
{
    IPelna* control = firstOfType(PHOTO_XML);
    PelnaXmlData* record = control ? getPelnaXmlData(control->getID()) : nullptr;
    if (!record)
        return false;
    for (XcsXmlNode child = firstElement(block.getFirstChild()); !child.isNull();
         child = firstElement(child.getNextSibling())) {
        if (!holdsText(child))
            continue;
        const std::string name = child.getValue();
        if (overwrite || record->getData(name).empty())
            record->setData(name, textOf(child));
    }
    return true;
}

std::string ImageReader::namedFile(const std::string& xmlPath, const char* subfolder, const std::string& name,
                                   unsigned& medium)
{
    // Default for a file that is not in the collected list: the medium whose PHOTO.XML is being
    // read.
    medium = m_medium;
    const std::string own = pelna::path::inside("", name);
    // Only a single name may follow the subfolder: "A/B.JPG" is refused, and the empty path makes
    // the caller return false without registering anything.
    if (own.empty() || own.find('/') != std::string::npos)
        return std::string();
    const std::string relative = pelna::path::join(subfolder, own);
    if (brisco::READFILE_INFO* listed =
            brisco::imagereadfiles::findReadFile(m_files, pelna::path::join(photoxml::PHOTO_FOLDER_NAME, relative))) {
        // PHOTO.XML lists the photos of all media, so the file may lie on another one: read from
        // medium 1 but collected from medium 3, it gets 3. Setting taken marks the collected file
        // as used.
        medium = listed->mediaNum;
        listed->taken = true;
        return listed->path;
    }
    // A file missing beside PHOTO.XML is registered as named, and the data check reports it.
    // A part read names a link it leaves out; a whole read's walk has named it.
    return m_files ? brisco::imagereadfiles::fileBeside(pelna::path::parent(xmlPath), relative)
                   : tarnel::XmlReadHelper::MediumFile(pelna::path::parent(xmlPath), relative);
}

void ImageReader::setMediaNumber(unsigned objectId, unsigned medium)
{
    IPelna* object = getIPelna(objectId);
    if (!m_files || !object)
        return;
    // The role is added once and reused when the object is met again, as with a drawing shared by
    // photos; the newer medium number then replaces the older.
    if (!object->hasRole(brisco::ROLE_MEDIA)) {
        const brisco::PELNA_TYPE type = object->getType();
        object->addRole(new brisco::PelnaMedia({type.productID, type.pelnaID, brisco::ROLE_MEDIA}));
    }
    dynamic_cast<brisco::PelnaMedia&>(object->getRole(brisco::ROLE_MEDIA)).setMediaNum(static_cast<int>(medium));
}

bool ImageReader::setPicFileData(XcsXmlNode& photo, const std::string& xmlPath)
{
    unsigned id = 0;
    return setPicFileData(photo, xmlPath, id);
}

bool ImageReader::setPicFileData(XcsXmlNode& photo, const std::string& xmlPath, unsigned& id)
{
    id = 0;
    IPelna* folder = firstOfType(PIC_FOLDER);
    const std::string tag = getFileNameTag(PHOTO_FILE);
    if (!folder || tag.empty())
        return false;
    XcsXmlNodeList found = photo.getElementsByTagName(tag);
    // No file name element is a failure, which readElements logs. An empty one is logged here as
    // an element error and returns true, so that it is not reported a second time.
    if (found.getLength() == 0)
        return false;
    const std::string name = textOf(found.item(0));
    if (name.empty()) {
        tarnel::XmlReadHelper::ReadXmlElementError(tag);
        return true;
    }
    unsigned medium = 0;
    const std::string path = namedFile(xmlPath, photoxml::PIC_FOLDER_NAME, name, medium);
    // Registration comes before the medium and the values because both are reached through the id
    // it hands back. If setPicData fails later, the photo stays registered and id stays set.
    if (path.empty() || !doPicFileRegister(folder, path, id))
        return false;
    setMediaNumber(id, medium);
    return setPicData(xmlPath, id, photo);
}

bool ImageReader::doPicFileRegister(IPelna* folder, std::string path, unsigned& id)
{
    return registerFile(folder, path, id);
}

bool ImageReader::setPicData(const std::string& xmlPath, unsigned id, XcsXmlNode& photo)
{
    PelnaXmlData* record = getPelnaXmlData(id);
    std::unique_ptr<brisco::SchemaMasterOperator> schema =
        record ? brisco::checker::openSchema(record->getSchemaMaster()) : nullptr;
    if (!schema)
        return false;
    for (XcsXmlNode child = firstElement(photo.getFirstChild()); !child.isNull();
         child = firstElement(child.getNextSibling())) {
        const std::string name = child.getValue();
        int number = 0;
        // Stops at the first match: for 参考図2, n = 1 leaves 0, n = 2 sets 2 and the loop ends. 0
        // means an ordinary element.
        for (int n = 1; n <= 3 && !number; ++n)
            number = sameName(name, drawingName(n)) ? n : 0;
        if (number) {
            // The result is not passed on, so a drawing that cannot be registered does not fail
            // its photo.
            setDraFileData(xmlPath, id, child, number, photo);
            continue;
        }
        brisco::MasterData row = schema->getElement(name);
        // Skips names the schema lacks, rows marked with special 11 and elements without content,
        // so an empty element does not clear a value in the record.
        if (row.isNull() || schema->isIncludeSpecial(row, 11) || child.getFirstChild().isNull())
            continue;
        record->setData(name, textOf(child));
    }
    return true;
}

bool ImageReader::setDraFileData(const std::string& xmlPath, unsigned photoId, XcsXmlNode& drawing, int number,
                                 XcsXmlNode& photo)
{
    const std::string name = textOf(drawing);
    if (name.empty()) {
        tarnel::XmlReadHelper::ReadXmlElementError(drawing.getValue());
        return true;
    }
    unsigned medium = 0;
    const std::string path = namedFile(xmlPath, photoxml::DRA_FOLDER_NAME, name, medium);
    unsigned id = 0;
    if (path.empty() || !doDraRegister(photoId, path, id))
        return false;
    setMediaNumber(id, medium);
    return setDraData(id, photo, name, number);
}

bool ImageReader::doDraRegister(unsigned photoId, std::string path, unsigned& id)
{
    IPelna* folder = firstOfType(DRA_FOLDER);
    if (!folder)
        return false;
    // The order matters: the search runs only when registering fails, as for a drawing already in
    // DRA. Two photos naming one drawing can thus both be related to the same object.
    if (!draRegister(folder, path, id) && !findDraFile(folder, path, id))
        return false;
    return draRelater(photoId, id);
}

bool ImageReader::draRegister(IPelna* folder, std::string path, unsigned& id)
{
    return registerFile(folder, path, id);
}

bool ImageReader::draRelater(unsigned photoId, unsigned drawingId)
{
    return relateFiles(photoId, drawingId);
}

bool ImageReader::findDraFile(IPelna* folder, std::string path, unsigned& id)
{
    return findRegisteredFile(folder, path, id);
}

bool ImageReader::setDraData(unsigned id, XcsXmlNode& photo, const std::string& name, int number)
{
    PelnaXmlData* record = getPelnaXmlData(id);
    if (!record || number < 1 || number > 3)
        return false;
    // The number only picks the source element; the record uses names without it. For drawing 2,
    // 参考図2-MIME is read and stored as 参考図-MIME.
    const XcsXmlNode mime = childNamed(photo, drawingName(number) + "-MIME");
    if (holdsText(mime)) {
        record->setData("参考図", name);
        record->setData("参考図-MIME", textOf(mime));
    }
    return true;
}

}  // namespace rules_photo_100
