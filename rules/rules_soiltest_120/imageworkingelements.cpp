// The working elements the soil-test image reader adds to GRNDTST.XML for the section reader.
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <set>
#include <utility>
#include <vector>

#include "core/masters/commonmastermanager.h"
#include "core/masters/commonmasteroperator.h"
#include "core/masters/masterdata.h"
#include "core/rules/mediumfiles.h"
#include "core/runtime/coremain.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/treenode.h"
#include "design/xmlreadhelper.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/logoutputitem.h"
#include "interfaces/xmlshim/xcsxmldocument.h"
#include "interfaces/xmlshim/xcsxmlnodelist.h"
#include "platform/text/cp932.h"
#include "platform/win/path.h"
#include "rules/rules_soiltest_120/idatasheetfilereader.h"
#include "rules/rules_soiltest_120/imagereader.h"
#include "rules/rules_soiltest_120/sheetimagenames.h"
#include "rules/rules_soiltest_120/soiltesttree.h"
#include "rules/rules_soiltest_120/soiltesttypes.h"

namespace rules_soiltest_120 {

using rules_boring_100::plainFileName;
using rules_boring_100::putPathElement;

namespace {

constexpr const char* LIST_NAMES[] = {"STLIST.XML", "STLIST.PDF"};
// The test-method codes of each data-sheet DTD.
constexpr unsigned METHOD_CODE_MASTER = 104;

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// A name element whose file may be looked for: it holds text, not only a comment.
bool namesAFile(const XcsXmlNode& element)
{
    const XcsXmlNode first = element.getFirstChild();
    return !first.isNull() && first.getNodeType() != XcsXmlNode::COMMENT_NODE;
}

// A folder below the TEST folder given by the management file: plain names only.
bool plainFolder(const std::string& folder)
{
    for (std::size_t start = 0;;) {
        const std::size_t slash = folder.find('/', start);
        if (!plainFileName(folder.substr(start, slash == std::string::npos ? std::string::npos : slash - start)))
            return false;
        if (slash == std::string::npos)
            return true;
        start = slash + 1;
    }
}

bool isTestMethodSketch(const std::string& title)
{
    return title.size() > 2 && cp932::toUpper(title.substr(0, 2)) == "SH";
}

// The test-method code a name carries ("SH" and the code), spelt as the master gives it for the
// sheet's DTD: the delivery name is upper-cased, the code need not be.
std::string testMethodCode(const std::string& title, const std::string& dtd)
{
    const std::string carried = title.substr(2);
    auto* masters = brisco::fetchActiveManager<brisco::CommonMasterManager>(brisco::CommonMasterManager::MANAGER_ID);
    if (dtd.empty() || !masters)
        return carried;
    brisco::CommonMasterOperator master(masters->getMaster({brisco::CoreMain::getActiveProductID(), METHOD_CODE_MASTER}),
                                        false);
    std::vector<brisco::MasterData> codes;
    if (!master.initData() || master.getData(codes, dtd, "") == 0)
        return carried;
    for (const brisco::MasterData& code : codes) {
        const std::string shipped = code.getParam(brisco::CommonMasterOperator::PRT_DATA).toString();
        if (cp932::byteLength(shipped) == cp932::byteLength(carried) && cp932::equalsNoCase(shipped, carried))
            return shipped;
    }
    return carried;
}

std::string sketchKind(const std::string& prefix)
{
    static const std::pair<const char*, const char*> kinds[] = {
        {"SK", "供試体"}, {"SR", "金属製リブ"}, {"SS", "試験装置"}, {"SJ", "試料状態"}, {"SH", "試験方法"}};
    for (const auto& [code, kind] : kinds)
        if (prefix == code)
            return kind;
    return prefix;
}

}  // namespace

int ImageReader::getFileType(const std::string& title)
{
    if (title.compare(0, 2, "GR") == 0)
        return title.size() == 6 && isDigit(title[2]) && isDigit(title[3]) && isDigit(title[4]) && isDigit(title[5]) ? 1
                                                                                                                      : 0;
    // A test-method sketch is named "SH" and its test-method code, which the master gives in letters.
    if (isTestMethodSketch(title))
        return 2;
    return title.size() == 4 && isDigit(title[2]) && isDigit(title[3]) ? 2 : 0;
}

void ImageReader::appendNode(XcsXmlDocument document, XcsXmlNode parent, const std::string& name,
                             const std::string& text)
{
    try {
        XcsXmlNode element = document.createElement(name);
        element.appendChild(document.createTextNode(text));
        parent.appendChild(element);
    } catch (...) {
        // The element is only missing from the working copy.
    }
}

void ImageReader::addFolderName(XcsXmlDocument document, XcsXmlNode element, const std::string& folderName)
{
    try {
        XcsXmlNode name = document.createElement("電子データシートフォルダ名称");
        name.appendChild(document.createTextNode(folderName));
        element.insertBefore(name, element.getFirstChild());
    } catch (...) {
        // The element is only missing from the working copy.
    }
}

bool ImageReader::addFilePathTag(XcsXmlDocument document, XcsXmlNode element, const std::string& testFolder,
                                 const std::string& folder, const std::string& nameTag, const std::string& pathTag)
{
    return plainFolder(folder) && putFilePaths(document, element, nameTag, pathTag, [&](const std::string& name) {
               return fileBeside(testFolder, folder, name);
           });
}

bool ImageReader::addFilePathTag(XcsXmlDocument document, XcsXmlNode element, const std::string& folder,
                                 const brisco::ReadFileMap& files, const std::string& nameTag,
                                 const std::string& pathTag)
{
    return plainFolder(folder) && putFilePaths(document, element, nameTag, pathTag, [&](const std::string& name) {
               if (!plainFileName(name))
                   return std::string();
               const std::string path = mapped(files, pelna::path::join(pelna::path::join(reading().folder, folder), name));
               if (!path.empty())
                   return path;
               const std::string management = mappedManagementFile(files);
               return management.empty()
                          ? name
                          : pelna::path::join(pelna::path::join(pelna::path::parent(management), folder), name);
           });
}

bool ImageReader::putFilePaths(XcsXmlDocument document, XcsXmlNode element, const std::string& nameTag,
                               const std::string& pathTag, const std::function<std::string(const std::string&)>& pathOf)
{
    bool taken = false;
    const XcsXmlNodeList names = element.getElementsByTagName(nameTag);
    for (int i = 0; i < names.getLength(); ++i) {
        const XcsXmlNode name = names.item(i);
        if (!namesAFile(name))
            continue;
        const std::string path = pathOf(name.getFirstChild().getValue());
        // A name that leaves its folder names nothing to read.
        if (path.empty())
            continue;
        putPathElement(document, element, pathTag, path, true);
        taken = true;
    }
    return taken;
}

bool ImageReader::addDataSheetDTDName(XcsXmlDocument document, XcsXmlNode sheet)
{
    try {
        const XcsXmlNodeList paths = sheet.getElementsByTagName("orgfilepath");
        for (int i = 0; i < paths.getLength(); ++i) {
            const XcsXmlNode text = paths.item(i).getFirstChild();
            const std::string dtd = IDataSheetFileReader().getDTDNameOnly(text.isNull() ? std::string() : text.getValue());
            XcsXmlNode element = document.createElement("datasheet_dtd_filename");
            element.appendChild(document.createTextNode(dtd));
            const XcsXmlNodeList codes = sheet.getElementsByTagName("試験コード");
            sheet.insertBefore(element, codes.getLength() > 0 ? codes.item(0) : XcsXmlNode());
        }
        return true;
    } catch (...) {
        return false;
    }
}

bool ImageReader::addStoreTag(XcsXmlDocument document, XcsXmlNode sheet, bool nameLinks)
{
    XcsXmlNode store = document.createElement("store_folder");
    XcsXmlNode graphs = store.appendChild(document.createElement("graph_image"));
    XcsXmlNode sketches = store.appendChild(document.createElement("sketch_image"));
    std::set<std::string> graphFiles, sketchFiles;
    const XcsXmlNodeList sheetPaths = sheet.getElementsByTagName("filepath");
    const XcsXmlNode sheetText = sheetPaths.getLength() > 0 ? sheetPaths.item(0).getFirstChild() : XcsXmlNode();
    const std::string sheetPath = sheetText.isNull() ? std::string() : sheetText.getValue();
    // The store folder is named like the sheet's file without its extension and stands beside it;
    // found in any case, never through a link.
    const std::string beside = pelna::path::parent(sheetPath);
    const std::string stem = pelna::path::stem(sheetPath);
    const std::string folder = sheetPath.empty() ? std::string()
                               : nameLinks       ? tarnel::XmlReadHelper::MediumFolder(beside, stem)
                                                 : brisco::mediumfiles::locate(beside, stem);
    // Besides the names of their kinds, the images the sheet's exchange file names.
    const XcsXmlNodeList exchangePaths = sheet.getElementsByTagName("orgfilepath");
    const XcsXmlNode exchangeText = exchangePaths.getLength() > 0 ? exchangePaths.item(0).getFirstChild() : XcsXmlNode();
    const SheetImageNames given = exchangeText.isNull() ? SheetImageNames{} : sheetImageNames(exchangeText.getValue());
    const std::string exchangeDtd =
        exchangeText.isNull() ? std::string() : IDataSheetFileReader().getDTDNameOnly(exchangeText.getValue());
    const auto namedIn = [](const std::vector<std::string>& names, const std::string& name) {
        return std::any_of(names.begin(), names.end(), [&](const std::string& named) {
            return cp932::byteLength(named) == cp932::byteLength(name) && cp932::equalsNoCase(named, name);
        });
    };
    std::vector<std::pair<std::string, bool>> entries;
    if (!folder.empty() && (nameLinks ? tarnel::XmlReadHelper::MediumEntries(folder, entries)
                                      : brisco::mediumfiles::listFolder(folder, entries))) {
        for (const auto& [name, isFolder] : entries) {
            if (isFolder)
                continue;
            const int type = namedIn(given.graphs, name)     ? 1
                             : namedIn(given.sketches, name) ? 2
                                                             : getFileType(pelna::path::stem(name));
            if (type == 1)
                graphFiles.insert(pelna::path::join(folder, name));
            else if (type == 2)
                sketchFiles.insert(pelna::path::join(folder, name));
        }
    }
    appendNode(document, graphs, "graph_image_virtual", graphFiles.empty() ? "0" : "1");
    for (const std::string& path : graphFiles) {
        const std::string name = pelna::path::fileName(path);
        // Only a name of the graph's kind tells the kind.
        const bool ofKind = getFileType(pelna::path::stem(name)) == 1;
        XcsXmlNode file = graphs.appendChild(document.createElement("graph_image_file"));
        appendNode(document, file, "graph_filepath", path);
        appendNode(document, file, "グラフ種類", ofKind ? std::to_string(std::atoi(name.substr(2, 2).c_str())) : "");
        appendNode(document, file, "繰返し", !ofKind ? "" : name.substr(4, 2) == "00" ? "無し" : "有り");
        appendNode(document, file, "グラフイメージファイル名", name);
    }
    appendNode(document, sketches, "sketch_image_virtual", sketchFiles.empty() ? "0" : "1");
    for (const std::string& path : sketchFiles) {
        const std::string name = pelna::path::fileName(path);
        const std::string title = pelna::path::stem(name);
        const bool ofKind = getFileType(title) == 2;
        const std::string prefix = cp932::toUpper(name.substr(0, 2));
        XcsXmlNode file = sketches.appendChild(document.createElement("sketch_image_file"));
        appendNode(document, file, "sketch_filepath", path);
        appendNode(document, file, "スケッチ種類", ofKind ? sketchKind(prefix) : "");
        // Named again from the code read, the sketch gets the same name.
        appendNode(document, file, "試験方法コード",
                   ofKind && isTestMethodSketch(title) ? testMethodCode(title, exchangeDtd) : "");
        appendNode(document, file, "スケッチイメージファイル名", name);
    }
    const XcsXmlNodeList testers = sheet.getElementsByTagName("試験者");
    sheet.insertBefore(store, testers.getLength() > 0 ? testers.item(0).getNextSibling() : XcsXmlNode());
    return true;
}

bool ImageReader::addStListTag(XcsXmlDocument document, const std::string& testFolder)
{
    XcsXmlNode lists = document.createElement("test_stlist");
    bool registered[2] = {false, false};
    brisco::TreeNode* folder = soilTestFolderNode(getHierarchy());
    for (brisco::TreeNode* child = folder ? folder->getFirstChild() : nullptr; child; child = child->getNextSibling()) {
        brisco::IPelna* object = child->getReference();
        if (!object || object->getType().pelnaID != STLIST_FILE)
            continue;
        const std::string extension = cp932::toUpper(pelna::path::extension(object->getName()));
        registered[0] = registered[0] || extension == ".XML";
        registered[1] = registered[1] || extension == ".PDF";
    }
    for (int i = 0; i < 2; ++i) {
        const std::string name = LIST_NAMES[i];
        // A link here is named and left.
        if (tarnel::XmlReadHelper::MediumFile(testFolder, name).empty())
            continue;
        const std::string path = brisco::mediumfiles::locate(testFolder, name);
        if (path.empty())
            continue;
        if (registered[i]) {
            veltro::sendLogOutputItem(LogOutputItem{
                1, "更新",
                veltro::formatString("%sは既にに登録されているため取込みを行っておりません。直接ファイルを開きお客様にて編集してください。",
                                     name.c_str()),
                name, {}, {}});
            continue;
        }
        XcsXmlNode file = lists.appendChild(document.createElement("test_stlist_file"));
        appendNode(document, file, "test_stlist_filepath", path);
        appendNode(document, file, "test_stlist_imagename", name);
    }
    document.getDocumentElement().appendChild(lists);
    return true;
}

bool ImageReader::addStListTag(XcsXmlDocument document, const brisco::ReadFileMap& files)
{
    XcsXmlNode lists = document.createElement("test_stlist");
    for (const char* name : LIST_NAMES) {
        const std::string path = mapped(files, pelna::path::join(reading().folder, name));
        if (path.empty())
            continue;
        XcsXmlNode file = lists.appendChild(document.createElement("test_stlist_file"));
        appendNode(document, file, "test_stlist_filepath", path);
        appendNode(document, file, "test_stlist_imagename", name);
    }
    document.getDocumentElement().appendChild(lists);
    return true;
}

}  // namespace rules_soiltest_120
