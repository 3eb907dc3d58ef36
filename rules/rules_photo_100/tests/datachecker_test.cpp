// The data check of the PHOTO folder over the shipped PHOTO 1.00 masters: the photo checks and
// how the findings come in batches, one object at a time.

#include <ctime>
#include <list>
#include <ostream>
#include <string>
#include <vector>

#include "core/rules/checkresult.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnaxmldata.h"
#include "photofixture.h"
#include "rules/rules_photo_100/datachecker.h"
#include "rules/rules_photo_100/rule.h"

using namespace brisco;
using namespace phototest;

namespace {

// The four compared parts of a CheckResult, where element takes the result's item. Equality covers
// all four, so an expected finding also fixes the message text and the mark.
struct Finding {
    std::string kind;
    std::string message;
    std::string element;
    std::string mark;
    bool operator==(const Finding&) const = default;
};

// GoogleTest finds this by argument-dependent lookup and prints the four parts when a comparison
// fails.
void PrintTo(const Finding& f, std::ostream* out)
{
    *out << f.kind << "|" << f.message << "|" << f.element << "|" << f.mark;
}

struct Batch {
    unsigned type;
    std::vector<Finding> findings;
};

// A checker whose list names every object to check twice.
class ListedTwice : public rules_photo_100::DataChecker {
public:
    using DataChecker::DataChecker;
    bool setUserFile() override
    {
        const bool found = DataChecker::setUserFile();
        // The base class has filled m_targets by now. The copy keeps the appended range fixed
        // while the list grows: a, b becomes a, b, a, b.
        const std::list<IPelna*> once = m_targets;
        m_targets.insert(m_targets.end(), once.begin(), once.end());
        return found;
    }
};

class PhotoCheck : public PhotoFixture {
protected:
    // Every batch of one run, with the type of the object it belongs to.
    template <typename Checker = rules_photo_100::DataChecker>
    std::vector<Batch> run()
    {
        // A fresh checker for each run, so that no result or position is carried over from an
        // earlier one.
        Checker checker(rules_photo_100::Rule::getInstance());
        std::vector<Batch> batches;
        // checkData starts the run and checkNextData continues it; both answer true while there is
        // a batch to read. The current object and its results are copied before the next call
        // moves on. A project without findings gives an empty vector.
        for (bool more = checker.checkData(); more; more = checker.checkNextData()) {
            Batch batch{checker.getCurrentObject()->getType().pelnaID, {}};
            for (const CheckResult& r : checker.getCheckResults())
                batch.findings.push_back({r.kind, r.message, r.item, r.mark});
            batches.push_back(batch);
        }
        return batches;
    }

    IPelna* validPhoto(const std::string& name, unsigned serial)
    {
        IPelna* photo = addPhoto(name);
        // A failed registration is reported with EXPECT because GoogleTest's ASSERT macros need a
        // void function. The null still reaches the caller, so each test asserts on the pointer
        // itself.
        EXPECT_NE(photo, nullptr) << name;
        if (photo)
            fillPhoto(photo, serial);
        return photo;
    }

    void SetUp() override
    {
        PhotoFixture::SetUp();
        // The management record is completed up front, so that findings in a test come from what
        // that test changes.
        fillManagement();
    }
};

const Finding MAJOR_CLASS = {"データ内容",
                             "「工事」「測量」「調査」「地質」「広報」「設計」「その他」以外のデータが入力されています。",
                             "写真-大分類", "×"};
const Finding MIME = {"MIME", "MIME Typeに誤りがあります。", "写真-MIME", "×"};

TEST_F(PhotoCheck, aValidProjectHasNoFindingAndItsPhotosGetTheirMimeTypeOnRegistration)
{
    IPelna* photo = validPhoto("a.jpg", 1);
    ASSERT_NE(photo, nullptr);
    EXPECT_EQ(recordOf(photo).getData("写真-MIME"), "image/jpeg");
    EXPECT_TRUE(run().empty());
}

TEST_F(PhotoCheck, theMajorClassIsOneOfTheGuidelinesWordsExactly)
{
    struct Case {
        const char* value;
        bool finding;
    };
    // A trailing space, a longer word and a single character of a valid word are all findings, so
    // neither trimming nor prefix matching is allowed. The empty value is no finding of this
    // check.
    const Case cases[] = {{"工事", false}, {"その他", false}, {"設計", false}, {"工事 ", true},
                          {"工事現場", true}, {"工", true}, {"", false}};
    unsigned serial = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // Photos of earlier cases stay registered, so each new one takes its own serial number and
        // file name; a repeated serial number would be a finding too.
        ++serial;
        IPelna* photo = validPhoto("p" + std::to_string(serial) + ".jpg", serial);
        ASSERT_NE(photo, nullptr);
        recordOf(photo).setData("写真-大分類", c.value);
        const auto batches = run();
        std::vector<Finding> photoFindings;
        for (const Batch& b : batches)
            if (b.type == PHOTO_FILE)
                photoFindings.insert(photoFindings.end(), b.findings.begin(), b.findings.end());
        // Only the class finding is looked for; other findings on the photo do not decide the
        // case.
        bool classFinding = false;
        for (const Finding& f : photoFindings)
            classFinding = classFinding || f == MAJOR_CLASS;
        EXPECT_EQ(classFinding, c.finding);
        // Puts a valid word back, since the next case's run checks this photo again and would
        // otherwise count its finding.
        recordOf(photo).setData("写真-大分類", "工事");
    }
}

TEST_F(PhotoCheck, theMimeTypeIsComparedWithTheMastersTypeOfTheExtensionWithoutCase)
{
    struct Case {
        const char* fileName;
        const char* mime;
        bool finding;
    };
    // Letter case is ignored but the type must match in full: IMAGE/JPEG passes for a .JPG name,
    // while image/jpg and an empty type do not.
    const Case cases[] = {
        {"P0000001.JPG", "IMAGE/JPEG", false}, {"P0000001.jpg", "image/jpeg", false},
        {"P0000001.JPG", "image/jpg", true},   {"P0000001.JPG", "", true},
        {"P0000001.TIF", "image/jpeg", true},
        // the record agrees with the master, but the registered file is a JPEG
        {"P0000001.TIF", "image/tiff", true},
        // without a dot the whole name is looked up; no master entry, nothing to compare
        {"P0000001", "anything", false},       {"P0000001.P21", "", false},
        // an empty file name is not examined
        {"", "wrong", false},
    };
    IPelna* photo = validPhoto("a.jpg", 1);
    ASSERT_NE(photo, nullptr);
    rules_photo_100::DataChecker checker(rules_photo_100::Rule::getInstance());
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.fileName) + " " + c.mime);
        // Only the record changes from case to case; the registered file stays the JPEG a.jpg.
        // That is why the TIF name fails even with image/tiff.
        recordOf(photo).setData("写真ファイル名", c.fileName);
        recordOf(photo).setData("写真-MIME", c.mime);
        // The checker is shared by all cases and its results would add up without this.
        checker.getCheckResults().clear();
        EXPECT_EQ(checker.checkMIMEType(photo), !c.finding);
        const std::vector<Finding> expected = c.finding ? std::vector<Finding>{MIME} : std::vector<Finding>{};
        std::vector<Finding> got;
        for (const CheckResult& r : checker.getCheckResults())
            got.push_back({r.kind, r.message, r.item, r.mark});
        EXPECT_EQ(got, expected);
    }
    // an object without a record has nothing to check and passes nothing
    EXPECT_FALSE(checker.checkMIMEType(first(PIC_FOLDER)));
}

// Comment segments between the start of the image and the rest of it.
std::string withComments(const std::string& jpeg, int count)
{
    std::string comments;
    // One segment is six bytes: the marker FF FE, the length 00 04, which counts its own two
    // bytes, and the data "ab". The literal is split because a and b are hex digits and would be
    // read into the \x04 escape. The explicit length 6 keeps the string from ending at the zero
    // byte.
    for (int i = 0; i < count; ++i)
        comments += std::string("\xFF\xFE\x00\x04" "ab", 6);
    // The first two bytes are the start-of-image marker, which has to stay in front of the
    // inserted segments.
    return jpeg.substr(0, 2) + comments + jpeg.substr(2);
}

// 200,000 comment segments kept the check inside the reader's header read for minutes: the walk
// gives up on them quickly, with the type's finding.
TEST_F(PhotoCheck, aPhotoOfEndlessCommentSegmentsIsRefusedQuickly)
{
    // 200,000 segments of six bytes put 1,200,000 bytes ahead of the picture's own headers.
    // Registration still has to succeed; the refusal is expected from the check alone.
    IPelna* photo = registerInto(PIC_FOLDER, "comments.jpg", withComments(jpegBytes(64, 48), 200000));
    ASSERT_NE(photo, nullptr);
    fillPhoto(photo, 1);
    rules_photo_100::DataChecker checker(rules_photo_100::Rule::getInstance());
    const std::clock_t start = std::clock();  // processor time: a hang, not a busy machine
    EXPECT_FALSE(checker.checkMIMEType(photo));
    EXPECT_LT(double(std::clock() - start) / CLOCKS_PER_SEC, 5.0);
    ASSERT_EQ(checker.getCheckResults().size(), 1u);
    EXPECT_EQ(checker.getCheckResults().front().message, MIME.message);
}

TEST_F(PhotoCheck, aFileNamedAsAPhotoThatIsNoReadablePhotoGetsTheMimeFinding)
{
    const std::string jpeg = jpegBytes(64, 48);
    struct Case {
        const char* name;
        std::string content;
        bool finding;
    };
    // The scan cut keeps 20 bytes counted from the start-of-scan marker FF DA, so the headers
    // before it are whole and hardly any picture data follows. The commented case adds 30 * 6 =
    // 180 bytes and must still pass: comment segments as such are no fault, only an excess of them
    // is.
    const Case cases[] = {
        {"whole.jpg", jpeg, false},
        {"cut.jpg", jpeg.substr(0, jpeg.size() / 2), true},
        // Its headers whole, the scan cut off: no photo for the content check.
        {"scan-cut.jpg", jpeg.substr(0, jpeg.find("\xFF\xDA") + 20), true},
        {"commented.jpg", withComments(jpeg, 30), false},
        {"header.jpg", jpeg.substr(0, 20), true},
        {"text.jpg", "this is no photo\n", true},
        {"empty.jpg", "", true},
    };
    unsigned serial = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        IPelna* photo = registerInto(PIC_FOLDER, c.name, c.content);
        // Even the text and the empty file must register under a .jpg name; it is the check that
        // turns them down.
        ASSERT_NE(photo, nullptr);
        fillPhoto(photo, ++serial);
        // A new checker per case, so the count below is exactly 0 or 1.
        rules_photo_100::DataChecker checker(rules_photo_100::Rule::getInstance());
        EXPECT_EQ(checker.checkMIMEType(photo), !c.finding);
        EXPECT_EQ(checker.getCheckResults().size(), c.finding ? 1u : 0u);
        if (c.finding && !checker.getCheckResults().empty()) {
            EXPECT_EQ(checker.getCheckResults().front().message, MIME.message);
        }
    }
}

TEST_F(PhotoCheck, theFolderNamesOfTheManagementRecordMustBeTheGuidelinesRelativeNames)
{
    PelnaXmlData& record = recordOf(first(PHOTO_XML));
    // Pins the valid values first, so the findings below can be put down to the two changes that
    // follow.
    EXPECT_EQ(record.getData("写真フォルダ名"), "./PIC");
    EXPECT_EQ(record.getData("参考図フォルダ名"), "./DRA");
    record.setData("写真フォルダ名", "PIC");
    record.setData("参考図フォルダ名", "");
    const auto batches = run();
    // Two wrong names in one record make one batch, because a batch belongs to an object and not
    // to a finding.
    ASSERT_EQ(batches.size(), 1u);
    EXPECT_EQ(batches[0].type, PHOTO_XML);
    // Narrowed to the messages that demand a fixed name, so that other findings on the same record
    // do not matter here.
    std::vector<Finding> folderFindings;
    for (const Finding& f : batches[0].findings)
        if (f.message.find("でなければいけません。") != std::string::npos)
            folderFindings.push_back(f);
    EXPECT_EQ(folderFindings, (std::vector<Finding>{{"データ内容", "./PICでなければいけません。", "写真フォルダ名", "×"},
                                                    {"データ内容", "./DRAでなければいけません。", "参考図フォルダ名", "×"}}));
}

TEST_F(PhotoCheck, eachObjectWithFindingsIsOneBatchInSequenceOrder)
{
    IPelna* a = validPhoto("a.jpg", 1);
    IPelna* b = validPhoto("b.jpg", 2);
    IPelna* c = validPhoto("c.jpg", 3);
    ASSERT_TRUE(a && b && c);
    recordOf(a).setData("写真-大分類", "工事現場");
    recordOf(c).setData("写真-大分類", "宣伝");
    const auto batches = run();
    // Three photos but two batches: b is valid and is passed over without an empty batch of its
    // own.
    ASSERT_EQ(batches.size(), 2u);
    for (const Batch& batch : batches) {
        EXPECT_EQ(batch.type, PHOTO_FILE);
        EXPECT_EQ(batch.findings, std::vector<Finding>{MAJOR_CLASS});
    }
}

TEST_F(PhotoCheck, anObjectListedAgainIsCheckedOnceAndFindsNoDuplicateOfItself)
{
    IPelna* a = validPhoto("a.jpg", 1);
    IPelna* b = validPhoto("b.jpg", 2);
    IPelna* plan = addDrawing("plan.jpg");
    ASSERT_TRUE(a && b && plan);
    ASSERT_TRUE(relate(a, plan));
    recordOf(plan).setData("参考図タイトル", "平面図");
    recordOf(b).setData("写真-大分類", "宣伝");
    // Each object comes up twice here. Were the second listing checked as well, b would give a
    // second batch, and each photo could meet its own serial number as a duplicate.
    const auto batches = run<ListedTwice>();
    ASSERT_EQ(batches.size(), 1u);
    EXPECT_EQ(batches[0].type, PHOTO_FILE);
    EXPECT_EQ(batches[0].findings, std::vector<Finding>{MAJOR_CLASS});
}

TEST_F(PhotoCheck, serialNumbersAndSourceFilesMayNotRepeatAndAnUnrelatedDrawingIsReported)
{
    IPelna* a = validPhoto("a.jpg", 1);
    IPelna* b = validPhoto("b.jpg", 1);
    IPelna* plan = addDrawing("plan.jpg");
    ASSERT_TRUE(a && b && plan);
    recordOf(plan).setData("参考図", "PLAN.JPG");
    const auto batches = run();
    // the second photo repeats the serial number; the drawing belongs to no photo
    ASSERT_EQ(batches.size(), 2u);
    EXPECT_EQ(batches[0].type, PHOTO_FILE);
    // The batch may hold more than this message, so it is searched and not compared as a whole.
    bool serialFinding = false;
    for (const Finding& f : batches[0].findings)
        serialFinding = serialFinding || f.message == "シリアル番号が重複してつけられています。";
    EXPECT_TRUE(serialFinding);
    EXPECT_EQ(batches[1].type, DRAWING_FILE);
    EXPECT_FALSE(batches[1].findings.empty());

    // Relating the drawing and renumbering b removes both causes, and the empty run shows that
    // nothing else was being reported.
    ASSERT_TRUE(relate(a, plan));
    recordOf(b).setData("シリアル番号", "2");
    EXPECT_TRUE(run().empty());
}

}  // namespace
