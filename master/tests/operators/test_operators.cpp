// The shipped masters read through the core's own master managers and operators, and give the
// records that the index, report and default modules ask for.
#include <gtest/gtest.h>

#include <filesystem>
#include <list>
#include <memory>

#include "core/masters/appmasteroperator.h"
#include "core/masters/commonmastermanager.h"
#include "core/masters/commonmasteroperator.h"
#include "core/masters/extmasteroperator.h"
#include "core/masters/imaster.h"
#include "core/masters/pelnatypemasteroperator.h"
#include "core/masters/publicrecordsinfooperator.h"
#include "core/masters/relatemasteroperator.h"
#include "core/masters/schemamastermanager.h"
#include "core/masters/schemamasteroperator.h"
#include "core/masters/schemaversions.h"
#include "core/masters/specdefmasteroperator.h"
#include "core/masters/structmasteroperator.h"

using namespace brisco;
namespace fs = std::filesystem;

namespace {

constexpr unsigned kProduct = 1009;

fs::path productSet() { return fs::path(PELNA_SOURCE_DIR) / "master" / "1009"; }

class MasterSetOperators : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_common = std::make_unique<CommonMasterManager>(MANAGER_TYPE{kProduct, 3});
        for (const auto& [id, file] : std::vector<std::pair<unsigned, const char*>>{
                 {2, "APPMASTER.XML"}, {3, "EXTMASTER.XML"}, {5, "PELNATYPE.XML"}, {6, "PUBLICRECORDS.XML"},
                 {7, "CODEMASTER.XML"}, {8, "TEMPLATEAPPLY.XML"}, {81, "schema/SPECDEF.XML"}, {83, "IMAGELOAD.XML"}})
            ASSERT_TRUE(m_common->setMasterType(id, (productSet() / file).string()));
        m_schemas = std::make_unique<SchemaMasterManager>(MANAGER_TYPE{kProduct, 4});
        ASSERT_TRUE(m_schemas->setMasterType(1, (productSet() / "schema").string()));
    }

    IMaster* master(unsigned id)
    {
        IMaster* m = m_common->getMaster(MASTER_TYPE{kProduct, id});
        EXPECT_NE(m, nullptr) << "master " << id;
        return m;
    }

    std::unique_ptr<IMaster> structure(const std::string& folder)
    {
        auto m = std::make_unique<IMaster>(MASTER_TYPE{kProduct, 82});
        EXPECT_TRUE(m->load((productSet() / "schema" / folder / "STRUCT.XML").string(), true));
        return m;
    }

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
        EXPECT_EQ(op.getTarget(targets), 0u);
    }
    {
        CommonMasterOperator op(master(8), false);
        EXPECT_TRUE(op.initData());
        EXPECT_EQ(op.getCount(), 0u);
    }
}

TEST_F(MasterSetOperators, SchemaVersionsAreTheOnesTheModulesAskFor)
{
    struct Case {
        unsigned schema;
        std::string version, xml, dtd;
    };
    const std::vector<Case> cases = {
        {1, "1.0", "INDEX_D.XML", "INDE_D0100.DTD"}, {1, "2.0", "INDEX_D.XML", "INDE_D0200.DTD"},
        {1, "3.0", "INDEX_D.XML", "INDE_D0300.DTD"}, {2, "1.0", "REPORT.XML", "REP0100.DTD"},
        {2, "1.1", "REPORT.XML", "REP0110.DTD"},     {2, "2.0", "REPORT.XML", "REP0200.DTD"},
        {2, "3.0", "REPORT.XML", "REP0300.DTD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dtd);
        SchemaMaster* v = version(c.schema, c.version);
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->getXMLName(), c.xml);
        EXPECT_EQ(v->getSchemaName(), c.dtd);
        EXPECT_EQ(v->getVerData(), c.version);
        EXPECT_TRUE(v->existSchemaFile());
        EXPECT_TRUE(v->existXSLFile());
    }
    ASSERT_NE(version(999, "1.0"), nullptr);
    EXPECT_FALSE(m_schemas->getSchema(999)->isSchemaEditable());
}

TEST_F(MasterSetOperators, SchemaRowsGiveTheElementsFoundByRole)
{
    for (const char* v : {"1.0", "2.0", "3.0"}) {
        SCOPED_TRACE(std::string("INDEX ") + v);
        SchemaMasterOperator op(version(1, v), false);
        ASSERT_TRUE(op.initData());
        EXPECT_EQ(op.getSpecialElement(8u).getParam(SchemaMasterOperator::SCM_NAME).toString(), "メディア番号");
        EXPECT_EQ(op.getSpecialElement(9u).getParam(SchemaMasterOperator::SCM_NAME).toString(), "メディア総枚数");
        EXPECT_FALSE(op.getElement("バージョン情報").isNull());
        std::vector<MasterData> rows;
        EXPECT_GT(op.getSection(1001, rows), 10u);
    }
    for (const char* v : {"1.0", "1.1", "2.0", "3.0"}) {
        SCOPED_TRACE(std::string("REPORT ") + v);
        SchemaMasterOperator op(version(2, v), false);
        ASSERT_TRUE(op.initData());
        EXPECT_EQ(op.getElementName(2003, 1u), "報告書ファイル名");
        EXPECT_EQ(op.getElementName(2005, 1u), "報告書オリジナルファイル名");
        EXPECT_EQ(op.getElementName(2003, 11u), "filepath");
        EXPECT_EQ(op.getElementName(2005, 11u), "オリジナルfilepath");
        EXPECT_EQ(op.getElementName(2001, 1u), "");
    }
    SchemaMasterOperator user(version(999, "1.0"), false);
    ASSERT_TRUE(user.initData());
    EXPECT_EQ(user.getElementName(999001, 1u), "納品時ファイル名");
    EXPECT_EQ(user.getElementName(999001, 11u), "filepath");
}

TEST_F(MasterSetOperators, StructuresListTheirSpecsAndBuildTheObjectTypeMaster)
{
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
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        auto m = structure(c.folder);
        StructMasterOperator op(m.get(), false);
        ASSERT_EQ(op.getSpecCount(), c.tags.size());
        for (unsigned i = 0; i < c.tags.size(); ++i) {
            EXPECT_EQ(op.getSpecTag(i), c.tags[i]);
            EXPECT_TRUE(op.isTarget(c.tags[i]));
            EXPECT_EQ(op.getRulesLibrary(c.tags[i]).rfind(c.lib, 0), 0u);
            EXPECT_EQ(op.getDependency(c.tags[i]), 0u);
            std::vector<MasterData> types;
            EXPECT_EQ(op.getPelnaTypeList(c.tags[i], types), c.types);
        }
        std::vector<MasterData> none;
        EXPECT_EQ(op.getPelnaTypeList(StructMasterOperator::SPEC_NONE, none), 0u);
    }

    // What the initializer does for DEFAULT, INDEX 1.00 and REPORT 2.00: import the type lists.
    PelnaTypeMasterOperator types(master(5), true);
    ASSERT_TRUE(types.initData());
    for (const auto& [folder, tag] : std::vector<std::pair<std::string, std::string>>{
             {"DEFAULT", "DEFAULT"}, {"INDEX", "DEF_2001_8"}, {"REPORT", "DEF_2004_6"}}) {
        auto m = structure(folder);
        StructMasterOperator op(m.get(), false);
        std::vector<MasterData> list;
        op.getPelnaTypeList(tag, list);
        for (MasterData& entry : list)
            ASSERT_TRUE(types.importType(entry));
    }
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
    EXPECT_EQ(relations.isOwner(2003), RelateMasterOperator::RELATE_OWNER);
    EXPECT_EQ(relations.isOwner(2005), RelateMasterOperator::RELATE_SUB);
    EXPECT_EQ(relations.isOwner(2000), RelateMasterOperator::RELATE_NONE);
}

TEST_F(MasterSetOperators, SpecDefinitionNamesEveryStructure)
{
    SpecDefMasterOperator op(master(81), false);
    ASSERT_TRUE(op.initData());
    ASSERT_EQ(op.getCount(), 3u);
    const std::vector<std::pair<unsigned, std::string>> expected = {{0, "DEFAULT"}, {1001, "INDEX"}, {2000, "REPORT"}};
    for (unsigned i = 0; i < expected.size(); ++i) {
        MasterData entry = op.indexOf(i + 1);
        EXPECT_EQ(entry.getParam(SpecDefMasterOperator::MFM_PELNAID).toUInt(), expected[i].first);
        EXPECT_EQ(entry.getParam(SpecDefMasterOperator::MFM_SCHEMA).toString(), expected[i].second);
        EXPECT_EQ(entry.getParam(SpecDefMasterOperator::MFM_SPEC).toString(), "NONE");
    }
    std::vector<SpecDefItem> settings;
    EXPECT_TRUE(op.getCurrentSettings(settings));
    EXPECT_EQ(settings.size(), 3u);
}

TEST_F(MasterSetOperators, CodeAndExtensionMastersAnswerTheDialogsAndTheRegistration)
{
    CommonMasterOperator codes(master(7), false);
    ASSERT_TRUE(codes.initData());
    struct Case {
        std::string target, condition;
        unsigned count;
    };
    for (const Case& c : std::vector<Case>{{"文字コード", "", 2},
                                            {"文字コード", "default", 1},
                                            {"メディアサイズ", "default", 1},
                                            {"イメージ作成オプション", "", 4},
                                            {"27", "対象水系路線コード", 1},
                                            {"PDFチェック", "", 0}}) {
        std::vector<MasterData> out;
        EXPECT_EQ(codes.getData(out, c.target, c.condition), c.count) << c.target << " " << c.condition;
    }

    ExtMasterOperator ext(master(3), false);
    ASSERT_TRUE(ext.initData());
    EXPECT_TRUE(ext.existExt(2000, "pdf"));
    EXPECT_FALSE(ext.existExt(2000, "DOC"));
    EXPECT_TRUE(ext.existExt(2004, "DOC"));
    EXPECT_TRUE(ext.existExt(999000, "TXT"));
    EXPECT_FALSE(ext.existExt(2003, "PDF"));  // files are registered into folders only
}
