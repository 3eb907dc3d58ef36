// The hands answer modal windows in the order a person meets them.

#include <gtest/gtest.h>

#include <QDialog>
#include <QTimer>

#include <string>
#include <vector>

#include "userhands.h"

namespace userroad {
namespace {

// A question asked while a progress shows is answered whether the hands saw the progress in
// front first or the question opened over it at once; the progress's step then waits out the work.
TEST(UserHands, aQuestionOverAProgressIsAnsweredWhetherOrNotTheProgressWasSeenFirst)
{
    for (const int askAfter : {0, 300}) {
        std::vector<std::string> answered;
        bool asked = false;
        UserHands hands;
        hands.inModal(QStringLiteral("処理中"), [&](QWidget* window) {
            UserHands::waitUntil([&] { return asked; }, 10000);
            answered.push_back("progress");
            static_cast<QDialog*>(window)->accept();
        });
        hands.inModal(QStringLiteral("設定"), [&](QWidget* window) {
            answered.push_back("question");
            asked = true;
            static_cast<QDialog*>(window)->accept();
        });
        QDialog progress;
        progress.setWindowTitle(QStringLiteral("処理中"));
        QTimer::singleShot(askAfter, &progress, [&] {
            QDialog question(&progress);
            question.setWindowTitle(QStringLiteral("設定"));
            question.exec();
        });
        progress.exec();
        EXPECT_TRUE(hands.done()) << askAfter << hands.pending() << hands.history();
        EXPECT_EQ(answered, (std::vector<std::string>{"question", "progress"})) << askAfter << hands.history();
        EXPECT_EQ(hands.stuck(), std::vector<std::string>{}) << askAfter << hands.history();
    }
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
