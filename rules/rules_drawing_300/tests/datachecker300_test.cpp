// The DRAWING 3.00 data check over the shipped masters: the guideline's own findings word for
// word, the standard-layer and drawing-type tests among them.

#include <functional>
#include <list>
#include <ostream>
#include <string>
#include <vector>

#include "core/rules/checkresult.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnaxmldata.h"
#include "drawing300fixture.h"
#include "rules/rules_drawing_300/rule.h"

using namespace brisco;
using namespace drawingtest;
using namespace drawing300test;

namespace {

// Holds references, not copies: a case's edit goes straight into the project's records, and the
// check that follows sees it.
struct Project {
    PelnaXmlData& management;
    PelnaXmlData& drawing;
    Drawing300Fixture& fixture;
};

struct FindingCase {
    const char* what;
    // Runs after the project has been filled with valid data, so the findings listed below come
    // from this edit alone.
    std::function<void(Project&)> change;
    // kind|message|element|repeatIndex|repeatParent|parentIndex
    std::vector<std::string> findings;
};

// googletest finds this by argument-dependent lookup and prints the case's own words in place of a
// byte dump of the struct.
void PrintTo(const FindingCase& c, std::ostream* out)
{
    *out << c.what;
}

class Drawing300Check : public Drawing300Fixture, public ::testing::WithParamInterface<FindingCase> {
protected:
    // The guideline's own findings of a whole pass, in order.
    std::vector<std::string> findings()
    {
        // Made anew for each call, so no position or result of an earlier pass can enter this one.
        rules_drawing_300::DataChecker checker(rules_drawing_300::Rule::getInstance());
        std::vector<std::string> found;
        // Both calls answer true while the pass stands at an object with findings. The results
        // have to be taken inside the loop, because checkNextData moves on from that object.
        // Findings of other kinds are dropped, so a case lists the guideline's own and nothing
        // more.
        for (bool more = checker.checkData(); more; more = checker.checkNextData())
            for (const CheckResult& r : checker.getCheckResults())
                if (r.kind == "共通情報" || r.kind == "図面情報")
                    found.push_back(r.kind + "|" + r.message + "|" + r.item + "|" + std::to_string(r.repeatIndex) +
                                    "|" + r.repeatParent + "|" + std::to_string(r.parentIndex));
        return found;
    }
};

// Adds one further group at the end, whatever the name says. Group 0 needs no call, the first call
// makes room for index 1 and a second call for index 2; the callers then fill the group by that
// index.
void twoGroups(PelnaXmlData& record, const char* group)
{
    record.createCompositeElement(group, -1);
}

TEST_P(Drawing300Check, theFindingsOfTheGuidelinesRules)
{
    // The order matters: the drawing is registered, filled with valid values, changed by the case
    // and only then checked. Filling after the change would overwrite values such as the work type
    // or the sub-folder name.
    IPelna* drawing = registerDrawing("plan.P21");
    ASSERT_NE(drawing, nullptr);
    fill300(drawing, "PL", "1");
    Project project{recordOf(first(DRAWING_XML)), recordOf(drawing), *this};
    GetParam().change(project);
    EXPECT_EQ(findings(), GetParam().findings);
}

// The tail shared by the finding of the common information and that of a drawing. The cases wrap
// their first literal in std::string because two character pointers cannot be joined with +.
const char* const RANGE_001 = "001～035あるいは100～999の値を記入しなければなりません。";

INSTANTIATE_TEST_SUITE_P(
    Cases, Drawing300Check,
    ::testing::Values(
        FindingCase{"valid data", [](Project&) {}, {}},
        FindingCase{"work types 035 and 100 pass, 036 fails at its place",
                    [](Project& p) { p.management.setData("対象工種-数値", std::list<std::string>{"001", "035", "100", "036"}); },
                    {std::string("共通情報|「対象工種-数値」は、") + RANGE_001 + "|対象工種-数値|3||0"}},
        FindingCase{"a work type 099, and abc read as 0",
                    [](Project& p) { p.management.setData("対象工種-数値", std::list<std::string>{"001", "099", "abc"}); },
                    {std::string("共通情報|「対象工種-数値」は、") + RANGE_001 + "|対象工種-数値|1||0",
                     std::string("共通情報|「対象工種-数値」は、") + RANGE_001 + "|対象工種-数値|2||0"}},
        FindingCase{"an empty second work type",
                    [](Project& p) { p.management.setData("対象工種-数値", std::list<std::string>{"001", ""}); },
                    {"共通情報|値を記入しなければなりません。|対象工種-数値|1||0"}},
        FindingCase{"an added work type out of range and without summary",
                    [](Project& p) {
                        // Group 0 breaks two rules at once: 050 lies below 100, and no summary is
                        // given. Both findings carry parent index 0, the range before the summary.
                        // Group 1 has the lowest allowed value, 100, with a summary and stays
                        // silent.
                        p.management.setData("追加工種", 0, "追加対象工種-数値", "050");
                        twoGroups(p.management, "追加工種");
                        p.management.setData("追加工種", 1, "追加対象工種-数値", "100");
                        p.management.setData("追加工種", 1, "追加対象工種-概要", "概要");
                    },
                    {"共通情報|「追加対象工種-数値」は、100～999の値を記入しなければなりません。|追加対象工種-数値|0|追加工種|0",
                     "共通情報|工種を追加した場合、概要を記入しなければなりません。|追加対象工種-概要|0|追加工種|0"}},
        FindingCase{"two sub-folders of one name, the second without summary",
                    [](Project& p) {
                        // The duplicate is reported at the later of the two equal names, so both
                        // findings carry parent index 1. The third group has a summary but no name
                        // and brings no finding: a summary is demanded for a name, not the other
                        // way round.
                        p.management.setData("サブフォルダ", 0, "追加サブフォルダ名称", "ROAD01");
                        p.management.setData("サブフォルダ", 0, "追加サブフォルダ名称の概要", "一工区");
                        twoGroups(p.management, "サブフォルダ");
                        p.management.setData("サブフォルダ", 1, "追加サブフォルダ名称", "ROAD01");
                        twoGroups(p.management, "サブフォルダ");
                        p.management.setData("サブフォルダ", 2, "追加サブフォルダ名称の概要", "名前なし");
                    },
                    {"共通情報|名称が重複しています。|追加サブフォルダ名称|0|サブフォルダ|1",
                     "共通情報|サブフォルダを追加した場合、概要を記入しなければなりません。|追加サブフォルダ名称の概要|0|"
                     "サブフォルダ|1"}},
        FindingCase{"a geodetic datum 2 fails, abc passes",
                    [](Project& p) { p.drawing.setData("測地系", "2"); },
                    {"図面情報|「測地系」は、00～01の値を記入しなければなりません。|測地系|0||0"}},
        FindingCase{"coordinates without geodetic datum",
                    [](Project& p) { p.drawing.setData("基準点情報緯度", "0352250"); },
                    {"図面情報|基準点情報の座標を記入する場合は、測地系を記入しなければなりません。|測地系|0||0"}},
        FindingCase{"a coordinate-system number 20",
                    [](Project& p) {
                        // With a datum given, the finding of the case above, coordinates without
                        // one, cannot come in. What is left is 20, one past the upper bound of 19.
                        p.drawing.setData("測地系", "01");
                        p.drawing.setData("基準点情報平面直角座標系番号", "20");
                    },
                    {"図面情報|「基準点情報平面直角座標系番号」は、01～19の値を記入しなければなりません。|"
                     "基準点情報平面直角座標系番号|0|平面直角座標|0"}},
        FindingCase{"a drawing's work type the common information does not declare",
                    [](Project& p) { p.drawing.setData("対象工種-数値", "002"); },
                    {"図面情報|共通情報の対象工種-数値に設定されていません。|対象工種-数値|0||0"}},
        FindingCase{"a drawing's work type 036",
                    [](Project& p) {
                        // 036 is declared in the common information as well; otherwise the drawing
                        // would be reported as using an undeclared work type. The one value then
                        // fails twice, at index 1 of the common list and at index 0 of the
                        // drawing.
                        p.management.setData("対象工種-数値", std::list<std::string>{"001", "036"});
                        p.drawing.setData("対象工種-数値", "036");
                    },
                    {std::string("共通情報|「対象工種-数値」は、") + RANGE_001 + "|対象工種-数値|1||0",
                     std::string("図面情報|「対象工種-数値」は、") + RANGE_001 + "|対象工種-数値|0||0"}},
        FindingCase{"a drawing outside the sub-folder its record names",
                    [](Project& p) { p.drawing.setData("格納サブフォルダ", "ROAD01"); },
                    {"図面情報|サブフォルダ\"ROAD01\"に存在しません。|格納サブフォルダ|0||0"}},
        FindingCase{"a new layer that is a standard layer, one twice, one without summary",
                    [](Project& p) {
                        // One fault for each group: group 0 takes a standard name, group 1 lacks
                        // its summary, group 2 repeats the name of group 1. The findings come in
                        // group order, and the repeated name is charged to group 2, not to the
                        // first holder.
                        p.drawing.setData("新規レイヤ", 0, "新規レイヤ-略語", "D-BGD");
                        p.drawing.setData("新規レイヤ", 0, "新規レイヤ-概要", "背景");
                        twoGroups(p.drawing, "新規レイヤ");
                        p.drawing.setData("新規レイヤ", 1, "新規レイヤ-略語", "D-XYZ");
                        twoGroups(p.drawing, "新規レイヤ");
                        p.drawing.setData("新規レイヤ", 2, "新規レイヤ-略語", "D-XYZ");
                        p.drawing.setData("新規レイヤ", 2, "新規レイヤ-概要", "独自");
                    },
                    {"図面情報|基準に規定されています。|新規レイヤ-略語|0|新規レイヤ|0",
                     "図面情報|レイヤを追加した場合、概要を記入しなければなりません。|新規レイヤ-概要|0|新規レイヤ|1",
                     "図面情報|名称が重複しています。|新規レイヤ-略語|0|新規レイヤ|2"}},
        FindingCase{"a new layer with an empty name and no summary",
                    [](Project& p) { p.drawing.setData("新規レイヤ", 0, "新規レイヤ-概要", ""); }, {}},
        FindingCase{"an added drawing type that is a standard one of the work type",
                    [](Project& p) { p.drawing.setData("追加図面種類-略語", "PF"); },
                    {"図面情報|基準に規定されています。|追加図面種類-略語|0||0"}},
        FindingCase{"an added drawing type of another work type only",
                    [](Project& p) { p.drawing.setData("追加図面種類-略語", "GE"); }, {}}));

// IsSame and the masters behind IsStanderdLayer: road drawings (001) take the layer group RD.
class LayerChecker : public rules_drawing_300::DataChecker {
public:
    using rules_drawing_300::DataChecker::DataChecker;
    using rules_drawing_300::DataChecker::IsSame;
};

// Asks the layer questions directly, without a pass over the project. A layer counts as standard
// only for its work type and drawing type together: D-BGD passes for 001 with PL, but not with the
// type ZZ or the work type 099.
TEST_F(Drawing300Fixture, standardLayersAreThoseOfTheWorkTypesGroupAndTheDrawingType)
{
    LayerChecker checker(rules_drawing_300::Rule::getInstance());
    struct Case {
        const char* work;
        const char* type;
        const char* layer;
        bool standard;
    };
    // For 001 and PL the leading letters D, S, C and M pass and X does not. A name that ends at
    // its hyphen is no layer, while one digit behind BGD, 0 included, is still accepted.
    const Case cases[] = {
        {"001", "PL", "D-BGD", true},  {"001", "PL", "S-TTL", true},  {"001", "PL", "C-STR", true},
        {"001", "PL", "M-DIM", true},  {"001", "PL", "X-BGD", false}, {"001", "PL", "S-", false},
        {"001", "PL", "", false},      {"001", "PL", "D-BGD1", true}, {"001", "PL", "D-BGD0", true},
        {"001", "PL", "D-XYZ", false}, {"001", "ZZ", "D-BGD", false}, {"099", "PL", "D-BGD", false},
        {"004", "DT", "D-STR", true},
    };
    for (const Case& c : cases) {
        // The loop has a single expectation, so the trace is what tells which row failed.
        SCOPED_TRACE(std::string(c.work) + " " + c.type + " " + c.layer);
        EXPECT_EQ(checker.IsStanderdLayer(c.work, c.type, c.layer), c.standard);
    }
    struct Pattern {
        const char* pattern;
        const char* layer;
        bool same;
    };
    // The pattern is held against the part behind the hyphen. BGD? needs exactly one more
    // character, so it takes S-BGD1 and refuses S-BGD. Do not take ? for a plain wildcard, though:
    // TL0? is expected to refuse S-TL01.
    const Pattern patterns[] = {{"BGD?", "S-BGD1", true}, {"TL0?", "S-TL01", false}, {"BGD", "S-BGD", true},
                                {"BGD", "S-BGD1", false}, {"BGD?", "S-", false},    {"BGD?", "S-BGD", false},
                                {"?", "S-A", true}};
    for (const Pattern& p : patterns) {
        SCOPED_TRACE(std::string(p.pattern) + " " + p.layer);
        EXPECT_EQ(checker.IsSame(p.pattern, p.layer), p.same);
    }
}

TEST_F(Drawing300Fixture, aPassStopsAtEachObjectWithFindingsAndGoesOnAfterIt)
{
    IPelna* first = registerDrawing("a.P21");
    IPelna* second = registerDrawing("b.P21");
    IPelna* third = registerDrawing("c.P21");
    // Stops here on a failed registration, since the lines below use all three pointers.
    ASSERT_TRUE(first && second && third);
    fill300(first, "PL", "1");
    fill300(second, "PL", "2");
    fill300(third, "PL", "3");
    // Both values lie outside 00 to 01, so the second and third drawings have a finding each and
    // the first has none.
    recordOf(second).setData("測地系", "5");
    recordOf(third).setData("測地系", "7");
    rules_drawing_300::DataChecker checker(rules_drawing_300::Rule::getInstance());
    std::vector<IPelna*> stops;
    // The current object is read before the pass moves on; afterwards it would be the next stop.
    for (bool more = checker.checkData(); more; more = checker.checkNextData())
        stops.push_back(checker.getCurrentObject());
    // Compares pointers in order: the drawing without findings is passed over, and the stop at the
    // second does not end the pass.
    EXPECT_EQ(stops, (std::vector<IPelna*>{second, third}));
}

}  // namespace
