// Dialog 180 over the shipped masters and a small project, and dialog 198 that
// names a new folder for it: the initial place, the choices and their
// defaults, the required size, the checks of OK, and making a folder.

#include <gtest/gtest.h>

#include <QWidget>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>

#include "framework/dialogs/createfolderdlg.h"
#include "framework/dialogs/imagecreatedlg.h"
#include "core/runtime/coremain.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/pelnauserfolder.h"
#include "framework/kernel/frameworkmodule.h"
#include "framework/tests/testids.h"
#include "platform/mfc/cbutton.h"
#include "platform/mfc/ccombobox.h"
#include "platform/mfc/clistbox.h"
#include "platform/mfc/ctreectrl.h"
#include "platform/mfc/cwinapp.h"
#include "platform/mfc/widgetpeer.h"
#include "platform/win/resource.h"
#include "platform/win/scriptedmessagebox.h"
#include "imagedialoguser.h"
#include "registrationfixture.h"
#include "testreset/testshared.h"

namespace fs = std::filesystem;
using dialogtest::checks;

namespace {

constexpr int SPEC_FOLDER_LIST = 1032;
constexpr int OPTION_LIST = 1033;
using frameworktest::DIR_TREE;
constexpr int CREATE_FOLDER = 1048;
constexpr int MEDIA_NUM = 1076;
constexpr int REQUIRED_SIZE = 1078;
constexpr int FOLDER_NAME = 1120;
constexpr int ADD_USER_FOLDER = 1116;
constexpr int USER_FOLDER_LIST = 1117;
constexpr unsigned USER_FOLDER = 999000;

std::string text(CWnd* window)
{
    CString value;
    if (window)
        window->GetWindowText(value);
    return static_cast<const char*>(value);
}

// Runs a dialog of the framework library with `drive` as the user; the
// dialogs it opens go to `nested`.
template <class Dialog>
INT_PTR run(Dialog& dialog, const std::function<void(Dialog&)>& drive,
            const std::function<void(CDialog&)>& nested = nullptr)
{
    bool first = true;
    pelna::mfc::ModalDriverScope driver([&](CDialog& shown) {
        if (first) {
            first = false;
            drive(static_cast<Dialog&>(shown));
        } else if (nested) {
            nested(shown);
        }
    });
    pelna::ResourceModuleScope resources(veltro::frameworkModule());
    return dialog.DoModal();
}

std::string selectedPath(CDialog& dialog)
{
    auto* tree = dynamic_cast<CTreeCtrl*>(dialog.GetDlgItem(DIR_TREE));
    std::string path;
    for (HTREEITEM item = tree ? tree->GetSelectedItem() : nullptr; item; item = tree->GetParentItem(item)) {
        std::string part = static_cast<const char*>(tree->GetItemText(item));
        if (!path.empty() && part.back() != '/')
            part += '/';
        path = part + path;
    }
    return path;
}

// The user toggles an item's box.
void toggle(CDialog& dialog, int id, int index)
{
    auto* list = dynamic_cast<CCheckListBox*>(dialog.GetDlgItem(id));
    ASSERT_NE(list, nullptr);
    list->SetCurSel(index);
    list->SetCheck(index, list->GetCheck(index) ? 0 : 1);
    dialog.SendMessage(WM_COMMAND, MAKEWPARAM(id, CLBN_CHKCHANGE), reinterpret_cast<LPARAM>(list->GetSafeHwnd()));
}

class ImageCreateDlgTest : public regtest::RegistrationFixture {
protected:
    // The environment master names the first place the dialog opens.
    void editMasters(const fs::path& user) override
    {
        place = root / "places" / "out";
        fs::create_directories(place / "old");
        fs::create_directories(place / ".hidden");
        const fs::path codes = user / "CODEMASTER.XML";
        std::ifstream in(codes, std::ios::binary);
        std::ostringstream xml;
        xml << in.rdbuf();
        in.close();
        const std::string edited = pelnatest::replaced(
            xml.str(), "(<対象>イメージ作成場所</対象>\\s*<条件/>\\s*)<データ/>",
            "$1<データ>" + (placeText.empty() ? place.string() : placeText) + "</データ>");
        std::ofstream(codes, std::ios::binary | std::ios::trunc) << edited;
    }

    void registerSized(const std::string& name, std::size_t bytes)
    {
        const fs::path file = root / "source" / name;
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << "%PDF-1.4\n" << std::string(bytes - 9, 'x');
        ASSERT_TRUE(registerFile(file.string(), report->getID()));
    }

    fs::path place;
    std::string placeText;
};

TEST_F(ImageCreateDlgTest, opensAtThePlaceOfTheEnvironmentMasterWithItsChoicesAndTheGuidelineFolders)
{
    veltro::ImageCreateDlg dialog;
    std::string caption, media, encoding, start, size;
    std::vector<std::pair<std::string, int>> options, folders;
    std::vector<std::string> children;
    const INT_PTR answer = run<veltro::ImageCreateDlg>(dialog, [&](veltro::ImageCreateDlg& shown) {
        caption = text(&shown);
        auto* tree = dynamic_cast<CTreeCtrl*>(shown.GetDlgItem(DIR_TREE));
        ASSERT_NE(tree, nullptr);
        for (HTREEITEM child = tree->GetChildItem(tree->GetSelectedItem()); child;
             child = tree->GetNextSiblingItem(child))
            children.push_back(static_cast<const char*>(tree->GetItemText(child)));
        start = text(shown.GetDlgItem(MEDIA_NUM));
        size = text(shown.GetDlgItem(REQUIRED_SIZE));
        media = text(shown.GetDlgItem(1098));
        encoding = text(shown.GetDlgItem(1135));
        options = checks(shown, OPTION_LIST);
        folders = checks(shown, SPEC_FOLDER_LIST);
        EXPECT_EQ(selectedPath(shown), place.string());
        QWidget* widget = pelna::mfc::widgetOf(shown.GetSafeHwnd());
        ASSERT_NE(widget, nullptr);
        widget->grab().save(QString::fromStdString(std::string(PELNA_TEST_BINARY_DIR) + "/dialog180.png"));
        shown.GetDlgItem(IDCANCEL)->SendMessage(BM_CLICK);
    });
    EXPECT_EQ(answer, IDCANCEL);
    EXPECT_EQ(caption, "イメージ作成場所");
    EXPECT_EQ(children, (std::vector<std::string>{"old"})) << "folders only, hidden ones never";
    EXPECT_EQ(start, "1");
    EXPECT_EQ(size, "( 約0MB以上必要 )");
    EXPECT_EQ(media, "CD-R 650MB");
    EXPECT_EQ(encoding, "SHIFT_JIS");
    EXPECT_EQ(options, (std::vector<std::pair<std::string, int>>{{"DTDファイルを出力する", 1},
                                                                 {"スタイルシートを出力する", 1},
                                                                 {"PelnaLog.CSVを出力する", 0},
                                                                 {"イメージ作成前にデータチェックを行う", 1}}));
    EXPECT_EQ(folders, (std::vector<std::pair<std::string, int>>{{"REPORT", 1}}));
}

TEST_F(ImageCreateDlgTest, okHandsTheChosenPlaceSizesCodeOptionsAndAZeroIndexTypeWithoutAnIndexFile)
{
    veltro::ImageCreateDlg dialog;
    const INT_PTR answer = run<veltro::ImageCreateDlg>(dialog, [&](veltro::ImageCreateDlg& shown) {
        auto* media = dynamic_cast<CComboBox*>(shown.GetDlgItem(1098));
        ASSERT_NE(media, nullptr);
        media->SetCurSel(media->FindStringExact(-1, "DVD-R 4.7GB"));
        toggle(shown, OPTION_LIST, 0);
        toggle(shown, OPTION_LIST, 2);
        shown.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
    });
    ASSERT_EQ(answer, IDOK);
    const brisco::IMAGE_INFO& info = dialog.getImageInfo();
    EXPECT_EQ(info.outputFolder, place.string());
    EXPECT_EQ(info.mediaSize, 4480LL * 1048576);
    EXPECT_EQ(info.charCode, 1u);
    EXPECT_EQ(info.specIDs, (std::list<unsigned>{0, regtest::REPORT_FOLDER}));
    EXPECT_TRUE(info.userFolderIDs.empty());
    EXPECT_EQ(info.startMediaNo, 1u);
    EXPECT_EQ(info.optionIDs, (std::list<unsigned>{2, 4, 5}));
    EXPECT_FALSE(info.previewStyleSheet);
    EXPECT_TRUE(info.reserveFile.empty());
    EXPECT_FALSE(info.replaceEarlierImage) << "the place holds no earlier image";
}

// A place holding an earlier image's media folders is asked about: No keeps the dialog open to
// choose again, Yes lets the new image replace the old one.
TEST_F(ImageCreateDlgTest, okAsksBeforeWritingOverAnEarlierImageAndStaysOpenOnNo)
{
    fs::create_directories(place / "DISK01" / "REPORT");
    fs::create_directories(place / "DISK02");
    pelna::ScriptedMessageBox boxes({IDNO, IDYES});
    veltro::ImageCreateDlg dialog;
    std::vector<bool> open;
    const INT_PTR answer = run<veltro::ImageCreateDlg>(dialog, [&](veltro::ImageCreateDlg& shown) {
        shown.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
        open.push_back(::IsWindowVisible(shown.GetSafeHwnd()) != FALSE);
        shown.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
    });
    EXPECT_EQ(answer, IDOK);
    EXPECT_EQ(open, std::vector<bool>{true});
    ASSERT_EQ(boxes.shown().size(), 2u);
    EXPECT_NE(boxes.shown()[0].text.find("以前に作成したイメージ"), std::string::npos) << boxes.shown()[0].text;
    EXPECT_EQ(boxes.shown()[1].text, boxes.shown()[0].text);
    EXPECT_EQ(dialog.getImageInfo().outputFolder, place.string());
    EXPECT_TRUE(dialog.getImageInfo().replaceEarlierImage);
    EXPECT_TRUE(fs::exists(place / "DISK02")) << "the dialog removes nothing itself";
}

TEST_F(ImageCreateDlgTest, theRequiredSizeCountsTheCheckedFoldersInWholeMegabytesAndAtLeastOne)
{
    registerSized("a.pdf", 9);
    std::vector<std::string> sizes;
    veltro::ImageCreateDlg dialog;
    run<veltro::ImageCreateDlg>(dialog, [&](veltro::ImageCreateDlg& shown) {
        sizes.push_back(text(shown.GetDlgItem(REQUIRED_SIZE)));
        toggle(shown, SPEC_FOLDER_LIST, 0);
        sizes.push_back(text(shown.GetDlgItem(REQUIRED_SIZE)));
        shown.GetDlgItem(IDCANCEL)->SendMessage(BM_CLICK);
    });
    registerSized("b.pdf", 2097152 - 9);
    veltro::ImageCreateDlg again;
    run<veltro::ImageCreateDlg>(again, [&](veltro::ImageCreateDlg& shown) {
        sizes.push_back(text(shown.GetDlgItem(REQUIRED_SIZE)));
        shown.GetDlgItem(IDCANCEL)->SendMessage(BM_CLICK);
    });
    EXPECT_EQ(sizes, (std::vector<std::string>{"( 約1MB以上必要 )", "( 約0MB以上必要 )", "( 約2MB以上必要 )"}));
}

// The checked guideline folders must fit into the free space of the chosen place.
TEST_F(ImageCreateDlgTest, okRefusesAPlaceWithoutRoomForTheCheckedFoldersAndTakesItWithoutThem)
{
    registerSized("huge.pdf", 16);
    fs::resize_file(root / "source" / "huge.pdf", std::uintmax_t{15} << 40);
    pelna::ScriptedMessageBox boxes;
    std::vector<std::string> sizes;
    bool stayed = false;
    veltro::ImageCreateDlg dialog;
    const INT_PTR answer = run<veltro::ImageCreateDlg>(dialog, [&](veltro::ImageCreateDlg& shown) {
        sizes.push_back(text(shown.GetDlgItem(REQUIRED_SIZE)));
        shown.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
        stayed = ::IsWindowVisible(shown.GetSafeHwnd());
        toggle(shown, SPEC_FOLDER_LIST, 0);
        sizes.push_back(text(shown.GetDlgItem(REQUIRED_SIZE)));
        shown.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
    });
    EXPECT_TRUE(stayed);
    ASSERT_EQ(answer, IDOK);
    EXPECT_EQ(sizes, (std::vector<std::string>{"( 約15728640MB以上必要 )", "( 約0MB以上必要 )"}));
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, "ディスク容量が足りません。");
    EXPECT_EQ(dialog.getImageInfo().specIDs, (std::list<unsigned>{0})) << "no guideline folder checked";
}

TEST_F(ImageCreateDlgTest, okRefusesAStartNumberOutsideOneToAThousandAndAMissingPlace)
{
    pelna::ScriptedMessageBox boxes;
    veltro::ImageCreateDlg dialog;
    std::vector<std::string> stayed;
    const INT_PTR answer = run<veltro::ImageCreateDlg>(dialog, [&](veltro::ImageCreateDlg& shown) {
        for (const char* number : {"0", "1001"}) {
            shown.GetDlgItem(MEDIA_NUM)->SetWindowText(number);
            shown.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
            stayed.push_back(::IsWindowVisible(shown.GetSafeHwnd()) ? number : "closed");
        }
        shown.GetDlgItem(MEDIA_NUM)->SetWindowText("1000");
        auto* tree = dynamic_cast<CTreeCtrl*>(shown.GetDlgItem(DIR_TREE));
        tree->SelectItem(nullptr);
        shown.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
        shown.GetDlgItem(IDCANCEL)->SendMessage(BM_CLICK);
    });
    EXPECT_EQ(answer, IDCANCEL);
    EXPECT_EQ(stayed, (std::vector<std::string>{"0", "1001"}));
    std::vector<std::string> texts;
    for (const auto& shown : boxes.shown())
        texts.push_back(shown.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"開始メディア番号が(1-1000)の範囲にありません。",
                                               "開始メディア番号が(1-1000)の範囲にありません。",
                                               "イメージを作成する場所を指定してください。"}));
}

// The path field shows the folder chosen in the tree; a folder typed there is the one OK takes,
// and a typed path that is no folder is refused with its name, the dialog left open.
TEST_F(ImageCreateDlgTest, aTypedFolderPathIsChosenAndOneThatIsNoFolderIsRefused)
{
    constexpr int FOLDER_PATH = 1049;
    struct Case {
        const char* name;
        std::string typed;
        std::string chosen;  // empty: refused
        // What the refusal says: a missing folder is offered to be made, and declined here.
        const char* said = "が見つかりません。";
    };
    const std::vector<Case> cases = {
        {"a folder below the place", (place / "old").string(), (place / "old").string()},
        {"with a closing slash and blanks", (place / "old").string() + "/  ", (place / "old").string()},
        {"the place's parent", place.parent_path().string(), place.parent_path().string()},
        {"a missing folder, not made", (place / "missing").string(), "", "はありません。\n作成しますか？"},
        {"a file", (root / "source").string() + "/x.pdf", ""},
        {"a relative path", "old", ""},
    };
    fs::create_directories(root / "source");
    std::ofstream(root / "source" / "x.pdf") << "%PDF-1.4\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pelna::ScriptedMessageBox boxes({IDNO});
        veltro::ImageCreateDlg dialog;
        std::string shownFirst;
        std::string treeFirst;
        const INT_PTR answer = run<veltro::ImageCreateDlg>(dialog, [&](veltro::ImageCreateDlg& shown) {
            shownFirst = text(shown.GetDlgItem(FOLDER_PATH));
            treeFirst = selectedPath(shown);
            shown.GetDlgItem(FOLDER_PATH)->SetWindowText(c.typed.c_str());
            shown.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
            // Refused: the dialog is still there to be cancelled.
            if (!boxes.shown().empty())
                shown.GetDlgItem(IDCANCEL)->SendMessage(BM_CLICK);
        });
        EXPECT_FALSE(shownFirst.empty());
        EXPECT_EQ(shownFirst, treeFirst) << "the field shows the tree's folder";
        if (c.chosen.empty()) {
            EXPECT_EQ(answer, IDCANCEL);
            ASSERT_EQ(boxes.shown().size(), 1u);
            EXPECT_NE(boxes.shown()[0].text.find(c.said), std::string::npos) << boxes.shown()[0].text;
            EXPECT_FALSE(fs::exists(place / "missing"));
        } else {
            std::string texts;
            for (const auto& box : boxes.shown())
                texts += box.text + "\n";
            EXPECT_EQ(answer, IDOK) << texts;
            EXPECT_EQ(dialog.getImageInfo().outputFolder, c.chosen);
            EXPECT_EQ(texts, "");
        }
    }
}

TEST_F(ImageCreateDlgTest, aNewFolderIsMadeInTheChosenPlaceAndSelected)
{
    pelna::ScriptedMessageBox boxes;
    std::vector<std::string> names = {"", "old", "../escape", "new"};
    std::vector<std::string> selected;
    veltro::ImageCreateDlg dialog;
    run<veltro::ImageCreateDlg>(
        dialog,
        [&](veltro::ImageCreateDlg& shown) {
            for (int i = 0; i < 4; ++i) {
                shown.SendMessage(WM_COMMAND, MAKEWPARAM(CREATE_FOLDER, BN_CLICKED),
                                  reinterpret_cast<LPARAM>(shown.GetDlgItem(CREATE_FOLDER)->GetSafeHwnd()));
                selected.push_back(selectedPath(shown));
            }
            shown.GetDlgItem(IDCANCEL)->SendMessage(BM_CLICK);
        },
        [&](CDialog& ask) {
            ask.GetDlgItem(FOLDER_NAME)->SetWindowText(names.front().c_str());
            names.erase(names.begin());
            ask.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
        });
    EXPECT_TRUE(fs::is_directory(place / "new"));
    EXPECT_FALSE(fs::exists(place.parent_path() / "escape"));
    const std::string made = (place / "new").string();
    EXPECT_EQ(selected, (std::vector<std::string>{place.string(), place.string(), place.string(), made}));
    std::vector<std::string> texts;
    for (const auto& shown : boxes.shown())
        texts.push_back(shown.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"フォルダの作成に失敗しました。", "フォルダの作成に失敗しました。"}))
        << "a name that exists already; a name leading out of the place";
}

class ImageCreateDlgNoPlaceTest : public ImageCreateDlgTest {
protected:
    void editMasters(const fs::path& user) override
    {
        placeText = (root / "places" / "out").string() + "/";
        ImageCreateDlgTest::editMasters(user);
    }
};

TEST_F(ImageCreateDlgNoPlaceTest, aPlaceEndingWithASeparatorSelectsNothingAndANewFolderNeedsAPlace)
{
    pelna::ScriptedMessageBox boxes;
    std::string chosen = "unset";
    veltro::ImageCreateDlg dialog;
    run<veltro::ImageCreateDlg>(
        dialog,
        [&](veltro::ImageCreateDlg& shown) {
            chosen = selectedPath(shown);
            dynamic_cast<CTreeCtrl*>(shown.GetDlgItem(DIR_TREE))->SelectItem(nullptr);
            shown.SendMessage(WM_COMMAND, MAKEWPARAM(CREATE_FOLDER, BN_CLICKED),
                              reinterpret_cast<LPARAM>(shown.GetDlgItem(CREATE_FOLDER)->GetSafeHwnd()));
            shown.GetDlgItem(IDCANCEL)->SendMessage(BM_CLICK);
        },
        [&](CDialog& ask) {
            ask.GetDlgItem(FOLDER_NAME)->SetWindowText("new");
            ask.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
        });
    // Only the tree's own first item may be current (the focus gives it one).
    EXPECT_TRUE(chosen.empty() || chosen == "/") << chosen;
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, "フォルダを作成する場所を指定してください。");
}

// The user folders of the project, with the box that adds them all and the list that picks them.
// The program's own settings: the folder of the last image is kept for the user.
class ImageCreateDlgKeptPlaceTest : public ImageCreateDlgTest {
protected:
    void SetUp() override
    {
        ImageCreateDlgTest::SetUp();
        app.emplace("imagecreatedlg_test");
        app->SetRegistryKey("QVX");
    }
    void TearDown() override
    {
        app.reset();
        ImageCreateDlgTest::TearDown();
    }
    std::optional<CWinApp> app;
};

TEST_F(ImageCreateDlgKeptPlaceTest, theNextDialogOpensAtTheFolderOfTheLastImageWhileItIsThere)
{
    const fs::path chosen = place / "old";
    veltro::ImageCreateDlg first;
    ASSERT_EQ(run<veltro::ImageCreateDlg>(first,
                                          [&](veltro::ImageCreateDlg& shown) {
                                              EXPECT_EQ(selectedPath(shown), place.string());
                                              auto* tree = dynamic_cast<CTreeCtrl*>(shown.GetDlgItem(DIR_TREE));
                                              ASSERT_NE(tree, nullptr);
                                              tree->SelectItem(tree->GetChildItem(tree->GetSelectedItem()));
                                              ASSERT_EQ(selectedPath(shown), chosen.string());
                                              shown.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
                                          }),
              IDOK);
    for (const bool folderThere : {true, false}) {
        if (!folderThere)
            fs::remove_all(chosen);
        std::string opened;
        veltro::ImageCreateDlg next;
        run<veltro::ImageCreateDlg>(next, [&](veltro::ImageCreateDlg& shown) {
            opened = selectedPath(shown);
            shown.GetDlgItem(IDCANCEL)->SendMessage(BM_CLICK);
        });
        EXPECT_EQ(opened, folderThere ? chosen.string() : place.string()) << "kept folder there: " << folderThere;
    }
}

// The options ticked for the last image are ticked again in the next dialog (PelnaLog.CSV among
// them), also when none was ticked; the master's defaults hold only before the first image.
TEST_F(ImageCreateDlgKeptPlaceTest, theNextDialogTicksTheOptionsOfTheLastImage)
{
    using Ticks = std::vector<std::pair<std::string, int>>;
    struct Round {
        std::vector<int> toggled;
        Ticks shown;
    };
    const Round rounds[] = {
        {{2}, {{"DTDファイルを出力する", 1}, {"スタイルシートを出力する", 1}, {"PelnaLog.CSVを出力する", 0},
               {"イメージ作成前にデータチェックを行う", 1}}},
        {{0, 1, 3}, {{"DTDファイルを出力する", 1}, {"スタイルシートを出力する", 1}, {"PelnaLog.CSVを出力する", 1},
                     {"イメージ作成前にデータチェックを行う", 1}}},
        {{}, {{"DTDファイルを出力する", 0}, {"スタイルシートを出力する", 0}, {"PelnaLog.CSVを出力する", 1},
              {"イメージ作成前にデータチェックを行う", 0}}},
        {{2}, {{"DTDファイルを出力する", 0}, {"スタイルシートを出力する", 0}, {"PelnaLog.CSVを出力する", 1},
               {"イメージ作成前にデータチェックを行う", 0}}},
        {{}, {{"DTDファイルを出力する", 0}, {"スタイルシートを出力する", 0}, {"PelnaLog.CSVを出力する", 0},
              {"イメージ作成前にデータチェックを行う", 0}}},
    };
    for (const Round& round : rounds) {
        Ticks shown;
        veltro::ImageCreateDlg dialog;
        ASSERT_EQ(run<veltro::ImageCreateDlg>(dialog,
                                              [&](veltro::ImageCreateDlg& open) {
                                                  shown = checks(open, OPTION_LIST);
                                                  for (int row : round.toggled)
                                                      toggle(open, OPTION_LIST, row);
                                                  open.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
                                              }),
                  IDOK);
        EXPECT_EQ(shown, round.shown);
    }
}

// The shipped environment master names no place: the dialog opens at the user's home.
class ImageCreateDlgShippedPlaceTest : public ImageCreateDlgTest {
protected:
    void editMasters(const fs::path&) override
    {
        place = root / "home" / "納品";
        fs::create_directories(place);
        ::setenv("HOME", place.parent_path().c_str(), 1);
    }
    ~ImageCreateDlgShippedPlaceTest() override
    {
        if (home)
            ::setenv("HOME", home->c_str(), 1);
        else
            ::unsetenv("HOME");
    }
    std::optional<std::string> home = std::getenv("HOME") ? std::optional<std::string>(std::getenv("HOME")) : std::nullopt;
};

TEST_F(ImageCreateDlgShippedPlaceTest, withoutAPlaceInTheMasterTheDialogOpensAtTheHomeFolder)
{
    std::string opened;
    std::vector<std::string> children;
    veltro::ImageCreateDlg dialog;
    run<veltro::ImageCreateDlg>(dialog, [&](veltro::ImageCreateDlg& shown) {
        opened = selectedPath(shown);
        auto* tree = dynamic_cast<CTreeCtrl*>(shown.GetDlgItem(DIR_TREE));
        for (HTREEITEM child = tree->GetChildItem(tree->GetSelectedItem()); child; child = tree->GetNextSiblingItem(child))
            children.push_back(static_cast<const char*>(tree->GetItemText(child)));
        shown.GetDlgItem(IDCANCEL)->SendMessage(BM_CLICK);
    });
    EXPECT_EQ(opened, place.parent_path().string());
    EXPECT_EQ(children, (std::vector<std::string>{"納品"})) << "the home folder is open";
}

TEST_F(ImageCreateDlgTest, theUserFolderBoxFollowsTheListAndTheListFollowsTheBox)
{
    struct State {
        bool boxEnabled;
        bool boxChecked;
        bool listEnabled;
        std::vector<int> checks;

        bool operator==(const State&) const = default;
    };
    auto stateOf = [](CDialog& shown) {
        State state{};
        auto* box = dynamic_cast<CButton*>(shown.GetDlgItem(ADD_USER_FOLDER));
        state.boxEnabled = box && box->IsWindowEnabled();
        state.boxChecked = box && box->GetCheck() == BST_CHECKED;
        state.listEnabled = shown.GetDlgItem(USER_FOLDER_LIST)->IsWindowEnabled();
        for (const auto& [name, check] : checks(shown, USER_FOLDER_LIST))
            state.checks.push_back(check);
        return state;
    };
    auto clickBox = [](CDialog& shown) {
        CWnd* box = shown.GetDlgItem(ADD_USER_FOLDER);
        box->SendMessage(BM_SETCHECK, box->SendMessage(BM_GETCHECK) == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED);
        shown.SendMessage(WM_COMMAND, MAKEWPARAM(ADD_USER_FOLDER, BN_CLICKED),
                          reinterpret_cast<LPARAM>(box->GetSafeHwnd()));
    };

    // Without user folders the box and the list stay disabled.
    State none{};
    veltro::ImageCreateDlg empty;
    run<veltro::ImageCreateDlg>(empty, [&](veltro::ImageCreateDlg& shown) {
        none = stateOf(shown);
        shown.GetDlgItem(IDCANCEL)->SendMessage(BM_CLICK);
    });
    EXPECT_EQ(none, (State{false, false, false, {}}));

    std::vector<unsigned> ids;
    for (bool included : {true, false}) {
        brisco::IPelna* folder = brisco::CoreMain::getObjectManager(regtest::PRODUCT)
                                     ->create({regtest::PRODUCT, USER_FOLDER,
                                               brisco::ROLE_FOLDER | brisco::ROLE_USERFOLDER},
                                              0);
        ASSERT_NE(folder, nullptr);
        dynamic_cast<brisco::PelnaUserFolder&>(folder->getRole(brisco::ROLE_USERFOLDER)).setCreate(included);
        brisco::CoreMain::getHierarchyManager(regtest::PRODUCT)->appendChild(folder, project->getTreeMainRef());
        ids.push_back(folder->getID());
    }

    // Each step as the user takes it, and what the box and the list show after it.
    struct Step {
        const char* what;
        std::function<void(CDialog&)> act;
        State after;
    };
    const std::vector<Step> steps = {
        {"opened", [](CDialog&) {}, {true, true, true, {1, 0}}},
        // Checking the last unchecked folder inverts the box, which then disables the list.
        {"check the second", [](CDialog& d) { toggle(d, USER_FOLDER_LIST, 1); }, {true, false, false, {1, 1}}},
        {"box on", clickBox, {true, true, true, {1, 1}}},
        {"uncheck the first", [](CDialog& d) { toggle(d, USER_FOLDER_LIST, 0); }, {true, true, true, {0, 1}}},
        {"uncheck the second", [](CDialog& d) { toggle(d, USER_FOLDER_LIST, 1); }, {true, false, false, {0, 0}}},
        {"box on again", clickBox, {true, true, true, {1, 1}}},
        {"box off", clickBox, {true, false, false, {0, 0}}},
        {"box on, first unchecked", [&](CDialog& d) { clickBox(d); toggle(d, USER_FOLDER_LIST, 0); },
         {true, true, true, {0, 1}}},
    };
    std::vector<std::string> texts;
    veltro::ImageCreateDlg dialog;
    const INT_PTR answer = run<veltro::ImageCreateDlg>(dialog, [&](veltro::ImageCreateDlg& shown) {
        for (const auto& [name, check] : checks(shown, USER_FOLDER_LIST))
            texts.push_back(name);
        for (const Step& step : steps) {
            step.act(shown);
            EXPECT_EQ(stateOf(shown), step.after) << step.what;
        }
        shown.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
    });
    ASSERT_EQ(answer, IDOK);
    EXPECT_EQ(texts.size(), 2u);
    EXPECT_EQ(dialog.getImageInfo().userFolderIDs, (std::list<unsigned>{ids[1]}));
}

// Dialog 198 hands the name as typed, or nothing.
TEST_F(ImageCreateDlgTest, theFolderNameDialogKeepsTheNameAsTyped)
{
    struct Case {
        const char* typed;
        int button;
        INT_PTR answer;
        const char* name;
    };
    for (const Case& c : {Case{"", IDOK, IDOK, ""}, Case{"  名前 ", IDOK, IDOK, "  名前 "},
                          Case{"unused", IDCANCEL, IDCANCEL, ""}}) {
        veltro::CreateFolderDlg dialog;
        std::string caption;
        const INT_PTR answer = run<veltro::CreateFolderDlg>(dialog, [&](veltro::CreateFolderDlg& shown) {
            caption = text(&shown);
            shown.GetDlgItem(FOLDER_NAME)->SetWindowText(c.typed);
            shown.GetDlgItem(c.button)->SendMessage(BM_CLICK);
        });
        EXPECT_EQ(caption, "フォルダ新規作成");
        EXPECT_EQ(answer, c.answer) << c.typed;
        EXPECT_EQ(std::string(static_cast<const char*>(dialog.m_folderName)), c.name) << c.typed;
    }
}

}  // namespace
