// The PDF tool as a user reaches it, by keyboard and mouse only: ツール > PDF変換・連結ツール,
// two PDF files added through its toolbar's file dialog, the join ticked, the target's name typed
// into its field without an extension, 実行: the files are joined into that name with ".pdf".

#include "userroadfixture.h"

#include <QToolBar>

namespace userroad {

class PdfToolRoad : public UserRoad {};

TEST_F(PdfToolRoad, theJoinsTargetTypedIntoItsFieldReceivesTheJoinedFiles)
{
    USERROAD_NEEDS_X_SERVER("the menus open by their Alt keys, and take the keyboard, only in a window that has the focus");
    const fs::path folder = userHome / "成果";
    const fs::path first = writeDeliverablePdf(folder / "第1章.pdf");
    const fs::path second = writeDeliverablePdf(folder / "第2章.pdf");
    const fs::path typed = userHome / "連結" / "報告書";
    fs::create_directories(typed.parent_path());
    QString field;
    QString said;
    int listed = 0;
    hands.inModal(QStringLiteral("PDF変換・連結ツール"), [&](QWidget* dialog) {
        const HWND window = pelna::mfc::windowOf(dialog);
        // Both files through the toolbar's file dialog, typed into its name field.
        auto* bar = dialog->findChild<QToolBar*>();
        ASSERT_NE(bar, nullptr) << "the tool's toolbar";
        QAction* add = nullptr;
        for (QAction* action : bar->actions())
            if (action->text().contains(QStringLiteral("ファイルの登録")) || action->toolTip().contains(QStringLiteral("ファイルの登録")))
                add = action;
        ASSERT_NE(add, nullptr) << "the toolbar's button that adds files";
        for (const fs::path& file : {first, second}) {
            hands.inModal(QStringLiteral("ファイルの登録"), [file](QWidget* files) { typePath(files, file); });
            UserHands::click(bar->widgetForAction(add));
            settle();
        }
        auto* list = qobject_cast<QAbstractItemView*>(pelna::mfc::widgetOf(::GetDlgItem(window, 1008)));
        ASSERT_NE(list, nullptr) << "the file list";
        listed = list->model()->rowCount();
        // The join ticked with one click; the target typed into its field.
        QWidget* join = pelna::mfc::widgetOf(::GetDlgItem(window, 1002));
        auto* target = qobject_cast<QLineEdit*>(pelna::mfc::widgetOf(::GetDlgItem(window, 1005)));
        ASSERT_NE(join, nullptr);
        ASSERT_NE(target, nullptr);
        UserHands::click(join);
        settle();
        EXPECT_TRUE(target->isEnabled()) << "the target takes typing once the files are to be joined";
        UserHands::click(target);
        UserHands::type(QString::fromStdString(typed.string()));
        screenshot("pdftool-1-target-typed");
        hands.inModal(QStringLiteral("PDF変換・連結ツール"), [&](QWidget* box) {
            said = textOf(box);
            screenshot("pdftool-2-joined");
            UserHands::key(Qt::Key_Return);
        });
        UserHands::click(button(dialog, QStringLiteral("実行")));
        settle();
        field = target->text();
        clickButton(dialog, QStringLiteral("閉じる"));
    });
    ASSERT_NO_FATAL_FAILURE(chooseFromTools(QStringLiteral("PDF変換・連結ツール")));
    expectFinished(hands, 60000);

    EXPECT_EQ(listed, 2);
    EXPECT_EQ(said, QStringLiteral("PDFファイルの連結が完了しました。"));
    const fs::path joined = typed.string() + ".pdf";
    EXPECT_EQ(field.toStdString(), joined.string()) << "the field shows the name completed";
    EXPECT_TRUE(fs::is_regular_file(joined)) << joined;
}

}  // namespace userroad
