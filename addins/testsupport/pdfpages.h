#pragma once
// Tests of the add-ins: a small PDF file with one line of text per page, in a
// font that holds the Japanese and the prohibited characters the tests use.

#include <QFont>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPointF>
#include <QString>
#include <string>
#include <vector>

namespace addintest {

inline std::string writePdfPages(const std::string& path, const std::vector<std::string>& pages)
{
    QPdfWriter writer(QString::fromStdString(path));
    writer.setPageSize(QPageSize(QPageSize::A4));
    QPainter painter(&writer);
    painter.setFont(QFont("IPAGothic", 12));
    for (std::size_t i = 0; i < pages.size(); ++i) {
        if (i > 0)
            writer.newPage();
        painter.drawText(QPointF(500, 800), QString::fromStdString(pages[i]));
    }
    return path;
}

}  // namespace addintest
