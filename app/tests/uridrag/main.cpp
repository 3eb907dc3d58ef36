// A second program for the road tests: a small window at the given place of the screen that,
// pressed, starts a drag of the given local files as a text/uri-list, as the desktop's file
// manager does. It says on standard output when it is shown ("shown"), when the drag starts
// ("dragging") and how it ended ("dropped" or "refused"); it ends when its standard input does,
// as a file manager keeps the dragged data for the target to read after the drop.
//
//   uridrag X Y FILE...

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QPalette>
#include <QSocketNotifier>
#include <QUrl>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {

class Source : public QWidget {
public:
    explicit Source(QList<QUrl> urls)
        : QWidget(nullptr, Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint), m_urls(std::move(urls))
    {
        setAttribute(Qt::WA_ShowWithoutActivating);
        setAutoFillBackground(true);
        QPalette colours = palette();
        colours.setColor(QPalette::Window, QColor(48, 96, 192));
        setPalette(colours);
    }

protected:
    // Painted, the window is on the screen where the pointer can press it.
    void paintEvent(QPaintEvent*) override
    {
        if (!m_painted)
            say("shown");
        m_painted = true;
    }
    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() != Qt::LeftButton)
            return;
        auto* data = new QMimeData;
        data->setUrls(m_urls);
        auto* drag = new QDrag(this);
        drag->setMimeData(data);
        say("dragging");
        const Qt::DropAction action = drag->exec(Qt::CopyAction | Qt::MoveAction | Qt::LinkAction, Qt::CopyAction);
        // The target reads the files after the drop: the program stays until it is told to go.
        say(action == Qt::IgnoreAction ? "refused" : "dropped");
    }

private:
    static void say(const char* what)
    {
        std::printf("%s\n", what);
        std::fflush(stdout);
    }
    QList<QUrl> m_urls;
    bool m_painted = false;
};

}  // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    if (argc < 4) {
        std::fprintf(stderr, "uridrag X Y FILE...\n");
        return 2;
    }
    QList<QUrl> urls;
    for (int i = 3; i < argc; ++i)
        urls.push_back(QUrl::fromLocalFile(QString::fromLocal8Bit(argv[i])));
    Source source(urls);
    source.setGeometry(std::atoi(argv[1]), std::atoi(argv[2]), 48, 48);
    source.show();
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&input] {
        char buffer[64];
        if (::read(STDIN_FILENO, buffer, sizeof buffer) <= 0) {
            input.setEnabled(false);
            QApplication::quit();
        }
    });
    return application.exec();
}
