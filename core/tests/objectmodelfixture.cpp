/*
 * Writes a small set of master files into a temporary folder and starts a product on top of it.
 * The text builders for types, schema items and whole schemas feed writeMasterSet(), whose files
 * ProductFixture::SetUp() then loads through managers it registers by hand. The order matters:
 * temporary folder, files, active product, managers, and the schema version last. Tests then
 * create objects and tree nodes through the fixture's two helpers. The settle functions stand
 * apart and make a test wait until file changes lie in a past clock tick.
 */
#include "objectmodelfixture.h"

#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>
#include <thread>

#include "core/masters/commonmastermanager.h"
#include "core/masters/mastertype.h"
#include "core/masters/schemamastermanager.h"
#include "core/masters/schemaversions.h"
#include "core/rules/rulesfactory.h"
#include "core/runtime/coremain.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/pelnainfofactory.h"

namespace objectmodeltest {

namespace fs = std::filesystem;

void TempFolder::SetUp()
{
    // mkdtemp() overwrites the six X characters in place, so the path needs a writable string of
    // its own; `root` is set only once the folder exists.
    std::string pattern = (fs::temp_directory_path() / "objectmodel-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root = pattern;
    // These variables belong to the whole process and are not put back in TearDown(), so each test
    // points them at its own folder before any core code reads them. The third argument 1
    // overwrites an earlier value.
    setenv("XDG_DATA_HOME", (root / "data").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", root.c_str(), 1);
    fs::create_directories(root / "data");
    fs::create_directories(root / "config");
}

void TempFolder::TearDown()
{
    // The error_code overload doesn't throw, so a file that can't be removed does not fail a test
    // that has passed.
    std::error_code ignored;
    fs::remove_all(root, ignored);
}

namespace {

// Builds one type row. The role bits are written in decimal: 0x280 becomes 640. Schema, section
// and parent default to 0, as for types that have none.
std::string type(unsigned id, unsigned roles, const std::string& name, unsigned schema = 0, unsigned section = 0,
                 unsigned parent = 0)
{
    std::ostringstream out;
    out << "<pelna_object><pelnaID>" << id << "</pelnaID><roletype>" << roles << "</roletype>"
        << "<createtype>0</createtype><typename>" << name << "</typename><parentID>" << parent << "</parentID>"
        << "<schemaID>" << schema << "</schemaID><schemaVersion>1.00</schemaVersion>"
        << "<schemaSectionID>" << section << "</schemaSectionID><registMax>0</registMax></pelna_object>";
    return out.str();
}

// Builds one schema item. `extra` is inserted unescaped before the closing tag, so it must be
// well-formed XML of its own; it carries the optional settings such as occurrence counts or
// default values.
std::string item(const std::string& name, const std::string& parent, int section, int dataType,
                 const std::string& extra = "")
{
    std::ostringstream out;
    out << "<項目><項目名>" << name << "</項目名><親項目名>" << parent << "</親項目名><属性>0</属性>"
        << "<データ型>" << dataType << "</データ型><セクション>" << section << "</セクション>" << extra << "</項目>";
    return out.str();
}

// `version` is used twice: "1.00" gives the version 1.00 and the data version "1.00-data".
// `extraRows` lands behind the last item of section 2, which is how the 2.00 schema gains one item
// over 1.00.
std::string schemaMaster(const std::string& version, const std::string& extraRows)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<schema><DATE>2004/06/01</DATE><COMMENT>c</COMMENT>"
           "<VERSIONDATA>"
           + version + "-data</VERSIONDATA><VERSION>" + version
           + "</VERSION><NAME>REP.DTD</NAME><XMLNAME>REPORT.XML</XMLNAME><XSLNAME>REP.XSL</XSLNAME>"
             "<PREVIEWXSLNAME>P.XSL</PREVIEWXSLNAME><items><example>"
           + item("", "", 0, 0)
           + "</example>"
             // section 1: the head record
           + item("基礎情報", "", 1, 0)
           // section 2: the report record
           + item("報告書ファイル", "", 2, 0)
           + "<項目><項目名>DTD_version</項目名><親項目名>報告書ファイル</親項目名><属性>1</属性><データ型>1</データ型>"
             "<セクション>2</セクション><スペシャル>4</スペシャル><デフォルト値>x</デフォルト値></項目>"
           + item("報告書名", "報告書ファイル", 2, 1, "<デフォルト値>既定</デフォルト値><出現回数>0</出現回数>")
           + item("キーワード", "報告書ファイル", 2, 1, "<出現回数>2</出現回数>")
           + item("関連情報", "報告書ファイル", 2, 0,
                  "<出現回数>3</出現回数><データ長>0</データ長><表現>0</表現><基準項目>1</基準項目>")
           + item("関連名", "関連情報", 2, 1)
           + item("ファイル名", "報告書ファイル", 2, 1, "<スペシャル>1</スペシャル><スペシャル>5</スペシャル>")
           + item("通し番号", "報告書ファイル", 2, 1, "<スペシャル>10</スペシャル>") + extraRows
           + "</items></schema>\n";
}

} // namespace

void writeMasterSet(const fs::path& folder)
{
    // Two rows are odd on purpose. T_ODDBIT has a role bit without a role class, and T_UNSECTIONED
    // asks for section 9 of schema 1, which has sections 1 and 2 only.
    writeFile(folder / "PELNATYPE.XML",
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<pelnatype><example>" + type(0, 0, "")
                  + "</example><types>" + type(T_ROOT, 0x280, "ルート") + type(T_FOLDER, 0x180, "REPORT", 0, 0, T_ROOT)
                  + type(T_FILE, 0x1, "報告書ファイル", 0, 0, T_FOLDER) + type(T_RECORD, 0x24, "報告書", 1, 2, T_FOLDER)
                  + type(T_MIXED, 0xC1, "混合") + type(T_ODDBIT, 0x20000, "余分") + type(T_UNSECTIONED, 0x20, "空", 1, 9)
                  + "</types></pelnatype>\n");
    // Schema id 2 names a folder that is not written below, so loading has to cope with a listed
    // schema that is absent on disk.
    writeFile(folder / "schema" / "SCHEMAVER.XML",
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<schemaver><comment>試験</comment>"
              "<folder><id>1</id><name>REPORT</name><edit>0</edit></folder>"
              "<folder><id>2</id><name>MISSING</name></folder></schemaver>\n");
    writeFile(folder / "schema" / "REPORT" / "100" / "SCHEMAMST.XML", schemaMaster("1.00", ""));
    writeFile(folder / "schema" / "REPORT" / "100" / "REP.DTD", "<!ELEMENT a ANY>\n");
    writeFile(folder / "schema" / "REPORT" / "200" / "SCHEMAMST.XML",
              schemaMaster("2.00", "<項目><項目名>新項目</項目名><親項目名>報告書ファイル</親項目名><データ型>1</データ型>"
                                   "<セクション>2</セクション></項目>"));
    // A second folder that holds version 1.00 again, for the case of a duplicate version.
    writeFile(folder / "schema" / "REPORT" / "dup" / "SCHEMAMST.XML", schemaMaster("1.00", ""));
    // Id 200 is listed twice with different schemas. Id 900 names a path that climbs out: from
    // masters/schema, ../../escape is the escape folder beside masters, where the last writeFile()
    // puts a file.
    writeFile(folder / "schema" / "SPECDEF.XML",
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<specdef><example><管理フォルダ><名称/><フォルダ名/><要領/>"
              "<pelnaID/><構造スキーマ/></管理フォルダ></example><list>"
              "<管理フォルダ><名称>報告書</名称><フォルダ名>REPORT</フォルダ名><要領>DEF_2004_6</要領>"
              "<pelnaID>200</pelnaID><構造スキーマ>REPORT</構造スキーマ></管理フォルダ>"
              "<管理フォルダ><名称>二重</名称><フォルダ名>X</フォルダ名><要領>NONE</要領>"
              "<pelnaID>200</pelnaID><構造スキーマ>OTHER</構造スキーマ></管理フォルダ>"
              "<管理フォルダ><名称>外</名称><フォルダ名>Y</フォルダ名><要領>NONE</要領>"
              "<pelnaID>900</pelnaID><構造スキーマ>../../escape</構造スキーマ></管理フォルダ>"
              "</list></specdef>\n");
    // Type 2100 occurs in both guideline sections under different names, and the load attribute is
    // spelled both "true" and "TRUE". The NONE section has a target and nothing else.
    writeFile(folder / "schema" / "REPORT" / "STRUCT.XML",
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<struct><head/>"
              "<DEF_2004_6 name=\"報告書 2.00\" lib=\"rules_report_200.so\" target=\"1\">"
              + type(2100, 0x1, "報告書2") + "<dependency parent=\"1001\" load=\"true\">"
              "<dep_spec id=\"1001\" defname=\"INDEX\"/><dep_spec id=\"1002\" defname=\"X\"/></dependency>"
              + type(2200, 0x1, "報告書3") + "</DEF_2004_6>"
              "<DEF_2003_3 name=\"報告書 1.00\" lib=\"rules_report_100.so\" target=\"2\">" + type(2100, 0x1, "旧")
              + "<dependency parent=\"7\" load=\"TRUE\"/></DEF_2003_3>"
              "<NONE target=\"1\"/></struct>\n");
    writeFile(folder / "schema" / "OTHER" / "STRUCT.XML", "<struct><head/><A/></struct>\n");
    // A structure master outside the schema folder, which no guideline may reach.
    writeFile(folder.parent_path() / "escape" / "STRUCT.XML", "<struct><head/><A/></struct>\n");
}

void ProductFixture::SetUp()
{
    TempFolder::SetUp();
    masters = root / "masters";
    writeMasterSet(masters);
    using namespace brisco;
    // The active product is set first, because look-ups that name no product go to the active one.
    CoreMain::setActiveProductID(PRODUCT);
    // The managers are handed to CoreMain as raw pointers. The members only borrow them for the
    // tests, and TearDown() deletes none.
    hierarchy = new HierarchyManager({PRODUCT, 1});
    CoreMain::appendManager({PRODUCT, 1}, hierarchy);
    objects = new ObjectManager({PRODUCT, 2});
    CoreMain::appendManager({PRODUCT, 2}, objects);
    common = new CommonMasterManager({PRODUCT, 3});
    CoreMain::appendManager({PRODUCT, 3}, common);
    common->setMasterType(MT_PELNATYPE, (masters / "PELNATYPE.XML").string());
    common->setMasterType(MT_SPECDEF, (masters / "schema" / "SPECDEF.XML").string());
    schemas = new SchemaMasterManager({PRODUCT, 4});
    CoreMain::appendManager({PRODUCT, 4}, schemas);
    ASSERT_TRUE(schemas->load((masters / "schema").string()));
    ASSERT_NE(schemas->getSchema(1), nullptr);
    // The schema exists as 1.00 and 2.00, so one has to be chosen; tests that read a schema's
    // version expect 1.00. The check above guards the pointer used here.
    schemas->getSchema(1)->setCurVersion("1.00");
    CoreMain::appendManager({PRODUCT, 7}, new PelnaInfoFactory({PRODUCT, 7}));
    CoreMain::appendManager({PRODUCT, 8}, new RulesFactory({PRODUCT, 8}));
}

brisco::IPelna* ProductFixture::make(unsigned pelnaId, unsigned roles)
{
    // Id 0 takes the next number, so the first object of a test gets id 1. The roles come from the
    // caller, not from the type's row in the master.
    return objects->create({PRODUCT, pelnaId, roles}, 0);
}

brisco::TreeNode* ProductFixture::add(brisco::IPelna* object, brisco::TreeNode* parent)
{
    return hierarchy->appendChild(object, parent);
}

namespace {

// Strictly later: equal times give false, and nanoseconds count only when the seconds are equal.
// {5, 0} is later than {4, 900}, although its nanoseconds are fewer.
bool later(const timespec& a, const timespec& b)
{
    return a.tv_sec > b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec > b.tv_nsec);
}

// Linux normally stamps file changes from this coarse clock, which stands still between ticks. A
// finer clock would run ahead of it and end the wait while new changes could still get the same
// stamp.
void waitPast(const timespec& change)
{
    for (;;) {
        timespec now {};
        ::clock_gettime(CLOCK_REALTIME_COARSE, &now);
        if (later(now, change))
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

}  // namespace

// The change time is used rather than the modification time, since it also moves when a file's
// attributes change and can't be set back by a program.
void settle(const fs::path& file)
{
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    waitPast(info.st_ctim);
}

void settleFolder(const fs::path& folder)
{
    // Starts at zero, earlier than any real change, so an empty folder returns at once. One wait
    // for the newest change covers all the others; sub-folders count as entries too.
    timespec latest {};
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        struct stat info {};
        ASSERT_EQ(::stat(entry.path().c_str(), &info), 0);
        if (later(info.st_ctim, latest))
            latest = info.st_ctim;
    }
    waitPast(latest);
}

}  // namespace objectmodeltest
