/*
 * Adds to a management file's document the paths of the files its records name, then passes the
 * whole document to readSection. A partial read, a medium's whole read and a conversion differ in
 * where the document and the paths come from, but all three end in readDocument. The paths have to
 * go in first, since the section reader is given nothing but the document. Subclasses supply
 * addPathElements, mediumFolderOf and recordAnchor.
 */
#include "rules/rules_boring_100/folderimagereader.h"

#include "core/masters/schemaversions.h"
#include "core/rules/imagereadfiles.h"
#include "design/xmlreadhelper.h"
#include "interfaces/xmlshim/xcsxmldocument.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "interfaces/xmlshim/xcsxmlnodelist.h"
#include "interfaces/xmlshim/xmldocumentfactory.h"
#include "platform/win/files.h"
#include "platform/win/messagebox.h"
#include "platform/win/path.h"
#include "rules/rules_boring_100/imagereader.h"

namespace rules_boring_100 {

namespace {

constexpr const char* CONVERTED_VERSION = "DTD_version";

}  // namespace

FolderImageReader::~FolderImageReader() = default;

std::string FolderImageReader::mapped(const brisco::ReadFileMap& files, const std::string& key)
{
    const brisco::READFILE_INFO* file = brisco::imagereadfiles::findReadFile(&files, key);
    return file ? file->path : std::string();
}

std::string FolderImageReader::mappedManagementFile(const brisco::ReadFileMap& files)
{
    brisco::SchemaMaster* version = getSchemaMaster();
    return version ? mapped(files, pelna::path::join(reading().folder, version->getXMLName())) : std::string();
}

void putPathElement(XcsXmlDocument document, XcsXmlNode parent, const std::string& tag, const std::string& path,
                    bool update, XcsXmlNode before)
{
    // getElementsByTagName searches the whole subtree, so the element may lie deeper than a direct
    // child. When none is found, the update goes on to insert a new element below.
    if (update) {
        const XcsXmlNodeList present = parent.getElementsByTagName(tag);
        if (present.getLength() > 0) {
            XcsXmlNode element = present.item(0);
            XcsXmlNode text = element.getFirstChild();
            if (!text.isNull())
                text.setValue(path);
            else
                element.appendChild(document.createTextNode(path));
            return;
        }
    }
    XcsXmlNode element = document.createElement(tag);
    element.appendChild(document.createTextNode(path));
    parent.insertBefore(element, before.isNull() ? parent.getFirstChild() : before);
}

std::string elementText(const XcsXmlNode& node, const std::string& tag, bool report)
{
    const XcsXmlNodeList found = node.getElementsByTagName(tag);
    // An absent element leaves a null node and so ends in the same branch as an empty one. A first
    // child that is not text, such as a comment, counts as no text too.
    const XcsXmlNode text = found.getLength() > 0 ? found.item(0).getFirstChild() : XcsXmlNode();
    if (text.isNull() || text.getNodeType() != XcsXmlNode::TEXT_NODE) {
        if (report)
            tarnel::XmlReadHelper::ReadXmlElementError(tag);
        return std::string();
    }
    return text.getValue();
}

bool FolderImageReader::readDocument(XcsXmlDOMDocument& document, const std::string& folder,
                                     const brisco::ReadFileMap* files, bool overwrite, bool report)
{
    try {
        addPathElements(document, folder, files);
        XcsXmlNode root = document.getDocument().getDocumentElement();
        // What the section reader answers is its own to report.
        readSection(root, overwrite);
        return true;
    } catch (...) {
        if (report)
            reportFailure();
        return false;
    }
}

bool FolderImageReader::readImageXMLFile(std::string path, brisco::READIMAGE_INFO* info)
{
    const std::string work = copyToReadFolder(path);
    if (work.empty())
        return false;
    std::unique_ptr<XcsXmlDOMDocument> document(tarnel::XmlReadHelper::XmlValidateRead(work));
    // The paths start from the original place: only the management file and its DTD were copied to
    // the read folder, not the files its records name.
    return readDocument(*document, mediumFolderOf(path), nullptr, info && info->flag, true);
}

bool FolderImageReader::readAllImage(std::string, std::string workRoot, brisco::ReadFileMap& files, unsigned,
                                     unsigned)
{
    getHierarchy();
    // The DTD goes into the folder the management file is read from, and before the validating
    // read.
    copyDTD(workRoot);
    const std::string work = pelna::path::join(pelna::path::join(workRoot, reading().folder), getXMLName());
    // A medium without the management file holds nothing of the folder.
    if (GetFileAttributes(work.c_str()) == INVALID_FILE_ATTRIBUTES)
        return false;
    std::unique_ptr<XcsXmlDOMDocument> document(tarnel::XmlReadHelper::XmlValidateRead(work));
    if (!readDocument(*document, std::string(), &files, true, true))
        return false;
    try {
        addMediaRole(files);
    } catch (...) {
        reportFailure();
        return false;
    }
    return true;
}

bool FolderImageReader::readConvertFile(ConvertList& list, std::string path, bool)
{
    getHierarchy();
    if (list.empty()) {
        MessageBox(nullptr, "平成１６年６月 地質・土質調査成果電子納品要領（案）には変換できません。", "",
                   MB_OK | MB_ICONWARNING);
        return false;
    }
    try {
        std::unique_ptr<XcsXmlDOMDocument> merged(XmlDocumentFactory::createDocument());
        XcsXmlDocument target = merged->createDocument(reading().root);
        XcsXmlNode top = target.getDocumentElement();
        // Records go before this node in list order: with base children A and B and B as the
        // anchor, records r1 and r2 give A, r1, r2, B. The base section must come first in the
        // list, as FolderWalkReader::createConvertList leaves it; until it is met the anchor is
        // null and records are appended ahead of the base's children.
        XcsXmlNode anchor;
        for (const auto& [section, type] : list) {
            const XcsXmlNode root = section ? section->getDocument().getDocumentElement() : XcsXmlNode();
            if (root.isNull())
                continue;
            if (type == reading().baseType) {
                top.setAttribute(CONVERTED_VERSION, root.getAttribute(CONVERTED_VERSION));
                // A node belongs to the document that made it, so each is imported as a deep copy
                // before it is placed. Of the base only the children are taken, as the merged
                // document already has its root; a record goes in whole.
                for (XcsXmlNode child = root.getFirstChild(); !child.isNull(); child = child.getNextSibling())
                    top.appendChild(target.importNode(child, true));
                anchor = recordAnchor(top);
            } else if (type == reading().recordType) {
                // An empty record ends what can be taken over.
                if (root.getFirstChild().isNull())
                    break;
                top.insertBefore(target.importNode(root, true), anchor);
            }
        }
        // A conversion reports nothing of its own.
        return readDocument(*merged, mediumFolderOf(path), nullptr, true, false);
    } catch (...) {
        return false;
    }
}

void FolderImageReader::setPelnaID(std::set<unsigned>& ids)
{
    ids.insert({reading().baseType, reading().schemaFileType, reading().recordType});
}

// The record type is left out here, though setPelnaID lists it with these two.
bool FolderImageReader::IsXMLorDTD(unsigned pelnaId)
{
    return pelnaId == reading().baseType || pelnaId == reading().schemaFileType;
}

std::string FolderImageReader::getRegFolder()
{
    return reading().folder;
}

unsigned FolderImageReader::getRegPelnaID()
{
    return reading().folderType;
}

}  // namespace rules_boring_100
