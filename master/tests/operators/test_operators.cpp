// The shipped masters read through the core's own master managers and operators, and give the
// records that the index, report and default modules ask for.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <stdexcept>
#include <tuple>

#include <stdlib.h>

#include "core/masters/appmasteroperator.h"
#include "core/masters/commonmastermanager.h"
#include "core/masters/commonmasteroperator.h"
#include "core/masters/extmasteroperator.h"
#include "core/masters/imaster.h"
#include "core/masters/pelnatypemasterinitializer.h"
#include "core/masters/pelnatypemasteroperator.h"
#include "core/masters/publicrecordsinfooperator.h"
#include "core/masters/relatemasteroperator.h"
#include "core/masters/schemamastermanager.h"
#include "core/masters/schemamasteroperator.h"
#include "core/masters/schemaversions.h"
#include "core/masters/specdefmasteroperator.h"
#include "core/masters/structmasteroperator.h"
#include "core/runtime/coremain.h"
#include "core/runtime/pelnaxmldata.h"
#include "interfaces/verikit/charcheck.h"
#include "interfaces/xmlshim/xmldocumentfactory.h"
#include "platform/win/error.h"
#include "platform/win/registry.h"
#include "testreset/testshared.h"

using namespace brisco;
namespace fs = std::filesystem;

namespace {

using pelnatest::PRODUCT;

// Every path in these tests hangs on this folder. It is built from PELNA_SOURCE_DIR, so the set
// read is the one in the source tree, whatever the working directory of the test run.
fs::path productSet() { return fs::path(PELNA_SOURCE_DIR) / "master" / "1009"; }

// Each test gets new managers over the shipped files. The operators work on raw pointers taken
// from these managers or from a structure() result, so the tests build them as locals that end
// before their master does.
class MasterSetOperators : public ::testing::Test {
protected:
    // An ASSERT that fails here leaves SetUp at once, and GoogleTest then skips the test body. So
    // no test runs on half-loaded managers, and the bodies need not check the set-up again.
    void SetUp() override
    {
        m_common = std::make_unique<CommonMasterManager>(MANAGER_TYPE{PRODUCT, 3});
        // Each pair is a master id and its file relative to the product folder. Id 82, the
        // structures, is absent because there is one STRUCT.XML per schema folder; structure()
        // loads those one at a time.
        for (const auto& [id, file] : std::vector<std::pair<unsigned, const char*>>{
                 {2, "APPMASTER.XML"}, {3, "EXTMASTER.XML"}, {5, "PELNATYPE.XML"}, {6, "PUBLICRECORDS.XML"},
                 {7, "CODEMASTER.XML"}, {8, "TEMPLATEAPPLY.XML"}, {81, "schema/SPECDEF.XML"}, {83, "IMAGELOAD.XML"}})
            ASSERT_TRUE(m_common->setMasterType(id, (productSet() / file).string()));
        m_schemas = std::make_unique<SchemaMasterManager>(MANAGER_TYPE{PRODUCT, 4});
        // Unlike the common masters, this type is given a folder, not a file: the schema versions
        // are found below it.
        ASSERT_TRUE(m_schemas->setMasterType(1, (productSet() / "schema").string()));
    }

    // Uses EXPECT because GoogleTest's ASSERT macros can't be used in a function that returns a
    // value. A missing master is therefore recorded as a failure and the null pointer still goes
    // back to the caller.
    IMaster* master(unsigned id)
    {
        IMaster* m = m_common->getMaster(MASTER_TYPE{PRODUCT, id});
        EXPECT_NE(m, nullptr) << "master " << id;
        return m;
    }

    // The caller owns the master and has to keep it alive while an operator uses it: the tests
    // declare it before the StructMasterOperator, so it is destroyed after it. A failed load is
    // reported, but the master is returned all the same.
    std::unique_ptr<IMaster> structure(const std::string& folder)
    {
        auto m = std::make_unique<IMaster>(MASTER_TYPE{PRODUCT, 82});
        EXPECT_TRUE(m->load((productSet() / "schema" / folder / "STRUCT.XML").string(), true));
        return m;
    }

    // Null stands for two cases, an unknown schema and a known schema without that version. A
    // caller that must tell them apart has to ask getSchema() itself.
    SchemaMaster* version(unsigned schema, const std::string& v)
    {
        SchemaVersions* set = m_schemas->getSchema(schema);
        return set ? set->getSchemaVersion(v) : nullptr;
    }

    std::unique_ptr<CommonMasterManager> m_common;
    std::unique_ptr<SchemaMasterManager> m_schemas;
};

}  // namespace

TEST_F(MasterSetOperators, EveryCommonMasterLoadsAndFindsItsTarget)
{
    {
        AppMasterOperator op(master(2), false);
        EXPECT_TRUE(op.initData());
        // A master without records still counts as loaded: initData() has to return true although
        // the count is 0.
        EXPECT_EQ(op.getCount(), 0u);
    }
    {
        PelnaTypeMasterOperator op(master(5), false);
        EXPECT_TRUE(op.initData());
        EXPECT_EQ(op.getCount(), 0u);  // filled from the structures per project
    }
    {
        PublicRecordsInfoOperator op(master(6), false);
        EXPECT_TRUE(op.initData());
        std::list<std::string> targets;
        EXPECT_EQ(op.getTarget(targets), 2u);
        // Lists compare element by element, so this fixes the order of the targets as well as
        // their names: 4.0 has to come before 3.0.
        EXPECT_EQ(targets, (std::list<std::string>{"TECRIS 4.0", "TECRIS 3.0"}));
        std::list<std::pair<unsigned, unsigned>> columns;
        EXPECT_EQ(op.getListData("TECRIS 4.0", columns), 10u);
        EXPECT_EQ(op.getColumNumber("TECRIS 3.0", "1022"), 8u);
    }
    {
        CommonMasterOperator op(master(8), false);
        EXPECT_TRUE(op.initData());
        EXPECT_EQ(op.getCount(), 0u);
    }
}

TEST_F(MasterSetOperators, SchemaVersionsAreTheOnesTheModulesAskFor)
{
    // The data field is the version text the files carry, which need not equal the version asked
    // for. REPORT 2.0 is the third report DTD, REP03.DTD, and carries "03", while SURVEY 2.0 uses
    // SURV03.DTD and carries "2.0".
    struct Case {
        unsigned schema;
        std::string version, xml, dtd, data;
    };
    const std::vector<Case> cases = {
        {1, "1.0", "INDEX_D.XML", "INDE_D01.DTD", "1.0"}, {1, "2.0", "INDEX_D.XML", "INDE_D02.DTD", "02"},
        {1, "3.0", "INDEX_D.XML", "INDE_D03.DTD", "03"},  {2, "1.0", "REPORT.XML", "REP01.DTD", "1.0"},
        {2, "1.1", "REPORT.XML", "REP02.DTD", "1.1"},     {2, "2.0", "REPORT.XML", "REP03.DTD", "03"},
        {2, "3.0", "REPORT.XML", "REP04.DTD", "04"},     {5, "2.0", "SURVEY.XML", "SURV03.DTD", "2.0"},
        {5, "1.0", "SURVEY.XML", "SURV01.DTD", "1.0"},     {5, "1.1", "SURVEY.XML", "SURV02.DTD", "1.1"},     {5, "2.01", "SURVEY.XML", "SURV04.DTD", "2.01"},
        {3, "3.0", "DRAWING.XML", "DRAW03.DTD", "03"},
        {4, "1.0", "PHOTO.XML", "PHOTO01.DTD", "1.0"},    {4, "2.0", "PHOTO.XML", "PHOTO02.DTD", "02"},
        {4, "3.0", "PHOTO.XML", "PHOTO03.DTD", "03"},    {4, "3.1", "PHOTO.XML", "PHOTO05.DTD", "05"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dtd);
        SchemaMaster* v = version(c.schema, c.version);
        // ASSERT, because the lines below dereference the pointer. It ends the whole test at the
        // first missing version, and the trace above names the DTD concerned.
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->getXMLName(), c.xml);
        EXPECT_EQ(v->getSchemaName(), c.dtd);
        EXPECT_EQ(v->getVerData(), c.data);
        EXPECT_TRUE(v->existSchemaFile());
        EXPECT_TRUE(v->existXSLFile());
    }
    // Schema 999 is the one whose section the last lines of the next role test read. A non-null
    // version also proves that getSchema(999) is not null, because version() returns null without
    // a schema, so the next line may dereference it.
    ASSERT_NE(version(999, "1.0"), nullptr);
    EXPECT_FALSE(m_schemas->getSchema(999)->isSchemaEditable());
}

// The boring checks and readers ask for the exchange-data schemas by version and copy the DTD
// beside the master file; the user cannot edit them.
TEST_F(MasterSetOperators, ExchangeDataSchemasAreTheOnesTheBoringChecksAskFor)
{
    struct Case {
        unsigned schema;
        std::string version, dtd, data;
    };
    const std::vector<Case> cases = {
        {7, "2.00", "BED0200.DTD", "2.00"}, {7, "2.01", "BED0201.DTD", "2.01"}, {7, "2.10", "BED0210.DTD", "2.10"},
        {10, "2.10", "ST0210.DTD", "2.10"}, {20, "2.00", "T_IND_02.DTD", "02"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dtd);
        SchemaMaster* v = version(c.schema, c.version);
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->getSchemaName(), c.dtd);
        EXPECT_EQ(v->getVerData(), c.data);
        EXPECT_EQ(v->getXMLName(), "");
        EXPECT_TRUE(v->existSchemaFile());
        EXPECT_FALSE(m_schemas->getSchema(c.schema)->isSchemaEditable());
    }
    // The data-sheet check copies the group DTD and the sheet's own DTD from the same folder.
    const fs::path sheets = fs::path(version(20, "2.00")->getPath()).parent_path();
    for (const char* dtd : {"T_GRP_02.DTD", "A1205_02.DTD", "B1314_02.DTD"})
        EXPECT_TRUE(fs::exists(sheets / dtd)) << dtd;
    EXPECT_EQ(version(7, "1.10"), nullptr);  // no published DTD
}

// The modules look elements up by role code, not by name, so a renamed or recoded schema row shows
// here. The expected names are spelled out per version because a role may sit on a different
// element in another edition.
TEST_F(MasterSetOperators, SchemaRowsGiveTheElementsFoundByRole)
{
    for (const char* v : {"1.0", "2.0", "3.0"}) {
        SCOPED_TRACE(std::string("INDEX ") + v);
        SchemaMasterOperator op(version(1, v), false);
        ASSERT_TRUE(op.initData());
        // Looks for a row by its code over the whole version, without a section: 8 is the number
        // of a medium, 9 the total number of media.
        EXPECT_EQ(op.getSpecialElement(8u).getParam(SchemaMasterOperator::SCM_NAME).toString(), "メディア番号");
        EXPECT_EQ(op.getSpecialElement(9u).getParam(SchemaMasterOperator::SCM_NAME).toString(), "メディア総枚数");
        EXPECT_FALSE(op.getElement("バージョン情報").isNull());
        std::vector<MasterData> rows;
        // A lower bound only, so that the versions may differ in their number of rows; the exact
        // match of rows and elements is tested with the skeletons further down.
        EXPECT_GT(op.getSection(1001, rows), 10u);
    }
    for (const char* v : {"1.0", "1.1", "2.0", "3.0"}) {
        SCOPED_TRACE(std::string("REPORT ") + v);
        SchemaMasterOperator op(version(2, v), false);
        ASSERT_TRUE(op.initData());
        // A code means something only together with its section: code 1 gives the file name and
        // code 11 the path in both 2003 and 2005, but of different elements.
        EXPECT_EQ(op.getElementName(2003, 1u), "報告書ファイル名");
        EXPECT_EQ(op.getElementName(2005, 1u), "報告書オリジナルファイル名");
        EXPECT_EQ(op.getElementName(2003, 11u), "filepath");
        EXPECT_EQ(op.getElementName(2005, 11u), "オリジナルfilepath");
        EXPECT_EQ(op.getElementName(2001, 1u), "");
    }
    {
        // The record elements the survey code names by their special ids.
        SCOPED_TRACE("SURVEY 2.0");
        SchemaMasterOperator op(version(5, "2.0"), false);
        ASSERT_TRUE(op.initData());
        // One element may answer to several codes. In section 6088 both 1 and 1101 give the
        // document file name, and in 6003 both 1 and 16 give the area name, so a row's codes have
        // to be searched as a list.
        const std::vector<std::tuple<unsigned, unsigned, std::string>> cases = {
            {6003, 1071u, "測量区域番号"},   {6088, 1102u, "ドキュメント種類"}, {6088, 1101u, "ドキュメントファイル名"},
            {6088, 1u, "ドキュメントファイル名"}, {6088, 11u, "survdocfilepath"}, {6001, 7u, "ソフトメーカ用TAG"},
            {6001, 4u, "DTD_version"},       {6003, 1u, "測量区域名"}, {6003, 16u, "測量区域名"},
        };
        for (const auto& [section, special, element] : cases)
            EXPECT_EQ(op.getElementName(section, special), element) << section << " " << special;
    }
    for (const char* v : {"1.0", "2.0"}) {
        // The record elements the photo code names by their special ids.
        SCOPED_TRACE(std::string("PHOTO ") + v);
        SchemaMasterOperator op(version(4, v), false);
        ASSERT_TRUE(op.initData());
        // v is a const char*, so it is turned into a std::string first; a plain == would compare
        // addresses. Version 1.0 names the element that holds the reference drawing's file
        // differently from 2.0, while the other expectations are the same for both.
        const std::string drawingName = std::string(v) == "1.0" ? "参考図" : "参考図ファイル名";
        const std::vector<std::tuple<unsigned, unsigned, std::string>> cases = {
            {4004, 1u, "写真ファイル名"},   {4004, 3u, "写真-MIME"},     {4004, 10u, "シリアル番号"},
            {4004, 11u, "filepath"},        {4004, 1206u, "写真-大分類"}, {4006, 1u, drawingName},
            {4006, 3u, "参考図-MIME"},      {4006, 11u, "参考図filepath"}, {4001, 4u, "DTD_version"},
        };
        for (const auto& [section, special, element] : cases)
            EXPECT_EQ(op.getElementName(section, special), element) << section << " " << special;
    }
    SchemaMasterOperator user(version(999, "1.0"), false);
    ASSERT_TRUE(user.initData());
    EXPECT_EQ(user.getElementName(999001, 1u), "納品時ファイル名");
    EXPECT_EQ(user.getElementName(999001, 11u), "filepath");
}

TEST_F(MasterSetOperators, StructuresListTheirSpecsAndBuildTheObjectTypeMaster)
{
    // The tags stand in the order the structure lists them, types is the number of object types
    // that each of those tags gives, and lib is the beginning of the rules library's file name.
    struct Case {
        std::string folder;
        std::vector<std::string> tags;
        unsigned types;
        std::string lib;
    };
    const std::vector<Case> cases = {
        {"DEFAULT", {"DEFAULT"}, 4, "rules_default_100.so"},
        {"INDEX", {"DEF_2001_8", "DEF_2004_6", "DEF_2008_5"}, 2, "rules_index_"},
        {"REPORT", {"DEF_2001_8", "DEF_2003_3", "DEF_2004_6", "DEF_2008_5"}, 6, "rules_report_"},
        {"SURVEY", {"DEF_2002_7", "DEF_2003_3", "DEF_2004_6", "DEF_2005_4"}, 6, "rules_survey_"},
        {"PHOTO", {"DEF_2001_8", "DEF_2004_6", "DEF_2008_5", "DEF_2010_9"}, 7, "rules_photo_"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        auto m = structure(c.folder);
        StructMasterOperator op(m.get(), false);
        // ASSERT guards the loop below, which uses the same index for the structure's specs and
        // for the expected tags.
        ASSERT_EQ(op.getSpecCount(), c.tags.size());
        for (unsigned i = 0; i < c.tags.size(); ++i) {
            EXPECT_EQ(op.getSpecTag(i), c.tags[i]);
            EXPECT_TRUE(op.isTarget(c.tags[i]));
            // rfind() with position 0 can match only at the start, so a result of 0 means "begins
            // with". "rules_index_" thus fits the library of each index edition, while DEFAULT
            // gives its full name.
            EXPECT_EQ(op.getRulesLibrary(c.tags[i]).rfind(c.lib, 0), 0u);
            EXPECT_EQ(op.getDependency(c.tags[i]), 0u);
            std::vector<MasterData> types;
            EXPECT_EQ(op.getPelnaTypeList(c.tags[i], types), c.types);
        }
        std::vector<MasterData> none;
        // SPEC_NONE is the choice of no edition: it must add no object types, which is how a
        // guideline stays out of a project.
        EXPECT_EQ(op.getPelnaTypeList(StructMasterOperator::SPEC_NONE, none), 0u);
    }

    // What the initializer does for DEFAULT, INDEX 1.00 and REPORT 2.00: import the type lists.
    PelnaTypeMasterOperator types(master(5), true);
    ASSERT_TRUE(types.initData());
    for (const auto& [folder, tag] : std::vector<std::pair<std::string, std::string>>{
             {"DEFAULT", "DEFAULT"}, {"INDEX", "DEF_2001_8"}, {"REPORT", "DEF_2004_6"}}) {
        // The structure and its operator end with each round, yet the checks after the loop still
        // ask for the imported types. What importType() takes over therefore has to outlast the
        // structure it came from.
        auto m = structure(folder);
        StructMasterOperator op(m.get(), false);
        std::vector<MasterData> list;
        op.getPelnaTypeList(tag, list);
        for (MasterData& entry : list)
            ASSERT_TRUE(types.importType(entry));
    }
    // The sum of the three lists: 4 types from DEFAULT, 2 from INDEX and 6 from REPORT. A type
    // refused or taken twice changes it.
    EXPECT_EQ(types.getCount(), 12u);
    EXPECT_EQ(types.getRoleType(0), 0x280u);
    EXPECT_EQ(types.getRegulationName(1001), "INDEX_D.XML");
    EXPECT_EQ(types.getSchemaVersion(1001), "1.0");
    EXPECT_EQ(types.getSchemaSectionID(2003), 2003u);
    EXPECT_EQ(types.getFileRegistMax(2003), 359u);
    EXPECT_EQ(types.getName(2000), "REPORT");
    EXPECT_EQ(types.getParentID(2005), 2004u);
    EXPECT_TRUE(types.existRoleType(999000, 0x400));
    EXPECT_TRUE(types.existRoleType(1001, 0x2000));

    RelateMasterOperator relations(master(5));
    ASSERT_TRUE(relations.initData());
    EXPECT_EQ(relations.getRelateMax(2003, 2005), 359u);
    // isOwner() has three answers, not two, so it must not be used as a bool: the report file 2003
    // owns the relation, the original file 2005 is its subordinate, and the folder type 2000 takes
    // no part.
    EXPECT_EQ(relations.isOwner(2003), RelateMasterOperator::RELATE_OWNER);
    EXPECT_EQ(relations.isOwner(2005), RelateMasterOperator::RELATE_SUB);
    EXPECT_EQ(relations.isOwner(2000), RelateMasterOperator::RELATE_NONE);
}

TEST_F(MasterSetOperators, SpecDefinitionNamesEveryStructure)
{
    SpecDefMasterOperator op(master(81), false);
    ASSERT_TRUE(op.initData());
    ASSERT_EQ(op.getCount(), 17u);
    const std::vector<std::pair<unsigned, std::string>> expected = {
        {0, "DEFAULT"}, {1001, "INDEX"}, {2000, "REPORT"}, {3000, "DRAWING"}, {4000, "PHOTO"}, {5000, "BORING"},
        {5012, "GRNDTEST"}, {5010, "COREPIC"}, {5022, "OTHRFLS"},
        {6000, "SURVEY"},
        {6004, "KITEN"}, {6019, "SUIJUN"}, {6034, "CHIKEI"}, {6073, "KASEN"}, {6500, "TISEKI"}, {6066, "ROSEN"}, {6080, "YOUCHI"}};
    // indexOf() counts from 1 while the vector counts from 0, so expected[0], DEFAULT, is compared
    // with record 1 and expected[16] with record 17. The count asserted above keeps the last index
    // in range.
    for (unsigned i = 0; i < expected.size(); ++i) {
        MasterData entry = op.indexOf(i + 1);
        EXPECT_EQ(entry.getParam(SpecDefMasterOperator::MFM_PELNAID).toUInt(), expected[i].first);
        EXPECT_EQ(entry.getParam(SpecDefMasterOperator::MFM_SCHEMA).toString(), expected[i].second);
        // As shipped, no entry has an edition chosen, not even DEFAULT. The initializer tests
        // below check that a selection replaces this with the chosen tag.
        EXPECT_EQ(entry.getParam(SpecDefMasterOperator::MFM_SPEC).toString(), "NONE");
    }
    std::vector<SpecDefItem> settings;
    EXPECT_TRUE(op.getCurrentSettings(settings));
    // The settings include the entries that still stand at "NONE": all 17 come back, not just the
    // chosen ones.
    EXPECT_EQ(settings.size(), 17u);
}

TEST_F(MasterSetOperators, CodeAndExtensionMastersAnswerTheDialogsAndTheRegistration)
{
    CommonMasterOperator codes(master(7), false);
    ASSERT_TRUE(codes.initData());
    struct Case {
        std::string target, condition;
        unsigned count;
    };
    // The condition narrows a target's rows. "default" has to leave exactly one character code and
    // one media size, since a dialog can preselect only one entry; a second default row would make
    // the count 2.
    for (const Case& c : std::vector<Case>{{"文字コード", "", 2},
                                            {"文字コード", "default", 1},
                                            {"メディアサイズ", "default", 1},
                                            {"イメージ作成オプション", "", 4},
                                            {"27", "対象水系路線コード", 1},
                                            {"PDFチェック", "", 1}}) {
        std::vector<MasterData> out;
        EXPECT_EQ(codes.getData(out, c.target, c.condition), c.count) << c.target << " " << c.condition;
    }

    ExtMasterOperator ext(master(3), false);
    ASSERT_TRUE(ext.initData());
    // The extension is asked for in lower case although the master's entries are written in upper
    // case, so the lookup has to ignore case. The answer belongs to one folder: DOC is refused in
    // 2000 but taken in 2004.
    EXPECT_TRUE(ext.existExt(2000, "pdf"));
    EXPECT_FALSE(ext.existExt(2000, "DOC"));
    EXPECT_TRUE(ext.existExt(2004, "DOC"));
    EXPECT_TRUE(ext.existExt(999000, "TXT"));
    EXPECT_FALSE(ext.existExt(2003, "PDF"));  // files are registered into folders only
}

namespace {

// A folder of its own for each use, removed with its contents when the object goes, also when an
// ASSERT leaves the test early. Copying is deleted because two objects with one path would both
// remove it.
class TempFolder {
public:
    TempFolder()
    {
        // mkdtemp() replaces the six X in place with a unique ending and creates the folder, so it
        // needs a writable buffer with the X at the end. After the call, pattern holds the real
        // path.
        std::string pattern = (fs::temp_directory_path() / "masterops-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("mkdtemp failed");
        m_path = pattern;
    }
    ~TempFolder() { fs::remove_all(m_path); }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const fs::path& path() const { return m_path; }

private:
    fs::path m_path;
};

// Gives every data element of the skeleton a value, so that optional elements stay.
void fill(XcsXmlNode node)
{
    for (XcsXmlNode c = node.getFirstChild(); !c.isNull(); c = c.getNextSibling()) {
        if (c.getNodeType() == XcsXmlNode::TEXT_NODE && c.getValue().empty())
            c.setValue("1");
        else
            fill(c);
    }
}

// Returns the problems found, so an empty vector means the file is valid.
std::vector<std::string> validatingLoad(const fs::path& file)
{
    std::unique_ptr<MasterDocument> doc(XmlDocumentFactory::createDocument());
    std::list<std::string> errors;
    // Both conditions count: validation errors may be listed even when load() returns true.
    if (doc->load(file.string(), errors, true) && errors.empty())
        return {};
    std::vector<std::string> out(errors.begin(), errors.end());
    // A load that fails without a message still has to give one entry; otherwise the caller would
    // take the empty result for success.
    if (out.empty())
        out.push_back("load failed");
    return out;
}

}  // namespace

// The index record as the core builds it, saved by the document layer in either character code,
// passes the validating load that the image readers use.
TEST_F(MasterSetOperators, IndexRecordsBuiltAndSavedByTheCoreValidate)
{
    for (const char* v : {"1.0", "2.0", "3.0"})
        for (int code : {XcsXmlDOMDocument::CHARCODE_SHIFT_JIS, XcsXmlDOMDocument::CHARCODE_UTF16}) {
            // Three versions in two character codes make six cases; the trace tells which of them
            // failed.
            SCOPED_TRACE(std::string("INDEX ") + v + " code " + std::to_string(code));
            SchemaMaster* schema = version(1, v);
            ASSERT_NE(schema, nullptr);
            std::unique_ptr<MasterDocument> doc(XmlDocumentFactory::createDocument());
            // Builds the record of section 1001 from the schema's rows. For an element node,
            // getValue() gives the element's name, as the check of the root shows.
            ASSERT_TRUE(PelnaXmlData::createSectionXml(*schema, 1001, doc.get()));
            XcsXmlNode root = doc->getDocument().getDocumentElement();
            EXPECT_EQ(root.getValue(), "gyomudata");
            EXPECT_EQ(root.getAttribute("DTD_version"), schema->getVerData());
            fill(root);
            TempFolder dir;
            // The document type names the DTD by file name alone, so the validating load looks for
            // it beside the saved file. Without this copy it would have nothing to validate
            // against.
            fs::copy_file(fs::path(schema->getPath()).parent_path() / schema->getSchemaName(),
                          dir.path() / schema->getSchemaName());
            // The document type and the character code belong to what save() writes, so both have
            // to be set before it.
            doc->setDocType(schema->getSchemaName(), false);
            ASSERT_TRUE(doc->setCharCode(code));
            const fs::path file = dir.path() / schema->getXMLName();
            ASSERT_TRUE(doc->save(file.string(), true));
            const auto problems = validatingLoad(file);
            // The message after << is evaluated only when the check fails, so front() isn't called
            // on an empty vector.
            EXPECT_TRUE(problems.empty()) << problems.front();
        }
}

TEST_F(MasterSetOperators, EveryRowOfEverySectionReachesTheSkeleton)
{
    for (const auto& [schema, versions] : std::vector<std::pair<unsigned, std::vector<std::string>>>{
             {1, {"1.0", "2.0", "3.0"}}, {2, {"1.0", "1.1", "2.0", "3.0"}}, {999, {"1.0"}}})
        for (const std::string& v : versions) {
            SchemaMasterOperator op(version(schema, v), false);
            ASSERT_TRUE(op.initData());
            // Rows per section that must become elements. Attribute rows are left out because they
            // become attributes of an element: a section with a root, two children and one
            // attribute row counts 3.
            std::map<unsigned, unsigned> elementRows;
            for (unsigned i = 1; i <= op.getCount(); ++i) {
                MasterData row = op.indexOf(i);
                if (row.getParam(SchemaMasterOperator::SCM_ATTRIBUTE).toUInt() != 1)
                    ++elementRows[row.getParam(SchemaMasterOperator::SCM_SECTION).toUInt()];
            }
            for (const auto& [section, count] : elementRows) {
                SCOPED_TRACE(std::to_string(schema) + " " + v + " section " + std::to_string(section));
                std::unique_ptr<MasterDocument> doc(XmlDocumentFactory::createDocument());
                ASSERT_TRUE(PelnaXmlData::createSectionXml(*version(schema, v), section, doc.get()));
                unsigned elements = 0;
                // A std::function, because the lambda calls itself through this name, which it
                // captures by reference. Text nodes return before the count, so only elements are
                // counted, the root included, as it has a row of its own.
                std::function<void(XcsXmlNode)> count1 = [&](XcsXmlNode n) {
                    if (n.getNodeType() != XcsXmlNode::ELEMENT_NODE)
                        return;
                    ++elements;
                    for (XcsXmlNode c = n.getFirstChild(); !c.isNull(); c = c.getNextSibling())
                        count1(c);
                };
                count1(doc->getDocument().getDocumentElement());
                EXPECT_EQ(elements, count);  // no row dropped for want of its parent
            }
        }
}

// The 記入例 the input grids show are the published examples' values: each one a user copies
// passes its own item's length and character kind, the index's coded items have theirs, and
// "主な業務の内容" offers the values the index check accepts from its list.
TEST_F(MasterSetOperators, ExampleTextsPassTheirItemsOwnChecksAndTheIndexsCodedItemsHaveThem)
{
    const std::vector<std::pair<unsigned, std::vector<std::string>>> design = {
        {1, {"1.0", "2.0", "3.0"}}, {2, {"1.0", "1.1", "2.0", "3.0"}}, {3, {"1.0", "1.1", "2.0", "3.0"}},
        {4, {"1.0", "2.0", "3.0", "3.1"}}};
    CommonMasterOperator codes(master(7), false);
    ASSERT_TRUE(codes.initData());
    // Two limits guard against a grid that has lost its examples: more than 5 in each version, and
    // more than 200 in all. The 15 versions at 6 each would give just 90, so the total is the
    // stricter one.
    unsigned shown = 0;
    for (const auto& [schema, versions] : design)
        for (const std::string& v : versions) {
            SCOPED_TRACE(std::to_string(schema) + " " + v);
            SchemaMasterOperator op(version(schema, v), false);
            ASSERT_TRUE(op.initData());
            unsigned examples = 0;
            for (unsigned i = 1; i <= op.getCount(); ++i) {
                MasterData row = op.indexOf(i);
                const std::string example = row.getParam(SchemaMasterOperator::SCM_EXAMPLE).toString();
                if (example.empty())
                    continue;
                ++examples;
                const std::string name = row.getParam(SchemaMasterOperator::SCM_NAME).toString();
                std::string why;
                // Each check writes its reason into why, which the failure message then shows. The
                // limits come from the same row as the example, so changing an item's length or
                // input type can make its example fail here.
                EXPECT_TRUE(CheckDataLenChar(example, row.getParam(SchemaMasterOperator::SCM_DATALENGTH).toUInt(), why))
                    << name << " " << example << ": " << why;
                EXPECT_TRUE(CheckDataExpChar(example, row.getParam(SchemaMasterOperator::SCM_INPUTTYPE).toUInt(), why))
                    << name << " " << example << ": " << why;
                EXPECT_TRUE(CheckProhibitionChar(example, why)) << name << ": " << why;
                EXPECT_NE(name, "適用要領基準") << "each edition names its own standard";
            }
            EXPECT_GT(examples, 5u) << "the grid's example column is filled";
            shown += examples;
            // The coded items below are those of the index, so the other schemas stop here.
            if (schema != 1)
                continue;
            for (const char* coded : {"住所コード", "発注者機関コード", "主な業務の内容", "業務分野コード"})
                EXPECT_FALSE(op.getElement(coded).getParam(SchemaMasterOperator::SCM_EXAMPLE).toString().empty())
                    << coded;
            // The list comes from the code master's rows of the item's special, as every element's does.
            MasterData work = op.getElement("主な業務の内容");
            EXPECT_EQ(work.getParam(SchemaMasterOperator::SCM_INPUTFORM).toUInt(), 1u) << "picked from its list";
            std::vector<MasterData> choices;
            // The item's special code, read as text, is the target under which the code master
            // keeps its choices. The comparison below fixes their order too, which is the order in
            // which they are offered.
            codes.getData(choices, work.getParam(SchemaMasterOperator::SCM_SPECIAL).toString(), "");
            std::vector<std::string> values;
            for (MasterData& choice : choices)
                values.push_back(choice.getParam(CommonMasterOperator::PRT_DATA).toString());
            EXPECT_EQ(values, (std::vector<std::string>{"1", "2", "3", "4"}));
        }
    EXPECT_GT(shown, 200u);
}

// Each example as shipped (Shift_JIS) and saved again by the document layer in UTF-16.
TEST_F(MasterSetOperators, ExamplesPassTheValidatingLoadOfTheDocumentLayerInBothCharacterCodes)
{
    for (const auto& [schema, folders] : std::vector<std::pair<std::string, std::vector<std::string>>>{
             {"INDEX", {"V100", "V200", "V300"}}, {"REPORT", {"V100", "V110", "V200", "V300"}}})
        for (const std::string& folder : folders) {
            SCOPED_TRACE(schema + "/" + folder);
            const fs::path source = fs::path(PELNA_SOURCE_DIR) / "master" / "tests" / "examples" / schema / folder;
            const std::string name = schema == "INDEX" ? "INDEX_D.XML" : "REPORT.XML";
            // Two folders keep the saved file apart from the shipped one. utf16 gets just the DTD,
            // so the second validating load can read nothing but what the document layer has
            // written.
            TempFolder shiftJis, utf16;
            for (const auto& e : fs::directory_iterator(source))
                fs::copy_file(e.path(), shiftJis.path() / e.path().filename());
            std::string dtd;
            for (const auto& e : fs::directory_iterator(productSet() / "schema" / schema / folder))
                if (e.path().extension() == ".DTD") {
                    // The name found here goes into the document type later. The extension is
                    // compared with its case, so a file ending in ".dtd" would not be copied.
                    dtd = e.path().filename().string();
                    fs::copy_file(e.path(), shiftJis.path() / dtd);
                    fs::copy_file(e.path(), utf16.path() / dtd);
                }
            auto problems = validatingLoad(shiftJis.path() / name);
            EXPECT_TRUE(problems.empty()) << "Shift_JIS: " << problems.front();

            std::unique_ptr<MasterDocument> doc(XmlDocumentFactory::createDocument());
            std::list<std::string> errors;
            // Loaded without validation this time, since the line above has already validated the
            // same file; this load only supplies the document to save again.
            ASSERT_TRUE(doc->load((shiftJis.path() / name).string(), errors, false));
            doc->setDocType(dtd, false);
            ASSERT_TRUE(doc->setCharCode(XcsXmlDOMDocument::CHARCODE_UTF16));
            ASSERT_TRUE(doc->save((utf16.path() / name).string(), true));
            problems = validatingLoad(utf16.path() / name);
            EXPECT_TRUE(problems.empty()) << "UTF-16: " << problems.front();
        }
}

namespace {

// The core's own managers of product 1009 over the shipped set, as the start-up registers them.
class MasterSetInitializer : public ::testing::Test {
protected:
    // Runs before each test, so each begins with newly loaded managers in which no edition has
    // been chosen yet. Only the object-type master and the spec definition are needed here, with
    // the schema folder. The fixture hands the managers to CoreMain and does not delete them.
    void SetUp() override
    {
        auto* common = new CommonMasterManager(MANAGER_TYPE{PRODUCT, 3});
        for (const auto& [id, file] : std::vector<std::pair<unsigned, const char*>>{
                 {5, "PELNATYPE.XML"}, {81, "schema/SPECDEF.XML"}})
            common->setMasterType(id, (productSet() / file).string());
        CoreMain::appendManager(MANAGER_TYPE{PRODUCT, 3}, common);
        auto* schemas = new SchemaMasterManager(MANAGER_TYPE{PRODUCT, 4});
        CoreMain::appendManager(MANAGER_TYPE{PRODUCT, 4}, schemas);
        ASSERT_TRUE(schemas->setMasterType(1, (productSet() / "schema").string()));
        // Set last, when both managers of the product are registered.
        CoreMain::setActiveProductID(PRODUCT);
    }
};

}  // namespace

// Index and report editions are chosen independently, so 3 by 4 gives 12 combinations. They run
// one after another on the same registered managers, so each selection has to replace what the one
// before it left behind.
TEST_F(MasterSetInitializer, EverySelectionBuildsTheObjectTypeMasterAndMakesItsVersionsCurrent)
{
    struct Edition {
        std::string tag, version;
    };
    const std::vector<Edition> index = {{"DEF_2001_8", "1.0"}, {"DEF_2004_6", "2.0"}, {"DEF_2008_5", "3.0"}};
    const std::vector<Edition> report = {
        {"DEF_2001_8", "1.0"}, {"DEF_2003_3", "1.1"}, {"DEF_2004_6", "2.0"}, {"DEF_2008_5", "3.0"}};
    // The types follow the guidelines' order, 4 of DEFAULT, 2 of INDEX and 6 of REPORT, and are
    // the same 12 for each pair of editions: a choice changes the schema versions behind the
    // types, not the list.
    const std::vector<unsigned> order = {0, 999000, 999001, 999002, 1001, 1002, 2000, 2001, 2002, 2003, 2004, 2005};
    for (const Edition& i : index)
        for (const Edition& r : report) {
            SCOPED_TRACE(i.tag + " + " + r.tag);
            PelnaTypeMasterInitializer init(PRODUCT);
            ASSERT_TRUE(init.initData({{0, "DEFAULT"}, {1001, i.tag}, {2000, r.tag}}));
            IMaster* master = init.makePelnaTypeMaster();
            ASSERT_NE(master, nullptr);
            PelnaTypeMasterOperator types(master, false);
            ASSERT_TRUE(types.initData());
            std::vector<unsigned> ids;
            for (unsigned n = 1; n <= types.getCount(); ++n)
                ids.push_back(types.indexOf(n).getParam(PelnaTypeMasterOperator::PRT_PELNAID).toUInt());
            EXPECT_EQ(ids, order);
            SchemaMasterManager* schemas = CoreMain::getSchemaMasterManager(PRODUCT);
            ASSERT_NE(schemas->getSchema(1)->getCurVersion(), nullptr);
            // The tag selects the version: DEF_2003_3 for the report has to make 1.1 current.
            // Schema 999 comes with DEFAULT, so it stays at 1.0 in each combination.
            EXPECT_EQ(schemas->getSchema(1)->getVerNo(), i.version);
            EXPECT_EQ(schemas->getSchema(2)->getVerNo(), r.version);
            EXPECT_EQ(schemas->getSchema(999)->getVerNo(), "1.0");
            // The choice is also written into the spec definition, where the shipped file has
            // "NONE". It is read after init.initData() for that reason.
            SpecDefMasterOperator specDef(CoreMain::getCommonMasterManager(PRODUCT)->getMaster({PRODUCT, 81}), false);
            ASSERT_TRUE(specDef.initData());
            EXPECT_EQ(specDef.getSpecDataByPelnaID(1001).getParam(SpecDefMasterOperator::MFM_SPEC).toString(), i.tag);
            EXPECT_EQ(specDef.getSpecDataByPelnaID(2000).getParam(SpecDefMasterOperator::MFM_SPEC).toString(), r.tag);
        }
}

// A project without a guideline is a valid selection: the master is built from the 4 types of
// DEFAULT alone. Asking for the role of an absent type such as 1001 gives 0 and is no error.
TEST_F(MasterSetInitializer, NoGuidelineLeavesOnlyTheRootAndTheUserFolderTypes)
{
    PelnaTypeMasterInitializer init(PRODUCT);
    ASSERT_TRUE(init.initData({{0, "DEFAULT"}}));
    PelnaTypeMasterOperator types(init.makePelnaTypeMaster(), false);
    ASSERT_TRUE(types.initData());
    EXPECT_EQ(types.getCount(), 4u);
    EXPECT_EQ(types.getRoleType(1001), 0u);
    EXPECT_EQ(types.getName(0), "電子納品");
}

// The product key as the start-up and the maker block read it from the machine hive.
TEST(MasterSetRegistry, ProductKeyNamesTheSubKeyWithTheApplicationValues)
{
    // Comes before the first access to the registry, so that the reads below are made with the
    // source tree's master folder as the installation folder.
    pelna::setInstallationFolder((fs::path(PELNA_SOURCE_DIR) / "master").string());
    EXPECT_EQ(pelna::registryHiveError(HKEY_LOCAL_MACHINE), "");
    // Each failing step returns its own marker instead of a value, so a failed comparison shows
    // whether the key or the value was missing. A value that is not REG_SZ, or does not fit the
    // buffer, also ends as "(no value)".
    auto read = [](const std::string& keyPath, const std::string& value) {
        HKEY key = nullptr;
        if (RegOpenKeyEx(HKEY_LOCAL_MACHINE, keyPath.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
            return std::string("(no key)");
        char buffer[260] = {};
        // In and out: the buffer's size on entry, the number of bytes stored on return. The buffer
        // starts zeroed, so a shorter value is terminated in any case.
        DWORD size = sizeof buffer;
        DWORD type = 0;
        const LONG rc = RegQueryValueEx(key, value.c_str(), nullptr, &type, reinterpret_cast<LPBYTE>(buffer), &size);
        // Closed before the result is judged, so the key is released on the failing path as well.
        RegCloseKey(key);
        return rc == ERROR_SUCCESS && type == REG_SZ ? std::string(buffer) : std::string("(no value)");
    };
    const std::string product = "SOFTWARE\\QVX\\Q-Arc\\Pelnaアシスト";
    const std::string sub = read(product, "1009");
    // ASSERT, because the value read here is the name of the sub-key and the paths below are built
    // from it; with a marker in its place they would all fail for the same reason.
    ASSERT_EQ(sub, "1009");
    EXPECT_EQ(read(product + "\\" + sub, "AppName"), "Pelnaアシスト");
    EXPECT_EQ(read(product + "\\" + sub, "PackageCode"), "PELNA1009");
    EXPECT_EQ(read(product + "\\" + sub, "Version"), "1.0");
}
