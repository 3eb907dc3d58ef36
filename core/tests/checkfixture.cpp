/*
 * Sets up a small product for check tests: a temporary folder with its own environment, master
 * files written as XML, managers registered with CoreMain, and a tree of a root and a folder.
 * SetUp must write the masters before they are loaded and register the managers before it calls
 * make. make creates an object and hangs it in the tree, report also gives it a file on disk, and
 * set fills one element of its XML data. Role bits, schema id and version appear both in the
 * master files and in the code, so they change together.
 */
#include "checkfixture.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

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
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treenode.h"
#include "platform/win/registry.h"

namespace fs = std::filesystem;
using namespace brisco;

namespace checktest {

// The temporary stream closes at the end of its statement, so the file is complete when the
// function returns; missing parent folders are made first.
void writeText(const fs::path& path, const std::string& text)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

std::string readText(const fs::path& path)
{
    // A file that cannot be opened reads as an empty text.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

namespace {

// The arguments go into the XML unescaped, and extra has to be whole elements, since it lands
// between schemaSectionID and registMax.
std::string type(unsigned id, unsigned roles, const std::string& name, unsigned schema, unsigned section,
                 unsigned parent, const std::string& extra = "")
{
    std::ostringstream out;
    out << "<pelna_object><pelnaID>" << id << "</pelnaID><roletype>" << roles << "</roletype>"
        << "<createtype>0</createtype><typename>" << name << "</typename><parentID>" << parent << "</parentID>"
        << "<regulation>REPORT</regulation><schemaID>" << schema << "</schemaID><schemaVersion>1.00</schemaVersion>"
        << "<schemaSectionID>" << section << "</schemaSectionID>" << extra << "<registMax>0</registMax></pelna_object>";
    return out.str();
}

// One element definition; columns left out are empty.
std::string row(const std::string& name, const std::string& parent, int dataType, const std::string& extra = "")
{
    // Section 2 matches the section that writeMasters gives to T_REPORT and T_OTHER.
    return "<項目><項目名>" + name + "</項目名><親項目名>" + parent + "</親項目名><属性>0</属性><データ型>"
           + std::to_string(dataType) + "</データ型><セクション>2</セクション>" + extra + "</項目>";
}

// The first row is the root element and has no parent; the others name it as theirs. The numbers
// 27, 31 and 32 given as スペシャル come back as 対象 in the CODEMASTER.XML that writeMasters writes, so
// both change together.
const std::string SCHEMA_ROWS =
    row("報告書ファイル", "", 0)
    // required, full width, at most 10 bytes
    + row("報告書名", "報告書ファイル", 1, "<入力必須>1</入力必須><データ長>10</データ長><表現>4</表現>")
    // optional, half-width letters and digits, at most 8 bytes
    + row("略称", "報告書ファイル", 1, "<データ長>8</データ長><表現>2</表現>")
    + row("作成日", "報告書ファイル", 3, "<データ長>10</データ長><表現>8</表現>")
    + row("頁数", "報告書ファイル", 2, "<データ長>3</データ長><表現>1</表現>")
    + row("通し番号", "報告書ファイル", 1, "<データ長>4</データ長><表現>1</表現><スペシャル>10</スペシャル>")
    + row("ファイル名", "報告書ファイル", 1,
          "<入力必須>1</入力必須><入力方式>2</入力方式><データ長>12</データ長><表現>3</表現><書式>REPORT$$.PDF</書式>"
          "<スペシャル>1</スペシャル>")
    + row("水系コード", "報告書ファイル", 1, "<データ長>4</データ長><表現>1</表現><スペシャル>27</スペシャル>")
    + row("キーワード", "報告書ファイル", 1, "<出現回数>2</出現回数><データ長>6</データ長><表現>0</表現>")
    + row("元ファイル名", "報告書ファイル", 1, "<スペシャル>14</スペシャル>")
    + row("拡張子なし名", "報告書ファイル", 1, "<スペシャル>22</スペシャル>")
    + row("作成ソフト", "報告書ファイル", 1, "<スペシャル>2</スペシャル>")
    + row("MIME", "報告書ファイル", 1, "<スペシャル>3</スペシャル>")
    + row("区分", "報告書ファイル", 1, "<スペシャル>31</スペシャル><スペシャル>32</スペシャル>")
    + row("命名1", "報告書ファイル", 1, "<スペシャル>13</スペシャル>")
    + row("命名2", "報告書ファイル", 1, "<スペシャル>13</スペシャル>");

void writeMasters(const fs::path& folder)
{
    const std::string relate = "<relateID max=\"2\">" + std::to_string(T_OTHER) + "</relateID>";
    // The parent ids make a tree of types: T_FOLDER under T_ROOT, and T_REPORT, T_OTHER and
    // T_PLAIN under T_FOLDER. The role bits must agree with those in make, which creates the
    // objects.
    writeText(folder / "PELNATYPE.XML",
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<pelnatype><example>" + type(0, 0, "", 0, 0, 0)
                  + "</example><types>" + type(T_ROOT, 0x280, "ルート", 0, 0, 0)
                  + type(T_FOLDER, 0x1180, "報告書", 0, 0, T_ROOT)
                  + type(T_REPORT, 0x61, "報告書ファイル", 1, 2, T_FOLDER, relate)
                  + type(T_OTHER, 0x61, "付属資料", 1, 2, T_FOLDER) + type(T_PLAIN, 0x80, "フォルダ", 0, 0, T_FOLDER)
                  + "</types></pelnatype>\n");
    // Id 1 is the schema id of the two report types above, and CHK is the folder in which the
    // schema itself is written next.
    writeText(folder / "schema" / "SCHEMAVER.XML",
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<schemaver><comment>c</comment>"
              "<folder><id>1</id><name>CHK</name><edit>0</edit></folder></schemaver>\n");
    writeText(folder / "schema" / "CHK" / "V100" / "SCHEMAMST.XML",
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<schema><DATE>2004/06/01</DATE><COMMENT>c</COMMENT>"
              "<VERSIONDATA>1.0</VERSIONDATA><VERSION>1.00</VERSION><NAME>CHK.DTD</NAME><XMLNAME>CHK.XML</XMLNAME>"
              "<XSLNAME>CHK.XSL</XSLNAME><PREVIEWXSLNAME>CHK.XSL</PREVIEWXSLNAME><items><example>"
                  + row("", "", 0) + "</example>" + SCHEMA_ROWS + "</items></schema>\n");
    auto item = [](const std::string& target, const std::string& condition, const std::string& data,
                   const std::string& display) {
        return "<masteritem><対象>" + target + "</対象><条件>" + condition + "</条件><データ>" + data
               + "</データ><表示>" + display + "</表示></masteritem>";
    };
    // Item 27 names SUIKEI.TXT, the code file written next under conf; the items for 31 and 32
    // carry their values in place.
    writeText(folder / "CODEMASTER.XML",
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<codemaster><example>" + item("", "", "", "")
                  + "</example>" + item("27", "水系コード", "SUIKEI.TXT", "9999") + item("31", "", "A", "甲")
                  + item("31", "", "B", "乙") + item("32", "", "C", "丙") + "</codemaster>\n");
    // Code files are Shift-JIS text; these lines are plain ASCII.
    writeText(folder / "conf" / "SUIKEI.TXT", "0101\r\n0102\r\n");
    writeText(folder / "APPMASTER.XML",
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<appmaster><example><appdata><appex/><appname/>"
              "</appdata></example><appdata><appex>PDF</appex><appname>文書作成ソフト</appname></appdata>"
              "</appmaster>\n");
    writeText(folder / "EXTMASTER.XML",
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<extmaster><example><Folder><pelnaID/><EX/>"
              "</Folder></example><Folder><pelnaID>200</pelnaID><EX>PDF</EX><EX>ZZQ</EX><EX>TXT</EX></Folder>"
              "</extmaster>\n");
}

}  // namespace

void CheckProduct::SetUp()
{
    // mkdtemp writes the folder's real name over the X's, so this has to be a writable array and
    // not a pointer to a literal.
    char pattern[] = "/tmp/checkfixture-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    root = pattern;
    ::setenv("XDG_DATA_HOME", (root / "data").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);
    ::setenv("TMPDIR", (root / "tmp").c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", (root / "run").c_str(), 1);
    fs::create_directories(root / "config");
    fs::create_directories(root / "tmp");
    // The variables already point into the test's folder here, so the registry is reloaded and the
    // master path asked for with them in place.
    pelna::reloadRegistry();
    masters = CoreMain::getMasterPath(PRODUCT);
    files = root / "files";
    writeMasters(masters);
    rule.setProductID(PRODUCT);

    CoreMain::setActiveProductID(PRODUCT);
    hierarchy = new HierarchyManager({PRODUCT, HierarchyManager::MANAGER_ID});
    CoreMain::appendManager({PRODUCT, HierarchyManager::MANAGER_ID}, hierarchy);
    objects = new ObjectManager({PRODUCT, ObjectManager::MANAGER_ID});
    CoreMain::appendManager({PRODUCT, ObjectManager::MANAGER_ID}, objects);
    auto* common = new CommonMasterManager({PRODUCT, CommonMasterManager::MANAGER_ID});
    CoreMain::appendManager({PRODUCT, CommonMasterManager::MANAGER_ID}, common);
    common->setMasterType(MT_PELNATYPE, (masters / "PELNATYPE.XML").string());
    common->setMasterType(MT_CODE, (masters / "CODEMASTER.XML").string());
    common->setMasterType(MT_APPLICATION, (masters / "APPMASTER.XML").string());
    common->setMasterType(MT_EXTENSION, (masters / "EXTMASTER.XML").string());
    schemas = new SchemaMasterManager({PRODUCT, SchemaMasterManager::MANAGER_ID});
    CoreMain::appendManager({PRODUCT, SchemaMasterManager::MANAGER_ID}, schemas);
    freshSchemas();
    // A fatal failure inside freshSchemas returns from that function only, so SetUp makes this
    // check of its own before it goes on.
    ASSERT_NE(schemas->getSchema(1), nullptr);

    CoreMain::appendManager({PRODUCT, PelnaInfoFactory::MANAGER_ID}, new PelnaInfoFactory({PRODUCT, 7}));
    CoreMain::appendManager({PRODUCT, RulesFactory::MANAGER_ID}, new RulesFactory({PRODUCT, 8}));

    // The root has no parent; the folder hangs under the root's main node, and both nodes are kept
    // as parents for further objects.
    rootNode = make(T_ROOT, nullptr)->getTreeMainRef();
    folderNode = make(T_FOLDER, rootNode)->getTreeMainRef();
}

void CheckProduct::TearDown()
{
    // A node's destructor calls removeRef on its object, so the tree goes first, while the objects
    // still exist.
    hierarchy->removeAll();
    objects->removeAll();
    std::error_code ignored;
    // Given an error code, remove_all reports file system errors there instead of throwing, so a
    // folder that cannot be cleared away does not fail the test.
    fs::remove_all(root, ignored);
}

void CheckProduct::freshSchemas()
{
    // The schema set's record list grows by one copy with every operator opened on it, and a
    // record built from it then holds every element several times; a freshly loaded set keeps
    // each new record right.
    ASSERT_TRUE(schemas->load((masters / "schema").string()));
    // The version is chosen anew after each load; 1.00 is the one written in SCHEMAMST.XML.
    ASSERT_TRUE(schemas->getSchema(1)->setCurVersion("1.00"));
}

IPelna* CheckProduct::make(unsigned pelnaId, TreeNode* parent)
{
    unsigned roles = 0;
    switch (pelnaId) {
    case T_ROOT: roles = 0x280; break;
    case T_FOLDER: roles = 0x1180; break;
    case T_PLAIN: roles = 0x80; break;
    // A type not listed above gets the bits that PELNATYPE.XML gives T_REPORT and T_OTHER.
    default: roles = 0x61; break;
    }
    if (roles & ROLE_XMLDATA)
        freshSchemas();
    IPelna* object = objects->create({PRODUCT, pelnaId, roles}, 0);
    // ASSERT_NE cannot be used in a function that returns a value, so a failure is recorded here
    // and the function goes on.
    EXPECT_NE(object, nullptr);
    hierarchy->appendChild(object, parent);
    return object;
}

IPelna* CheckProduct::report(const std::string& file, TreeNode* parent, unsigned type)
{
    IPelna* object = make(type, parent);
    // The name may contain subfolders, which writeText makes; using a name again in one test
    // overwrites the earlier file.
    const fs::path path = files / file;
    // The file is on disk before its path is set. Its content is a single PDF header line, not a
    // whole document.
    writeText(path, "%PDF-1.4\n");
    dynamic_cast<PelnaRealFile&>(object->getRole(ROLE_REALFILE)).setPath(path.string());
    return object;
}

void CheckProduct::set(IPelna* object, const std::string& element, const std::string& value)
{
    // A refused value fails the test and names the element, but the assertion ends only this
    // helper: the calling test body runs on.
    ASSERT_TRUE(dynamic_cast<PelnaXmlData&>(object->getRole(ROLE_XMLDATA)).setData(element, value)) << element;
}

}  // namespace checktest
