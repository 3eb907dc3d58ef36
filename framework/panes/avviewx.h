#pragma once
#include <memory>
#include <string>

#include <QImage>
#include <QPointer>

#include "platform/mfc/cwnd.h"

class QFileSystemWatcher;
class QLabel;

namespace veltro {

class DxfDrawingLibrary;

// The DXF viewer control of the drawing preview: the drawing of one file,
// fitted to the control, drawn by the drawing model's DXF reader. It draws
// again when the control is resized and when the file changes on disk, and
// says in its place why a file cannot be shown.
class CAvViewX : public CWnd {
public:
    // Draws with the reader in the program's folder.
    CAvViewX();
    explicit CAvViewX(DxfDrawingLibrary& reader);
    ~CAvViewX() override;

    // Fails, with the last error saying why, when the reader cannot be loaded.
    BOOL Create(LPCSTR className, LPCSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id,
                void* context = nullptr) override;
    // Shows the drawing of `path`; false when it cannot be read as one.
    bool SetSrc(const std::string& path);
    // Draws the file again at the control's size; false when it cannot be read.
    bool Update();

    // What the control shows: the drawing, or (null picture) the reason.
    const QImage& picture() const { return m_picture; }
    const std::string& reason() const { return m_reason; }
    // How many times the file was drawn (or tried): a change on disk counts one more.
    int drawings() const { return m_drawings; }

protected:
    int OnCreate(LPCREATESTRUCT create) override;
    void OnSize(UINT type, int cx, int cy) override;

private:
    void watch();
    void showReason(const std::string& text);

    DxfDrawingLibrary* m_reader;
    // Goes with the control's widget.
    QPointer<QLabel> m_label;
    // Goes with the control: a change seen after it is gone reaches nobody.
    std::unique_ptr<QFileSystemWatcher> m_watcher;
    std::string m_path;
    QImage m_picture;
    std::string m_reason;
    int m_drawings = 0;
};

}  // namespace veltro
