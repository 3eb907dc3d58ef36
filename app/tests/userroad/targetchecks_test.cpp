// The target lists of データチェック and 置換 as a user ticks them with the mouse: one click on a
// row's box ticks or unticks it, a click on its name only selects it, and the all-box follows the
// rows: cleared by any untick, ticked again once every row is.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QListWidget>

#include <string>
#include <vector>

#include "apptestenvironment.h"
#include "handroad.h"
#include "wizardpages.h"

namespace {

using apptest::settle;
using userroad::UserHands;
using userroad::screenshot;

class TargetChecksRoad : public handroad::HandRoad {};

struct TargetDialog {
    const char* title;
    const char* allBox;
    const char* close;
    Qt::Key key;
};

// Each row's tick, then the all-box's, as "1 0 | 1".
std::string ticks(QListWidget* list, QCheckBox* all)
{
    std::string shown;
    for (int row = 0; row < list->count(); ++row)
        shown += list->item(row)->checkState() == Qt::Checked ? "1 " : "0 ";
    return shown + "| " + (all->isChecked() ? "1" : "0");
}

TEST_F(TargetChecksRoad, oneClickOnARowsBoxTicksItAndTheAllBoxFollowsTheRows)
{
    const TargetDialog dialogs[] = {
        {"データチェック", "全てチェック対象にする", "キャンセル", Qt::Key_D},
        {"置換", "全て置換対象にする", "閉じる", Qt::Key_H},
    };
    for (const TargetDialog& shown : dialogs) {
        SCOPED_TRACE(shown.title);
        std::vector<std::string> seen;
        hands.inModal(QString::fromUtf8(shown.title), [&](QWidget* dialog) {
            auto* list = dialog->findChild<QListWidget*>();
            ASSERT_NE(list, nullptr);
            ASSERT_EQ(list->count(), 2) << "INDEX_D.XML and REPORT";
            QCheckBox* all = nullptr;
            for (QCheckBox* box : dialog->findChildren<QCheckBox*>()) {
                if (box->text() == QString::fromUtf8(shown.allBox))
                    all = box;
            }
            ASSERT_NE(all, nullptr);
            seen.push_back(ticks(list, all));
            wizardpages::tick(list, 0);
            seen.push_back(ticks(list, all));
            screenshot((std::string("targets-unticked-") + (shown.key == Qt::Key_D ? "check" : "replace")).c_str());
            wizardpages::tick(list, 0);
            seen.push_back(ticks(list, all));
            UserHands::click(all);
            settle();
            seen.push_back(ticks(list, all));
            wizardpages::tick(list, 1);
            seen.push_back(ticks(list, all));
            // The row's name, right of its box: selected, not ticked.
            const QRect name = list->visualItemRect(list->item(0));
            UserHands::click(list->viewport(), QPoint(name.left() + 60, name.center().y()));
            settle();
            EXPECT_EQ(list->currentRow(), 0);
            seen.push_back(ticks(list, all));
            clickButton(dialog, QString::fromUtf8(shown.close));
        });
        clickInTree(first(0));
        UserHands::key(shown.key, Qt::ControlModifier);
        finished();
        EXPECT_EQ(seen, (std::vector<std::string>{"1 1 | 1", "0 1 | 0", "1 1 | 1", "0 0 | 0", "0 1 | 0", "0 1 | 0"}));
    }
}

}  // namespace
