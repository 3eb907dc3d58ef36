// Page 1's own controls: the edit and the radio button tell their page when they gain the focus
// (34346) and when they lose it (34345: the button always and at once, the edit only when its
// text changed meanwhile, and then after the focus has moved on); the position bar is blue on
// white.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QWidget>

#include <string>
#include <utility>
#include <vector>

#include "addins/survwizard/survwizardids.h"
#include "addins/survwizard/wizardcontrols.h"
#include "platform/mfc/controlstyles.h"
#include "platform/mfc/cwnd.h"
#include "platform/mfc/widgetpeer.h"
#include "platform/win/message.h"
#include "platform/win/window.h"

namespace {

using SurveyOp01::MSG_FOCUS_GAINED;
using SurveyOp01::MSG_VALUE_LEFT;

constexpr int NUMBER_EDIT = 1013;
constexpr int GIVEN_BUTTON = 2008;
constexpr int NAME_EDIT = 1015;
constexpr int BAR = 1009;

// The page: the notices its controls give it, in the order they come.
class NoticedPage : public CWnd {
public:
    std::vector<std::pair<UINT, WPARAM>> notices;

protected:
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override
    {
        if (message == MSG_FOCUS_GAINED || message == MSG_VALUE_LEFT) {
            notices.emplace_back(message, wParam);
            return TRUE;
        }
        return CWnd::OnWndMsg(message, wParam, lParam, result);
    }
};

class UpdateControls : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(page.CreateEx(0, nullptr, "基礎情報", WS_POPUP, 0, 0, 400, 260, nullptr, nullptr));
        ASSERT_TRUE(bind(number, WC_EDIT, "1234", WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 130, 15, 155, 20, NUMBER_EDIT));
        ASSERT_TRUE(bind(given, WC_BUTTON, "助言番号あり", BS_RADIOBUTTON | WS_TABSTOP, 16, 17, 110, 20, GIVEN_BUTTON));
        ASSERT_TRUE(bind(name, WC_EDIT, "", WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 16, 60, 269, 20, NAME_EDIT));
        ASSERT_TRUE(bind(bar, PROGRESS_CLASS, "", PBS_VERTICAL | PBS_SMOOTH | WS_BORDER, 304, 6, 16, 196, BAR));
        page.ShowWindow(SW_SHOW);
        pelna::mfc::widgetOf(page.m_hWnd)->activateWindow();
        settle();
        // Each case starts with the focus in the name, away from the controls it moves between.
        name.SetFocus();
        settle();
        page.notices.clear();
    }
    void TearDown() override
    {
        page.DestroyWindow();
        settle();
    }

    template <typename Control>
    bool bind(Control& control, const char* kind, const char* text, DWORD style, int x, int y, int width, int height, int id)
    {
        HWND window = ::CreateWindowEx(0, kind, text, WS_CHILD | WS_VISIBLE | style, x, y, width, height, page.m_hWnd,
                                       reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
        return window && control.SubclassWindow(window);
    }

    static void settle()
    {
        for (int round = 0; round < 5; ++round) {
            QApplication::processEvents();
            pelna::pumpMessages();
        }
    }

    // The focus put on the control, and what the page was told by then.
    std::vector<std::pair<UINT, WPARAM>> focus(CWnd& control)
    {
        control.SetFocus();
        settle();
        EXPECT_EQ(::GetFocus(), control.m_hWnd);
        return std::exchange(page.notices, {});
    }

    NoticedPage page;
    SurveyOp01::CUpdateEdit number;
    SurveyOp01::CUpdateButton given;
    SurveyOp01::CUpdateEdit name;
    SurveyOp01::CWhiteProgressCtrl bar;
};

using Notices = std::vector<std::pair<UINT, WPARAM>>;

TEST_F(UpdateControls, theButtonTellsItsPageOfEachFocusGainedAndLost)
{
    EXPECT_EQ(focus(given), (Notices{{MSG_FOCUS_GAINED, GIVEN_BUTTON}}));
    // Lost at once: the page hears of it before the edit that took the focus speaks.
    EXPECT_EQ(focus(number), (Notices{{MSG_VALUE_LEFT, GIVEN_BUTTON}, {MSG_FOCUS_GAINED, NUMBER_EDIT}}));
    EXPECT_EQ(focus(given), (Notices{{MSG_FOCUS_GAINED, GIVEN_BUTTON}}));
    EXPECT_EQ(focus(name), (Notices{{MSG_VALUE_LEFT, GIVEN_BUTTON}, {MSG_FOCUS_GAINED, NAME_EDIT}}));
}

TEST_F(UpdateControls, theEditTellsOfAValueLeftOnlyWhenItChangedAndOnceTheFocusMovedOn)
{
    struct Case {
        const char* what;
        const char* typed;  // null: the text is left as it was
        Notices left;
    };
    const Case cases[] = {
        {"unchanged", nullptr, Notices{{MSG_FOCUS_GAINED, NAME_EDIT}}},
        {"the same text again", "1234", Notices{{MSG_FOCUS_GAINED, NAME_EDIT}}},
        {"changed", "5678", Notices{{MSG_FOCUS_GAINED, NAME_EDIT}, {MSG_VALUE_LEFT, NUMBER_EDIT}}},
        {"emptied", "", Notices{{MSG_FOCUS_GAINED, NAME_EDIT}, {MSG_VALUE_LEFT, NUMBER_EDIT}}},
    };
    for (const Case& c : cases) {
        number.SetWindowText("1234");
        settle();
        EXPECT_EQ(focus(number), (Notices{{MSG_FOCUS_GAINED, NUMBER_EDIT}})) << c.what;
        if (c.typed)
            number.SetWindowText(c.typed);
        // The change is told after the edit that took the focus said so: it was posted.
        EXPECT_EQ(focus(name), c.left) << c.what;
        // The text of the next focus is the one compared with.
        EXPECT_EQ(focus(number), (Notices{{MSG_FOCUS_GAINED, NUMBER_EDIT}})) << c.what;
        EXPECT_EQ(focus(name), (Notices{{MSG_FOCUS_GAINED, NAME_EDIT}})) << c.what << ": left again unchanged";
    }
}

TEST_F(UpdateControls, thePositionBarIsBlueOnWhite)
{
    bar.SetRange(0, 100);
    bar.SetPos(50);
    settle();
    const QImage image = pelna::mfc::widgetOf(bar.m_hWnd)->grab().toImage();
    image.save(QStringLiteral(PELNA_TEST_BINARY_DIR "/wizard-position-bar.png"));
    // A vertical bar fills from the bottom: the lower half blue (the style lights its middle a
    // little), the upper white.
    const int x = image.width() / 2;
    const QColor filled(image.pixel(x, image.height() * 3 / 4));
    EXPECT_EQ(filled.blue(), 255) << filled.name().toStdString();
    EXPECT_LT(filled.red(), 40) << filled.name().toStdString();
    EXPECT_LT(filled.green(), 40) << filled.name().toStdString();
    EXPECT_EQ(QColor(image.pixel(x, image.height() / 4)), QColor(255, 255, 255));
}

}  // namespace
