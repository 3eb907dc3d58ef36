/*
 * Copies Qt's pointer position into the caller's POINT; a null pointer gives FALSE.
 */
#include "platform/mfc/cursorpos.h"

#include <QCursor>
#include <QPoint>

BOOL GetCursorPos(POINT* point)
{
    if (!point)
        return FALSE;
    const QPoint at = QCursor::pos();
    point->x = at.x();
    point->y = at.y();
    return TRUE;
}
