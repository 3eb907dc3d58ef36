// The delivery image: media folders, files under their delivery names, the
// management file with its head and maker block, the questions asked, and an
// earlier image in the output folder.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <set>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/rules/earlierimage.h"
#include "core/rules/imageinfo.h"
#include "core/rules/imageoperator.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnahascadreffile.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnarelate.h"
#include "core/runtime/pelnaxmldata.h"
#include "deliveryfixture.h"
#include "platform/text/cp932.h"
#include "platform/win/messagebox.h"
#include "platform/win/scriptedmessagebox.h"

namespace fs = std::filesystem;
using namespace brisco;
using namespace deliverytest;

namespace {

constexpr std::int64_t RESERVE = MEDIUM_RESERVE;
constexpr std::int64_t MB = 1000000;

class DeliveryImage : public ImageFixture {
protected:
    // Temporary management files ("XQN....tmp"); the folder also holds the platform's lock files.
    std::vector<fs::path> temporaryFiles() const
    {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(tempFolder)) {
            const std::string name = entry.path().filename().string();
            if (name.rfind("XQN", 0) == 0)
                found.push_back(entry.path());
        }
        return found;
    }

    std::int64_t registeredBytesOn(const fs::path& medium) const
    {
        std::int64_t total = 0;
        for (const auto& entry : fs::directory_iterator(medium / "REPORT")) {
            if (entry.path().extension() == ".PDF")
                total += static_cast<std::int64_t>(entry.file_size());
        }
        return total;
    }

};

TEST_F(DeliveryImage, SplitsOverMediaWithTheReserveAndKeepsEveryByte)
{
    buildProject({MB, MB, MB, MB, 500000});
    ASSERT_TRUE(run());

    const fs::path disk1 = output / "DISK01";
    const fs::path disk2 = output / "DISK02";
    ASSERT_TRUE(fs::is_directory(disk1));
    ASSERT_TRUE(fs::is_directory(disk2));
    EXPECT_FALSE(fs::exists(output / "DISK03"));
    EXPECT_LE(registeredBytesOn(disk1), info.mediaSize - RESERVE);
    EXPECT_LE(registeredBytesOn(disk2), info.mediaSize - RESERVE);

    const std::vector<unsigned> expectedMedium{1, 1, 1, 2, 2};
    ASSERT_EQ(result.size(), files.size());
    auto entry = result.begin();
    for (std::size_t i = 0; i < files.size(); ++i, ++entry) {
        EXPECT_EQ(entry->first, files[i]);
        EXPECT_EQ(entry->second, expectedMedium[i]);
        const fs::path copy = output / ("DISK0" + std::to_string(expectedMedium[i])) / "REPORT" /
                              ("REPORT" + std::to_string(i + 1) + ".PDF");
        ASSERT_TRUE(fs::exists(copy)) << copy;
        EXPECT_EQ(readFile(copy), readFile(sourceFile(i))) << copy;
    }
    // Each medium carries the guideline's management file, DTD and style sheet.
    for (const fs::path& disk : {disk1, disk2}) {
        for (const char* name : {"REPORT.XML", "REP03.DTD", "REP03.XSL"})
            EXPECT_TRUE(fs::exists(disk / "REPORT" / name)) << disk / name;
    }
    EXPECT_EQ(readFile(disk2 / "REPORT/REP03.DTD"), readFile(userMaster("schema/REPORT/V200/REP03.DTD")));
    EXPECT_TRUE(temporaryFiles().empty());
}

TEST_F(DeliveryImage, WritingAgainIntoTheFolderItWasReadFromKeepsEveryFile)
{
    buildProject({1000, 2000, 3000});
    ASSERT_TRUE(run());
    // Read back, the files point into the medium they were written to.
    std::vector<std::string> bytes;
    for (std::size_t i = 0; i < files.size(); ++i) {
        const fs::path copy = output / "DISK01" / "REPORT" / ("REPORT" + std::to_string(i + 1) + ".PDF");
        bytes.push_back(readFile(copy));
        ASSERT_EQ(bytes.back(), readFile(sourceFile(i)));
        dynamic_cast<PelnaRealFile&>(files[i]->getRole(ROLE_REALFILE)).setPath(copy.string());
    }
    ASSERT_TRUE(run());
    ASSERT_EQ(result.size(), files.size());
    for (std::size_t i = 0; i < files.size(); ++i) {
        const std::string path = dynamic_cast<PelnaRealFile&>(files[i]->getRole(ROLE_REALFILE)).getPath();
        const std::string now = readFile(path);
        EXPECT_TRUE(now == bytes[i]) << path << " has " << now.size() << " bytes of " << bytes[i].size();
    }
    EXPECT_EQ(readFile(output / "DISK01/REPORT/REP03.DTD"), readFile(userMaster("schema/REPORT/V200/REP03.DTD")));
}

// Read back into the folder it was written to, each file's delivery name may now be another
// file's source: every file still arrives whole under its new name, whatever the order.
TEST_F(DeliveryImage, DeliveryNamesSwappedInTheFolderOfTheSourcesKeepEverySource)
{
    buildProject({1000, 2000, 3000});
    const std::vector<std::vector<std::size_t>> orders{{1, 0, 2}, {1, 2, 0}, {2, 0, 1}};
    for (const std::vector<std::size_t>& order : orders) {
        fs::remove_all(output);
        fs::create_directories(output);
        for (std::size_t i = 0; i < files.size(); ++i) {
            setImageName(i, "REPORT" + std::to_string(i + 1) + ".PDF");
            dynamic_cast<PelnaRealFile&>(files[i]->getRole(ROLE_REALFILE)).setPath(sourceFile(i).string());
        }
        ASSERT_TRUE(run());
        std::vector<std::string> bytes;
        for (std::size_t i = 0; i < files.size(); ++i) {
            const fs::path copy = output / "DISK01" / "REPORT" / ("REPORT" + std::to_string(i + 1) + ".PDF");
            bytes.push_back(readFile(copy));
            dynamic_cast<PelnaRealFile&>(files[i]->getRole(ROLE_REALFILE)).setPath(copy.string());
            // File i is delivered under the name file order[i] had.
            setImageName(i, "REPORT" + std::to_string(order[i] + 1) + ".PDF");
        }
        ASSERT_TRUE(run()) << order[0] << order[1] << order[2];
        ASSERT_EQ(result.size(), files.size());
        for (std::size_t i = 0; i < files.size(); ++i) {
            const fs::path copy = output / "DISK01" / "REPORT" / ("REPORT" + std::to_string(order[i] + 1) + ".PDF");
            EXPECT_TRUE(readFile(copy) == bytes[i])
                << copy << " has " << readFile(copy).size() << " bytes instead of " << bytes[i].size();
        }
        for (const auto& entry : fs::directory_iterator(tempFolder))
            EXPECT_EQ(entry.path().filename().string().rfind("pelna-sources-", 0), std::string::npos) << entry.path();
    }
}

// The same with the management files gone from the medium, and the first file delivered under a new
// name: the first write that meets a file already there is one of the swapped files, not the first.
TEST_F(DeliveryImage, DeliveryNamesSwappedAfterNewFilesKeepEverySource)
{
    buildProject({1000, 2000, 3000, 4000});
    // The names files 1 to 3 take, by their number; file 0 always gets a name the medium has not.
    const std::vector<std::vector<std::size_t>> orders{{2, 1, 3}, {2, 3, 1}, {3, 1, 2}, {1, 2, 3}};
    for (const std::vector<std::size_t>& order : orders) {
        fs::remove_all(output);
        fs::create_directories(output);
        for (std::size_t i = 0; i < files.size(); ++i) {
            setImageName(i, "REPORT" + std::to_string(i) + ".PDF");
            dynamic_cast<PelnaRealFile&>(files[i]->getRole(ROLE_REALFILE)).setPath(sourceFile(i).string());
        }
        ASSERT_TRUE(run());
        const fs::path medium = output / "DISK01" / "REPORT";
        for (const char* name : {"REPORT.XML", "REP03.DTD", "REP03.XSL"})
            ASSERT_TRUE(fs::remove(medium / name)) << name;
        std::vector<std::string> bytes;
        for (std::size_t i = 0; i < files.size(); ++i) {
            const fs::path copy = medium / ("REPORT" + std::to_string(i) + ".PDF");
            bytes.push_back(readFile(copy));
            dynamic_cast<PelnaRealFile&>(files[i]->getRole(ROLE_REALFILE)).setPath(copy.string());
            setImageName(i, i == 0 ? "REPORT9.PDF" : "REPORT" + std::to_string(order[i - 1]) + ".PDF");
        }
        ASSERT_TRUE(run()) << order[0] << order[1] << order[2];
        ASSERT_EQ(result.size(), files.size());
        EXPECT_TRUE(readFile(medium / "REPORT9.PDF") == bytes[0]);
        for (std::size_t i = 1; i < files.size(); ++i) {
            const fs::path copy = medium / ("REPORT" + std::to_string(order[i - 1]) + ".PDF");
            EXPECT_TRUE(readFile(copy) == bytes[i])
                << copy << " has " << readFile(copy).size() << " bytes instead of " << bytes[i].size();
        }
    }
}

TEST_F(DeliveryImage, ManagementFileCarriesItsHeadAndMakerBlock)
{
    buildProject({1000, 2000});
    // A related file and one without relations: the section carries the relations of the first alone.
    dynamic_cast<PelnaRelate&>(files[0]->getRole(ROLE_RELATE)).addRelate(files[1]);
    ASSERT_TRUE(run());
    const std::string bytes = readFile(output / "DISK01/REPORT/REPORT.XML");
    const std::optional<std::string> text = cp932::toUtf8(bytes);
    ASSERT_TRUE(text.has_value());
    EXPECT_NE(text->find("encoding=\"Shift_JIS\""), std::string::npos) << *text;
    EXPECT_NE(text->find("<!DOCTYPE reportdata SYSTEM \"REP03.DTD\">"), std::string::npos) << *text;
    EXPECT_NE(text->find("<?xml-stylesheet"), std::string::npos) << *text;
    EXPECT_NE(text->find("REP03.XSL"), std::string::npos) << *text;
    EXPECT_NE(text->find("DTD_version=\"03\""), std::string::npos) << *text;
    EXPECT_NE(text->find("<ソフトウェア名>Pelnaアシスト</ソフトウェア名>"), std::string::npos) << *text;
    EXPECT_NE(text->find("<バージョン情報>1.0</バージョン情報>"), std::string::npos) << *text;
    EXPECT_NE(text->find("<報告書ファイル名>REPORT2.PDF</報告書ファイル名>"), std::string::npos) << *text;
    // What the section carries for the project file stays out of the delivery.
    EXPECT_EQ(text->find("relate="), std::string::npos) << *text;
    EXPECT_EQ(text->find("path="), std::string::npos) << *text;
}

TEST_F(DeliveryImage, DeliveryNamesAreUpperCased)
{
    buildProject({10});
    setImageName(0, "report9.pdf");
    ASSERT_TRUE(run());
    EXPECT_TRUE(fs::exists(output / "DISK01/REPORT/REPORT9.PDF"));
}

TEST_F(DeliveryImage, IgnoreSkipsMissingFilesAndSilencesLaterQuestions)
{
    buildProject({10, 20, 30});
    fs::remove(sourceFile(0));
    fs::remove(sourceFile(2));
    pelna::ScriptedMessageBox boxes({IDIGNORE, IDIGNORE});
    ASSERT_TRUE(run());

    // One question from the guideline's list, one from the copy; each asked once only.
    const std::vector<pelna::MessageBoxRequest> shown = boxes.shown();
    ASSERT_EQ(shown.size(), 2u);
    for (const auto& box : shown) {
        EXPECT_EQ(box.caption, "Pelnaアシスト");
        EXPECT_NE(box.text.find("〔" + sourceFile(0).string() + "〕\nファイルが検索できません。"), std::string::npos)
            << box.text;
        EXPECT_EQ(box.type & MB_TYPEMASK, static_cast<UINT>(MB_ABORTRETRYIGNORE));
    }
    ASSERT_EQ(result.size(), 1u);
    EXPECT_EQ(result.front().first, files[1]);
    EXPECT_FALSE(fs::exists(output / "DISK01/REPORT/REPORT1.PDF"));
    EXPECT_TRUE(fs::exists(output / "DISK01/REPORT/REPORT2.PDF"));
}

// A drawing's raster files: each one that is there is delivered beside it; a missing one is
// asked about as a missing file is, and ending the run there writes no image.
TEST_F(DeliveryImage, aMissingRasterIsAskedAboutAndKeepsNoOtherRasterFromTheMedium)
{
    struct Case {
        const char* what;
        int answer;
        bool written;
    };
    const Case cases[] = {{"ignored", IDIGNORE, true}, {"aborted", IDABORT, false}};
    buildProject({10});
    const fs::path rasters = root / "rasters";
    fs::create_directories(rasters);
    writeFile(rasters / "two.tif", "raster two");
    const PELNA_TYPE type = files[0]->getType();
    files[0]->addRole(new PelnaHasCadRefFile({type.productID, type.pelnaID, ROLE_HASCADREFFILE}));
    auto& drawing = dynamic_cast<PelnaHasCadRefFile&>(files[0]->getRole(ROLE_HASCADREFFILE));
    drawing.addRefFile({0, (rasters / "one.tif").string(), "REPORT1A.TIF"});
    drawing.addRefFile({0, (rasters / "two.tif").string(), "REPORT1B.TIF"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(output);
        fs::create_directories(output);

        pelna::ScriptedMessageBox boxes({c.answer});
        EXPECT_EQ(run(), c.written);
        ASSERT_EQ(boxes.shown().size(), 1u);
        EXPECT_NE(boxes.shown()[0].text.find("〔" + (rasters / "one.tif").string() + "〕\nファイルが検索できません。"),
                  std::string::npos)
            << boxes.shown()[0].text;
        EXPECT_FALSE(fs::exists(output / "DISK01/REPORT/REPORT1A.TIF"));
        EXPECT_EQ(fs::exists(output / "DISK01/REPORT/REPORT1B.TIF"), c.written);
        if (c.written) {
            EXPECT_EQ(readFile(output / "DISK01/REPORT/REPORT1B.TIF"), "raster two");
            EXPECT_EQ(readFile(output / "DISK01/REPORT/REPORT1.PDF"), readFile(sourceFile(0)));
        }
    }
}

// Records pointed at their files' new places: each of a drawing's references moves by its own
// pair, once, also where one file's new place is another's old one (a chain, a swap), and keeps
// the name it is delivered under.
TEST_F(DeliveryImage, eachReferenceOfADrawingMovesByItsOwnPairOnce)
{
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, std::string>> moved;
        std::vector<std::string> after;
    };
    const Case cases[] = {
        {"chain", {{"/m/A.TIF", "/m/B.TIF"}, {"/m/B.TIF", "/k/B.TIF"}}, {"/m/B.TIF", "/k/B.TIF", "/m/C.TIF"}},
        {"swap", {{"/m/A.TIF", "/m/B.TIF"}, {"/m/B.TIF", "/m/A.TIF"}}, {"/m/B.TIF", "/m/A.TIF", "/m/C.TIF"}},
        {"none", {{"/m/D.TIF", "/k/D.TIF"}}, {"/m/A.TIF", "/m/B.TIF", "/m/C.TIF"}},
    };
    buildProject({10, 10, 10});
    for (std::size_t at = 0; at < std::size(cases); ++at) {
        const Case& c = cases[at];
        SCOPED_TRACE(c.what);
        // A drawing of its own, which no earlier case moved.
        const PELNA_TYPE type = files[at]->getType();
        files[at]->addRole(new PelnaHasCadRefFile({type.productID, type.pelnaID, ROLE_HASCADREFFILE}));
        auto& drawing = dynamic_cast<PelnaHasCadRefFile&>(files[at]->getRole(ROLE_HASCADREFFILE));
        for (const char* name : {"A", "B", "C"})
            drawing.addRefFile({0, std::string("/m/") + name + ".TIF", std::string("REPORT1") + name + ".TIF"});
        earlierimage::repoint(c.moved);
        std::vector<RefFile> refs;
        drawing.getRefList(refs);
        std::vector<std::string> paths;
        std::vector<std::string> names;
        for (const RefFile& ref : refs) {
            paths.push_back(ref.path);
            names.push_back(ref.fileName);
        }
        EXPECT_EQ(paths, c.after);
        EXPECT_EQ(names, (std::vector<std::string>{"REPORT1A.TIF", "REPORT1B.TIF", "REPORT1C.TIF"}));
    }
}

TEST_F(DeliveryImage, RetryFindsAFileThatCameBack)
{
    buildProject({10});
    const std::string kept = readFile(sourceFile(0));
    fs::remove(sourceFile(0));
    int asked = 0;
    auto previous = pelna::setMessageBoxAnswerer([&](const pelna::MessageBoxRequest&) {
        ++asked;
        writeFile(sourceFile(0), kept);
        return IDRETRY;
    });
    const bool built = run();
    pelna::setMessageBoxAnswerer(previous);
    ASSERT_TRUE(built);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(readFile(output / "DISK01/REPORT/REPORT1.PDF"), kept);
}

TEST_F(DeliveryImage, AFileWithoutDeliveryNameIsAskedForAndSkipped)
{
    buildProject({10, 20});
    setImageName(0, "");
    setImageName(1, "");
    pelna::ScriptedMessageBox boxes({IDIGNORE});
    ASSERT_TRUE(run());
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_NE(boxes.shown().front().text.find("〔report0.pdf〕ファイル名が作成できません。"), std::string::npos)
        << boxes.shown().front().text;
    EXPECT_TRUE(result.empty());
}

TEST_F(DeliveryImage, AbortEndsTheRunAndLeavesNoTemporaryFiles)
{
    buildProject({10, 20});
    setImageName(1, "");
    pelna::ScriptedMessageBox boxes({IDABORT});
    EXPECT_FALSE(run());
    EXPECT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(failure.rfind("〔report1.pdf〕のファイル名が作成できないため、イメージ作成を中止しました。", 0), 0u)
        << "the stop names the file: " << failure;
    // The file before the question was copied beside the output folder, and went with the run.
    EXPECT_TRUE(fs::is_empty(output));
    EXPECT_TRUE(result.empty());
    EXPECT_TRUE(temporaryFiles().empty());

    // Abort while the guideline lists its files: nothing reaches the output.
    fs::remove_all(output);
    fs::create_directories(output);
    fs::remove(sourceFile(0));
    pelna::ScriptedMessageBox again({IDABORT});
    EXPECT_FALSE(run());
    EXPECT_NE(failure.find("が見つからないため、イメージ作成を中止しました。"), std::string::npos) << failure;
    EXPECT_TRUE(fs::is_empty(output));
    EXPECT_TRUE(temporaryFiles().empty());
}

// What a path holds: its entries below it with the bytes of each file, or its own bytes.
std::set<std::string> deliveredState(const fs::path& place)
{
    if (!fs::is_directory(place))
        return {readFile(place)};
    std::set<std::string> state;
    for (const auto& entry : fs::recursive_directory_iterator(place))
        state.insert(fs::relative(entry.path(), place).string() + ":" +
                     (entry.is_regular_file() ? readFile(entry.path()) : std::string("/")));
    return state;
}

// A medium that misses what its management files list is no delivery: the run fails instead of
// reporting success, the output folder stays as it was and no file is reported as delivered.
TEST_F(DeliveryImage, AWriteThatFailsEndsTheRunAndListsOnlyTheFilesWritten)
{
    buildProject({10, 20, 30});
    struct Case {
        const char* what;
        std::function<void()> spoil;
        std::string said;
    };
    const std::string notWritten = "を書き込めないため、イメージ作成を中止しました。";
    const Case cases[] = {
        {"the output folder is a file",
         [&] {
             fs::remove_all(output);
             writeFile(output, "x");
         },
         notWritten},
        {"a file stands where the medium folder goes", [&] { writeFile(output / "DISK01", "x"); }, notWritten},
        {"a folder stands where the second file goes",
         [&] { fs::create_directories(output / "DISK01/REPORT/REPORT2.PDF"); }, notWritten},
        // The source that cannot be read is named, not the medium's file, and why in words.
        {"the second registered file became a folder",
         [&] {
             fs::remove(sourceFile(1));
             fs::create_directories(sourceFile(1));
         },
         "〔" + sourceFile(1).string() + "〕を読み込めないため、イメージ作成を中止しました。フォルダです。"},
    };
    const std::string second = readFile(sourceFile(1));
    for (const Case& c : cases) {
        fs::remove_all(output);
        fs::create_directories(output);
        fs::remove_all(sourceFile(1));
        writeFile(sourceFile(1), second);
        c.spoil();
        const std::set<std::string> spoilt = deliveredState(output);
        pelna::ScriptedMessageBox boxes;
        EXPECT_FALSE(run()) << c.what;
        EXPECT_TRUE(boxes.shown().empty()) << c.what;
        EXPECT_NE(failure.find(c.said), std::string::npos) << c.what << ": " << failure;
        EXPECT_TRUE(result.empty()) << c.what;
        EXPECT_EQ(deliveredState(output), spoilt) << c.what;
        EXPECT_TRUE(temporaryFiles().empty()) << c.what;
    }
    fs::remove_all(output);
    fs::create_directories(output);
    fs::remove_all(sourceFile(1));
    writeFile(sourceFile(1), second);
    EXPECT_TRUE(run()) << "restored";
    EXPECT_EQ(result.size(), 3u);

    // A name no folder can hold ends the run saying so, and leaves no medium behind.
    fs::remove_all(output);
    fs::create_directories(output);
    setImageName(1, std::string(300, 'R') + ".PDF");
    EXPECT_FALSE(run());
    EXPECT_NE(failure.find("を書き込めないため、イメージ作成を中止しました。名前またはパスが長すぎます。"), std::string::npos)
        << failure;
    EXPECT_TRUE(fs::is_empty(output));
    EXPECT_TRUE(result.empty());
}

// Every file this process writes stops at its first byte, as on a full disk.
class NoRoomForFiles {
public:
    NoRoomForFiles()
    {
        ::getrlimit(RLIMIT_FSIZE, &m_previous);
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit none = m_previous;
        none.rlim_cur = 0;
        ::setrlimit(RLIMIT_FSIZE, &none);
    }
    ~NoRoomForFiles()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_handler);
    }
    NoRoomForFiles(const NoRoomForFiles&) = delete;
    NoRoomForFiles& operator=(const NoRoomForFiles&) = delete;

private:
    rlimit m_previous{};
    void (*m_handler)(int) = nullptr;
};

// A management file that cannot be written to the temporary folder fails the run before anything
// reaches the media, instead of delivering it empty.
TEST_F(DeliveryImage, AManagementFileThatCannotBeWrittenFailsTheImage)
{
    buildProject({10});
    bool listed = true;
    bool built = true;
    {
        NoRoomForFiles full;
        ImageOperator image(PRODUCT);
        ImageList list;
        listed = image.creatImageList(&info, list);
        EXPECT_TRUE(image.getTempXmlFiles().empty());
        built = run();
    }
    EXPECT_FALSE(listed);
    EXPECT_FALSE(built);
    EXPECT_TRUE(temporaryFiles().empty());
    EXPECT_FALSE(fs::exists(output / "DISK01/REPORT/REPORT.XML"));
    EXPECT_TRUE(run()) << "with room again";
    EXPECT_GT(fs::file_size(output / "DISK01/REPORT/REPORT.XML"), 0u);
}

TEST_F(DeliveryImage, AnUnknownCharacterCodeWritesNothing)
{
    buildProject({10});
    info.charCode = 2;
    EXPECT_FALSE(run());
    ImageList list;
    EXPECT_FALSE(ImageOperator(PRODUCT).creatImageList(&info, list));
    EXPECT_TRUE(fs::is_empty(output));
    EXPECT_TRUE(temporaryFiles().empty());
}

TEST_F(DeliveryImage, ImageListCountsMediaAndLeavesTheManagementFilesToTheCaller)
{
    buildProject({MB, MB, MB, MB});
    ImageOperator image(PRODUCT);
    ImageList list;
    ASSERT_TRUE(image.creatImageList(&info, list));
    EXPECT_EQ(image.getMediaCount(list), 2u);
    ASSERT_EQ(image.getTempXmlFiles().size(), 1u);
    const fs::path temporary = image.getTempXmlFiles().begin()->second;
    EXPECT_EQ(temporary.parent_path(), tempFolder);
    EXPECT_TRUE(fs::exists(temporary));
    EXPECT_TRUE(image.deleteTempFile(&info));
    EXPECT_FALSE(fs::exists(temporary));
}

TEST_F(DeliveryImage, MediaNumbersStartWhereAsked)
{
    buildProject({MB, MB, MB, MB});
    info.startMediaNo = 99;
    ASSERT_TRUE(run());
    EXPECT_TRUE(fs::is_directory(output / "DISK99"));
    EXPECT_TRUE(fs::is_directory(output / "DISK100"));
}

// A delivered file stays the user's to replace, whatever the mode of its source.
bool userWritable(const fs::path& file)
{
    return (fs::status(file).permissions() & fs::perms::owner_write) != fs::perms::none;
}

TEST_F(DeliveryImage, readOnlySourcesAndAReadOnlyEarlierImageDoNotStopTheNextImage)
{
    buildProject({1000, 2000});
    for (std::size_t i = 0; i < files.size(); ++i)
        fs::permissions(sourceFile(i), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    ASSERT_TRUE(run());
    const fs::path first = output / "DISK01" / "REPORT" / "REPORT1.PDF";
    ASSERT_TRUE(fs::exists(first));
    EXPECT_TRUE(userWritable(first)) << "a delivered file is the user's to replace";
    ASSERT_TRUE(run()) << "the second image into the same folder";
    EXPECT_EQ(readFile(first), readFile(sourceFile(0)));

    // An image copied from a disc is read-only throughout.
    fs::permissions(first, fs::perms::owner_read);
    ASSERT_TRUE(run());
    EXPECT_TRUE(userWritable(first));
    EXPECT_EQ(readFile(first), readFile(sourceFile(0)));
}

// The management files are written through private temporary files; the delivered copies get
// the mode of any file the user makes, under whatever umask.
TEST_F(DeliveryImage, managementFilesGetTheOrdinaryModeOfTheUsersFiles)
{
    buildProject({1000, 2000});
    for (const auto& [mask, expected] : {std::pair{mode_t{022}, fs::perms{0644}}, std::pair{mode_t{027}, fs::perms{0640}}}) {
        const mode_t before = ::umask(mask);
        const bool written = run();
        ::umask(before);
        ASSERT_TRUE(written);
        const fs::path report = output / "DISK01" / "REPORT" / "REPORT.XML";
        ASSERT_TRUE(fs::exists(report));
        EXPECT_EQ(fs::status(report).permissions() & fs::perms::all, expected) << "umask " << mask;
    }
}

TEST_F(DeliveryImage, mediaFolderNamesAreDiskAndTwoOrMoreDigits)
{
    for (const char* name : {"DISK01", "DISK99", "DISK100", "disk02", "Disk03"})
        EXPECT_TRUE(earlierimage::isMediaFolderName(name)) << name;
    for (const char* name : {"DISK1", "DISK", "DISK0A", "DISKETTE", "XDISK01", "DISK01.BAK", ""})
        EXPECT_FALSE(earlierimage::isMediaFolderName(name)) << name;
}

TEST_F(DeliveryImage, whatTheNewImageDoesNotWriteLeavesTheMediaFoldersOnceReplacingWasAgreed)
{
    buildProject({MB, MB, MB, MB, 500000});
    ASSERT_TRUE(run());
    ASSERT_TRUE(fs::is_directory(output / "DISK02"));
    // Left by the earlier image, or put there afterwards.
    writeFile(output / "DISK01" / "REPORT" / "OLD.PDF", "old\n");
    writeFile(output / "DISK01" / "PelnaLog.CSV", "old\n");
    fs::create_directories(output / "DISK01" / "DRAWING" / "EMPTY");
    fs::create_symlink(sourceFile(0), output / "DISK01" / "REPORT" / "LINK.PDF");
    // Not part of an image.
    writeFile(output / "notes.txt", "mine\n");
    writeFile(output / "DISK1" / "mine.txt", "mine\n");
    writeFile(output / "DISKETTE" / "mine.txt", "mine\n");
    // A file the project has registered is found again: delivered unchanged, in the new medium.
    writeFile(output / "DISK02" / "REPORT" / "SOURCE.PDF", readFile(sourceFile(4)));
    dynamic_cast<PelnaRealFile&>(files[4]->getRole(ROLE_REALFILE))
        .setPath((output / "DISK02" / "REPORT" / "SOURCE.PDF").string());

    info.mediaSize = RESERVE + 10 * MB;
    ASSERT_TRUE(run());
    EXPECT_TRUE(fs::exists(output / "DISK02" / "REPORT" / "REPORT4.PDF")) << "without the agreement nothing goes";

    info.replaceEarlierImage = true;
    ASSERT_TRUE(run());
    for (const char* gone : {"DISK01/REPORT/OLD.PDF", "DISK01/PelnaLog.CSV", "DISK01/DRAWING", "DISK02/REPORT/REPORT4.PDF",
                             "DISK02/REPORT/REPORT.XML", "DISK02/INDEX_D.XML"})
        EXPECT_FALSE(fs::exists(output / gone)) << gone;
    EXPECT_FALSE(fs::is_symlink(output / "DISK01" / "REPORT" / "LINK.PDF"));
    EXPECT_TRUE(fs::exists(sourceFile(0))) << "a link goes, not what it points to";
    for (const char* stays : {"DISK01/REPORT/REPORT1.PDF", "DISK01/REPORT/REPORT5.PDF", "DISK01/REPORT/REPORT.XML",
                              "DISK01/REPORT/REP03.DTD", "notes.txt", "DISK1/mine.txt", "DISKETTE/mine.txt"})
        EXPECT_TRUE(fs::exists(output / stays)) << stays;
    EXPECT_FALSE(fs::exists(output / "DISK02")) << "no medium of the earlier image stays beside the new one";
    const std::string registered = dynamic_cast<PelnaRealFile&>(files[4]->getRole(ROLE_REALFILE)).getPath();
    EXPECT_EQ(registered, (output / "DISK01" / "REPORT" / "REPORT5.PDF").string());
    EXPECT_EQ(readFile(registered), readFile(sourceFile(4)));
}

}  // namespace
