#pragma once
// The survey wizard's pages as a user works them: the page on show found by one of its controls,
// buttons pressed, texts typed, grid cells filled and list boxes ticked by real clicks and keys.

#include <QString>

#include "platform/win/window.h"

class QListWidget;
class QTableWidget;
class QWidget;

namespace wizardpages {

// The wizard's own buttons.
inline constexpr int BACK = 12323;
inline constexpr int NEXT = 12324;
inline constexpr int FINISH = 12325;
inline constexpr int CANCEL = 2;

// The page dialog on show: the sheet's visible child dialog that holds the control.
HWND pageWith(HWND sheet, int control);
QWidget* control(HWND parent, int id);
// Waits until the page with the control shows.
HWND waitForPage(HWND sheet, int control);
// The button clicked; it must be shown and enabled.
void press(HWND sheet, int id);
void typeIn(QWidget* edit, const QString& text);
// The grid's data cell of the element clicked, the value typed and Enter.
void typeCell(QTableWidget* grid, const QString& element, const QString& value);
// The check box of a list row clicked, the row not selected before.
void tick(QListWidget* list, int row);
// The row of a list whose text is `text`; -1 for none.
int rowOf(QListWidget* list, const QString& text);

}  // namespace wizardpages
