#pragma once
#include <memory>
#include <string>

#include <QPointer>

#include "platform/mfc/cwnd.h"

class QScrollArea;

namespace veltro {

class PdfPagesLibrary;

// The PDF control of the PDF preview: the pages of one document, drawn by
// pdfpages.so one below the other in a scrolled area filling the control.
class CPdf : public CWnd {
public:
    // Draws with the library in the folder of pelnaui.so.
    CPdf();
    explicit CPdf(PdfPagesLibrary& pages);
    ~CPdf() override;

    BOOL Create(LPCSTR className, LPCSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id,
                void* context = nullptr) override;
    // False when the file cannot be read as PDF or the library that draws it
    // cannot be loaded; the control then says so.
    bool LoadFile(const std::string& path);
    int pageCount() const { return m_pages; }

protected:
    int OnCreate(LPCREATESTRUCT create) override;
    void OnSize(UINT type, int cx, int cy) override;

private:
    void showMessage(const std::string& text);

    // Goes with the control's widget.
    QPointer<QScrollArea> m_area;
    PdfPagesLibrary* m_library;
    int m_pages = 0;
};

}  // namespace veltro
