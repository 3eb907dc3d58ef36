#include "framework/panes/picturecontrol.h"

#include <QGuiApplication>
#include <QScreen>

#include "framework/panes/picturefile.h"

namespace veltro {

namespace {

// A view is never larger than the desktop: a larger photo is read at that size.
QSize largestScreenSize()
{
    QSize size(1024, 1024);
    if (qGuiApp) {
        for (const QScreen* screen : QGuiApplication::screens())
            size = size.expandedTo(screen->virtualSize() * screen->devicePixelRatio());
    }
    return size;
}

}  // namespace

bool PictureControl::read(const std::string& path, std::string& reason)
{
    m_picture = readPicture(path, largestScreenSize(), &reason);
    return !m_picture.isNull();
}

QImage PictureControl::draw(int width, int height, std::string&)
{
    return fitPicture(m_picture, width, height, Qt::black);
}

void PictureControl::forget()
{
    m_picture = QImage();
}

}  // namespace veltro
