#pragma once
#include <memory>
#include <string>

#include <QImage>
#include <QPointer>
#include <sys/types.h>

#include "platform/mfc/cwnd.h"

class QFileSystemWatcher;
class QLabel;

namespace veltro {

// A control that shows one file as a picture fitted to it. The file is read once, and again only
// when it changed (a change on disk is watched); each new size of the control is drawn from that
// reading. In the picture's place the control says why a file cannot be shown.
class FittedFileControl : public CWnd {
public:
    FittedFileControl();
    ~FittedFileControl() override;

    // Shows the file at `path`; false when it cannot be shown.
    bool SetSrc(const std::string& path);
    // Draws what was read at the control's size; false when nothing can be shown.
    bool Update();
    // Says `text` in the picture's place, for a file this control does not show.
    void sayWhy(const std::string& text);

    // The file given last.
    const std::string& source() const { return m_path; }
    // What the control shows: the picture, or (null picture) the reason.
    const QImage& picture() const { return m_picture; }
    const std::string& reason() const { return m_reason; }
    // How many times the file was read, and drawn (or tried).
    int readings() const { return m_readings; }
    int drawings() const { return m_drawings; }

protected:
    int OnCreate(LPCREATESTRUCT create) override;
    void OnSize(UINT type, int cx, int cy) override;

    // Reads the file at `path` and keeps what it needs to draw; false with `reason` saying why it
    // cannot be shown.
    virtual bool read(const std::string& path, std::string& reason) = 0;
    // What was read, fitted into width x height; null with `reason` saying why it cannot be drawn.
    virtual QImage draw(int width, int height, std::string& reason) = 0;
    // Lets go of what was read.
    virtual void forget() = 0;

private:
    // What tells one state of a file on disk from another.
    struct Stamp {
        dev_t device = 0;
        ino_t inode = 0;
        off_t size = 0;
        long long modified = 0;
        bool operator==(const Stamp&) const = default;
    };

    void watch();
    // Reads the file unless it is the one read and has not changed since (`always`: it changed).
    bool readFile(bool always);
    void showReason(const std::string& text);

    // Goes with the control's widget.
    QPointer<QLabel> m_label;
    // Goes with the control: a change seen after it is gone reaches nobody.
    std::unique_ptr<QFileSystemWatcher> m_watcher;
    std::string m_path;
    // The file as it was read, and what the reading gave.
    std::string m_readPath;
    Stamp m_readStamp;
    bool m_read = false;
    std::string m_readReason;
    QImage m_picture;
    std::string m_reason;
    int m_readings = 0;
    int m_drawings = 0;
};

}  // namespace veltro
