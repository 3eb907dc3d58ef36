// File > 要領（案）・基準（案）の変更 (24590) on a project: INDEX 1.00 / REPORT 1.00 records go to
// 3.00 / 3.00 through the shipped conversion files with their values and give a valid image; a
// lower version and a change that cannot be converted are refused and leave the project as it was.
// A REPORT 1.00 medium read into a 3.00 project keeps every value.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <list>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/tests/testids.h"
#include "apptestenvironment.h"
#include "core/masters/commonmastermanager.h"
#include "core/masters/mastertype.h"
#include "core/masters/masterdata.h"
#include "core/masters/schemamasteroperator.h"
#include "core/masters/schemaversions.h"
#include "core/masters/specdefmasteroperator.h"
#include "core/runtime/coremain.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treenode.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpers.h"
#include "framework/dialogs/insertfromdlg.h"
#include "framework/dialogs/selectspecdlg.h"
#include "framework/kernel/commandmanager.h"
#include "framework/kernel/commandutils.h"
#include "framework/kernel/windowmanager.h"
#include "interfaces/xmlshim/xcsxmlnodelist.h"
#include "mediareadfixture.h"
#include "platform/mfc/afxwin.h"
#include "platform/mfc/ccmdtarget.h"
#include "platform/mfc/cdialog.h"
#include "platform/mfc/cfiledialog.h"
#include "platform/mfc/cgrid.h"
#include "platform/mfc/widgetpeer.h"
#include "platform/win/message.h"
#include "platform/win/scriptedmessagebox.h"
#include "deliveryfiles.h"
#include "roadfixture.h"

namespace {

namespace fs = std::filesystem;
using brisco::IPelna;
using namespace apptest;

using apptest::REPORT_CONTROL;
const char* const INDEX_200 = "DEF_2004_6";
const char* const DONE = "要領案の変更が完了しました。";
const char* const FAILED =
    "要領案の変更に失敗しました。\nデータの不整合が起きていますので、Pelnaアシストを1度終了させて下さい。";
const char* const LOWER_REFUSED =
    "現在設定中のバージョンより下位のバージョンには変換できません。\n要領案の変更を中止します。";

// The project's guideline choice: kind id to its spec.
std::map<unsigned, std::string> currentSpecs()
{
    auto* masters = brisco::fetchManager<brisco::CommonMasterManager>(PRODUCT, brisco::CommonMasterManager::MANAGER_ID);
    brisco::SpecDefMasterOperator specs(masters->getMaster({PRODUCT, brisco::MT_SPECDEF}), false);
    std::map<unsigned, std::string> out;
    std::vector<SpecDefItem> items;
    if (specs.initData() && specs.getCurrentSettings(items)) {
        for (const SpecDefItem& item : items)
            out[item.id] = item.spec;
    }
    return out;
}

XcsXmlDocument documentOf(IPelna* object)
{
    return recordOf(object).getXmlDocument()->getDocument();
}

// The text of the first element of that name below `within` (the record's root when null).
std::string textAt(IPelna* object, const std::string& group, const std::string& element)
{
    XcsXmlDocument document = documentOf(object);
    XcsXmlNode scope = group.empty() ? document.getDocumentElement()
                                     : document.getElementsByTagName(group).item(0);
    if (scope.isNull())
        return "<no " + group + ">";
    XcsXmlNode found = scope.getElementsByTagName(element).item(0);
    if (found.isNull())
        return "<no " + element + ">";
    return found.getFirstChild().isNull() ? std::string() : found.getFirstChild().getValue();
}

// Every element name of a record with its text, in document order.
std::string outline(const XcsXmlNode& node)
{
    std::string out;
    for (XcsXmlNode child = node.getFirstChild(); !child.isNull(); child = child.getNextSibling()) {
        if (child.getNodeType() == XcsXmlNode::TEXT_NODE)
            out += child.getValue();
        else if (child.getNodeType() == XcsXmlNode::ELEMENT_NODE)
            out += "<" + child.getValue() + ">" + outline(child) + "</>";
    }
    return out;
}

class VersionConversion : public RoadTest {
protected:
    // A project of INDEX 1.00 and REPORT 1.00 with one report file and its records filled.
    void makeProject100()
    {
        ASSERT_TRUE(newProject({{0, "DEFAULT"}, {INDEX_FOLDER, GUIDELINE_100}, {REPORT_FOLDER, GUIDELINE_100}}));
        Road road;
        road.files = {{REPORT_FOLDER, [](const fs::path& folder) { return writeDeliverablePdf(folder / "設計報告書.pdf"); }}};
        ASSERT_TRUE(registerFiles(road));
        fillIndex100(*this);
        fillReport100(*this);
        IPelna* report = first(REPORT_FILE);
        ASSERT_NE(report, nullptr);
        edit(report, "報告書副題", "本編");
        edit(report, "受注者説明文", "設計の報告");
    }

    // Runs 24590 from the File menu choosing `wanted`; the message boxes shown.
    std::vector<pelna::MessageBoxRequest> convertTo(const std::map<unsigned, std::string>& wanted)
    {
        pelna::mfc::ModalDriverScope driver([&](CDialog& shown) {
            if (dynamic_cast<veltro::SelectSpecDlg*>(&shown)) {
                chooseVersions(shown, wanted);
                return;
            }
            otherDialogs.push_back("other");
            shown.EndDialog(IDCANCEL);
        });
        pelna::ScriptedMessageBox boxes;
        ::SendMessage(frame->GetSafeHwnd(), WM_COMMAND, 24590, 0);
        settle();
        return boxes.shown();
    }

    fs::path userMaster(const std::string& relative) const
    {
        return home / "data" / "PELNA" / "1009" / relative;
    }

    // The records' documents, in tree order, as outlines.
    std::vector<std::string> records()
    {
        std::vector<std::string> out;
        for (IPelna* object : objects()) {
            if (object->hasRole(brisco::ROLE_XMLDATA))
                out.push_back(outline(documentOf(object).getDocumentElement()));
        }
        return out;
    }
};

std::vector<std::string> texts(const std::vector<pelna::MessageBoxRequest>& boxes)
{
    std::vector<std::string> out;
    for (const auto& box : boxes)
        out.push_back(box.text);
    return out;
}

TEST_F(VersionConversion, aProjectOfIndexAndReport100GoesTo300WithEveryValueAndAValidImage)
{
    makeProject100();
    ASSERT_FALSE(HasFatalFailure());
    const auto before = records();
    const auto specsBefore = currentSpecs();

    const auto boxes = convertTo({{INDEX_FOLDER, GUIDELINE_300}, {REPORT_FOLDER, GUIDELINE_300}});
    EXPECT_EQ(texts(boxes), std::vector<std::string>{DONE});
    EXPECT_EQ(currentSpecs()[INDEX_FOLDER], GUIDELINE_300);
    EXPECT_EQ(currentSpecs()[REPORT_FOLDER], GUIDELINE_300);

    IPelna* index = first(INDEX_FOLDER);
    IPelna* control = first(REPORT_CONTROL);
    IPelna* report = first(REPORT_FILE);
    ASSERT_TRUE(index && control && report);
    // Each value in its element of 3.00: grouped, kept or moved up to the record's root.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {textAt(index, "住所情報", "住所コード"), "12204"},
        {textAt(index, "住所情報", "住所"), "○○県△△市"},
        {textAt(index, "業務件名等", "設計書コード"), "835070058"},
        {textAt(index, "業務件名等", "業務実績システム登録番号"), "1234567890"},
        {textAt(index, "業務件名等", "業務名称"), "○○川流域治水計画業務"},
        {textAt(index, "境界座標情報", "南側境界座標緯度"), "0355152"},
        {textAt(index, "業務情報", "業務キーワード"), "河川総合開発"},
        {textAt(index, "場所情報", "測地系"), "01"},
        {textAt(report, "", "報告書名"), "第1編 設計報告書"},
        {textAt(report, "", "報告書副題"), "本編"},
        {textAt(report, "", "報告書ファイル作成ソフトウェア名"), "PDF作成ソフト"},
        {textAt(report, "その他", "受注者説明文"), "設計の報告"},
    };
    for (const auto& [actual, value] : expected)
        EXPECT_EQ(actual, value);
    EXPECT_EQ(documentOf(index).getDocumentElement().getAttribute("DTD_version"), "03");
    EXPECT_EQ(documentOf(control).getDocumentElement().getAttribute("DTD_version"), "04");
    EXPECT_EQ(documentOf(control).getElementsByTagName("ソフトウェア情報").getLength(), 0);
    EXPECT_EQ(documentOf(control).getElementsByTagName("基礎情報").getLength(), 0);

    // The change is the one step on the undo list: its undo gives every record back as it was.
    auto* commands = brisco::fetchManager<veltro::CommandManager>(PRODUCT, veltro::CommandManager::MANAGER_ID);
    EXPECT_EQ(commands->getUndoListCount(), 1u);
    EXPECT_TRUE(brisco::fetchManager<veltro::CommandUtils>(PRODUCT, veltro::CommandUtils::MANAGER_ID)->modified());
    const auto converted = records();
    menuCommand(UNDO);
    settle();
    EXPECT_EQ(currentSpecs(), specsBefore);
    EXPECT_EQ(records(), before);
    menuCommand(REDO);
    settle();
    EXPECT_EQ(currentSpecs()[REPORT_FOLDER], GUIDELINE_300);
    EXPECT_EQ(records(), converted);

    std::vector<std::string> errors;
    for (const brisco::CheckResult& finding : check({INDEX_FOLDER, REPORT_FOLDER})) {
        if (finding.mark == "×")
            errors.push_back(finding.item + ": " + finding.kind + " " + finding.message);
    }
    EXPECT_EQ(errors, std::vector<std::string>{});
    const fs::path output = home / "out";
    ASSERT_TRUE(writeImage({INDEX_FOLDER, REPORT_FOLDER}, output));
    Road road;
    road.name = "converted";
    road.imageFiles = {"DISK01/INDEX_D.XML",       "DISK01/INDE_D03.DTD",        "DISK01/INDE_D03.XSL",
                       "DISK01/REPORT/REPORT.XML", "DISK01/REPORT/REP04.DTD",    "DISK01/REPORT/REP04.XSL",
                       "DISK01/REPORT/REPORT01.PDF", "DISK01/PelnaLog.CSV"};
    expectImage(road, output);
}

// A project of SURVEY 1.00 with its control-point kind (KITEN) goes to 1.10: the kind's records
// take the 1.10 shape through the kind's conversion files with every value, the result files keep
// their delivery names, and the data check finds nothing.
TEST_F(VersionConversion, aControlPointProjectOf100IsTakenOverInto110WithEveryValue)
{
    constexpr unsigned SURVEY_FOLDER = 6000;
    constexpr unsigned KITEN_FOLDER = 6004;
    const auto registerRecord = [&](IPelna* folder, const std::string& name) -> IPelna* {
        auto* bag = new veltro::CommandParameter({PRODUCT, 24707, 1});
        bag->setTarget(new unsigned(folder->getID()));
        bag->setParameter("Rename", new std::string(name), nullptr);
        if (!veltro::processCommandWithParameter(24707, bag))
            return nullptr;
        settle();
        return folder->getTreeMainRef()->getLastChild() ? folder->getTreeMainRef()->getLastChild()->getReference()
                                                        : nullptr;
    };
    ASSERT_TRUE(newProject({{0, "DEFAULT"}, {INDEX_FOLDER, GUIDELINE_100}, {SURVEY_FOLDER, "DEF_2002_7"},
                            {KITEN_FOLDER, "DEF_2002_7"}}));
    ASSERT_NE(registerRecord(first(SURVEY_FOLDER), "本町地区"), nullptr);
    ASSERT_NE(registerRecord(first(KITEN_FOLDER), "基準点測量細区分A"), nullptr);
    ASSERT_NE(first(6009), nullptr) << "the subdivision's WORK folder";
    ASSERT_NE(registerRecord(first(6009), "観測手簿"), nullptr);
    Road road;
    road.files = {{6010, [](const fs::path& folder) { return writeDeliverablePdf(folder / "観測手簿1.pdf"); }},
                  {6010, [](const fs::path& folder) { return writeDeliverablePdf(folder / "観測手簿2.pdf"); }}};
    ASSERT_TRUE(registerFiles(road));
    fillIndex100(*this);
    edit(first(6001), "適用要領基準", "土木200207-01");
    IPelna* area = first(6003);
    ASSERT_NE(area, nullptr);
    for (const auto& [element, value] : std::vector<std::pair<std::string, std::string>>{
             {"測量区域名", "本町地区"}, {"西側境界座標経度", "1393000"}, {"東側境界座標経度", "1394500"},
             {"北側境界座標緯度", "0354500"}, {"南側境界座標緯度", "0353000"}})
        edit(area, element, value);
    edit(first(6007), "測量区域No", recordOf(area).getData("測量区域番号"));
    edit(first(6010), "測量成果名称", "観測手簿");
    edit(first(6010), "測量年月日", "2002-07-01");
    edit(first(6005), "受注者説明文", "基準点の説明");

    const auto boxes = convertTo({{SURVEY_FOLDER, "DEF_2003_3"}, {KITEN_FOLDER, "DEF_2003_3"}});
    EXPECT_EQ(texts(boxes), std::vector<std::string>{DONE});
    EXPECT_EQ(currentSpecs()[KITEN_FOLDER], "DEF_2003_3");
    IPelna* management = first(6005);
    IPelna* entry = first(6007);
    IPelna* result = first(6010);
    ASSERT_TRUE(management && entry && result);
    EXPECT_EQ(documentOf(management).getDocumentElement().getValue(), "SURV_DATA");
    EXPECT_EQ(documentOf(management).getDocumentElement().getAttribute("DTD_version"), "1.1");
    EXPECT_EQ(documentOf(management).getElementsByTagName("測量成果種類数").getLength(), 0);
    EXPECT_EQ(documentOf(result).getDocumentElement().getValue(), "測量成果情報");
    EXPECT_EQ(documentOf(result).getElementsByTagName("測量成果ファイル数").getLength(), 0);
    const std::vector<std::pair<std::string, std::string>> expected = {
        {textAt(management, "その他", "受注者説明文"), "基準点の説明"},
        {textAt(entry, "", "測量細区分"), "基準点測量細区分A"},
        {textAt(entry, "", "測量記録フォルダパス名"), "SURVEY/KITEN/WORK/KITEN_A"},
        {textAt(entry, "等級精度", "等級"), ""},
        {textAt(result, "", "測量成果名称"), "観測手簿"},
        {textAt(result, "", "測量年月日"), "2002-07-01"},
        {textAt(result, "", "測量細区分フォルダ名"), "KITEN_A"},
        {textAt(result, "", "測量細区分情報"), "基準点測量細区分A"},
    };
    for (const auto& [actual, value] : expected)
        EXPECT_EQ(actual, value);
    // The subdivision's WORK folder keeps the name its entry gave it, where the result's record says it is.
    EXPECT_EQ(result->getTreeMainRef()->getParentNode()->getReference()->getName(), "KITEN_A");
    std::vector<std::string> files;
    for (IPelna* file : all(6011))
        files.push_back(file->getImageName() + " " + textAt(file, "", "測量成果ファイル名"));
    EXPECT_EQ(files, (std::vector<std::string>{"W1A001.PDF W1A001.PDF", "W1A002.PDF W1A002.PDF"}));
    edit(entry, "等級", "11");
    std::vector<std::string> errors;
    for (const brisco::CheckResult& finding : check({INDEX_FOLDER, SURVEY_FOLDER, KITEN_FOLDER})) {
        if (finding.mark == "×")
            errors.push_back(finding.item + ": " + finding.kind + " " + finding.message);
    }
    EXPECT_EQ(errors, std::vector<std::string>{});
}

// Each case: the version the control-point kind (and its survey) is changed to.
struct ControlPointChange {
    const char* name;
    const char* spec;
};

class VersionConversionOfAnEntry : public VersionConversion,
                                   public ::testing::WithParamInterface<ControlPointChange> {};

// A subdivision entry added by the menu leaves undo records that the kind's module made (the
// order of the relations around the entry); the change unloads that module. The records go before
// it does: the change ends as the one step of the undo list, whose undo gives back the earlier
// version with the entry, which no later undo takes away.
TEST_P(VersionConversionOfAnEntry, theUndoRecordsOfTheUnloadedModuleGoBeforeIt)
{
    constexpr unsigned SURVEY_FOLDER = 6000;
    constexpr unsigned KITEN_FOLDER = 6004;
    constexpr unsigned ENTRY = 6007;
    ASSERT_TRUE(newProject({{0, "DEFAULT"}, {INDEX_FOLDER, GUIDELINE_100}, {SURVEY_FOLDER, "DEF_2002_7"},
                            {KITEN_FOLDER, "DEF_2002_7"}}));
    selectInTree(first(KITEN_FOLDER));
    menuCommand(24707);
    settle();
    ASSERT_EQ(all(ENTRY).size(), 1u);
    auto* commands = brisco::fetchManager<veltro::CommandManager>(PRODUCT, veltro::CommandManager::MANAGER_ID);
    ASSERT_EQ(commands->getUndoListCount(), 1u);

    const auto boxes = convertTo({{SURVEY_FOLDER, GetParam().spec}, {KITEN_FOLDER, GetParam().spec}});
    EXPECT_EQ(texts(boxes), std::vector<std::string>{DONE});
    EXPECT_EQ(currentSpecs()[KITEN_FOLDER], GetParam().spec);
    EXPECT_EQ(commands->getUndoListCount(), 1u);
    EXPECT_EQ(all(ENTRY).size(), 1u);
    menuCommand(UNDO);
    settle();
    EXPECT_EQ(currentSpecs()[KITEN_FOLDER], "DEF_2002_7");
    EXPECT_EQ(all(ENTRY).size(), 1u);
    EXPECT_EQ(commands->getUndoListCount(), 0u);
    menuCommand(UNDO);
    settle();
    EXPECT_EQ(all(ENTRY).size(), 1u);
}

const ControlPointChange kControlPointChanges[] = {
    {"to110", "DEF_2003_3"},
    {"to200", "DEF_2004_6"},
};

INSTANTIATE_TEST_SUITE_P(Versions, VersionConversionOfAnEntry, ::testing::ValuesIn(kControlPointChanges),
                         [](const ::testing::TestParamInfo<ControlPointChange>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(VersionConversion, aLowerVersionIsRefusedAndTheProjectStaysAsItWas)
{
    ASSERT_TRUE(newProject({{0, "DEFAULT"}, {INDEX_FOLDER, INDEX_200}, {REPORT_FOLDER, INDEX_200}}));
    edit(first(INDEX_FOLDER), "業務名称", "名称");
    const auto specs = currentSpecs();
    const auto before = records();

    const auto boxes = convertTo({{INDEX_FOLDER, GUIDELINE_100}, {REPORT_FOLDER, GUIDELINE_100}});
    EXPECT_EQ(texts(boxes), std::vector<std::string>{LOWER_REFUSED});
    EXPECT_EQ(currentSpecs(), specs);
    EXPECT_EQ(records(), before);
}

// The object-type master cannot be rebuilt for the new settings (the user's SPECDEF.XML is gone
// unreadable meanwhile): the change says it failed, never that it is done.
TEST_F(VersionConversion, aRebuildOfTheTypeMasterThatFailsIsReportedAsAFailure)
{
    makeProject100();
    ASSERT_FALSE(HasFatalFailure());
    const fs::path specs = userMaster("schema/SPECDEF.XML");
    ASSERT_TRUE(fs::exists(specs));
    std::ofstream(specs, std::ios::binary | std::ios::trunc) << "<broken";

    const auto boxes = convertTo({{INDEX_FOLDER, GUIDELINE_300}, {REPORT_FOLDER, GUIDELINE_300}});
    EXPECT_EQ(texts(boxes), std::vector<std::string>{FAILED});
}

// A guideline added to a geotechnical project (its other files) leaves the numbered data-sheet
// folder as the tree showed it and the project file holds it, not named after its type.
TEST_F(VersionConversion, aGuidelineAddedKeepsTheNamesOfTheNumberedFolders)
{
    constexpr unsigned BORING = 5000;
    constexpr unsigned BORING_DATA = 5003;
    constexpr unsigned CORE_PHOTOS = 5010;
    constexpr unsigned SOIL_TESTS = 5012;
    constexpr unsigned SHEET_FOLDER = 5018;
    constexpr unsigned OTHER_FILES = 5022;
    std::map<unsigned, std::string> geotechnical = {
        {INDEX_FOLDER, GUIDELINE_300}, {BORING, GUIDELINE_300}, {CORE_PHOTOS, GUIDELINE_300}, {SOIL_TESTS, GUIDELINE_300}};
    std::vector<SpecDefItem> selection = {{0, "DEFAULT"}};
    for (const auto& [guideline, spec] : geotechnical)
        selection.push_back({guideline, spec});
    ASSERT_TRUE(newProject(selection));
    Road road;
    road.files = {{BORING_DATA, [](const fs::path& folder) { return writeBedFrom(folder, "V210/BED210.XML"); }}};
    ASSERT_TRUE(registerFiles(road));
    const auto folderNames = [this] {
        std::vector<std::string> names;
        for (IPelna* folder : all(SHEET_FOLDER))
            names.push_back(folder->getName());
        return names;
    };
    const auto shownRows = [this](const std::string& name) {
        const auto rows = treeRows();
        return std::count_if(rows.begin(), rows.end(), [&](const std::string& row) { return row.find(name) != std::string::npos; });
    };
    // the folder stands in the tree twice: in the soil-test folder and related below the boring
    const auto names = folderNames();
    const auto shown = shownRows("BRG0001");
    ASSERT_FALSE(names.empty());
    ASSERT_EQ(std::count(names.begin(), names.end(), "BRG0001"), static_cast<long>(names.size()));
    ASSERT_GT(shown, 0);

    geotechnical[OTHER_FILES] = GUIDELINE_300;
    const auto boxes = convertTo(geotechnical);
    EXPECT_EQ(texts(boxes), std::vector<std::string>{DONE});
    EXPECT_NE(first(OTHER_FILES), nullptr);
    EXPECT_EQ(folderNames(), names);
    EXPECT_EQ(shownRows("BRG0001"), shown);
    EXPECT_EQ(shownRows("電子データシート"), 0);
}

// Each case: the conversion file of the user's master set made unusable, and the refusal shown.
struct BrokenStep {
    const char* file;
    bool removed;
    const char* message;
};

void PrintTo(const BrokenStep& step, std::ostream* out)
{
    *out << step.file;
}

class VersionConversionBroken : public VersionConversion, public ::testing::WithParamInterface<BrokenStep> {};

TEST_P(VersionConversionBroken, aChangeThatCannotBeConvertedLeavesTheProjectAsItWas)
{
    makeProject100();
    ASSERT_FALSE(HasFatalFailure());
    const fs::path file = userMaster(GetParam().file);
    ASSERT_TRUE(fs::exists(file));
    if (GetParam().removed)
        fs::remove(file);
    else
        std::ofstream(file, std::ios::binary | std::ios::trunc) << "<conversion><rename/></conversion>";
    const auto specs = currentSpecs();
    const auto before = records();
    const std::size_t rows = treeRows().size();
    // 表示 > XML入力 on the report: a change refused for a missing file keeps the view open.
    selectInTree(first(REPORT_FILE));
    menuCommand(24781);
    const auto inputViews = [this] {
        int count = 0;
        for (const auto& entry : windows()->getWndList())
            count += entry.type == 3 ? 1 : 0;
        return count;
    };
    ASSERT_EQ(inputViews(), 1);

    const auto boxes = convertTo({{INDEX_FOLDER, GUIDELINE_300}, {REPORT_FOLDER, GUIDELINE_300}});
    EXPECT_EQ(texts(boxes), std::vector<std::string>{GetParam().message});
    EXPECT_EQ(currentSpecs(), specs);
    EXPECT_EQ(records(), before);
    EXPECT_EQ(treeRows().size(), rows);
    if (GetParam().removed) {
        EXPECT_EQ(inputViews(), 1);
    }
}

const BrokenStep kBrokenSteps[] = {
    // The second step of the index: its first step would have been made.
    {"schema/INDEX/INDEX2.0_3.0.TRX", false,
     "業務管理ファイルをINDEX 3.00へ変更することはできません。\n要領案の変更を中止します。"},
    // A missing file is named where it belongs in the master set.
    {"schema/REPORT/REPORT1.1_2.0.TRX", true,
     "報告書をREPORT 3.00へ変更することはできません。\n変換ファイル「schema/REPORT/REPORT1.1_2.0.TRX」がマスタにありません。"
     "\n要領案の変更を中止します。"},
};

INSTANTIATE_TEST_SUITE_P(Steps, VersionConversionBroken, ::testing::ValuesIn(kBrokenSteps),
                         [](const ::testing::TestParamInfo<BrokenStep>& info) {
                             return info.param.removed ? std::string("missing") : std::string("unusable");
                         });

// One step of the guideline versions the master set converts: the acceptance rows of the lower
// version and of the higher, the conversion files the step goes through, and the management files
// of the lower medium that the higher version's readers take nothing converted of: a medium with
// one of them is refused whole, naming each, before anything of it is read.
struct ConversionStep {
    const char* name;
    const char* lower;
    const char* higher;
    std::vector<std::string> files;
    std::vector<std::string> refused = {};
};

void PrintTo(const ConversionStep& step, std::ostream* out)
{
    *out << step.name;
}

const ConversionStep kConversionSteps[] = {
    {"REPORT_100_110", "REPORT_100", "REPORT_110", {"REPORT/REPORT1.0_1.1.TRX"}},
    {"REPORT_110_200", "REPORT_110", "REPORT_200", {"REPORT/REPORT1.1_2.0.TRX", "INDEX/INDEX1.0_2.0.TRX"}},
    {"REPORT_200_300", "REPORT_200", "REPORT_300", {"REPORT/REPORT2.0_3.0.TRX", "INDEX/INDEX2.0_3.0.TRX"}},
    {"DRAWING_100_110", "DRAWING_100", "DRAWING_110", {"DRAWING/DRAWING1.0_1.1.TRX"}},
    {"DRAWING_110_200", "DRAWING_110", "DRAWING_200", {"DRAWING/DRAWING1.1_2.0.TRX"}},
    {"DRAWING_200_300", "DRAWING_200", "DRAWING_300", {"DRAWING/DRAWING2.0_3.0.TRX"}},
    {"PHOTO_100_200", "PHOTO_100", "PHOTO_200", {"PHOTO/PHOTO1.0_2.0.TRX"}},
    {"PHOTO_200_300", "PHOTO_200", "PHOTO_300", {"PHOTO/PHOTO2.0_3.0.TRX"}},
    {"PHOTO_300_310", "PHOTO_300", "PHOTO_310", {"PHOTO/PHOTO3.0_3.1.TRX"}},
    {"KITEN_100_110", "SURVEY_KITEN_100", "SURVEY_KITEN_110", {"KITEN/KITEN1.0_1.1.TRX", "SURVEY/SURVEY1.0_1.1.TRX"}},
    {"KITEN_110_200", "SURVEY_KITEN_110", "SURVEY_KITEN_200", {"KITEN/KITEN1.1_2.0.TRX", "SURVEY/SURVEY1.1_2.0.TRX"}},
    {"CHIKEI_100_110", "SURVEY_CHIKEI_100", "SURVEY_CHIKEI_110", {"CHIKEI/CHIKEI1.0_1.1.TRX"}},
    {"CHIKEI_110_200", "SURVEY_CHIKEI_110", "SURVEY_CHIKEI_200", {"CHIKEI/CHIKEI1.1_2.0.TRX"}},
    // A 1.40 project converts no older medium of its kinds.
    {"BORING_130_140", "BORING_130", "BORING_140",
     {"BORING/BORING1.30_1.40.TRX", "GTST/GTST1.00_1.10.TRX", "OTHR/OTHR1.00_1.01.TRX"},
     {"BORING.XML", "GRNDTST.XML", "COREPIC.XML", "OTHRFLS.XML"}},
    {"BORING_140_150", "BORING_140", "BORING_150",
     {"BORING/BORING1.40_1.50.TRX", "GTST/GTST1.10_1.20.TRX", "CPIC/CPIC1.00_1.10.TRX", "OTHR/OTHR1.01_1.10.TRX"}},
};

// Two values of a repeated element of one record, each found nowhere else.
struct TypedRun {
    unsigned type;
    std::string element;
    std::string first;
    std::string second;
};

class VersionConversionRuns : public VersionConversion, public ::testing::WithParamInterface<ConversionStep> {
protected:
    // The objects with record data, each once (a related file stands in the tree twice).
    std::vector<IPelna*> recordObjects()
    {
        std::vector<IPelna*> found;
        std::set<unsigned> met;
        for (IPelna* object : objects()) {
            if (object->hasRole(brisco::ROLE_XMLDATA) && met.insert(object->getID()).second)
                found.push_back(object);
        }
        return found;
    }

    // Gives every repeated element that the user types, in every record, two values of its own.
    std::vector<TypedRun> typeRuns()
    {
        std::vector<TypedRun> runs;
        for (IPelna* object : recordObjects()) {
            brisco::PelnaXmlData& record = recordOf(object);
            brisco::SchemaMasterOperator schema(record.getSchemaMaster(), false);
            if (!record.getSchemaMaster() || !schema.initData())
                continue;
            std::vector<brisco::MasterData> items;
            schema.getSection(record.getSectionType(), items);
            for (const brisco::MasterData& item : items) {
                const auto number = [&item](const char* column) { return item.getParam(column).toUInt(); };
                const unsigned occurrence = number(brisco::SchemaMasterOperator::SCM_APPEARANCE);
                if ((occurrence != 2 && occurrence != 3) || number(brisco::SchemaMasterOperator::SCM_DATATYPE) == 0 ||
                    number(brisco::SchemaMasterOperator::SCM_ATTRIBUTE) == 1 ||
                    number(brisco::SchemaMasterOperator::SCM_INPUTFORM) == 2)
                    continue;
                const std::string element = item.getParam(brisco::SchemaMasterOperator::SCM_NAME).toString();
                const std::string stem = "ZQ" + std::to_string(runs.size());
                runs.push_back({object->getType().pelnaID, element, stem + "A", stem + "B"});
                EXPECT_TRUE(record.setData(element, std::list<std::string>{runs.back().first, runs.back().second}))
                    << object->getType().pelnaID << " " << element;
            }
        }
        return runs;
    }

    // What the project's records lost of each run: a run whose values no longer stand in order
    // under elements of one name, or, gone whole, whose element the records still have.
    std::vector<std::string> lostRuns(const std::vector<TypedRun>& runs)
    {
        std::vector<std::pair<std::string, std::string>> texts;
        std::set<std::string> known;
        for (IPelna* object : recordObjects()) {
            brisco::PelnaXmlData& record = recordOf(object);
            collectTexts(documentOf(object).getDocumentElement(), texts);
            brisco::SchemaMasterOperator schema(record.getSchemaMaster(), false);
            if (!record.getSchemaMaster() || !schema.initData())
                continue;
            std::vector<brisco::MasterData> items;
            schema.getSection(record.getSectionType(), items);
            for (const brisco::MasterData& item : items)
                known.insert(item.getParam(brisco::SchemaMasterOperator::SCM_NAME).toString());
        }
        const auto at = [&texts](const std::string& value) {
            const auto found = std::find_if(texts.begin(), texts.end(), [&](const auto& text) { return text.second == value; });
            return found == texts.end() ? -1L : static_cast<long>(found - texts.begin());
        };
        std::vector<std::string> lost;
        for (const TypedRun& run : runs) {
            const long first = at(run.first);
            const long second = at(run.second);
            const std::string where = std::to_string(run.type) + " " + run.element + " [" + run.first + ", " + run.second + "]";
            if (first < 0 && second < 0) {
                if (known.count(run.element))
                    lost.push_back(where + ": both values lost");
            } else if (first < 0 || second < 0) {
                lost.push_back(where + ": holds only " + (first < 0 ? run.second : run.first));
            } else if (first > second || texts[static_cast<std::size_t>(first)].first != texts[static_cast<std::size_t>(second)].first) {
                lost.push_back(where + ": in " + texts[static_cast<std::size_t>(first)].first + " and " +
                               texts[static_cast<std::size_t>(second)].first);
            }
        }
        return lost;
    }

    static void collectTexts(const XcsXmlNode& node, std::vector<std::pair<std::string, std::string>>& texts)
    {
        for (XcsXmlNode child = node.getFirstChild(); !child.isNull(); child = child.getNextSibling()) {
            if (child.getNodeType() != XcsXmlNode::ELEMENT_NODE)
                continue;
            const XcsXmlNode text = child.getFirstChild();
            if (!text.isNull() && text.getNodeType() == XcsXmlNode::TEXT_NODE)
                texts.emplace_back(child.getValue(), text.getValue());
            collectTexts(child, texts);
        }
    }

    // The versions of a row's guidelines, as the version dialogs take them.
    static std::map<unsigned, std::string> versionsOf(const Road& road)
    {
        std::map<unsigned, std::string> versions;
        for (const SpecDefItem& item : road.selection) {
            if (item.id != 0)
                versions[item.id] = item.spec;
        }
        return versions;
    }

    // 納品媒体読込 of the medium whose index file is `index` into a new project of the row's
    // guidelines: each management file the medium offers, as the dialog ticks them, read into it.
    // The texts of the message boxes the read showed in `shown`.
    void readInto(const fs::path& index, const Road& road, std::vector<std::string>& shown)
    {
        ASSERT_TRUE(newProject(road.selection));
        chosenFile = index.string();
        pelna::ScriptedMessageBox reading;
        {
            pelna::mfc::ModalDriverScope driver([&](CDialog& shown) { answerDialogs(shown); });
            menuCommand(24584);
        }
        for (const auto& box : reading.shown())
            shown.push_back(box.text);
    }
};

// A project of the lower version with two values in every repeated element, changed to the
// higher version (要領（案）・基準（案）の変更), and its medium read into a project of the higher
// version: each pair of values comes through the conversion files in its order, in every record.
TEST_P(VersionConversionRuns, everyValueOfARepeatedElementComesThroughInItsOrder)
{
    const Road& lower = acceptanceRoad(GetParam().lower);
    const Road& higherRoad = acceptanceRoad(GetParam().higher);
    const std::map<unsigned, std::string> higher = versionsOf(higherRoad);
    ASSERT_TRUE(startRoad(lower));
    const std::vector<TypedRun> runs = typeRuns();
    ASSERT_FALSE(runs.empty());
    const fs::path image = home / "out" / "lower";
    ASSERT_TRUE(writeImage(lower.specIds, image));

    EXPECT_EQ(texts(convertTo(higher)), std::vector<std::string>{DONE});

    EXPECT_EQ(lostRuns(runs), std::vector<std::string>{}) << "after the change of versions";
    closeProject();

    // The runs the medium holds come back from it.
    std::string delivered;
    for (const auto& entry : fs::recursive_directory_iterator(image / "DISK01")) {
        if (entry.path().extension() == ".XML")
            delivered += readFile(entry.path());
    }
    std::vector<TypedRun> onTheMedium;
    for (const TypedRun& run : runs) {
        if (delivered.find(">" + run.first + "<") != std::string::npos)
            onTheMedium.push_back(run);
    }
    ASSERT_FALSE(onTheMedium.empty());
    std::vector<std::string> shown;
    ASSERT_NO_FATAL_FAILURE(readInto(image / "DISK01" / "INDEX_D.XML", higherRoad, shown));
    const std::vector<std::string>& refused = GetParam().refused;
    if (refused.empty()) {
        // Every kind converts: no part of the read fails or says it cannot convert.
        for (const std::string& text : shown) {
            EXPECT_EQ(text.find("納品媒体読込を正常に終了することができませんでした。"), std::string::npos) << text;
            EXPECT_EQ(text.find("には変換できません"), std::string::npos) << text;
        }
        EXPECT_EQ(lostRuns(onTheMedium), std::vector<std::string>{}) << "after reading the medium";
        return;
    }
    // Refused whole, before anything is read: one message naming each file and the way that
    // converts, and no value of the medium in the project.
    ASSERT_EQ(shown.size(), 1u) << testing::PrintToString(shown);
    EXPECT_NE(shown[0].find("納品媒体読込を正常に終了することができませんでした。"), std::string::npos) << shown[0];
    EXPECT_NE(shown[0].find("要領（案）・基準（案）の変更"), std::string::npos) << shown[0];
    for (const std::string& file : refused)
        EXPECT_NE(shown[0].find("「" + file + "」"), std::string::npos) << file << "\n" << shown[0];
    std::vector<std::pair<std::string, std::string>> texts;
    for (IPelna* object : recordObjects())
        collectTexts(documentOf(object).getDocumentElement(), texts);
    for (const TypedRun& run : onTheMedium) {
        for (const auto& [element, text] : texts)
            EXPECT_TRUE(text != run.first && text != run.second) << run.type << " " << element << " " << text;
    }
}

INSTANTIATE_TEST_SUITE_P(Steps, VersionConversionRuns, ::testing::ValuesIn(kConversionSteps),
                         [](const ::testing::TestParamInfo<ConversionStep>& info) { return std::string(info.param.name); });

// The steps above go through every conversion file the master set ships, but for the survey's
// step to its 2.01 schema: no row of a survey 2.00 holds a kind that the 2.01 survey also has.
TEST_F(VersionConversion, theConversionStepsGoThroughEveryShippedConversionFile)
{
    std::set<std::string> shipped;
    const fs::path schemas = userMaster("schema");
    for (const auto& entry : fs::recursive_directory_iterator(schemas)) {
        if (entry.path().extension() == ".TRX")
            shipped.insert(fs::relative(entry.path(), schemas).string());
    }
    std::set<std::string> stepped{"SURVEY/SURVEY2.0_2.01.TRX"};
    for (const ConversionStep& step : kConversionSteps)
        stepped.insert(step.files.begin(), step.files.end());
    EXPECT_EQ(stepped, shipped);
}

// A REPORT.XML 1.00 medium chosen without a project, into a project of 3.00 / 3.00: the read goes
// through the conversion files and every value of the report file arrives.
TEST_F(MediaReadProgramTest, aReport100MediumReadsIntoA300ProjectWithEveryValue)
{
    ASSERT_TRUE(newProject());
    ASSERT_TRUE(registerReport("first.pdf"));
    IPelna* report = first(REPORT_FILE);
    ASSERT_NE(report, nullptr);
    const std::vector<std::pair<std::string, std::string>> values = {
        {"報告書名", "第1編 設計報告書"},
        {"報告書副題", "本編"},
        {"報告書ファイル日本語名", "設計報告書"},
        {"報告書ファイル作成ソフトウェア名", "PDF作成ソフト"},
        {"受注者説明文", "設計の報告"},
    };
    for (const auto& [element, value] : values)
        recordOf(report).setData(element, value);
    const fs::path xml = writeImageAndClose().parent_path() / "REPORT" / "REPORT.XML";
    ASSERT_TRUE(fs::exists(xml));

    pelna::mfc::ModalDriverScope driver([&](CDialog& shown) {
        if (auto* files = dynamic_cast<CFileDialog*>(&shown)) {
            files->selectPath(xml.c_str());
            shown.EndDialog(IDOK);
            return;
        }
        if (dynamic_cast<veltro::SelectSpecDlg*>(&shown)) {
            chooseVersions(shown, {{INDEX_FOLDER, GUIDELINE_300}, {REPORT_FOLDER, GUIDELINE_300}});
            return;
        }
        shown.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
    });
    pelna::ScriptedMessageBox boxes;
    ::SendMessage(frame->GetSafeHwnd(), WM_COMMAND, 24584, 0);
    apptest::settle();

    EXPECT_EQ(currentSpecs()[REPORT_FOLDER], GUIDELINE_300);
    const auto reports = all(REPORT_FILE);
    ASSERT_EQ(reports.size(), 1u);
    for (const auto& [element, value] : values)
        EXPECT_EQ(recordOf(reports.front()).getData(element), value) << element;
    EXPECT_EQ(recordOf(reports.front()).getData("報告書ファイル名"), "REPORT01.PDF");
}

}  // namespace

namespace {

// A guideline without a spec that gains one gets its folder with the folders its object types
// create; the other guideline keeps its data.
TEST_F(VersionConversion, aGuidelineThatGainsASpecGetsItsFolder)
{
    ASSERT_TRUE(newProject({{0, "DEFAULT"}, {INDEX_FOLDER, GUIDELINE_100}}));
    edit(first(INDEX_FOLDER), "業務名称", "名称");
    ASSERT_EQ(first(REPORT_FOLDER), nullptr);

    const auto boxes = convertTo({{INDEX_FOLDER, GUIDELINE_100}, {REPORT_FOLDER, GUIDELINE_100}});
    EXPECT_EQ(texts(boxes), std::vector<std::string>{DONE});
    EXPECT_EQ(currentSpecs()[REPORT_FOLDER], GUIDELINE_100);
    EXPECT_NE(first(REPORT_FOLDER), nullptr);
    EXPECT_NE(first(REPORT_CONTROL), nullptr);
    EXPECT_EQ(recordOf(first(INDEX_FOLDER)).getData("業務名称"), "名称");
    const std::vector<std::string> gained = {"電子納品", "  INDEX_D.XML", "  INDE_D01.DTD", "  REPORT",
                                             "    REPORT.XML", "    REP01.DTD", "    ORG"};
    EXPECT_EQ(treeRows(), gained);
    // Its undo takes the folder away again, its redo makes it anew.
    menuCommand(UNDO);
    settle();
    EXPECT_EQ(treeRows(), (std::vector<std::string>{"電子納品", "  INDEX_D.XML", "  INDE_D01.DTD"}));
    EXPECT_EQ(currentSpecs()[REPORT_FOLDER], "NONE");
    menuCommand(REDO);
    settle();
    EXPECT_EQ(treeRows(), gained);
    EXPECT_EQ(recordOf(first(INDEX_FOLDER)).getData("業務名称"), "名称");
}

// A geotechnical project of BORING 1.30 (soil tests 1.00, core photos 1.00, other files 1.00)
// goes to 1.40 and then to 1.50, each folder to its guideline of that generation, through the
// shipped conversion files: every value that has a place in the new version keeps it; what has
// none is named by the converted project's check (the boring's place in decimal degrees, and the
// BED file of the guideline before, which the image refuses); mended, the 1.40 project checks
// clean and writes a valid image. The change to 1.50 gives the soil tests what their 1.20
// registrations have, undo gives back the mended 1.40 project and redo the 1.50 one, which its
// project file gives back whole.
TEST_F(VersionConversion, aGeotechnicalProjectGoesFrom130To140And150WithUndoAndRedo)
{
    constexpr unsigned BORING = 5000;
    constexpr unsigned BORING_RECORD = 5001;
    constexpr unsigned BED_FILE = 5005;
    constexpr unsigned CORE_PHOTOS = 5010;
    constexpr unsigned CORE_PHOTO = 5011;
    constexpr unsigned SOIL_TESTS = 5012;
    constexpr unsigned SOIL_TEST_RECORD = 5014;
    constexpr unsigned DATA_SHEET = 5019;
    constexpr unsigned OTHER_FILES = 5022;
    constexpr unsigned OTHER_FILE = 5025;
    const std::vector<unsigned> geotechnical = {INDEX_FOLDER, BORING, CORE_PHOTOS, SOIL_TESTS, OTHER_FILES};
    const auto to = [&](const char* spec) {
        return convertTo({{INDEX_FOLDER, GUIDELINE_100}, {BORING, spec}, {CORE_PHOTOS, spec}, {SOIL_TESTS, spec}, {OTHER_FILES, spec}});
    };
    const auto errors = [&] {
        std::vector<std::string> found;
        for (const brisco::CheckResult& finding : check(geotechnical)) {
            if (finding.mark == "×")
                found.push_back(finding.item + ": " + finding.message);
        }
        return found;
    };
    const auto named = [](const std::vector<std::string>& rows, const std::string& text) {
        return std::count_if(rows.begin(), rows.end(), [&](const std::string& row) { return row.find(text) != std::string::npos; });
    };
    const auto holds = [&](unsigned type, const char* element) {
        return documentOf(first(type)).getElementsByTagName(element).getLength() > 0;
    };
    auto* commands = brisco::fetchManager<veltro::CommandManager>(PRODUCT, veltro::CommandManager::MANAGER_ID);
    ASSERT_TRUE(startRoad(acceptanceRoad("BORING_130")));

    EXPECT_EQ(texts(to("DEF_2005_4")), std::vector<std::string>{DONE});
    for (unsigned guideline : {BORING, CORE_PHOTOS, SOIL_TESTS, OTHER_FILES})
        EXPECT_EQ(currentSpecs()[guideline], "DEF_2005_4") << guideline;
    EXPECT_EQ(commands->getUndoListCount(), 1u) << "the change is one step";
    IPelna* bed = first(BED_FILE);
    ASSERT_NE(bed, nullptr);
    const std::vector<std::pair<std::string, std::string>> kept140 = {
        {textAt(bed, "", "ボーリング名"), "BH-1"},
        {textAt(bed, "", "ボーリング連番"), "1"},
        {textAt(bed, "経度", "経度_度"), ""},
        {textAt(bed, "", "測地系"), ""},
        {textAt(first(CORE_PHOTO), "", "コア下端深度"), "5.00"},
        {textAt(first(DATA_SHEET), "", "試験名称"), "土粒子の密度試験"},
        {textAt(first(SOIL_TEST_RECORD), "基礎情報", "適用要領基準"), "土木200504-01"},
        {textAt(first(OTHER_FILE), "", "電子データ用ソフトウェアバージョン情報"), "1.0"},
    };
    for (const auto& [actual, value] : kept140)
        EXPECT_EQ(actual, value);
    EXPECT_EQ(documentOf(first(BORING_RECORD)).getDocumentElement().getAttribute("DTD_version"), "1.40");
    // What has no place in 1.40 the check names: the BED file made for 1.30 and the boring's place.
    EXPECT_EQ(errors(), (std::vector<std::string>{
                            ": ロードに失敗したため、このファイルのデータチェックは行いません。（「BED0200.DTD」を開けません。）",
                            "緯度_度: ボーリング交換用データファイルの「緯度」と一致していません。",
                            "経度_度: ボーリング交換用データファイルの「経度」と一致していません。"}));
    std::vector<std::string> messages;
    EXPECT_FALSE(writeImage(geotechnical, home / "out" / "140", 0, &messages));
    EXPECT_EQ(named(messages, "〔DISK01/BORING/DATA/BED0001.XML〕はDTD「BED0200.DTD」を宣言していますが"), 1)
        << ::testing::PrintToString(messages);
    // Mended as a user does: the BED file written again by the consultant's tool for 1.40, the
    // place typed into the boring.
    const fs::path bedPath = recordOf(bed).getData("DATAfilepath");
    writeBedFrom(bedPath.parent_path(), "V201/BED201.XML");
    for (const auto& [element, value] : std::vector<std::pair<const char*, const char*>>{
             {"経度_度", "139"}, {"経度_分", "30"}, {"経度_秒", "0.0"}, {"緯度_度", "35"}, {"緯度_分", "30"},
             {"緯度_秒", "0.0"}, {"測地系", "1"}})
        edit(bed, element, value);
    EXPECT_EQ(errors(), std::vector<std::string>{});
    ASSERT_TRUE(writeImage(geotechnical, home / "out" / "140"));
    expectDeliverableImage(home / "out" / "140");
    const Snapshot mended = snapshot();

    EXPECT_EQ(texts(to("DEF_2008_5")), std::vector<std::string>{DONE});
    EXPECT_EQ(currentSpecs()[SOIL_TESTS], "DEF_2008_5");
    EXPECT_EQ(commands->getUndoListCount(), 1u) << "the change is one step, the edits before it gone";
    EXPECT_EQ(textAt(first(BORING_RECORD), "基礎情報", "適用要領基準"), "土木200805-01");
    EXPECT_FALSE(holds(BORING_RECORD, "ソフトウェア情報"));
    EXPECT_EQ(textAt(first(BED_FILE), "経度", "経度_度"), "139");
    EXPECT_EQ(documentOf(first(SOIL_TEST_RECORD)).getDocumentElement().getAttribute("DTD_version"), "2.00");
    EXPECT_FALSE(holds(DATA_SHEET, "データシート交換用データファイル名"));
    EXPECT_FALSE(holds(OTHER_FILE, "電子データ用ソフトウェアバージョン情報"));
    EXPECT_EQ(textAt(first(OTHER_FILE), "", "電子データファイル内容"), "液状化解析結果");
    // The soil tests stand as their 1.20 registrations make them; the earlier ORG folder is gone.
    const std::vector<std::string> rows = treeRows();
    for (const char* row : {"ST0210.DTD", "登録してください（データシート交換用データファイル）", "TESTPIC", "TS000001"})
        EXPECT_GE(named(rows, row), 1) << row << ::testing::PrintToString(rows);
    EXPECT_EQ(named(rows, "ORG"), 0) << ::testing::PrintToString(rows);
    // What has no place in 1.50 the check names (the sheet's exchange file, the soil-test list of
    // 1.00, the BED file of 1.40), with what 1.50 asks for that 1.40 did not.
    EXPECT_EQ(errors(), (std::vector<std::string>{
                            "ボーリング交換用データ作成ソフトウェア名: 必須項目に入力されていません。",
                            ": ロードに失敗したため、このファイルのデータチェックは行いません。（「BED0201.DTD」を開けません。）",
                            "電子柱状図作成ソフトウェア名: 必須項目に入力されていません。",
                            "電子簡略柱状図作成ソフトウェア名: 必須項目に入力されていません。",
                            "STLIST.PDF: 電子土質試験結果一覧表ファイル(STLIST.PDF)が登録されていません。",
                            ": 電子データシート(土粒子の密度試験.pdf)のデータシート交換用データファイルが登録されていません。",
                            ": ロードに失敗したため、このファイルのデータチェックは行いません。（「ST0100.DTD」を開けません。）"}));
    const Snapshot changed = snapshot();

    // 編集 > 元に戻す and やり直し.
    menuCommand(UNDO);
    settle();
    EXPECT_EQ(currentSpecs()[SOIL_TESTS], "DEF_2005_4");
    EXPECT_EQ(snapshot(), mended);
    EXPECT_EQ(commands->getRedoListCount(), 1u);
    menuCommand(REDO);
    settle();
    EXPECT_EQ(currentSpecs()[SOIL_TESTS], "DEF_2008_5");
    EXPECT_EQ(snapshot(), changed);
    ASSERT_NO_FATAL_FAILURE(saveAndReopen(home / "out" / "changed.qds"));
    EXPECT_EQ(snapshot(), changed) << "the converted project is what its project file gives back";
}

// Without an open project the menu item is disabled.
TEST_F(VersionConversion, theCommandIsDisabledWithoutAProject)
{
    const auto enabled = [this] {
        CCmdUI state;
        state.m_nID = 24590;
        state.Enable(TRUE);
        frame->OnCmdMsg(24590, CN_UPDATE_COMMAND_UI, &state, nullptr);
        return state.enabled();
    };
    ASSERT_EQ(windows()->getMainTreeObserver(), nullptr);
    EXPECT_FALSE(enabled());
    ASSERT_TRUE(newProject());
    EXPECT_TRUE(enabled());
}

}  // namespace
