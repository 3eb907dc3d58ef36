#include "framework/panes/avviewx.h"

#include <QFileSystemWatcher>
#include <QLabel>
#include <QPixmap>
#include <QWidget>

#include <filesystem>
#include <system_error>

#include "framework/panes/dxfdrawinglibrary.h"
#include "platform/mfc/widgetpeer.h"
#include "platform/win/error.h"

namespace veltro {

CAvViewX::CAvViewX() : CAvViewX(DxfDrawingLibrary::beside()) {}
CAvViewX::CAvViewX(DxfDrawingLibrary& reader) : m_reader(&reader) {}
CAvViewX::~CAvViewX() = default;

BOOL CAvViewX::Create(LPCSTR, LPCSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id, void* context)
{
    if (!m_reader->load()) {
        pelna::setLastError(ERROR_MOD_NOT_FOUND, "DXF図面を表示するライブラリを読み込めません: " + m_reader->problem());
        return FALSE;
    }
    return CWnd::Create(nullptr, windowName, style, rect, parent, id, context);
}

int CAvViewX::OnCreate(LPCREATESTRUCT create)
{
    if (CWnd::OnCreate(create) == -1)
        return -1;
    QWidget* host = pelna::mfc::widgetOf(m_hWnd);
    if (!host)
        return -1;
    m_label = new QLabel(host);
    m_label->setAlignment(Qt::AlignCenter);
    // A reason can be longer than the control is wide.
    m_label->setWordWrap(true);
    m_label->setGeometry(host->rect());
    m_label->show();
    m_watcher = std::make_unique<QFileSystemWatcher>();
    QObject::connect(m_watcher.get(), &QFileSystemWatcher::fileChanged, m_watcher.get(), [this] {
        watch();
        Update();
    });
    return 0;
}

void CAvViewX::OnSize(UINT type, int cx, int cy)
{
    CWnd::OnSize(type, cx, cy);
    if (m_label)
        m_label->setGeometry(0, 0, cx, cy);
}

bool CAvViewX::SetSrc(const std::string& path)
{
    m_path = path;
    watch();
    return Update();
}

void CAvViewX::watch()
{
    // A file saved by replacing it leaves the watch: it is taken up again.
    if (!m_watcher || m_path.empty())
        return;
    const QString file = QString::fromStdString(m_path);
    if (!m_watcher->files().isEmpty() && m_watcher->files() != QStringList{file})
        m_watcher->removePaths(m_watcher->files());
    if (!m_watcher->files().contains(file))
        m_watcher->addPath(file);
}

bool CAvViewX::Update()
{
    if (!m_label || m_path.empty())
        return false;
    CRect client;
    GetClientRect(&client);
    const int width = client.Width(), height = client.Height();
    ++m_drawings;
    std::error_code error;
    if (!std::filesystem::is_regular_file(m_path, error)) {
        showReason("ファイルが見つかりません: " + m_path);
        return false;
    }
    // Before its view is laid out the control has no size: the file is still read, so that one
    // that is no drawing is told at once.
    const bool sized = width > 0 && height > 0;
    QImage picture = m_reader->draw(m_path, sized ? width : 1, sized ? height : 1);
    if (picture.isNull()) {
        showReason(::GetLastError() == ERROR_NOT_SUPPORTED
                       ? "DWG図面とバイナリ形式のDXF図面は表示できません。アスキー形式のDXFで保存してください: " + m_path
                       : "DXF図面として読み込めません: " + m_path);
        return false;
    }
    m_reason.clear();
    m_picture = std::move(picture);
    m_label->setPixmap(QPixmap::fromImage(m_picture));
    return true;
}

void CAvViewX::showReason(const std::string& text)
{
    m_picture = QImage();
    m_reason = text;
    m_label->setPixmap(QPixmap());
    m_label->setText(QString::fromStdString(text));
}

}  // namespace veltro
