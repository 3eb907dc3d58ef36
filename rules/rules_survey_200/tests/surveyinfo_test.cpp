// The survey-info records and the document list of a SURVEY 2.00 (and 1.10) section read back
// into a project whose master set knows a kind module's folders: each record lands in the kind
// folder its survey class names, under a name of its subdivision's series, related to its area
// and numbered as that is; documents are registered again or met again; records whose folders
// were renamed leave exchange entries for the kind modules.

#include <string>
#include <vector>

#include "core/masters/commonmastermanager.h"
#include "core/masters/commonmasteroperator.h"
#include "core/masters/masterdata.h"
#include "core/masters/mastertype.h"
#include "core/rules/assistfileoperator.h"
#include "core/runtime/coremain.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnarelate.h"
#include "core/runtime/pelnaxmldata.h"
#include "platform/text/cp932.h"
#include "rules/rules_survey_100/assistfilereader.h"
#include "rules/rules_survey_100/surveytypes.h"
#include "rules/rules_survey_110/rule.h"
#include "rules/rules_survey_200/rule.h"
#include "rules/rules_survey_100/tests/kindfixture.h"

using namespace brisco;
using rules_survey_100::DOCUMENT_FILE;
using rules_survey_100::LOCATION_RECORD;
using surveytest::PRODUCT;

namespace {

constexpr unsigned KITEN = 6004;
constexpr unsigned CHIKEI = 6034;
constexpr unsigned CHIKEI_INFO = rules_survey_100::CHIKEI_INFO;
using Texts = std::vector<std::string>;
using Values = std::vector<std::pair<std::string, std::string>>;

class InfoReader : public rules_survey_100::AssistFileReader {
public:
    explicit InfoReader(IRule* rule) : AssistFileReader(rule) {}
    using AssistFileReader::createTempSurveyExchangeFile;
    using AssistFileReader::getResigerName;
};

std::string location(const std::string& number, const std::string& name)
{
    return "<場所情報><測量区域番号>" + number + "</測量区域番号><測量区域名>" + name + "</測量区域名></場所情報>";
}

std::string info(const std::string& surveyClass, const std::string& subdivision, const std::string& area,
                 const std::string& resultPath, const std::string& recordPath)
{
    return "<測量情報><測量区分>" + surveyClass + "</測量区分><測量細区分>" + subdivision + "</測量細区分><測量区域No>" + area +
           "</測量区域No><等級>1級</等級><測量成果フォルダパス名>" + resultPath + "</測量成果フォルダパス名><測量記録フォルダパス名>" +
           recordPath + "</測量記録フォルダパス名></測量情報>";
}

std::string documentEntry(const std::string& path, const std::string& kind)
{
    return "<ドキュメント情報><survdocfilepath>" + path + "</survdocfilepath><ドキュメント種類>" + kind +
           "</ドキュメント種類></ドキュメント情報>";
}

Texts valuesOf(IPelna* record, const Texts& elements)
{
    Texts values;
    for (const std::string& element : elements)
        values.push_back(reporttest::recordOf(record).getData(element));
    return values;
}

bool related(IPelna* one, IPelna* other)
{
    return dynamic_cast<PelnaRelate&>(one->getRole(ROLE_RELATE)).isRelate(other);
}

class SurveyInfo200 : public surveytest::KindFixture {
protected:
    SurveyInfo200() : KindFixture("DEF_2004_6", "V200") {}
};

TEST_F(SurveyInfo200, aSurveyInfoElementBecomesARecordOfItsKindFolderRelatedToItsAreaAndNumberedAsIt)
{
    InfoReader reader(rules_survey_200::Rule::getInstance());
    XcsXmlNode read = section(location("3", "本町") +
                              info("地形測量", "T01A", "3", "/SURVEY/CHIKEI/DATA/T01A", "/SURVEY/CHIKEI/WORK/T01A"));
    ASSERT_TRUE(reader.action(read, true));

    ASSERT_EQ(all(LOCATION_RECORD).size(), 1u);
    IPelna* area = all(LOCATION_RECORD).front();
    EXPECT_EQ(namesIn(CHIKEI), Texts{"T01A"});
    ASSERT_EQ(all(CHIKEI_INFO).size(), 1u);
    IPelna* record = all(CHIKEI_INFO).front();
    EXPECT_EQ(valuesOf(record, {"測量区分", "測量細区分", "測量区域No", "等級", "測量成果フォルダパス名", "測量記録フォルダパス名"}),
              (Texts{"地形測量", "T01A", "1", "1級", "/SURVEY/CHIKEI/DATA/T01A", "/SURVEY/CHIKEI/WORK/T01A"}));
    EXPECT_TRUE(related(area, record));
    EXPECT_EQ(takeLog(), (Texts{"更新: 測量区域番号\"3\"は\"1\"として取込みました。",
                                "更新: 測量区域No\"3\"は\"1\"として取込みました。"}));
    ASSERT_EQ(reader.recordFolders().count("/SURVEY/CHIKEI/WORK/T01A"), 1u);
    EXPECT_EQ(reader.recordFolders().at("/SURVEY/CHIKEI/WORK/T01A"), &reporttest::recordOf(record));
    EXPECT_EQ(exchangeEntries(), Texts{}) << "the record kept the folders the section gave";
}

TEST_F(SurveyInfo200, aSubdivisionWhoseSeriesTheFolderHoldsTakesItsNextNameAndABareClassNameStartsASeries)
{
    ASSERT_NE(addInfo(CHIKEI, "T01A"), nullptr);
    ASSERT_NE(addInfo(CHIKEI, "T01B"), nullptr);
    InfoReader reader(rules_survey_200::Rule::getInstance());
    // 数値地形図データ is a result-kind class of the class master.
    XcsXmlNode read = section(info("地形測量", "T01A", "", "/SURVEY/CHIKEI/DATA/T01A", "/SURVEY/CHIKEI/WORK/T01A") +
                              info("地形測量", "数値地形図データ", "", "/SURVEY/CHIKEI/DATA/X", "/SURVEY/CHIKEI/WORK/X"));
    ASSERT_TRUE(reader.action(read, true));
    EXPECT_EQ(namesIn(CHIKEI), (Texts{"T01A", "T01B", "T01C", "数値地形図データA"}));
    const std::vector<IPelna*> records = all(CHIKEI_INFO);
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(reporttest::recordOf(records[2]).getData("測量細区分"), "T01C");
    EXPECT_EQ(reporttest::recordOf(records[3]).getData("測量細区分"), "数値地形図データA");
    EXPECT_EQ(takeLog(), (Texts{"更新: 測量細区分\"T01A\"は\"T01C\"として取込みました。",
                                "更新: 測量細区分\"数値地形図データ\"は\"数値地形図データA\"として取込みました。"}));
}

TEST_F(SurveyInfo200, anElementThatNamesNoKindOrNoSubdivisionRegistersNothing)
{
    struct Case {
        const char* what;
        std::string element;
        bool answer;
    };
    const std::vector<Case> cases = {
        {"a survey class of no kind", info("天文測量", "T01A", "", "", ""), false},
        {"a kind whose folder the tree lacks", info("路線測量", "T01A", "", "", ""), false},
        {"no subdivision", info("地形測量", "", "", "", ""), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        InfoReader reader(rules_survey_200::Rule::getInstance());
        XcsXmlNode read = section(c.element);
        EXPECT_EQ(reader.action(read, true), c.answer);
        EXPECT_TRUE(all(CHIKEI_INFO).empty());
        EXPECT_TRUE(reader.recordFolders().empty());
    }
}

TEST_F(SurveyInfo200, theNextNameFollowsTheLastRecordWhoseNameHoldsTheSeries)
{
    InfoReader reader(rules_survey_200::Rule::getInstance());
    IPelna* folder = first(CHIKEI);
    EXPECT_EQ(reader.getResigerName(folder, "T01A"), "T01A") << "an empty folder";
    EXPECT_EQ(reader.getResigerName(folder, ""), "");
    ASSERT_NE(addInfo(CHIKEI, "T01A"), nullptr);
    ASSERT_NE(addInfo(CHIKEI, "XT01B"), nullptr);
    ASSERT_NE(addInfo(CHIKEI, "Q02A"), nullptr);
    EXPECT_EQ(reader.getResigerName(folder, "T01A"), "XT01C");
    EXPECT_EQ(reader.getResigerName(folder, "Q02"), "Q02B") << "Q0 is the series";
    EXPECT_EQ(reader.getResigerName(folder, ""), "Q02B") << "an empty name matches every record";
    EXPECT_EQ(reader.getResigerName(folder, "Z9"), "Z9") << "no record holds Z";
}

TEST_F(SurveyInfo200, renamedRecordFoldersLeaveExchangeEntriesThatReplaceThoseOfAnEarlierRead)
{
    // Entries of other targets and of an earlier read stand in the master.
    {
        CommonMasterOperator master(CoreMain::getCommonMasterManager(PRODUCT)->getMaster({PRODUCT, MT_ASSISTFILE}),
                                    true);
        ASSERT_TRUE(master.initData());
        for (const char* target : {"TEMPSURVEY", "OTHER"}) {
            MasterData entry = master.appendData();
            ASSERT_FALSE(entry.isNull());
            entry.setParam(CommonMasterOperator::PRT_TARGET, MasterItem(target));
            entry.setParam(CommonMasterOperator::PRT_DATA, MasterItem("old"));
        }
    }
    InfoReader reader(rules_survey_200::Rule::getInstance());
    XcsXmlNode read = section(info("地形測量", "T01", "", "/SURVEY/CHIKEI/DATA/T01", "/SURVEY/CHIKEI/WORK/T01") +
                              info("地形測量", "R01A", "", "", "/SURVEY/CHIKEI/WORK/R01A") +
                              info("地形測量", "S01A", "", "/SURVEY/CHIKEI/DATA", "/SURVEY/CHIKEI/WORK/S01A") +
                              info("地形測量", "U01A", "", "/SURVEY/CHIKEI/DATA/U01A", "/SURVEY/CHIKEI/WORK/U01A"));
    ASSERT_TRUE(reader.action(read, true));
    EXPECT_EQ(exchangeEntries(), Texts{}) << "every record kept its folders; the earlier entry went";

    // The kind module renamed the folders of three records.
    const std::vector<IPelna*> records = all(CHIKEI_INFO);
    ASSERT_EQ(records.size(), 4u);
    const std::vector<Values> renamed = {
        {{"測量記録フォルダパス名", "/SURVEY/CHIKEI/WORK/T01B"}, {"測量成果フォルダパス名", "/SURVEY/CHIKEI/DATA/T01B"}},
        {{"測量記録フォルダパス名", "/SURVEY/CHIKEI/WORK/R01B"}},
        {{"測量記録フォルダパス名", "/SURVEY/CHIKEI/WORK/S01B"}},
    };
    for (std::size_t i = 0; i < renamed.size(); ++i) {
        for (const auto& [element, value] : renamed[i])
            reporttest::recordOf(records[i]).setData(element, value);
    }
    ASSERT_TRUE(reader.createTempSurveyExchangeFile());
    // In the order of the section's paths: R01A, S01A, T01.
    EXPECT_EQ(exchangeEntries(), (Texts{"WORK|CHIKEI|R01A>R01B", "WORK|CHIKEI|S01A>S01B", "DATA|CHIKEI|A>B",
                                        "WORK|CHIKEI|T01>T01B", "DATA|CHIKEI|T01>T01B"}));
    CommonMasterOperator master(CoreMain::getCommonMasterManager(PRODUCT)->getMaster({PRODUCT, MT_ASSISTFILE}), false);
    ASSERT_TRUE(master.initData());
    std::vector<MasterData> others;
    EXPECT_EQ(master.getData(others, "OTHER", ""), 1u) << "entries of other targets stay";
}

TEST_F(SurveyInfo200, theSectionsDocumentsAreRegisteredAgainOrMetAgainAsTheReadAsks)
{
    IPelna* held = addDocument("実施報告書.pdf", "実施報告書");
    ASSERT_NE(held, nullptr);
    reporttest::recordOf(held).setData("ドキュメントファイル名", "JISSI.PDF");
    const std::string heldPath = dynamic_cast<PelnaRealFile&>(held->getRole(ROLE_REALFILE)).getPath();
    const std::string other = (root / "source" / "協議書.pdf").string();
    reporttest::writeFile(other, "x");
    const std::string list = "<survdoc>" + documentEntry(cp932::toUpper(heldPath), "精度管理表") +
                             documentEntry(other, "協議書") + "</survdoc>";

    // A normal read: the document held under the path (in other letters) takes the values.
    {
        InfoReader reader(rules_survey_200::Rule::getInstance());
        XcsXmlNode read = section(list);
        EXPECT_TRUE(reader.action(read, true));
        ASSERT_EQ(all(DOCUMENT_FILE).size(), 2u);
        EXPECT_EQ(all(DOCUMENT_FILE)[0], held);
        EXPECT_EQ(valuesOf(held, {"ドキュメント種類"}), Texts{"精度管理表"});
        EXPECT_EQ(valuesOf(all(DOCUMENT_FILE)[1], {"ドキュメント種類"}), Texts{"協議書"});
        EXPECT_EQ(takeLog(), Texts{});
    }
    const std::string twice = "ファイル登録: 既に同じファイルが登録されています。" + heldPath;
    auto overwritten = [](const std::string& element) {
        return "上書き: 「JISSI.PDF」の「" + element + "」項目のデータを上書きしました。";
    };
    struct Case {
        int mode;
        std::size_t documents;  // afterwards; two are held
        Texts log;
    };
    // Taking over the held document also logs each value it replaces (the normal read above
    // wrote its path in capitals).
    const std::vector<Case> cases = {
        {0, 3, {twice, overwritten("survdocfilepath"), overwritten("ドキュメント種類")}},
        {1, 2, {twice}},
        {2, 3, {twice, overwritten("ドキュメント種類")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        const std::size_t before = all(DOCUMENT_FILE).size();
        const std::string third = (root / "source" / ("追加" + std::to_string(c.mode) + ".pdf")).string();
        reporttest::writeFile(third, "x");
        InfoReader reader(rules_survey_200::Rule::getInstance());
        XcsXmlNode taken = section("<survdoc>" + documentEntry(heldPath, "特記仕様書") + documentEntry(third, "その他資料") +
                                   "</survdoc>");
        EXPECT_TRUE(reader.actionTaking(taken, c.mode));
        EXPECT_EQ(all(DOCUMENT_FILE).size(), before + c.documents - 2);
        EXPECT_EQ(takeLog(), c.log);
        EXPECT_EQ(valuesOf(held, {"ドキュメント種類"}), Texts{c.mode == 1 ? "精度管理表" : "特記仕様書"});
        reporttest::recordOf(held).setData("ドキュメント種類", "精度管理表");
    }
}

TEST_F(SurveyInfo200, anEntryWithoutAPathIsPassedOverAndTheListAnswersFalse)
{
    const std::string present = (root / "source" / "協議書.pdf").string();
    reporttest::writeFile(present, "x");
    InfoReader reader(rules_survey_200::Rule::getInstance());
    XcsXmlNode read = section("<survdoc>" + documentEntry("", "協議書") + documentEntry(present, "協議書") + "</survdoc>");
    EXPECT_FALSE(reader.action(read, true));
    ASSERT_EQ(all(DOCUMENT_FILE).size(), 1u) << "the following entry is still read";
    EXPECT_EQ(dynamic_cast<PelnaRealFile&>(all(DOCUMENT_FILE).front()->getRole(ROLE_REALFILE)).getPath(), present);
}

TEST_F(SurveyInfo200, theProjectFileBringsBackAreasSurveyInfoRecordsAndDocuments)
{
    IPelna* area = addArea("本町地区");
    ASSERT_NE(area, nullptr);
    IPelna* record = addInfo(CHIKEI, "T01A",
                             {{"測量区分", "地形測量"}, {"測量細区分", "T01A"}, {"測量区域No", "1"}, {"等級", "1級"},
                              {"測量成果フォルダパス名", "/SURVEY/CHIKEI/DATA/T01A"},
                              {"測量記録フォルダパス名", "/SURVEY/CHIKEI/WORK/T01A"}});
    ASSERT_NE(record, nullptr);
    ASSERT_NE(addInfo(KITEN, "", {{"測量区分", "基準点測量"}, {"測量細区分", "K01"}, {"測量区域No", "1"}}), nullptr);
    ASSERT_NE(addDocument("実施報告書.pdf", "実施報告書"), nullptr);
    const Texts elements = {"測量区分", "測量細区分", "測量区域No", "等級", "測量成果フォルダパス名", "測量記録フォルダパス名"};
    const Texts before = valuesOf(record, elements);

    const std::string project = (root / "project.qds").string();
    ASSERT_TRUE(AssistFileOperator(PRODUCT).createAssistFile(project));
    removeProject();
    AssistFileOperator reader(PRODUCT);
    ASSERT_TRUE(reader.initRead(project));
    buildProject();
    ASSERT_TRUE(reader.readAssistFile());

    ASSERT_EQ(all(LOCATION_RECORD).size(), 1u);
    EXPECT_EQ(namesIn(CHIKEI), Texts{"T01A"});
    ASSERT_EQ(all(CHIKEI_INFO).size(), 1u);
    EXPECT_EQ(valuesOf(all(CHIKEI_INFO).front(), elements), before);
    EXPECT_TRUE(related(all(LOCATION_RECORD).front(), all(CHIKEI_INFO).front()));
    EXPECT_EQ(namesIn(KITEN), Texts{"K01"}) << "a control-point record stands under its subdivision";
    ASSERT_EQ(all(DOCUMENT_FILE).size(), 1u);
    EXPECT_EQ(valuesOf(all(DOCUMENT_FILE).front(), {"ドキュメント種類"}), Texts{"実施報告書"});
    EXPECT_EQ(exchangeEntries(), Texts{});
}

class SurveyInfo110 : public surveytest::KindFixture {
protected:
    SurveyInfo110() : KindFixture("DEF_2003_3", "V110") {}
};

TEST_F(SurveyInfo110, aSubdivisionIsTakenAsReadWithoutLogADocumentHeldAlreadyIsNotTakenAgainAndEarlierEntriesStay)
{
    ASSERT_NE(addInfo(CHIKEI, "T0Z"), nullptr);
    IPelna* held = addDocument("実施報告書.pdf", "実施報告書");
    ASSERT_NE(held, nullptr);
    const std::string heldPath = dynamic_cast<PelnaRealFile&>(held->getRole(ROLE_REALFILE)).getPath();
    {
        CommonMasterOperator master(CoreMain::getCommonMasterManager(PRODUCT)->getMaster({PRODUCT, MT_ASSISTFILE}),
                                    true);
        ASSERT_TRUE(master.initData());
        MasterData earlier = master.appendData();
        ASSERT_FALSE(earlier.isNull());
        earlier.setParam(CommonMasterOperator::PRT_TARGET, MasterItem("TEMPSURVEY"));
        earlier.setParam(CommonMasterOperator::PRT_DISP, MasterItem("WORK"));
    }
    InfoReader reader(rules_survey_110::Rule::getInstance());
    XcsXmlNode read = section(location("3", "本町") +
                              info("地形測量", "T01", "3", "/SURVEY/CHIKEI/DATA/T01", "/SURVEY/CHIKEI/WORK/T01") +
                              "<survdoc>" + documentEntry(heldPath, "協議書") + "</survdoc>");
    // 1.10 registers the document anew, which the registration refuses for a path the folder holds.
    EXPECT_FALSE(reader.action(read, true));
    // T01 less its last character is T0: the series of T0Z, whose next name is T01.
    EXPECT_EQ(namesIn(CHIKEI), (Texts{"T0Z", "T01"}));
    IPelna* record = all(CHIKEI_INFO).back();
    EXPECT_EQ(valuesOf(record, {"測量細区分", "測量区域No"}), (Texts{"T01", "1"}));
    EXPECT_TRUE(related(all(LOCATION_RECORD).front(), record));
    EXPECT_EQ(takeLog(), Texts{});
    EXPECT_EQ(all(DOCUMENT_FILE).size(), 1u);
    EXPECT_EQ(valuesOf(held, {"ドキュメント種類"}), Texts{"実施報告書"});
    EXPECT_EQ(exchangeEntries(), Texts{"WORK||"}) << "1.10 leaves the entries of an earlier read";
}

}  // namespace
