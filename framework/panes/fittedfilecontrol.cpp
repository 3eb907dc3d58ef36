/*
 * Keeps one file's picture in a centred label through three steps: watch the path, read the file
 * if needed, draw at the current size. SetSrc runs them for a new path, and the watcher's signal
 * runs them again with a forced reading. Derived classes supply read, draw and forget; the result
 * of read is remembered, failures included, so Update can redraw without touching the disk.
 */
#include "framework/panes/fittedfilecontrol.h"

#include <QFileSystemWatcher>
#include <QLabel>
#include <QPixmap>
#include <QStringList>
#include <QWidget>

#include <sys/stat.h>

#include <utility>

#include "platform/mfc/widgetpeer.h"

namespace veltro {

FittedFileControl::FittedFileControl() = default;
// Defined here because unique_ptr needs the complete QFileSystemWatcher to delete it.
FittedFileControl::~FittedFileControl() = default;

int FittedFileControl::OnCreate(LPCREATESTRUCT create)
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
    // The watcher is also the context object, so the connection ends with it and the captured
    // pointer is not used afterwards. The reading is forced because a rewritten file can carry an
    // unchanged stamp.
    QObject::connect(m_watcher.get(), &QFileSystemWatcher::fileChanged, m_watcher.get(), [this] {
        watch();
        readFile(true);
        Update();
    });
    return 0;
}

void FittedFileControl::OnSize(UINT type, int cx, int cy)
{
    CWnd::OnSize(type, cx, cy);
    if (m_label)
        m_label->setGeometry(0, 0, cx, cy);
}

bool FittedFileControl::SetSrc(const std::string& path)
{
    m_path = path;
    watch();
    readFile(false);
    return Update();
}

void FittedFileControl::watch()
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

bool FittedFileControl::readFile(bool always)
{
    struct stat status {};
    if (::stat(m_path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) {
        forget();
        // With no path remembered, a file that comes back is read again even if its stamp is the
        // old one.
        m_readPath.clear();
        m_read = false;
        m_readReason = "ファイルが見つかりません: " + m_path;
        return false;
    }
    // Seconds and nanoseconds become one number: 2 s and 5 ns give 2000000005.
    const Stamp stamp{status.st_dev, status.st_ino, status.st_size,
                      static_cast<long long>(status.st_mtim.tv_sec) * 1000000000LL + status.st_mtim.tv_nsec};
    // A failed reading is reused as well: false is returned and m_readReason still holds its text.
    if (!always && m_readPath == m_path && m_readStamp == stamp)
        return m_read;
    ++m_readings;
    forget();
    m_readReason.clear();
    m_read = read(m_path, m_readReason);
    m_readPath = m_path;
    m_readStamp = stamp;
    return m_read;
}

bool FittedFileControl::Update()
{
    if (!m_label || m_path.empty())
        return false;
    ++m_drawings;
    if (!m_read) {
        showReason(m_readReason);
        return false;
    }
    CRect client;
    GetClientRect(&client);
    // Before its view is laid out the control has no size: it is drawn once it has one.
    if (client.Width() <= 0 || client.Height() <= 0) {
        // No size yet is not a failure: the label is emptied and the answer is true.
        m_reason.clear();
        m_label->clear();
        return true;
    }
    std::string why;
    QImage picture = draw(client.Width(), client.Height(), why);
    if (picture.isNull()) {
        showReason(why);
        return false;
    }
    m_reason.clear();
    m_picture = std::move(picture);
    m_label->setPixmap(QPixmap::fromImage(m_picture));
    return true;
}

// The path and its reading stay as they are, so the next Update that draws replaces this text.
void FittedFileControl::sayWhy(const std::string& text)
{
    if (m_label)
        showReason(text);
}

// Uses m_label unchecked, so callers test it first. The picture is dropped so that picture() and
// reason() never describe different states.
void FittedFileControl::showReason(const std::string& text)
{
    m_picture = QImage();
    m_reason = text;
    m_label->setPixmap(QPixmap());
    m_label->setText(QString::fromStdString(text));
}

}  // namespace veltro
