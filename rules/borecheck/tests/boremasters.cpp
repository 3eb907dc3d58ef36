/*
 * Builds the masters, managers and sample texts that the boring tests run on. writeMasters() has
 * to come first, since startProduct() loads the files it wrote and throws when the schemas are not
 * usable. The Product that startProduct() returns carries the managers and the two tree nodes, and
 * makeBed() and makeObject() use it to create objects and hang them in the tree. The sample
 * readers answer UTF-8, which a test can edit and turn back into file bytes with toShiftJis() or
 * toUtf16File().
 */
#include "boremasters.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "core/masters/commonmastermanager.h"
#include "core/masters/mastertype.h"
#include "core/masters/schemamastermanager.h"
#include "core/masters/schemaversions.h"
#include "core/rules/rulesfactory.h"
#include "core/runtime/coremain.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/pelnainfofactory.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/treenode.h"
#include "platform/text/cp932.h"
#include "testreset/testshared.h"

namespace fs = std::filesystem;
using namespace brisco;

namespace boretest {

fs::path dataFolder()
{
    return fs::path(PELNA_SOURCE_DIR) / "rules" / "borecheck" / "tests" / "data";
}

fs::path shippedSchemas()
{
    return fs::path(PELNA_SOURCE_DIR) / "master" / "1009" / "schema";
}

using pelnatest::readFile;

using pelnatest::writeFile;

// The version without its dot names both folder and file: "2.10" reads ST/V210/STLIST210.XML. A
// version without a dot makes erase() throw std::out_of_range, and bytes that do not convert give
// an empty text.
std::string cleanList(const std::string& version)
{
    std::string folder = version;
    folder.erase(folder.find('.'), 1);
    return cp932::toUtf8(readFile(dataFolder() / "ST" / ("V" + folder) / ("STLIST" + folder + ".XML")))
        .value_or(std::string());
}

std::string cleanSheet()
{
    return cp932::toUtf8(readFile(dataFolder() / "DS" / "V200" / "TS001A01.XML")).value_or(std::string());
}

// A text that cannot be converted gives an empty string instead of an exception.
std::string toShiftJis(const std::string& utf8)
{
    return cp932::fromUtf8(utf8).value_or(std::string());
}

std::string toUtf16File(const std::string& utf8)
{
    // The byte order mark FF FE announces little-endian units, so the low byte of each unit has to
    // be written first: "A" (0x0041) becomes 41 00.
    std::string bytes = "\xFF\xFE";
    for (const char16_t unit : cp932::utf16Of(utf8)) {
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    }
    return bytes;
}

// Finds its file as cleanList() does: "2.10" reads BED/V210/BED210.XML.
std::string cleanBed(const std::string& version)
{
    std::string folder = version;
    folder.erase(folder.find('.'), 1);
    return cp932::toUtf8(readFile(dataFolder() / "BED" / ("V" + folder) / ("BED" + folder + ".XML")))
        .value_or(std::string());
}

namespace {

// Makes one entry of the type master. The role mask goes out in decimal, so 0x61 is written as 97
// and 0x280 as 640. The schema and section numbers tie the type to the item rows that
// writeMasters() puts into the schema masters.
std::string type(unsigned id, unsigned roles, const std::string& name, unsigned schema, unsigned section,
                 unsigned parent)
{
    std::ostringstream out;
    out << "<pelna_object><pelnaID>" << id << "</pelnaID><roletype>" << roles << "</roletype>"
        << "<createtype>0</createtype><typename>" << name << "</typename><parentID>" << parent << "</parentID>"
        << "<regulation>BORING</regulation><schemaID>" << schema << "</schemaID><schemaVersion>1.00</schemaVersion>"
        << "<schemaSectionID>" << section << "</schemaSectionID><registMax>0</registMax></pelna_object>";
    return out.str();
}

// Makes one item row of the boring record schema, fixed to section 2, the section that the T_BED
// type names. Without a special code the element is left out altogether and not written empty.
std::string row(const std::string& name, const std::string& parent, int dataType, const std::string& special = "")
{
    return "<項目><項目名>" + name + "</項目名><親項目名>" + parent + "</親項目名><属性>0</属性><データ型>"
           + std::to_string(dataType) + "</データ型><セクション>2</セクション>"
           + (special.empty() ? std::string() : "<スペシャル>" + special + "</スペシャル>") + "</項目>";
}

}  // namespace

void writeMasters(const fs::path& folder)
{
    // The last argument is the parent type, so the sheet data hangs below its holder, the test,
    // the test folder and BORING. The masks of the root, BORING and T_BED types are repeated where
    // startProduct() and makeBed() create these objects; change them together.
    writeFile(folder / "PELNATYPE.XML",
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<pelnatype><example>" + type(0, 0, "", 0, 0, 0)
                  + "</example><types>" + type(T_ROOT, 0x280, "ルート", 0, 0, 0)
                  + type(T_BORING, 0x1180, "BORING", 0, 0, T_ROOT)
                  + type(T_BED, 0x61, "ボーリング交換用データ", 3, 2, T_BORING)
                  + type(T_LIST, 0x21, "土質試験結果一覧表", 4, 5, T_BORING)
                  + type(T_TESTFOLDER, 0x10a0, "電子データシートフォルダ", 4, 3, T_BORING)
                  + type(T_TEST, 0x61, "データシート", 4, 4, T_TESTFOLDER)
                  + type(T_SHEETHOLDER, 0x80, "交換用データ", 0, 0, T_TEST)
                  + type(T_SHEET, 0x21, "データシート交換用データ", 4, 6, T_SHEETHOLDER)
                  + type(T_TSFOLDER, 0x80, "TSフォルダ", 0, 0, T_TESTFOLDER)
                  + type(T_GRAPH, 0x21, "グラフイメージ", 4, 7, T_TSFOLDER)
                  + type(T_SKETCH, 0x21, "スケッチイメージ", 4, 8, T_TSFOLDER) + "</types></pelnatype>\n");
    // The id is the number that getSchema() is asked for and the name is the folder below
    // "schema", so each name must match a folder written or copied further down.
    writeFile(folder / "schema" / "SCHEMAVER.XML",
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<schemaver><comment>c</comment>"
              "<folder><id>3</id><name>BRG</name><edit>0</edit></folder>"
              "<folder><id>4</id><name>GTST</name><edit>0</edit></folder>"
              "<folder><id>7</id><name>BED</name><edit>0</edit></folder>"
              "<folder><id>10</id><name>ST</name><edit>0</edit></folder>"
              "<folder><id>20</id><name>DS</name><edit>0</edit></folder></schemaver>\n");
    // The first row is the parent that the others name. Seven rows carry the special codes 1008 to
    // 1014; the degree, minute and second parts and the geodetic system have none and can be
    // reached by item name only.
    const std::string rows = row("ボーリングデータ", "", 0) + row("ボーリング連番", "ボーリングデータ", 1, "1008")
                             + row("ボーリング名", "ボーリングデータ", 1, "1009") + row("緯度", "ボーリングデータ", 1, "1010")
                             + row("経度", "ボーリングデータ", 1, "1011") + row("孔口標高", "ボーリングデータ", 1, "1012")
                             + row("掘進長", "ボーリングデータ", 1, "1013") + row("柱状図区分", "ボーリングデータ", 1, "1014")
                             + row("経度_度", "ボーリングデータ", 1) + row("経度_分", "ボーリングデータ", 1)
                             + row("経度_秒", "ボーリングデータ", 1) + row("緯度_度", "ボーリングデータ", 1)
                             + row("緯度_分", "ボーリングデータ", 1) + row("緯度_秒", "ボーリングデータ", 1)
                             + row("測地系", "ボーリングデータ", 1);
    // Folder V100 holds version 1.00, the one startProduct() makes current.
    writeFile(folder / "schema" / "BRG" / "V100" / "SCHEMAMST.XML",
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<schema><DATE>2004/06/01</DATE><COMMENT>c</COMMENT>"
              "<VERSIONDATA>1.00</VERSIONDATA><VERSION>1.00</VERSION><NAME>BRG.DTD</NAME><XMLNAME>BORING.XML</XMLNAME>"
              "<XSLNAME/><PREVIEWXSLNAME/><items><example>"
                  + row("", "", 0) + "</example>" + rows + "</items></schema>\n");
    // An image's file name is its file-name item (special 1), which the check compares.
    auto in = [](unsigned section, const std::string& name, const std::string& parent, bool fileName = false) {
        // The data type follows from the parent: a row without one is a section's top item and
        // gets 0, a row below one gets 1.
        return "<項目><項目名>" + name + "</項目名><親項目名>" + parent + "</親項目名><属性>0</属性><データ型>"
               + std::string(parent.empty() ? "0" : "1") + "</データ型><セクション>" + std::to_string(section)
               + "</セクション>" + (fileName ? "<スペシャル>1</スペシャル>" : "") + "</項目>";
    };
    // Sections 3 to 8 each start with a top item, and the types of schema 4 refer to them by these
    // numbers. A child must repeat its top item's name exactly, as the parent is given by name.
    std::string soil = in(3, "土質試験フォルダ", "") + in(4, "試験", "") + in(5, "一覧表", "") + in(5, "一覧表名", "一覧表")
                       + in(6, "交換用データ", "") + in(6, "datasheet_dtd_filename", "交換用データ") + in(7, "グラフ", "")
                       + in(7, "グラフイメージファイル名", "グラフ", true) + in(8, "スケッチ", "")
                       + in(8, "スケッチイメージファイル名", "スケッチ", true);
    // The test folder's items, with longitude and latitude split into degrees, minutes and
    // seconds.
    for (const char* name : {"フォルダ名", "地点名", "経度_度", "経度_分", "経度_秒", "緯度_度", "緯度_分", "緯度_秒", "測地系", "標高"})
        soil += in(3, name, "土質試験フォルダ");
    // The test record's items, among them the sample number and the start and end depths.
    for (const char* name : {"電子データシートファイル名", "試料番号", "試料採取情報", "試験上端深度", "試験下端深度", "試験コード",
                             "規格番号", "基準番号", "試験名称", "試験開始年月日", "試験終了年月日", "試験者"})
        soil += in(4, name, "試験");
    // One master carries the six sections, so folder, test, list, sheet data and images share
    // schema 4 and differ by section.
    writeFile(folder / "schema" / "GTST" / "V100" / "SCHEMAMST.XML",
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<schema><DATE>2004/06/01</DATE><COMMENT>c</COMMENT>"
              "<VERSIONDATA>1.00</VERSIONDATA><VERSION>1.00</VERSION><NAME>GTST.DTD</NAME><XMLNAME>GRNDTST.XML</XMLNAME>"
              "<XSLNAME/><PREVIEWXSLNAME/><items><example>"
                  + row("", "", 0) + "</example>" + soil + "</items></schema>\n");
    // The "schema" folder exists by now through the files written above, which the copy relies on
    // because it does not make missing parents. Files already there make it throw, so the masters
    // need a fresh folder.
    for (const char* schema : {"BED", "ST", "DS"})
        fs::copy(shippedSchemas() / schema, folder / "schema" / schema, fs::copy_options::recursive);
    // "01" and "1" are different codes with different names, so a lookup that drops the leading
    // zero would mix them up.
    writeFile(folder / "conf" / "BORING_TEST_CODE_H16_06.csv", "01,せん断条件1\n02,せん断条件2\n1,圧密1\n2,圧密2\n");
    // Holds just the example element and no application of its own; the extension master below is
    // built the same way.
    writeFile(folder / "APPMASTER.XML",
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<appmaster><example><appdata><appex/><appname/>"
              "</appdata></example></appmaster>\n");
    writeFile(folder / "EXTMASTER.XML",
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<extmaster><example><Folder><pelnaID/><EX/>"
              "</Folder></example></extmaster>\n");
}

Product startProduct(const fs::path& masters)
{
    Product product;
    // The product is made active before its managers are created and registered under its ID.
    CoreMain::setActiveProductID(PRODUCT);
    product.hierarchy = new HierarchyManager({PRODUCT, HierarchyManager::MANAGER_ID});
    CoreMain::appendManager({PRODUCT, HierarchyManager::MANAGER_ID}, product.hierarchy);
    product.objects = new ObjectManager({PRODUCT, ObjectManager::MANAGER_ID});
    CoreMain::appendManager({PRODUCT, ObjectManager::MANAGER_ID}, product.objects);
    auto* common = new CommonMasterManager({PRODUCT, CommonMasterManager::MANAGER_ID});
    CoreMain::appendManager({PRODUCT, CommonMasterManager::MANAGER_ID}, common);
    // The common masters are given as single files, while the schema manager below gets the folder
    // and finds its schemas from there.
    common->setMasterType(MT_PELNATYPE, (masters / "PELNATYPE.XML").string());
    common->setMasterType(MT_APPLICATION, (masters / "APPMASTER.XML").string());
    common->setMasterType(MT_EXTENSION, (masters / "EXTMASTER.XML").string());
    product.schemas = new SchemaMasterManager({PRODUCT, SchemaMasterManager::MANAGER_ID});
    CoreMain::appendManager({PRODUCT, SchemaMasterManager::MANAGER_ID}, product.schemas);
    // This condition also does work: it makes version 1.00 current for schemas 3 and 4. Each
    // getSchema() result is tested before it is used, so the order matters. Schema 7 must have
    // version 2.10, while for 10 and 20 it is enough that they exist.
    if (!product.schemas->load((masters / "schema").string()) || !product.schemas->getSchema(7)
        || !product.schemas->getSchema(7)->getSchemaVersion("2.10") || !product.schemas->getSchema(3)
        || !product.schemas->getSchema(3)->setCurVersion("1.00") || !product.schemas->getSchema(4)
        || !product.schemas->getSchema(4)->setCurVersion("1.00") || !product.schemas->getSchema(10)
        || !product.schemas->getSchema(20))
        throw std::runtime_error("the boring schemas do not load");
    CoreMain::appendManager({PRODUCT, PelnaInfoFactory::MANAGER_ID}, new PelnaInfoFactory({PRODUCT, 7}));
    CoreMain::appendManager({PRODUCT, RulesFactory::MANAGER_ID}, new RulesFactory({PRODUCT, 8}));

    IPelna* top = product.objects->create({PRODUCT, T_ROOT, 0x280}, 0);
    product.hierarchy->appendChild(top, nullptr);
    // The node is read after appendChild(), which puts the object into the tree, and then serves
    // as the parent of the BORING object.
    product.rootNode = top->getTreeMainRef();
    IPelna* boring = product.objects->create({PRODUCT, T_BORING, 0x1180}, 0);
    product.hierarchy->appendChild(boring, product.rootNode);
    product.boringNode = boring->getTreeMainRef();
    return product;
}

// Makes a boring exchange data object below the BORING node. The path is only stored, so the
// caller has to write the file itself; bedObject() does so beforehand.
IPelna* makeBed(Product& product, const fs::path& path, const std::string& name)
{
    IPelna* object = product.objects->create({PRODUCT, T_BED, 0x61}, 0);
    // A failed creation returns before the tree is touched, so no half-made node is left.
    if (!object)
        return nullptr;
    product.hierarchy->appendChild(object, product.boringNode);
    dynamic_cast<PelnaRealFile&>(object->getRole(ROLE_REALFILE)).setPath(path.string());
    object->getName() = name;
    return object;
}

// The general form of makeBed(): type, roles and parent node are the caller's choice, which allows
// the nested test folders, tests and sheets.
IPelna* makeObject(Product& product, unsigned type, unsigned roles, TreeNode* parent, const fs::path& path,
                   const std::string& name)
{
    IPelna* object = product.objects->create({PRODUCT, type, roles}, 0);
    if (!object)
        return nullptr;
    product.hierarchy->appendChild(object, parent);
    // Objects without the file role, such as plain folders, have no path to set; for them the path
    // argument is ignored.
    if (roles & ROLE_REALFILE)
        dynamic_cast<PelnaRealFile&>(object->getRole(ROLE_REALFILE)).setPath(path.string());
    object->getName() = name;
    return object;
}

}  // namespace boretest
