#pragma once
// The texts of a report list's cells that do not show whole in their columns' widths, in the
// list's font.

#include <QFontMetrics>
#include <QTreeWidget>

#include <string>
#include <vector>

#include "platform/mfc/clistctrl.h"
#include "platform/mfc/widgetpeer.h"

namespace regtest {

inline std::vector<std::string> cutCells(CListCtrl& list)
{
    auto* view = qobject_cast<QTreeWidget*>(pelna::mfc::widgetOf(list.GetSafeHwnd()));
    if (!view)
        return {"no list"};
    std::vector<std::string> cut;
    const int columns = view->columnCount();
    for (int row = 0; row < list.GetItemCount(); ++row) {
        for (int column = 0; column < columns; ++column) {
            const std::string text = list.GetItemText(row, column).GetString();
            if (!text.empty() && list.GetColumnWidth(column) <= view->fontMetrics().horizontalAdvance(QString::fromStdString(text)))
                cut.push_back(text);
        }
    }
    return cut;
}

}  // namespace regtest
