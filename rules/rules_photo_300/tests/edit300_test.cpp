// The edit check of photo and reference-drawing records in 3.00: which delivery names and serial
// numbers a user may type, with the log entry of each refusal.

#include <gtest/gtest.h>

#include <list>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "core/rules/idataeditvalidatation.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnaxmldata.h"
#include "design/tests/recordingmainwindow.h"
#include "platform/mfc/cwinapp.h"
#include "rules/rules_photo_100/tests/photofixture.h"
#include "rules/rules_photo_300/dataeditvalidatation.h"
#include "rules/rules_photo_300/rule.h"

using namespace brisco;
using namespace phototest;

namespace {

// Four photos named P0000001, P0000007, (the edited one), P0000010 with serials 1, 7, -, 10.
struct EditCase {
    const char* name;
    const char* element;
    const char* value;
    // Null keeps P0000010.JPG. Cases set another name to put a file with the same head, or the
    // very same name, behind the edited photo.
    const char* third;   // the stored name of the photo after the edited one
    bool accepted;
    const char* logged;  // the message of the refusal; null for none
};

void PrintTo(const EditCase& c, std::ostream* out)
{
    *out << c.name;
}

class Photo300Edit : public PhotoFixture {
protected:
    Photo300Edit() { photoTag = "DEF_2008_5"; }

    void SetUp() override
    {
        PhotoFixture::SetUp();
        // Index 2 stays blank: it is the photo being edited, with two filled neighbours in front
        // and one behind. A new number must therefore exceed 7 and leave room for one more file.
        const char* names[] = {"P0000001.JPG", "P0000007.JPG", "", "P0000010.JPG"};
        const char* serials[] = {"1", "7", "", "10"};
        for (int i = 0; i < 4; ++i) {
            IPelna* photo = addPhoto("photo" + std::to_string(i) + ".jpg");
            ASSERT_NE(photo, nullptr);
            recordOf(photo).setData("写真ファイル名", names[i]);
            recordOf(photo).setData("シリアル番号", serials[i]);
            photos.push_back(photo);
        }
        validation.reset(rules_photo_300::Rule::getInstance()->createDataEditValidation());
        ASSERT_NE(validation, nullptr);
    }

    // Joins title and content so that a single comparison covers the number of log entries, their
    // order and their text.
    std::vector<std::string> logged()
    {
        std::vector<std::string> out;
        for (const designtest::LogEntry& entry : window.log)
            out.push_back(entry.title + ": " + entry.content);
        return out;
    }

    CWinApp app;
    designtest::RecordingMainWindow window;
    std::vector<IPelna*> photos;
    std::unique_ptr<IDataEditValidatation> validation;
};

class Photo300EditCases : public Photo300Edit, public ::testing::WithParamInterface<EditCase> {};

TEST_P(Photo300EditCases, AcceptsOrRefusesWithTheReason)
{
    const EditCase& c = GetParam();
    // Has to happen before the check, which compares the typed value with the names stored in the
    // other photos.
    if (c.third)
        recordOf(photos[3]).setData("写真ファイル名", c.third);
    EXPECT_EQ(validation->actionCheck(photos[2], c.element, c.value, nullptr), c.accepted);
    std::vector<std::string> expected;
    // The log title is the name of the edited element. Without an expected message the log must
    // stay empty, so a refusal that wrongly logs something fails as well.
    if (c.logged)
        expected.push_back(std::string(c.element) + ": " + c.logged);
    EXPECT_EQ(logged(), expected);
}

const char* const NAME = "写真ファイル名";
const char* const SERIAL = "シリアル番号";
const char* const SMALLER = "前のファイルより大きい番号を入力してください。";

// One photo stands behind the edited one, so P9999998 is still accepted and leaves 9999999 for it,
// while P9999999 leaves nothing. PA000003 passes although 7 stands before it, because the heads PA
// and P are numbered separately. A name ending in a letter has no number to compare and only has
// to be unique. The serial "01" is also smaller than 7, yet the message is about the leading zero:
// the form of a value is reported before its order. Empty values are refused without a log entry.
INSTANTIATE_TEST_SUITE_P(
    Values, Photo300EditCases,
    ::testing::Values(
        EditCase{"nextNumber", NAME, "P0000008.JPG", nullptr, true, nullptr},
        EditCase{"empty", NAME, "", nullptr, false, nullptr},
        EditCase{"belowAnEarlierPhoto", NAME, "P0000005.JPG", nullptr, false, SMALLER},
        EditCase{"equalToAnEarlierPhoto", NAME, "P0000007.JPG", nullptr, false, SMALLER},
        EditCase{"noRoomBehind", NAME, "P9999999.JPG", nullptr, false, "要領の命名規則を適用できないファイルが発生します。"},
        EditCase{"lastRoomBehind", NAME, "P9999998.JPG", nullptr, true, nullptr},
        EditCase{"otherLetter", NAME, "X0000008.JPG", nullptr, false, "編集できるのは通し番号７桁の部分です。"},
        EditCase{"lowerCaseLetter", NAME, "p0000008.JPG", nullptr, true, nullptr},
        EditCase{"tooShort", NAME, "P000008.JPG", nullptr, false, "編集できるのは通し番号７桁の部分です。"},
        EditCase{"extensionOfNoPhoto", NAME, "P0000008.PDF", nullptr, false, "編集できるのは通し番号７桁の部分です。"},
        EditCase{"separatorInTheSerial", NAME, "P/../../.JPG", nullptr, false, "編集できるのは通し番号７桁の部分です。"},
        // A head of letters compares only with names of the same head; six digits leave 999999.
        EditCase{"ownHead", NAME, "PA000003.JPG", nullptr, true, nullptr},
        EditCase{"ownHeadFileBehind", NAME, "PA000003.JPG", "PA000009.JPG", true, nullptr},
        EditCase{"ownHeadNoRoom", NAME, "PA999999.JPG", "PA000009.JPG", false,
                 "要領の命名規則を適用できないファイルが発生します。"},
        EditCase{"trailingLetterUnique", NAME, "P000012A.JPG", nullptr, true, nullptr},
        EditCase{"trailingLetterTaken", NAME, "P000012A.JPG", "P000012A.JPG", false, "同名ファイルがあります。"},
        EditCase{"serialNext", SERIAL, "8", nullptr, true, nullptr},
        EditCase{"serialEmpty", SERIAL, "", nullptr, false, nullptr},
        EditCase{"serialSmaller", SERIAL, "7", nullptr, false, SMALLER},
        EditCase{"serialLeadingZero", SERIAL, "01", nullptr, false, "先頭文字に０を付けてはいけません。"},
        EditCase{"serialTooLong", SERIAL, "12345678", nullptr, false, "７桁以内で記入しなければなりません。"},
        EditCase{"serialFullWidth", SERIAL, "８", nullptr, false, "半角数字で記入しなければなりません。"},
        EditCase{"serialNoRoom", SERIAL, "9999999", nullptr, false,
                 "シリアル番号を振りなおすことができないファイルが発生します。"},
        EditCase{"otherElement", "写真タイトル", "", nullptr, true, nullptr}),
    [](const ::testing::TestParamInfo<EditCase>& info) { return std::string(info.param.name); });

// A refusal may come with or without a log entry, so accepted and logged are given separately;
// logged is null where nothing must be written.
struct StartCase {
    const char* value;
    bool accepted;
    const char* logged;
};

// The value serves as the printed name, since these cases have no name of their own.
void PrintTo(const StartCase& c, std::ostream* out)
{
    *out << c.value;
}

class Photo300StartName : public Photo300Edit, public ::testing::WithParamInterface<StartCase> {};

TEST_P(Photo300StartName, ChecksTheFirstNameOfARenumbering)
{
    // The two lists run in parallel, an ID and the start name typed for it; one pair is enough
    // here.
    std::list<unsigned> ids{photos[0]->getID()};
    std::list<std::string> values{GetParam().value};
    EXPECT_EQ(validation->checkEndDialog(ids, values), GetParam().accepted);
    std::vector<std::string> expected;
    if (GetParam().logged)
        expected.push_back(std::string(NAME) + ": " + GetParam().logged);
    EXPECT_EQ(logged(), expected);
}

// PA000001 shows that a longer head is allowed as long as it begins with P. P0000000 and P000000A
// share one message, because a start needs a final number above zero and a trailing letter leaves
// no number at all. A wrong extension and a name that is too short are refused silently.
INSTANTIATE_TEST_SUITE_P(
    Values, Photo300StartName,
    ::testing::Values(StartCase{"P0000001.JPG", true, nullptr}, StartCase{"PA000001.JPG", true, nullptr},
                      StartCase{"P0000000.JPG", false, "連番開始番号に\"0\"または\"数字以外\"が入力されています。"},
                      StartCase{"P000000A.JPG", false, "連番開始番号に\"0\"または\"数字以外\"が入力されています。"},
                      StartCase{"X0000001.JPG", false, "固定文字の先頭は「P」でなければいけません。"},
                      StartCase{"P0000001.PDF", false, nullptr}, StartCase{"P001.JPG", false, nullptr}));

// The rules for names apply to photos and drawings. For the picture folder a text that would fail
// as a photo name is accepted, and nothing is logged.
TEST_F(Photo300Edit, TheStartOfAFolderOrUserFileIsAccepted)
{
    std::list<unsigned> ids{first(PIC_FOLDER)->getID()};
    std::list<std::string> values{"anything"};
    EXPECT_TRUE(validation->checkEndDialog(ids, values));
    EXPECT_TRUE(logged().empty());
}

}  // namespace
