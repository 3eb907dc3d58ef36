// The label layout: its file, the paths of file-name controls, the values of data fields, and
// the sheet printed into a PDF file.

#include <gtest/gtest.h>

#include <poppler/qt6/poppler-qt6.h>

#include <QImage>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "addins/medialabel/erayear.h"
#include "addins/medialabel/labellayout.h"

namespace {

using namespace Label;
namespace fs = std::filesystem;

// Gives each test a new folder of its own under /tmp and removes it afterwards with all it holds,
// so tests can write the same file names without meeting.
class LayoutFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp overwrites the X characters with the name it chose, so this must be a writable
        // array and not a pointer to a literal.
        char pattern[] = "/tmp/medialabel-XXXXXX";
        folder = mkdtemp(pattern);
    }
    void TearDown() override { fs::remove_all(folder); }
    std::string write(const std::string& name, const std::string& text)
    {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // a test passes the returned path to Load. Binary mode keeps the line breaks and odd bytes
        // as given.
        std::ofstream(folder / name, std::ios::binary) << text;
        return (folder / name).string();
    }
    std::string read(const std::string& name)
    {
        std::ifstream file(folder / name, std::ios::binary);
        // A missing file reads as an empty string, so a test sees it as a failed comparison.
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }
    fs::path folder;
};

int thisYear()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year counts from 1900: 126 means 2026.
    return local.tm_year + 1900;
}

// Covers lists shorter than their full length and keys that are absent. Size=100 gives 100 and 0,
// Margin=1,2 fills left and top, Space=30 sets the row space and leaves the column space 0, and
// absent Cols and Rows read as 1.
TEST_F(LayoutFiles, ReadsShortListsDefaultsAndTheDataOfItsFields)
{
    const std::string file = write("Pelna_CD.ini",
                                   "[Layout]\nSize=100\nMargin=1,2\nSpace=30\nControl=3\n"
                                   "[Control1]\nType=5\nRect=10,20,30,40\nName=業務名称\n"
                                   "[Control2]\nType=1\nName=固定\nText=x\nFont=IPAGothic\nSize=9\nBorder=0\nFormat=2\n"
                                   "[Control3]\nName=受注者名\n");
    CLabelLayout layout;
    // The data is set before the layout is loaded, so it must outlive Load and reach the controls
    // by name.
    layout.SetData("業務名称", "試験業務");
    layout.SetData("受注者名", "");
    ASSERT_TRUE(layout.Load(file.c_str()));
    EXPECT_EQ(layout.GetSize(), CSize(100, 0));
    EXPECT_EQ(CRect(layout.GetMargin()), CRect(1, 2, 0, 0));
    EXPECT_EQ(layout.GetRowSpace(), 30);
    EXPECT_EQ(layout.GetColSpace(), 0);
    EXPECT_EQ(layout.GetCols(), 1);
    EXPECT_EQ(layout.GetRows(), 1);
    // Stops the test on a wrong count, since the loop below reads three controls by index.
    ASSERT_EQ(layout.GetControlCount(), 3);
    struct Expected {
        int type;
        CRect rect;
        const char* name;
        const char* text;
        const char* font;
        int size, border, format;
    };
    // Where the file gives no font, size, border or format, the control has ＭＳ 明朝, 12, 1 and 1;
    // the second control gives all four and must keep its own.
    const Expected expected[] = {
        {0, {10, 20, 30, 40}, "業務名称", "試験業務", "ＭＳ 明朝", 12, 1, 1},  // type 5 reads as a data field
        {1, {0, 0, 0, 0}, "固定", "x", "IPAGothic", 9, 0, 2},
        {0, {0, 0, 0, 0}, "受注者名", "", "ＭＳ 明朝", 12, 1, 1},  // an empty data value leaves the text
    };
    for (int i = 0; i < 3; ++i) {
        const CLabelLayoutCtrl control = layout.GetControl(i);
        const Expected& e = expected[i];
        EXPECT_EQ(control.GetType(), e.type) << i;
        EXPECT_EQ(control.GetRect(), e.rect) << i;
        EXPECT_STREQ(control.GetName().GetString(), e.name) << i;
        EXPECT_STREQ(control.GetText().GetString(), e.text) << i;
        EXPECT_STREQ(control.GetFont().GetString(), e.font) << i;
        EXPECT_EQ(control.GetFontSize(), e.size) << i;
        EXPECT_EQ(control.GetBorder(), e.border) << i;
        EXPECT_EQ(control.GetFormat(), e.format) << i;
    }
}

TEST_F(LayoutFiles, AFileWithoutControlsIsRefusedAndASecondLoadReplacesTheFirst)
{
    const std::string good = write("good.ini", "[Layout]\nSize=5,6\nControl=1\n[Control1]\nName=a\n");
    const std::string other = write("other.ini", "[Layout]\nControl=2\n");
    struct Case {
        const char* name;
        std::string text;
    };
    const Case broken[] = {
        {"empty.ini", ""},
        {"nocontrol.ini", "[Layout]\nSize=100,100\n"},
        {"zero.ini", "[Layout]\nControl=0\n[Control1]\nName=a\n"},
        {"negative.ini", "[Layout]\nControl=-3\n"},
        {"binary.ini", std::string("\0\xff\xfe[Layout\n=\n", 11)},
        // A count no label holds: a broken file, not a hundred million default controls.
        {"huge.ini", "[Layout]\nControl=99999999\n"},
    };
    for (const Case& c : broken) {
        CLabelLayout layout;
        // A good file is loaded first, so the zero count and size below show that the refused load
        // cleared the old layout, not merely that the object was new.
        ASSERT_TRUE(layout.Load(good.c_str()));
        EXPECT_FALSE(layout.Load(write(c.name, c.text).c_str())) << c.name;
        EXPECT_EQ(layout.GetControlCount(), 0) << c.name;
        EXPECT_EQ(layout.GetSize(), CSize(0, 0)) << c.name;
    }
    CLabelLayout layout;
    EXPECT_FALSE(layout.Load((folder / "missing.ini").c_str()));
    ASSERT_TRUE(layout.Load(good.c_str()));
    ASSERT_TRUE(layout.Load(other.c_str()));
    // The count comes from Control=2 alone: other.ini has no control sections and still loads,
    // with two default controls.
    EXPECT_EQ(layout.GetControlCount(), 2);  // the first file's control is gone
    // other.ini names no size, so the 5,6 of good.ini must not remain.
    EXPECT_EQ(layout.GetSize(), CSize(0, 0));
    EXPECT_STREQ(layout.GetFileName().GetString(), other.c_str());
}

TEST_F(LayoutFiles, SavedLayoutReadsBackWithFileNamesRelativeToItsFolder)
{
    // The layout goes one folder below the logo, so the saved name has to climb: from conf to
    // folder/logo.txt is ./../logo.txt.
    fs::create_directories(folder / "conf");
    CLabelLayout layout;
    layout.SetSize(CSize(1180, 1180));
    layout.SetMargin(CRect(460, 200, 1, 2));
    layout.SetCols(2);
    layout.SetRows(3);
    layout.SetRowSpace(100);
    layout.SetColSpace(7);
    CLabelLayoutCtrl logo;
    logo.SetType(CLabelLayoutCtrl::FileName);
    logo.SetName((folder / "logo.txt").c_str());
    logo.SetRect(CRect(1, 2, 3, 4));
    CLabelLayoutCtrl title;
    title.SetName("業務名称");
    title.SetText("上書き");
    title.SetFont("IPAGothic");
    title.SetFontSize(9);
    title.SetBorder(1);
    title.SetFormat(2);
    layout.AddControl(logo);
    layout.AddControl(title);
    const std::string file = (folder / "conf" / "Pelna_CD.ini").string();
    ASSERT_TRUE(layout.Save(file.c_str()));
    const std::string text = read("conf/Pelna_CD.ini");
    // The entry for the first control spans several lines and so also fixes the order of its keys.
    // Its Type=2 is the FileName type set above.
    for (const char* line : {"Size=1180,1180\n", "Margin=460,200,1,2\n", "Space=100,7\n", "Control=2\n",
                             "[Control1]\nType=2\nRect=1,2,3,4\nName=./../logo.txt\n", "Text=上書き\n", "Format=2\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line;

    CLabelLayout again;
    ASSERT_TRUE(again.Load(file.c_str()));
    EXPECT_EQ(again.GetSize(), layout.GetSize());
    EXPECT_EQ(CRect(again.GetMargin()), CRect(layout.GetMargin()));
    EXPECT_EQ(again.GetCols(), 2);
    EXPECT_EQ(again.GetRows(), 3);
    EXPECT_EQ(again.GetRowSpace(), 100);
    EXPECT_EQ(again.GetColSpace(), 7);
    // Load turns the relative name back into the full path, so callers see the same name that was
    // set before saving.
    EXPECT_STREQ(again.GetControl(0).GetName().GetString(), (folder / "logo.txt").c_str());
    const CLabelLayoutCtrl field = again.GetControl(1);
    EXPECT_STREQ(field.GetText().GetString(), "上書き");
    EXPECT_EQ(field.GetFontSize(), 9);
    EXPECT_EQ(field.GetFormat(), 2);
    // Saving again changes nothing; a file that can't be written is reported.
    ASSERT_TRUE(again.Save(file.c_str()));
    // Going from relative to absolute and back must give the same bytes, or each save would alter
    // the file.
    EXPECT_EQ(read("conf/Pelna_CD.ini"), text);
    // The folder is missing, and Save does not create it.
    EXPECT_FALSE(layout.Save((folder / "no" / "such.ini").c_str()));
}

TEST(LayoutPaths, RelativeAndAbsoluteAgainstTheLayoutFolder)
{
    struct Case {
        const char* folder;
        const char* path;
        const char* relative;
    };
    // The result starts with a dot and climbs once for each folder part not shared. From /A/B to
    // /A/C/x.txt the shared part is /A, so one step up leaves B: ./../C/x.txt. A slash at the end
    // of the folder makes no difference.
    const Case relative[] = {
        {"/A/B", "/A/C/x.txt", "./../C/x.txt"},
        {"/A", "/A/x.txt", "./x.txt"},
        {"/A/", "/A/x.txt", "./x.txt"},
        {"/A", "/a/x.txt", "./../a/x.txt"},  // names differ by case on this file system
        {"/A/B", "./x.txt", "./x.txt"},       // already relative
        {"/A/B", "../x.txt", "../x.txt"},
    };
    for (const Case& c : relative) {
        std::string out;
        EXPECT_EQ(GetRelativePath(c.folder, c.path, out), 1);
        EXPECT_EQ(out, c.relative) << c.folder << " " << c.path;
    }
    // In this table the last field holds the expected absolute path, although it is called
    // relative. A path that is already absolute ignores the folder, and backslashes are read as
    // separators.
    const Case absolute[] = {
        {"/A/B/", "./x.txt", "/A/B/x.txt"},
        {"/A/B", "../x.txt", "/A/x.txt"},
        {"/A/B", "x.txt", "/A/B/x.txt"},
        {"/A/B", "/C/x.txt", "/C/x.txt"},
        {"/A/B", ".\\..\\C\\x.txt", "/A/C/x.txt"},  // written on another system
    };
    for (const Case& c : absolute) {
        std::string out;
        EXPECT_EQ(GetAbsolutePath(c.folder, c.path, out), 1);
        EXPECT_EQ(out, c.relative) << c.folder << " " << c.path;
    }
    std::string out;
    // Climbing must leave at least one folder part. One step up from /A/B leaves /A and works
    // above; one step from /A, or two from /A/B, leaves none and returns 0.
    EXPECT_EQ(GetAbsolutePath("/A", "../x.txt", out), 0);  // above the root
    EXPECT_EQ(GetAbsolutePath("/A/B", "../../x.txt", out), 0);
}

TEST(LayoutValues, DataFieldsShowTheirTextElseWhatTheirNameStandsFor)
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char year2[8], month2[8];
    // strftime pads to two digits, so in March Month is expected to show 3 and Month2 to show 03.
    std::strftime(year2, sizeof year2, "%y", &local);
    std::strftime(month2, sizeof month2, "%m", &local);
    struct Case {
        int type;
        const char* name;
        const char* text;
        std::string shown;
    };
    // For type 0 a text that was set wins over the name; without one, a known name shows its value
    // and an unknown name shows itself. Type 1 shows its name even with a text set.
    const Case cases[] = {
        {0, "YearJ", "", std::to_string(eraYearToday().year)},
        {0, "YearJ", "令和8", "令和8"},
        {0, "Year4", "", std::to_string(thisYear())},
        {0, "Year2", "", year2},
        {0, "Month", "", std::to_string(local.tm_mon + 1)},
        {0, "Month2", "", month2},
        {0, "YearMonthJ", "", eraYearMonth()},
        {0, "Count", "", "1"},
        {0, "count", "", "count"},  // names compared exactly
        {0, "業務名称", "", "業務名称"},
        {1, "YearJ", "x", "YearJ"},  // fixed text shows its name
        {2, "/p/logo.txt", "", "/p/logo.txt"},
    };
    for (const Case& c : cases) {
        CLabelLayoutCtrl control;
        control.SetType(c.type);
        control.SetName(c.name);
        control.SetText(c.text);
        EXPECT_EQ(std::string(control.GetDisplayText().GetString()), c.shown) << c.name << " " << c.text;
    }
}

TEST(LayoutSheet, LabelsAlongASideOfThePage)
{
    struct Case {
        int available, size, gap, before, after, most, expected;
    };
    // Lengths are in tenths of a millimetre. First row: 2970 - 100 - 100 leaves 2770; 11 labels
    // and 10 gaps take 2700, a twelfth would need 2950, so 11 fit. Without size or gap a division
    // by their sum would be by zero, and in the last row size and margins add up to 3000000000,
    // more than a 32-bit int holds; both must still give one label.
    const Case cases[] = {
        {2970, 200, 50, 100, 100, 99, 11},  // 20 mm labels, 5 mm gaps, 297 mm with 10 mm margins
        {2970, 200, 50, 100, 100, 4, 4},    // no more than the layout's count
        {2970, 200, 50, 100, 100, 0, 0},    // Rows 0: an empty page
        {2970, 2000, 0, 500, 500, 9, 1},    // no room for a whole label: one
        {2970, 3000, 0, 0, 0, 9, 1},
        {2970, 0, 0, 0, 0, 9, 1},           // a layout without size
        {2970, 1000000000, 1000000000, 1000000000, 1000000000, 9, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(labelsAlong(c.available, c.size, c.gap, c.before, c.after, c.most), c.expected) << c.size << " " << c.most;
}

}  // namespace
