// The hands answer modal windows in the order a person meets them.

#include <gtest/gtest.h>

#include <QDialog>
#include <QTimer>

#include <string>
#include <vector>

#include "userhands.h"

namespace userroad {
namespace {

// A window opened over the awaited one before the hands ever saw that one in front is answered
// first, then the one below; nothing is left stuck.
TEST(UserHands, aWindowOpenedOverTheAwaitedOneIsAnsweredFirstThenTheOneBelow)
{
    std::vector<std::string> answered;
    UserHands hands;
    hands.inModal(QStringLiteral("処理中"), [&](QWidget* window) {
        answered.push_back("below");
        static_cast<QDialog*>(window)->accept();
    });
    hands.inModal(QStringLiteral("設定"), [&](QWidget* window) {
        answered.push_back("top");
        static_cast<QDialog*>(window)->accept();
    });
    QDialog below;
    below.setWindowTitle(QStringLiteral("処理中"));
    QTimer::singleShot(0, &below, [&] {
        QDialog top(&below);
        top.setWindowTitle(QStringLiteral("設定"));
        top.exec();
    });
    below.exec();
    EXPECT_TRUE(hands.done()) << hands.pending();
    EXPECT_EQ(answered, (std::vector<std::string>{"top", "below"}));
    EXPECT_EQ(hands.stuck(), std::vector<std::string>{});
}

// A window whose step is still at work (a long progress waited out) is left open however long
// the step takes, and no later step is run in it.
TEST(UserHands, aWindowWhoseStepIsAtWorkIsNeverClosedAsUnexpected)
{
    int later = 0;
    UserHands hands;
    hands.inModal(QStringLiteral("処理中"), [](QWidget* window) {
        UserHands::waitUntil([] { return false; }, 21000);
        static_cast<QDialog*>(window)->accept();
    });
    hands.inModal(QStringLiteral("処理"), [&](QWidget* window) {
        ++later;
        static_cast<QDialog*>(window)->accept();
    });
    QDialog progress;
    progress.setWindowTitle(QStringLiteral("処理中"));
    EXPECT_EQ(progress.exec(), QDialog::Accepted);
    EXPECT_EQ(hands.stuck(), std::vector<std::string>{});
    EXPECT_EQ(later, 0);
}

// A window that no step names is still closed as unexpected, not taken for a later step.
TEST(UserHands, aWindowNoStepNamesIsClosedAsUnexpected)
{
    UserHands hands;
    hands.inModal(QStringLiteral("処理中"), [](QWidget* window) { static_cast<QDialog*>(window)->accept(); });
    QDialog stray;
    stray.setWindowTitle(QStringLiteral("別の窓"));
    stray.exec();
    EXPECT_EQ(hands.stuck(), std::vector<std::string>{"別の窓"});
    EXPECT_FALSE(hands.done());
}

}  // namespace
}  // namespace userroad
