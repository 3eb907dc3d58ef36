// The Office property editor as a user reaches it, by keyboard and mouse only: ツール >
// Officeプロパティ編集ツール, ファイル追加... and its file dialog, which lists the Office documents of
// the folder typed and takes the two typed in quotes; a row clicked shows its properties. Each
// step leaves a picture of the screen beside the test binary (userroad-officeprops-*.png).

#include "userroadfixture.h"

#include "addins/officeprops/tests/compoundfixture.h"

namespace userroad {

// Helpers for reading the two dialogs. Both return a value, so they cannot use ASSERT; a caller
// has to check the result itself.
class OfficePropsRoad : public UserRoad {
protected:
    // The dialog's button whose text starts with `text`.
    static QAbstractButton* dialogButton(QWidget* dialog, const QString& text)
    {
        QAbstractButton* found = button(dialog, text);
        EXPECT_NE(found, nullptr) << text.toStdString() << " in " << textOfButtons(dialog);
        return found;
    }

    // The names the file dialog's list shows in its folder.
    static QStringList listed(QWidget* dialog)
    {
        // An empty list stands for a missing view or model as well as for an empty folder, which
        // lets a caller poll this while the dialog is still filling.
        QStringList names;
        auto* list = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
        if (!list || !list->model())
            return names;
        // Rows are counted under the view's root index, the folder on show, and not under the
        // model's own top level.
        const QModelIndex root = list->rootIndex();
        for (int row = 0; row < list->model()->rowCount(root); ++row)
            names << list->model()->index(row, 0, root).data().toString();
        // Sorting makes the result independent of the view's order. It compares UTF-16 code units,
        // so 報 (U+5831) comes before 数 (U+6570).
        names.sort();
        return names;
    }
};

TEST_F(OfficePropsRoad, documentsChosenInTheFileDialogJoinTheListAndARowClickedShowsItsProperties)
{
    const fs::path folder = userHome / "資料";
    fs::create_directories(folder);
    const fs::path report = folder / "報告書.DOC";
    const fs::path book = folder / "数量表.xls";
    officeprops::test::writeDocument(report.string(), "doc");
    officeprops::test::writeDocument(book.string(), "xls");
    // A third file that the dialog's filter has to leave out: the wait below expects two names,
    // not three.
    std::ofstream(folder / "メモ.txt") << "memo";
    const auto reportBytes = officeprops::test::fileBytes(report.string());

    // Filled by the steps inside the dialogs and compared after expectFinished, so they must
    // outlive the lambdas that capture them by reference.
    QStringList offered;
    QString filter;
    std::vector<std::string> rows;
    QString title, company;
    // Given before the menu is used, since the dialog's modal loop holds up the code that opened
    // it. The step for the file dialog is nested for the same reason and stands before the click
    // on the add button.
    hands.inModal(QStringLiteral("Officeプロパティ編集ツール"), [&](QWidget* dialog) {
        expectCentredOnMain(dialog, "dialog 102");
        screenshot("officeprops-1-dialog");
        hands.inModal(QStringLiteral("ファイルの追加"), [&](QWidget* files) {
            auto* chooser = qobject_cast<QFileDialog*>(files);
            ASSERT_NE(chooser, nullptr) << "the file dialog";
            typePath(files, folder);
            // Both conditions matter: the directory can change before its listing has been loaded,
            // and an early look would find too few names.
            EXPECT_TRUE(UserHands::waitUntil([&] {
                return chooser->directory().absolutePath() == QString::fromStdString(folder.string()) && listed(files).size() == 2;
            }, 60000)) << listed(files).join(QStringLiteral(" | ")).toStdString();
            offered = listed(files);
            filter = chooser->selectedNameFilter();
            auto* name = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(name, nullptr);
            UserHands::click(name);
            // Selecting everything first makes the typed names replace whatever the field still
            // holds from the folder path.
            UserHands::key(Qt::Key_A, Qt::ControlModifier);
            // Quotes separate the names, so one field can choose two files; both are resolved
            // against the folder entered before.
            UserHands::type(QStringLiteral("\"報告書.DOC\" \"数量表.xls\""));
            screenshot("officeprops-2-files-typed");
            UserHands::key(Qt::Key_Return);
        });
        QAbstractButton* add = dialogButton(dialog, QStringLiteral("ファイル追加"));
        ASSERT_NE(add, nullptr);
        UserHands::click(add);
        auto* list = qobject_cast<QTreeWidget*>(pelna::mfc::widgetOf(::GetDlgItem(pelna::mfc::windowOf(dialog), 1000)));
        ASSERT_NE(list, nullptr) << "the document list";
        EXPECT_TRUE(UserHands::waitUntil([&] { return list->topLevelItemCount() == 2; }, 10000));
        for (int row = 0; row < list->topLevelItemCount(); ++row)
            rows.push_back(list->topLevelItem(row)->text(0).toStdString());
        ASSERT_GE(list->topLevelItemCount(), 1);
        // visualItemRect answers in viewport coordinates, so the click is aimed at the viewport
        // and not at the tree widget itself.
        UserHands::click(list->viewport(), list->visualItemRect(list->topLevelItem(0)).center());
        auto* titleField = qobject_cast<QLineEdit*>(pelna::mfc::widgetOf(::GetDlgItem(pelna::mfc::windowOf(dialog), 1030)));
        auto* companyField = qobject_cast<QLineEdit*>(pelna::mfc::widgetOf(::GetDlgItem(pelna::mfc::windowOf(dialog), 1015)));
        ASSERT_NE(titleField, nullptr);
        ASSERT_NE(companyField, nullptr);
        // Waits for the clicked row's properties to reach the fields. A timeout is not reported
        // here; the title then stays empty and fails the comparison at the end.
        UserHands::waitUntil([&] { return !titleField->text().isEmpty(); }, 10000);
        title = titleField->text();
        company = companyField->text();
        screenshot("officeprops-3-documents-listed");
        QAbstractButton* close = dialogButton(dialog, QStringLiteral("閉じる"));
        ASSERT_NE(close, nullptr);
        UserHands::click(close);
    });
    ASSERT_NO_FATAL_FAILURE(chooseFromTools(QStringLiteral("Officeプロパティ編集ツール")));
    expectFinished(hands, 60000);

    EXPECT_EQ(filter, QStringLiteral("Officeファイル (*.doc *.xls *.ppt)"));
    EXPECT_EQ(offered, (QStringList{QStringLiteral("報告書.DOC"), QStringLiteral("数量表.xls")}))
        << "the dialog offers the Office documents, whatever the case of their names";
    EXPECT_EQ(rows, (std::vector<std::string>{"報告書.DOC", "数量表.xls"}));
    EXPECT_EQ(title, QStringLiteral("旧題"));
    EXPECT_EQ(company, QStringLiteral("旧会社"));
    // Compared with the bytes read before the dialog opened, so even a rewrite that kept the same
    // properties would show if it changed a single byte.
    EXPECT_EQ(officeprops::test::fileBytes(report.string()), reportBytes) << "looking changes nothing";
}

}  // namespace userroad
