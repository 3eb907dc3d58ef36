// The thumbnail window of the registration fixture's ORG folder, with the
// fixture converter listed for ".dxf" under "Parts Extent List": converted
// pictures for its drawings, icons for the other files, the cache filled by
// the loader and taken at the next opening, a changed drawing converted
// again, and the window closed while its loader runs.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QWidget>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "core/runtime/coremain.h"
#include "core/runtime/ipelna.h"
#include "framework/commands/thumbnailsubject.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/observer.h"
#include "framework/panes/gtimagelist.h"
#include "framework/panes/rzmreferview.h"
#include "framework/tests/settle.h"
#include "platform/mfc/cframewnd.h"
#include "platform/mfc/widgetpeer.h"
#include "platform/win/error.h"
#include "platform/win/message.h"
#include "platform/win/module.h"
#include "platform/win/registry.h"
#include "platform/win/window.h"
#include "registrationfixture.h"
#include "testreset/testshared.h"

namespace {

namespace fs = std::filesystem;
using namespace regtest;
using brisco::IPelna;

// Both ids belong to the thumbnail window but travel differently: run() gives THUMBNAIL to the
// command helper together with a bag, while REFRESH is sent to the main frame as the WPARAM of a
// WM_USER message without one.
constexpr unsigned THUMBNAIL = 24784;
constexpr unsigned REFRESH = 24782;

// Window manager that builds a real frame around the thumbnail view and keeps the frame in a list,
// so that a test can reach the view, look at its pictures and close it at a chosen moment.
class ThumbWindows : public FixtureWindowManager {
public:
    using FixtureWindowManager::FixtureWindowManager;

    // Answers null for a type other than 9, for a missing observer and for a key that
    // isCreateWindow refuses. In those cases nothing has been created, so there is nothing to
    // undo.
    CWnd* showWnd(unsigned type, veltro::Observer* observer, unsigned id) override
    {
        if (type != 9 || !observer || !isCreateWindow({type, nullptr, observer, id}))
            return nullptr;
        // The frame creates the view itself from the class named in the context and gives it the
        // id AFX_IDW_PANE_FIRST. That is why the view is looked up by this id afterwards instead
        // of being constructed here.
        CCreateContext context;
        context.m_pNewViewClass = &veltro::CRZMReferView::classCRZMReferView;
        auto* frame = new CFrameWnd;
        if (!frame->Create(nullptr, "", WS_OVERLAPPEDWINDOW, RECT{0, 0, 700, 480}, nullptr, nullptr, 0, &context)) {
            delete frame;
            return nullptr;
        }
        auto* view = dynamic_cast<veltro::CRZMReferView*>(frame->GetDlgItem(AFX_IDW_PANE_FIRST));
        frame->SetActiveView(view);
        frame->ShowWindow(SW_SHOW);
        // The view is initialised by a direct call, since this method uses no document template
        // that would do it. It comes after SetActiveView and ShowWindow, so the view starts up
        // inside a visible frame.
        view->OnInitialUpdate();
        frame->RecalcLayout();
        // The record holds the same type, observer and id that were put to isCreateWindow above,
        // now with the frame filled in. The observer gets the view, not the frame, as its target.
        getWndList().push_back({type, frame, observer, id});
        observer->setTargetWindow(view);
        frames.push_back(frame);
        return frame;
    }

    // The view's close request takes the record and the subject away.
    void close(CFrameWnd* frame)
    {
        // The frame leaves the list before it is destroyed, so view() no longer returns its view
        // during the destruction. The frame must be in the list, because erasing the end iterator
        // is undefined.
        frames.erase(std::find(frames.begin(), frames.end(), frame));
        frame->DestroyWindow();
        delete frame;
    }

    // Open frames in the order of opening; view() and the tests work with the last one.
    std::vector<CFrameWnd*> frames;
};

class ThumbnailWindow : public RegistrationFixture {
protected:
    void SetUp() override
    {
        RegistrationFixture::SetUp();
        // A failed ASSERT in the base SetUp leaves just that function, so the failure has to be
        // asked for here before its objects are used.
        if (HasFatalFailure())
            return;
        views = new ThumbWindows({PRODUCT, ThumbWindows::MANAGER_ID});
        // The manager is registered under the fixture's product, and the fixture's own windows
        // pointer is then turned to it, so both ways of reaching the window manager lead to the
        // same object.
        brisco::CoreMain::appendManager({PRODUCT, ThumbWindows::MANAGER_ID}, views);
        windows = views;
        // A machine hive of this test's own, the staged one copied, with the converter listed.
        previous = pelna::installationFolder();
        // The order matters: the hive is copied while previous still names the staged folder, then
        // the folder is switched, then the registry is reloaded. The key written below therefore
        // goes into the copy.
        fs::create_directories(root / "install" / "registry");
        fs::copy_file(fs::path(previous) / "registry" / "machine.reg", root / "install" / "registry" / "machine.reg");
        pelna::setInstallationFolder((root / "install").string());
        pelna::reloadRegistry();
        // The application name and the registry key together form the path under SOFTWARE that is
        // opened below. A change to one of them must be repeated in that path.
        app.m_pszAppName = "Pelnaアシスト";
        app.SetRegistryKey("QVX\\Q-Arc");
        HKEY key = nullptr;
        ASSERT_EQ(::RegCreateKeyEx(HKEY_LOCAL_MACHINE, "SOFTWARE\\QVX\\Q-Arc\\Pelnaアシスト\\Parts Extent List", 0,
                                   nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
                  ERROR_SUCCESS);
        // The length passed with this value is size() + 1, because a REG_SZ value counts its
        // terminating null.
        const std::string library = "modules/fixture_thumbnails.so";
        ::RegSetValueEx(key, ".dxf", 0, REG_SZ, reinterpret_cast<const BYTE*>(library.c_str()),
                        static_cast<DWORD>(library.size() + 1));
        ::RegCloseKey(key);
        // The test loads the library by its full path to reach the exported conversion counter.
        // The tests compare differences of that counter, as nothing here sets it back to zero.
        converter = ::LoadLibrary((std::string(PELNA_TEST_BINARY_DIR) + "/modules/fixture_thumbnails.so").c_str());
        ASSERT_NE(converter, nullptr);
        conversions = reinterpret_cast<int (*)()>(::GetProcAddress(converter, "fixtureConversions"));
        ASSERT_NE(conversions, nullptr);
        fs::create_directories(root / "source");
        // The order fixes the indexes: items 0 and 1 are the drawings, item 2 is the text file,
        // and paths follows the same order. All three files have the same content, so the
        // extension alone makes notes.txt different.
        for (const char* name : {"red-plan.dxf", "red-section.dxf", "notes.txt"}) {
            const fs::path path = root / "source" / name;
            std::ofstream(path) << "0\nSECTION\n";
            paths.push_back(path.string());
            ASSERT_TRUE(registerFile(path.string(), org->getID()));
        }
    }

    void TearDown() override
    {
        // The windows are closed and pending work is settled before the converter library is
        // released, so that no open view is left that could still need it.
        while (views && !views->frames.empty())
            views->close(views->frames.back());
        settle();
        if (converter)
            ::FreeLibrary(converter);
        RegistrationFixture::TearDown();
        // The staged folder comes back only after the base fixture has finished, and the reload
        // keeps the converter entry from showing up in the next test.
        pelna::setInstallationFolder(previous);
        pelna::reloadRegistry();
    }

    // Runs a command on the ORG folder, whose id is the bag's target, and settles before
    // returning, so that callers can look at the window straight away.
    bool run(unsigned id)
    {
        auto* bag = new veltro::CommandParameter({PRODUCT, id, 0});
        bag->setTarget(new unsigned(org->getID()));
        const bool done = veltro::processCommandWithParameter(id, bag);
        settle();
        return done;
    }

    // Null once no frame is open, which waitForLoader relies on.
    veltro::CRZMReferView* view()
    {
        return views->frames.empty() ? nullptr
                                     : dynamic_cast<veltro::CRZMReferView*>(views->frames.back()->GetActiveView());
    }

    void waitForLoader()
    {
        // The view is fetched anew at each poll, and a missing view ends the wait as well, so a
        // window closed in between cannot hang the test.
        pelnatest::awaitUntil([this] { return !view() || !view()->isLoading(); }, [] { settle(); });
        settle();
    }

    QRgb centreOf(int index)
    {
        // The middle pixel of an item's picture, or 0 when it has no bitmap. As 0 also differs
        // from red, a test that expects "not red" has to check the handle first.
        auto* bitmap = static_cast<HBITMAP>(view()->GetMatchItem(index)->GetBitmap().GetSafeHandle());
        return bitmap ? bitmap->image.pixel(bitmap->image.width() / 2, bitmap->image.height() / 2) : 0;
    }

    ThumbWindows* views = nullptr;
    std::string previous;
    HMODULE converter = nullptr;
    int (*conversions)() = nullptr;
    std::vector<std::string> paths;
};

TEST_F(ThumbnailWindow, drawingsShowTheirPicturesOtherFilesTheirIconsAndTheCacheServesTheNextOpening)
{
    const int before = conversions();
    ASSERT_TRUE(run(THUMBNAIL));
    ASSERT_NE(view(), nullptr);
    ASSERT_EQ(view()->GetItemCount(), 3);
    waitForLoader();
    // Two conversions for three files, since ".txt" has no converter listed.
    EXPECT_EQ(conversions() - before, 2);
    for (int i = 0; i < 3; ++i)
        ASSERT_NE(view()->GetMatchItem(i)->GetBitmap().GetSafeHandle(), nullptr) << i;
    EXPECT_EQ(centreOf(0), qRgb(255, 0, 0));
    EXPECT_EQ(centreOf(1), qRgb(255, 0, 0));
    EXPECT_NE(centreOf(2), qRgb(255, 0, 0));
    char title[256] = {};
    ::GetWindowText(views->frames.back()->GetSafeHwnd(), title, sizeof title);
    EXPECT_EQ(std::string(title), "ORGフォルダサムネール");
    EXPECT_EQ(view()->GetColumns(), 3);
    // A screenshot is written only when the environment variable names a folder; otherwise the
    // step is skipped and the test result is the same.
    if (const char* dir = std::getenv("PELNA_SHOT_DIR"))
        pelna::mfc::widgetOf(views->frames.back()->GetSafeHwnd())
            ->grab()
            .toImage()
            .save(QString::fromUtf8(dir) + "/thumbnails.png");

    // The drawings are cached, the icon is not.
    veltro::CGtImageList cache;
    long time = 0;
    unsigned long number = 0;
    EXPECT_EQ(cache.GetImageInfo(paths[0].c_str(), time, number), veltro::CGtImageList::CURRENT);
    EXPECT_EQ(cache.GetImageInfo(paths[1].c_str(), time, number), veltro::CGtImageList::CURRENT);
    EXPECT_EQ(cache.GetImageInfo(paths[2].c_str(), time, number), veltro::CGtImageList::BITMAP_MISSING);

    // A second opening converts nothing.
    views->close(views->frames.back());
    settle();
    // A new baseline: from here on each expected count is relative to the first opening's
    // conversions.
    const int cached = conversions();
    ASSERT_TRUE(run(THUMBNAIL));
    waitForLoader();
    EXPECT_EQ(conversions(), cached);
    EXPECT_EQ(centreOf(0), qRgb(255, 0, 0));

    // A changed drawing is converted again on a refresh.
    fs::last_write_time(paths[1], fs::last_write_time(paths[1]) + std::chrono::hours(1));
    // Only the modification time of paths[1] was moved, by one hour, and its content stayed as it
    // was. One cache entry is therefore out of date, which gives exactly one more conversion.
    ASSERT_EQ(::SendMessage(frameHandle, WM_USER, REFRESH, 0), 1);
    settle();
    waitForLoader();
    EXPECT_EQ(conversions(), cached + 1);
    EXPECT_EQ(centreOf(1), qRgb(255, 0, 0));
}

TEST_F(ThumbnailWindow, aSecondOpeningOfTheFolderKeepsOneWindowAndClosingWhileLoadingEndsTheLoader)
{
    ASSERT_TRUE(run(THUMBNAIL));
    ASSERT_TRUE(run(THUMBNAIL));
    // Both commands report success, yet the second adds no frame.
    EXPECT_EQ(views->frames.size(), 1u);
    // Closed at once, whatever the loader has done so far.
    views->close(views->frames.back());
    settle();
    ASSERT_TRUE(run(THUMBNAIL));
    ASSERT_NE(view(), nullptr);
    view()->update();
    // There is deliberately no waitForLoader before this close: the window has to go cleanly at
    // whatever stage the loader is.
    views->close(views->frames.back());
    settle();
    EXPECT_TRUE(views->frames.empty());
}

}  // namespace
