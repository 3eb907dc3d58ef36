// The DRAWING folder's delivery names and data check over the shipped DRAWING 1.00 masters.

#include <string>
#include <vector>

#include "core/rules/checkresult.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnaxmldata.h"
#include "drawingfixture.h"
#include "rules/rules_drawing_100/datachecker.h"
#include "rules/rules_drawing_100/namingrule.h"
#include "rules/rules_drawing_100/rule.h"

using namespace brisco;
using namespace drawingtest;

namespace {

using DrawingNaming = DrawingFixture;
using DrawingCheck = DrawingFixture;

// Covers the three outcomes of a drawing's name: computed, stored, and none. Each row also checks
// what the record holds afterwards, because asking for a name may empty the stored one.
TEST_F(DrawingNaming, aDrawingIsNamedFromItsPartsOrKeepsItsStoredName)
{
    struct Case {
        const char* file;
        const char* lifeCycle;
        const char* reference;
        const char* type;
        const char* serial;
        const char* revision;
        const char* stored;
        const char* name;
        // Stays empty in the rows with a computed name, since that name is answered but not
        // written to the record.
        const char* storedAfter;
    };
    const Case cases[] = {
        {"plan.P21", "D", "0", "PL", "1", "Z", "", "D0PL001Z.P21", ""},
        {"plan.sfc", "C", "1", "ST", "12", "A", "", "C1ST012A.sfc", ""},
        {"plan.P21", "D", "0", "PL", "1234", "Z", "", "D0PL1234Z.P21", ""},
        // Incomplete parts with a valid serial number keep the name the record holds.
        {"plan.P21", "D", "0", "PL", "1", "", "D0PL001A.P21", "D0PL001A.P21", "D0PL001A.P21"},
        // Without a valid serial number there is no name, and the stored one is emptied.
        {"plan.P21", "D", "0", "PL", "0", "Z", "D0PL000Z.P21", "", ""},
        {"plan.P21", "D", "0", "PL", "", "Z", "D0PL001Z.P21", "", ""},
        {"plan.P21", "D", "0", "PL", "12a", "Z", "D0PL012Z.P21", "", ""},
    };
    rules_drawing_100::NamingRule naming(rules_drawing_100::Rule::getInstance());
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + c.serial + " " + c.revision);
        // each case registers a file of its own, a folder never holding one file twice
        IPelna* drawing = registerDrawing(std::to_string(index++) + c.file);
        ASSERT_NE(drawing, nullptr);
        fill(drawing, c.lifeCycle, c.reference, c.type, c.serial, c.revision);
        // Stored before the name is asked for, so that the rows without a valid serial number have
        // something to be emptied.
        recordOf(drawing).setData("図面ファイル名", c.stored);
        EXPECT_EQ(naming.getImageFileName(drawing), c.name);
        EXPECT_EQ(recordOf(drawing).getData("図面ファイル名"), c.storedAfter);
        // The name offered is accepted and ignored; only the answer is checked.
        EXPECT_TRUE(naming.setImageFileName(drawing, "OTHER.P21"));
    }
    EXPECT_EQ(naming.getImageFileName(first(DRAWING_FOLDER)), "DRAWING");
    EXPECT_EQ(naming.getImageFileName(first(DRAWING_XML)), "DRAWING.XML");
}

// The four fields of a check result that the test compares; the element comes from the result's
// item.
struct Finding {
    std::string kind;
    std::string message;
    std::string element;
    std::string mark;
    bool operator==(const Finding&) const = default;
};

// Found by googletest through the type's namespace, so a failed comparison prints readable
// findings instead of raw bytes.
void PrintTo(const Finding& f, std::ostream* out)
{
    *out << f.kind << "|" << f.message << "|" << f.element << "|" << f.mark;
}

// Each row spoils at most one part of a drawing, so the expected list holds one finding, or none
// for the complete drawing. Lists are compared whole, so an extra finding fails the row as well.
TEST_F(DrawingCheck, findingsOfEachDrawingNameWhatIsWrongWithIt)
{
    struct Case {
        const char* what;
        const char* type;
        const char* serial;
        const char* revision;
        std::vector<Finding> findings;
    };
    // The element is left blank here and filled in by the helper below, as the required-entry
    // findings differ in nothing else.
    const Finding required{"入力必須", "必須項目に入力されていません。", "", "×"};
    auto missing = [&](const char* element) {
        Finding f = required;
        f.element = element;
        return f;
    };
    const std::vector<Case> cases = {
        {"complete", "PL", "1", "Z", {}},
        {"no drawing type", "", "1", "Z", {missing("図面種類")}},
        {"no revision", "PL", "1", "", {missing("改訂履歴")}},
        {"no serial number", "PL", "", "Z", {missing("図面番号")}},
        {"a serial number with a letter", "PL", "1a", "Z",
         {{"データ表現", "半角数字で記入しなければなりません。（「a」は使用できません。）", "図面番号", "×"}}},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A file and a reference number of its own, so that no drawing repeats another.
        const std::string number = std::to_string(index++);
        IPelna* drawing = registerDrawing("plan" + number + ".P21");
        ASSERT_NE(drawing, nullptr);
        fill(drawing, "D", number, c.type, c.serial, c.revision);
        // Set after the parts are in the record, because the delivery name depends on them.
        recordOf(drawing).setData("図面ファイル名", drawing->getImageName());
        rules_drawing_100::DataChecker checker(rules_drawing_100::Rule::getInstance());
        std::vector<Finding> found;
        // The first call starts the walk and the second moves it on; results belong to the object
        // current at that moment and must be read before the next step.
        for (bool more = checker.checkData(); more; more = checker.checkNextData()) {
            // Drawings of earlier rows are still registered and are walked again, so their
            // findings have to be left out.
            if (checker.getCurrentObject() != drawing)
                continue;
            for (const CheckResult& result : checker.getCheckResults())
                found.push_back({result.kind, result.message, result.item, result.mark});
        }
        EXPECT_EQ(found, c.findings);
    }
}

// Two different files with equal parts and the same extension both come to D0PL001Z.P21. The
// repetition must be reported once, at the later drawing.
TEST_F(DrawingCheck, aRepeatedDeliveryNameIsReportedAtTheSecondDrawingInEveryRun)
{
    IPelna* one = registerDrawing("one.P21");
    IPelna* two = registerDrawing("two.P21");
    ASSERT_NE(one, nullptr);
    ASSERT_NE(two, nullptr);
    for (IPelna* drawing : {one, two}) {
        fill(drawing, "D", "0", "PL", "1", "Z");
        recordOf(drawing).setData("図面ファイル名", drawing->getImageName());
    }
    // A new checker is made for each run over unchanged data. Names remembered from the first run
    // would make the second one report the first drawing too.
    for (int run = 0; run < 2; ++run) {
        rules_drawing_100::DataChecker checker(rules_drawing_100::Rule::getInstance());
        std::vector<std::string> found;
        // The leading digit tells where the finding was made: 1 for the second drawing, 0 for
        // another object. No filter is applied, so a finding elsewhere fails the test as well.
        for (bool more = checker.checkData(); more; more = checker.checkNextData())
            for (const CheckResult& result : checker.getCheckResults())
                found.push_back(std::to_string(checker.getCurrentObject() == two) + " " + result.kind + " " +
                                result.message);
        EXPECT_EQ(found, std::vector<std::string>{"1 重複ファイル名 ファイル名が重複してつけられています。"}) << run;
    }
}

}  // namespace
