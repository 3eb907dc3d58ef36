/*
 * Sets up a survey project whose masters have been extended for the tests, and offers helpers that
 * add records and run a checker over them. SetUp names the edition's guideline, lets the base
 * fixture build the project and then keeps the SURVEY folder, below which the helpers place their
 * objects. Areas and kind folders go in before DOC, which docFolder finds by searching from the
 * end. The helpers write values through set, which fails the test when an element is refused. run
 * turns a checker's stops into plain strings that tests compare in order.
 */
#include "checkfixture.h"

#include <fstream>

#include "core/rules/idatachecker.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnamedia.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treenode.h"
#include "masterrows.h"
#include "rules/rules_survey_100/surveytypes.h"

namespace fs = std::filesystem;
using namespace brisco;

namespace surveytest {

namespace {

// These types receive the same set of schema rows, and their existing sections are removed first,
// so a type added here gets both.
constexpr unsigned INFO_TYPES[] = {rules_survey_100::KITEN_INFO, rules_survey_100::SUIJUN_INFO,
                                   rules_survey_100::ROSEN_INFO, rules_survey_100::TISEKI_INFO};

}  // namespace

CheckFixture::CheckFixture(std::string tag, std::string schemaFolder)
    : m_tag(std::move(tag)), m_schemaFolder(std::move(schemaFolder))
{
}

void CheckFixture::SetUp()
{
    // Filled in before the base SetUp, because that call is what builds the project; the folder
    // can be fetched only after it.
    moreGuidelines = {{rules_survey_100::SURVEY_FOLDER, m_tag}};
    SurveyFixture::SetUp();
    folder = first(rules_survey_100::SURVEY_FOLDER);
    // A failed ASSERT leaves this function only. A derived SetUp that called it carries on with
    // its next line, so it has to check what it uses itself.
    ASSERT_NE(folder, nullptr);
}

// What a kind module's master set adds, written into the test's copy before the core reads it.
void CheckFixture::prepareUserMasters()
{
    // The folder entry ends in 0, whereas the record entries below repeat their type number there,
    // the same number under which their schema rows are written.
    std::string objects = structEntry(6004, ROLE_FOLDER, "KITEN", 0);
    std::string rows;
    // 1.00 names the survey-info record "測量種類細部情報": its "測量情報" is the management record's block.
    const std::string top = m_schemaFolder == "V100" ? "測量種類細部情報" : "測量情報";
    for (unsigned type : INFO_TYPES) {
        objects += structEntry(type, ROLE_XMLDATA | ROLE_RELATE, "測量情報" + std::to_string(type), type);
        // The row with an empty parent is the top element; the rows of the inner loop name it as
        // their parent, so both must use the same text.
        rows += schemaRow(top, "", type, 0);
        // The second value is the special number that marks an element for the rules; 0 leaves it
        // an ordinary element, found by its name alone.
        for (const auto& [element, special] : std::vector<std::pair<std::string, unsigned>>{
                 {"測量区域No", rules_survey_100::AREA_REFERENCE},
                 {"測量区分", rules_survey_100::SURVEY_CLASS},
                 {"等級", rules_survey_100::GRADE},
                 {"地図情報レベル", rules_survey_100::MAP_LEVEL},
                 {"点数", 0},
                 {"モデル数", 0},
                 {"測量成果フォルダパス名", rules_survey_100::RESULT_FOLDER_PATH},
                 {"成果種類数", rules_survey_100::RESULT_KIND_COUNT}})
            rows += schemaRow(element, top, type, special);
    }
    // A result-kind record of the control-point survey.
    objects += structEntry(RESULT_KIND, ROLE_XMLDATA | ROLE_VIRTUALFILE | ROLE_RELATE, "観測手簿", RESULT_KIND);
    rows += schemaRow("成果種類情報", "", RESULT_KIND, 0);
    for (const auto& [element, special] : std::vector<std::pair<std::string, unsigned>>{
             {"成果種類フォルダ名", rules_survey_100::RESULT_KIND_FOLDER},
             {"細区分フォルダ名", rules_survey_100::VIRTUAL_SUBDIVISION_FOLDER},
             {"細区分", rules_survey_100::VIRTUAL_SUBDIVISION}})
        rows += schemaRow(element, "成果種類情報", RESULT_KIND, special);
    const fs::path survey = userSet / "schema" / "SURVEY";
    // The entries go in front of the closing tag of this edition's block, for example
    // "</DEF_2002_7", so other editions' blocks stay as they are.
    insertBefore(survey / "STRUCT.XML", "></" + m_tag, objects);
    // Removal has to come before the insertion below: done afterwards it would take out the new
    // rows too, as they carry the same types.
    for (unsigned type : INFO_TYPES)
        removeSection(survey / m_schemaFolder / "SCHEMAMST.XML", type);
    insertBefore(survey / m_schemaFolder / "SCHEMAMST.XML", "</schemamaster>", rows);
}

IPelna* CheckFixture::docFolder()
{
    // DOC is the SURVEY folder's last child: found from the end, so that many records are made
    // in linear time.
    for (TreeNode* node = folder->getTreeMainRef()->getLastChild(); node; node = node->getPreviousSibling()) {
        // A node may have no reference, so that is tested before its type is read.
        if (node->getReference() && node->getReference()->getType().pelnaID == rules_survey_100::DOC_FOLDER)
            return node->getReference();
    }
    // With no DOC folder the callers pass this null on to make as the position or the parent.
    return nullptr;
}

IPelna* CheckFixture::area(const std::string& number, const std::vector<std::string>& boundaries)
{
    // Passing DOC as the last argument puts the record in front of it, which keeps DOC the last
    // child and the search in docFolder short.
    IPelna* record =
        make(rules_survey_100::LOCATION_RECORD, ROLE_XMLDATA | ROLE_RELATE, folder, "場所情報", docFolder());
    set(record, "測量区域番号", number);
    const char* names[] = {"西側境界座標経度", "東側境界座標経度", "北側境界座標緯度", "南側境界座標緯度"};
    // Values are matched to names by position: two values set west and east and leave north and
    // south unset, and a fifth would be ignored.
    for (std::size_t i = 0; i < boundaries.size() && i < 4; ++i)
        set(record, names[i], boundaries[i]);
    return record;
}

IPelna* CheckFixture::kindFolder(unsigned type, const std::string& name)
{
    return make(type, ROLE_FOLDER, folder, name, docFolder());
}

IPelna* CheckFixture::info(unsigned type, IPelna* kind, const std::vector<std::pair<std::string, std::string>>& values)
{
    // The values are set in the order given, so an element named twice is written twice.
    IPelna* record = make(type, ROLE_XMLDATA | ROLE_RELATE, kind, "測量情報");
    for (const auto& [element, value] : values)
        set(record, element, value);
    return record;
}

IPelna* CheckFixture::resultKind(IPelna* parent, const std::vector<std::pair<std::string, std::string>>& values)
{
    IPelna* record = make(RESULT_KIND, ROLE_XMLDATA | ROLE_VIRTUALFILE | ROLE_RELATE, parent, "観測手簿");
    for (const auto& [element, value] : values)
        set(record, element, value);
    return record;
}

IPelna* CheckFixture::document(const std::string& name, const std::string& kind, bool delivered)
{
    const fs::path path = root / name;
    // The temporary stream is closed at the end of this statement, so the file is complete on disk
    // before its path is given to the object.
    std::ofstream(path, std::ios::binary) << "document";
    // Both branches are made unsigned so that the conditional has one type to combine with the
    // other roles.
    const unsigned roles = ROLE_REALFILE | ROLE_XMLDATA | (delivered ? unsigned{ROLE_MEDIA} : 0u);
    IPelna* doc = make(rules_survey_100::DOCUMENT_FILE, roles, docFolder(), name);
    // The cast is to a reference, so a role object of another class throws std::bad_cast here
    // instead of yielding null.
    dynamic_cast<PelnaRealFile&>(doc->getRole(ROLE_REALFILE)).setPath(path.string());
    // A delivered document read from the first medium.
    if (delivered)
        dynamic_cast<PelnaMedia&>(doc->getRole(ROLE_MEDIA)).setMediaNum(1);
    set(doc, "ドキュメント種類", kind);
    return doc;
}

void CheckFixture::set(IPelna* record, const std::string& element, const std::string& value)
{
    // This is an EXPECT, so a refused element is reported by name and the remaining values are
    // still set.
    EXPECT_TRUE(reporttest::recordOf(record).setData(element, value)) << element;
}

void CheckFixture::nameStorageFolders(IPelna* management, bool cadastral)
{
    std::vector<std::pair<std::string, std::string>> names = {
        {"基準点測量成果格納用フォルダ名", "KITEN"}, {"水準測量成果格納用フォルダ名", "SUIJUN"},
        {"地形測量成果格納用フォルダ名", "CHIKEI"},  {"路線測量成果格納用フォルダ名", "ROSEN"},
        {"河川測量成果格納用フォルダ名", "KASEN"},   {"用地測量成果格納用フォルダ名", "YOUCHI"},
        {"ドキュメント格納用フォルダ名", "DOC"}};
    if (cadastral)
        names.emplace_back("地籍調査成果格納用フォルダ名", "TISEKI");
    for (const auto& [element, name] : names)
        set(management, element, name);
}

std::string CheckFixture::text(const CheckResult& result)
{
    // The separators are written even for empty parts: a finding without an item ends in a bar,
    // and expected strings must do the same.
    return result.kind + "|" + result.message + "|" + result.item;
}

std::vector<std::string> CheckFixture::run(IDataChecker& checker, std::vector<IPelna*>* stops)
{
    std::vector<std::string> findings;
    // checkData starts the run and checkNextData resumes it after each stop, until one of them
    // returns false. A run that stops twice, with one and then two results, gives three strings
    // but two entries in stops, so the two lists cannot be paired by index.
    for (bool more = checker.checkData(); more; more = checker.checkNextData()) {
        EXPECT_FALSE(checker.getCheckResults().empty()) << "a stop without findings";
        // Stops are appended to whatever the caller's vector already holds.
        if (stops)
            stops->push_back(checker.getCurrentObject());
        for (const CheckResult& result : checker.getCheckResults()) {
            EXPECT_EQ(result.mark, "×") << text(result);
            findings.push_back(text(result));
        }
    }
    return findings;
}

}  // namespace surveytest
