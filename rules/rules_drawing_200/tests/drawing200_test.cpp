// The DRAWING 2.00 module over the shipped masters: the check of the plane rectangular coordinate
// system number and the project-file section without base data, with repeated elements.

#include <filesystem>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "core/rules/checkresult.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnaxmldata.h"
#include "interfaces/xmlshim/xcsxmlnode.h"
#include "rules/rules_drawing_100/tests/drawingfixture.h"
#include "rules/rules_drawing_200/rule.h"

using namespace brisco;
using namespace drawingtest;

namespace {

class Drawing200 : public DrawingFixture {
protected:
    void SetUp() override
    {
        drawingTag = "DEF_2004_6";
        DrawingFixture::SetUp();
    }
};

TEST_F(Drawing200, theCoordinateSystemNumberRunsFrom01To19)
{
    struct Case {
        const char* number;
        bool finding;
    };
    const Case cases[] = {{"01", false}, {"1", false}, {"19", false}, {"", false},
                          {"0", true},   {"20", true}, {"X1", true}};
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        const std::string number = std::to_string(index++);
        IPelna* drawing = registerDrawing("plan" + number + ".P21");
        ASSERT_NE(drawing, nullptr);
        fill(drawing, "D", number, "PL", "1", "Z");
        recordOf(drawing).setData("図面ファイル名", drawing->getImageName());
        recordOf(drawing).setData("基準点情報平面直角座標系番号", c.number);
        rules_drawing_200::DataChecker checker(rules_drawing_200::Rule::getInstance());
        std::vector<std::string> found;
        for (bool more = checker.checkData(); more; more = checker.checkNextData())
            for (const CheckResult& result : checker.getCheckResults())
                if (checker.getCurrentObject() == drawing && result.kind == "図面ファイル")
                    found.push_back(result.message + "|" + result.item + "|" + result.mark);
        const std::vector<std::string> expected = {
            "「基準点情報平面直角座標系番号」は、01～19でなければいけません。|基準点情報平面直角座標系番号|×"};
        EXPECT_EQ(found, c.finding ? expected : std::vector<std::string>{});
    }
}

TEST_F(Drawing200, theSectionHoldsTheSoftwareDataAndReadsRepeatedElementsBack)
{
    IPelna* drawing = registerDrawing("plan.P21");
    ASSERT_NE(drawing, nullptr);
    fill(drawing, "D", "0", "PL", "1", "Z");
    recordOf(drawing).setData("予備", std::list<std::string>{"一", "二", "三"});
    recordOf(first(DRAWING_XML)).setData("ソフトウェアメーカ名", "製作所");
    const std::list<IPelna*> objects = {first(DRAWING_XML), drawing};
    std::unique_ptr<IAssistFileCreater> creater(rules_drawing_200::Rule::getInstance()->createAssistFileCreater());
    ASSERT_NE(creater, nullptr);
    XcsXmlNode section = creater->action(objects, DRAWING_FOLDER);
    EXPECT_EQ(section.getValue(), "drawingdata");
    EXPECT_EQ(section.getAttribute("DTD_version"), "02");
    EXPECT_EQ(section.getElementsByTagName("基礎情報").getLength(), 0);
    EXPECT_EQ(section.getElementsByTagName("ソフトウェア情報").getLength(), 1);
    EXPECT_EQ(section.getElementsByTagName("予備").getLength(), 3);

    // Read into a second drawing registered from a copy of the file (a folder never holds
    // one file twice), with the values taken away first.
    const std::filesystem::path copy = root / "source" / "plan2.P21";
    std::filesystem::copy_file(root / "source" / "plan.P21", copy);
    int pointed = 0;
    for (XcsXmlNode block = section.getFirstChild(); !block.isNull(); block = block.getNextSibling()) {
        XcsXmlNode path = block.getFirstChild();
        while (!path.isNull() && path.getNodeType() != XcsXmlNode::ELEMENT_NODE)
            path = path.getNextSibling();
        if (path.isNull() || path.getFirstChild().isNull() || path.getFirstChild().getNodeType() != XcsXmlNode::TEXT_NODE)
            continue;
        if (std::filesystem::path(path.getFirstChild().getValue()).filename() == "plan.P21") {
            path.getFirstChild().setValue(copy.string());
            ++pointed;
        }
    }
    ASSERT_EQ(pointed, 1);
    recordOf(drawing).setData("予備", std::list<std::string>{});
    recordOf(first(DRAWING_XML)).setData("ソフトウェアメーカ名", "");
    std::unique_ptr<IAssistFileReader> reader(rules_drawing_200::Rule::getInstance()->createAssistFileReader());
    ASSERT_NE(reader, nullptr);
    XcsXmlNode walk = section;
    ASSERT_TRUE(reader->action(walk, true));
    EXPECT_EQ(recordOf(first(DRAWING_XML)).getData("ソフトウェアメーカ名"), "製作所");
    const auto drawings = all(DRAWING_FILE);
    ASSERT_EQ(drawings.size(), 2u);
    std::list<std::string> spare;
    recordOf(drawings.back()).getData("予備", spare);
    EXPECT_EQ(spare, (std::list<std::string>{"一", "二", "三"}));
    EXPECT_EQ(recordOf(drawings.back()).getData("図面名"), "平面図");
}

// The location-check type comes from the location master by work type and drawing type; a drawing
// of a type without a place of its own is spared the reference-point finding a plan gets.
TEST_F(Drawing200, theLocationTypeOfAWorkTypeAndDrawingTypeDecidesTheReferencePointCheck)
{
    struct Case {
        const char* workType;
        const char* drawingType;
        unsigned type;
        bool finding;
    };
    const Case cases[] = {
        {"001", "PL", 0, true},  {"001", "CS", 0, true},  {"003", "GE", 0, true}, {"001", "ST", 1, false},
        {"004", "DT", 1, false},
        // a pair the master does not name, and no work type at all, check as type 0
        {"001", "GE", 0, true},  {"", "PL", 0, true},     {"999", "ST", 0, true},
        // without a drawing type the first entry of the work type answers
        {"001", "", 0, true},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.workType) + " " + c.drawingType);
        const std::string number = std::to_string(index++);
        IPelna* drawing = registerDrawing("loc" + number + ".P21");
        ASSERT_NE(drawing, nullptr);
        fill(drawing, "D", number, "PL", "1", "Z");
        recordOf(drawing).setData("図面ファイル名", drawing->getImageName());
        recordOf(drawing).setData("工種", c.workType);
        recordOf(drawing).setData("図面種類", c.drawingType);
        // a reference point begun and not finished
        recordOf(drawing).setData("基準点情報平面直角座標系番号", "06");
        rules_drawing_200::DataChecker checker(rules_drawing_200::Rule::getInstance());
        EXPECT_EQ(checker.getLocationCheckType(c.workType, c.drawingType), c.type);
        bool found = false;
        for (bool more = checker.checkData(); more; more = checker.checkNextData())
            for (const CheckResult& result : checker.getCheckResults())
                found |= checker.getCurrentObject() == drawing && result.kind == "基準点情報";
        EXPECT_EQ(found, c.finding);
    }
}

}  // namespace
