/*
 * Shows a PDF as a column of page images in a QScrollArea placed over the control's widget.
 * OnCreate() makes the area, so LoadFile() works only after the control has been created.
 * LoadFile() then fills the area either with the drawn pages or with a message giving the reason
 * for the failure.
 */
#include "framework/panes/pdfcontrol.h"

#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWidget>

#include "framework/panes/pdfpageslibrary.h"
#include "platform/mfc/widgetpeer.h"

namespace veltro {

namespace {

constexpr double PAGE_DPI = 96.0;
constexpr int PAGE_GAP = 8;

}  // namespace

CPdf::CPdf() : CPdf(PdfPagesLibrary::beside()) {}
CPdf::CPdf(PdfPagesLibrary& pages) : m_library(&pages) {}
CPdf::~CPdf() = default;

BOOL CPdf::Create(LPCSTR, LPCSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id, void* context)
{
    // The class name passed in is not used; the base class gets null in its place.
    return CWnd::Create(nullptr, windowName, style, rect, parent, id, context);
}

int CPdf::OnCreate(LPCREATESTRUCT create)
{
    if (CWnd::OnCreate(create) == -1)
        return -1;
    QWidget* host = pelna::mfc::widgetOf(m_hWnd);
    if (!host)
        return -1;
    m_area = new QScrollArea(host);
    m_area->setAlignment(Qt::AlignHCenter);
    m_area->setGeometry(host->rect());
    m_area->show();
    return 0;
}

void CPdf::OnSize(UINT type, int cx, int cy)
{
    CWnd::OnSize(type, cx, cy);
    // Null until OnCreate() has made the area, and again once the widget holding it is gone.
    if (m_area)
        m_area->setGeometry(0, 0, cx, cy);
}

void CPdf::showMessage(const std::string& text)
{
    auto* label = new QLabel(QString::fromStdString(text));
    label->setAlignment(Qt::AlignCenter);
    // The loader's reason can be longer than the control is wide.
    label->setWordWrap(true);
    // QScrollArea owns the widget it is given and deletes the previous one, so messages and pages
    // replace each other.
    m_area->setWidget(label);
}

bool CPdf::LoadFile(const std::string& path)
{
    // Reset first, so that pageCount() gives 0 after a failed load and not the count of the
    // earlier document.
    m_pages = 0;
    if (!m_area)
        return false;
    if (!m_library->load()) {
        showMessage("PDFを表示するライブラリを読み込めません: " + m_library->problem());
        return false;
    }
    auto* pages = new QWidget;
    auto* layout = new QVBoxLayout(pages);
    layout->setSpacing(PAGE_GAP);
    for (const QImage& image : m_library->draw(path, PAGE_DPI)) {
        auto* label = new QLabel;
        label->setPixmap(QPixmap::fromImage(image));
        layout->addWidget(label, 0, Qt::AlignHCenter);
        ++m_pages;
    }
    if (m_pages == 0) {
        // The area has not taken this widget over yet, so it is deleted here.
        delete pages;
        showMessage("PDFファイルを開けません: " + path);
        return false;
    }
    m_area->setWidget(pages);
    return true;
}

}  // namespace veltro
