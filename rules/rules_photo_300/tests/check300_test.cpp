// The data check of the PHOTO folder in 3.00: the delivery folders of PHOTO.XML, the key-photo
// mark, the photo categories allowed for a major class and the work-type elements a category asks for.

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/rules/idatachecker.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnaxmldata.h"
#include "rules/rules_photo_100/tests/photofixture.h"
#include "rules/rules_photo_300/rule.h"

using namespace brisco;
using namespace phototest;

namespace {

// What a finding says: element, mark and message.
using Finding = std::string;

// One string per finding lets whole runs be compared as vectors and makes a mismatch readable in
// the test output.
Finding finding(const std::string& element, const std::string& mark, const std::string& message)
{
    return element + " " + mark + " " + message;
}

// check() drops findings on elements not listed here, so a rule for another element stays unseen
// by these tests until its name is added.
const std::set<std::string> OWN_ELEMENTS = {"写真フォルダ名", "参考図フォルダ名", "代表写真", "写真区分", "工種", "種別", "細別"};

class Photo300Check : public PhotoFixture {
protected:
    // Set in the constructor because the test framework runs it before SetUp.
    Photo300Check() { photoTag = "DEF_2008_5"; }

    // The findings of a whole check run on the elements this guideline checks itself; every finding
    // of the run is one of content unless the project holds more than the case fills.
    std::vector<Finding> check(bool contentOnly = true)
    {
        std::unique_ptr<IDataChecker> checker(rules_photo_300::Rule::getInstance()->createDataChecker());
        EXPECT_NE(checker, nullptr);
        std::vector<Finding> found;
        // The return value says whether another step is to come. The results of the first step are
        // read before the next one is asked for, so a run of one step is covered too.
        bool more = checker->checkData();
        // The bound keeps a checker that reports more work without end from hanging the test; the
        // loop then stops after 100 rounds.
        for (int guard = 0; guard < 100; ++guard) {
            // Each round is expected to hold only the results of its own step. If they piled up,
            // findings would be collected twice and the exact comparisons in the tests would fail.
            for (const CheckResult& result : checker->getCheckResults()) {
                if (contentOnly) {
                    EXPECT_EQ(result.kind, "データ内容");
                }
                if (OWN_ELEMENTS.count(result.item))
                    found.push_back(finding(result.item, result.mark, result.message));
            }
            if (!more)
                break;
            more = checker->checkNextData();
        }
        return found;
    }
};

// The values are written over a photo that has no findings of its own, so the listed findings come
// from these values alone. Their order matters, because the vectors are compared element by
// element.
struct PhotoCase {
    const char* name;
    std::vector<std::pair<const char*, const char*>> values;
    std::vector<Finding> findings;
};

// The test framework finds this overload by argument type and prints the case name instead of the
// raw bytes of the struct.
void PrintTo(const PhotoCase& c, std::ostream* out)
{
    *out << c.name;
}

class Photo300PhotoCheck : public Photo300Check, public ::testing::WithParamInterface<PhotoCase> {};

TEST_P(Photo300PhotoCheck, FindsWhatTheCategoryAndTheKeyPhotoMarkAskFor)
{
    IPelna* photo = addPhoto("photo.jpg");
    ASSERT_NE(photo, nullptr);
    fillPhoto(photo, 1);
    PelnaXmlData& record = recordOf(photo);
    // This category asks for no work-type elements, which makes it a neutral start. It is set
    // before the case values so that a case can replace it.
    record.setData("写真区分", "着手前及び完成写真");
    for (const auto& [element, value] : GetParam().values)
        record.setData(element, value);
    EXPECT_EQ(check(), GetParam().findings);
}

// Tail shared by the △ messages, which ask for a value if it is known; the × messages demand it.
// The cases wrap the first part in std::string because two character pointers cannot be added.
const char* const KNOWN = "をデータが分かる場合は入力してください。";

// The work-type cases differ in two ways, the elements a category asks for and how strictly.
// Quality photos must have 工種 and safety photos should have it; progress and material photos
// should have all three elements, and finished-work photos must have all three. Filling 工種 removes
// just that one finding, as materialWithWorkType shows with two left. An empty category gets the
// same message as a wrong one, and with the major class 測量 even an invented category passes.
INSTANTIATE_TEST_SUITE_P(
    Findings, Photo300PhotoCheck,
    ::testing::Values(
        PhotoCase{"complete", {}, {}},
        PhotoCase{"keyPhotoOne", {{"代表写真", "1"}}, {}},
        PhotoCase{"keyPhotoTwo",
                  {{"代表写真", "2"}},
                  {finding("代表写真", "×", "代表写真を入力する場合は「1」を入力してください。")}},
        // "0", not a key photo, is what the guidelines' example writes on every photo
        PhotoCase{"keyPhotoZero", {{"代表写真", "0"}}, {}},
        PhotoCase{"categoryOfAnotherClass",
                  {{"写真区分", "地質写真"}},
                  {finding("写真区分", "×",
                           "「着手前及び完成写真」「施工状況写真」「安全管理写真」「使用材料写真」「品質管理写真」"
                           "「出来形管理写真」「災害写真」「その他」以外のデータが入力されています。")}},
        PhotoCase{"noCategory",
                  {{"写真区分", ""}},
                  {finding("写真区分", "×",
                           "「着手前及び完成写真」「施工状況写真」「安全管理写真」「使用材料写真」「品質管理写真」"
                           "「出来形管理写真」「災害写真」「その他」以外のデータが入力されています。")}},
        PhotoCase{"surveyPhotosAreNotConstrained", {{"写真-大分類", "測量"}, {"写真区分", "任意の区分"}}, {}},
        PhotoCase{"qualityWithoutWorkType",
                  {{"写真区分", "品質管理写真"}},
                  {finding("工種", "×", "写真区分「品質管理写真」は、「工種」を記入しなければなりません。")}},
        PhotoCase{"qualityWithWorkType", {{"写真区分", "品質管理写真"}, {"工種", "舗装工"}}, {}},
        PhotoCase{"safetyWithoutWorkType",
                  {{"写真区分", "安全管理写真"}},
                  {finding("工種", "△", std::string("写真区分「安全管理写真」は、「工種」") + KNOWN)}},
        PhotoCase{"progressWithoutAny",
                  {{"写真区分", "施工状況写真"}},
                  {finding("工種", "△", std::string("写真区分「施工状況写真」は、「工種」") + KNOWN),
                   finding("種別", "△", std::string("写真区分「施工状況写真」は、「種別」") + KNOWN),
                   finding("細別", "△", std::string("写真区分「施工状況写真」は、「細別」") + KNOWN)}},
        PhotoCase{"materialWithWorkType",
                  {{"写真区分", "使用材料写真"}, {"工種", "舗装工"}},
                  {finding("種別", "△", std::string("写真区分「使用材料写真」は、「種別」") + KNOWN),
                   finding("細別", "△", std::string("写真区分「使用材料写真」は、「細別」") + KNOWN)}},
        PhotoCase{"finishedWithoutAny",
                  {{"写真区分", "出来形管理写真"}},
                  {finding("工種", "×", "写真区分「出来形管理写真」は、「工種」を記入しなければなりません。"),
                   finding("種別", "×", "写真区分「出来形管理写真」は、「種別」を記入しなければなりません。"),
                   finding("細別", "×", "写真区分「出来形管理写真」は、「細別」を記入しなければなりません。")}},
        PhotoCase{"categoryInOtherCase", {{"写真区分", "その他"}}, {}}),
    [](const ::testing::TestParamInfo<PhotoCase>& info) { return std::string(info.param.name); });

// A null or missing folder name is not among the cases; an empty one is written as "". The last
// member has a default so that most cases can leave it out.
struct FolderCase {
    const char* pic;
    const char* dra;
    std::vector<Finding> findings;
    bool drawing = false;  // a reference drawing is registered
};

void PrintTo(const FolderCase& c, std::ostream* out)
{
    *out << c.pic << " " << c.dra << (c.drawing ? " with a drawing" : "");
}

class Photo300FolderCheck : public Photo300Check, public ::testing::WithParamInterface<FolderCase> {};

TEST_P(Photo300FolderCheck, NamesTheDeliveryFoldersExactly)
{
    // The folder names are values of the single management record, not of a photo, so no photo is
    // needed here.
    PelnaXmlData& management = recordOf(first(PHOTO_XML));
    management.setData("写真フォルダ名", GetParam().pic);
    management.setData("参考図フォルダ名", GetParam().dra);
    // a loose drawing has findings of its own (required values, relation)
    if (GetParam().drawing) {
        ASSERT_NE(addDrawing("drawing.jpg"), nullptr);
    }
    // With a drawing in the project, findings of other kinds turn up, so the test of the kind is
    // switched off. The filter on the elements still applies.
    EXPECT_EQ(check(!GetParam().drawing), GetParam().findings);
}

// The comparison is exact: lower case, a backslash or a missing parent folder each count as a
// wrong name. The same empty drawing folder appears twice, accepted without a drawing and refused
// with one.
INSTANTIATE_TEST_SUITE_P(
    Findings, Photo300FolderCheck,
    ::testing::Values(FolderCase{"PHOTO/PIC", "PHOTO/DRA", {}},
                      FolderCase{"photo/pic", "PHOTO/DRA", {finding("写真フォルダ名", "×", "PHOTO/PICでなければいけません。")}},
                      // without drawings the name may stay empty, as in the guidelines' example
                      FolderCase{"PHOTO/PIC", "", {}},
                      FolderCase{"PHOTO/PIC", "", {finding("参考図フォルダ名", "×", "PHOTO/DRAでなければいけません。")}, true},
                      FolderCase{"PHOTO/PIC", "PHOTO/DRA", {}, true},
                      FolderCase{"PHOTO\\PIC",
                                 "DRA",
                                 {finding("写真フォルダ名", "×", "PHOTO/PICでなければいけません。"),
                                  finding("参考図フォルダ名", "×", "PHOTO/DRAでなければいけません。")}}));

// Three photos with the same fault must give exactly three findings. Fewer would mean that the run
// stopped early, more that a photo was checked twice or that old results were read again.
TEST_F(Photo300Check, EveryPhotoIsCheckedAndTheRunEnds)
{
    for (int i = 0; i < 3; ++i) {
        IPelna* photo = addPhoto("photo" + std::to_string(i) + ".jpg");
        ASSERT_NE(photo, nullptr);
        fillPhoto(photo, i + 1);
        recordOf(photo).setData("写真区分", "着手前及び完成写真");
        recordOf(photo).setData("代表写真", "2");
    }
    const Finding mark = finding("代表写真", "×", "代表写真を入力する場合は「1」を入力してください。");
    EXPECT_EQ(check(), std::vector<Finding>(3, mark));
}

}  // namespace
