#include "framework/panes/picturefile.h"

#include <QByteArray>
#include <QImageReader>
#include <QList>
#include <QPainter>
#include <QString>

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace veltro {

namespace {

// The kinds named to a user, in this order, when a reader here decodes them.
constexpr const char* NAMED_KINDS[][2] = {{"jpeg", "JPEG"}, {"png", "PNG"}, {"bmp", "BMP"},
                                          {"gif", "GIF"},   {"tiff", "TIFF"}};

QByteArray pictureExtensionOf(const std::string& path)
{
    const std::string extension = std::filesystem::path(path).extension().string();
    return extension.size() > 1 ? QByteArray::fromStdString(extension.substr(1)).toLower() : QByteArray();
}

}  // namespace

bool isPictureFile(const std::string& path)
{
    const QByteArray extension = pictureExtensionOf(path);
    // Vector drawings are no photos: an SVG names other files and fonts to draw.
    return !extension.isEmpty() && extension != "svg" && extension != "svgz" &&
           QImageReader::supportedImageFormats().contains(extension);
}

std::string pictureKindNames()
{
    const QList<QByteArray> formats = QImageReader::supportedImageFormats();
    std::string names;
    for (const auto& [format, name] : NAMED_KINDS) {
        if (formats.contains(format))
            names += (names.empty() ? "" : "、") + std::string(name);
    }
    return names;
}

QImage readPicture(const std::string& path, QSize bound, std::string* reason)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        if (reason)
            *reason = "ファイルが見つかりません: " + path;
        return {};
    }
    QImageReader reader(QString::fromStdString(path));
    reader.setDecideFormatFromContent(true);
    // A photo stands as its camera recorded it.
    reader.setAutoTransform(true);
    QSize size = reader.size();
    // A turned photo's sides change places.
    if (size.isValid() && (reader.transformation() & QImageIOHandler::TransformationRotate90))
        size.transpose();
    // A large photo is read at the size it is shown at, which its reader does at a fraction of the work.
    if (size.isValid() && !bound.isEmpty() && (size.width() > bound.width() || size.height() > bound.height())) {
        QSize scaled = size.scaled(bound, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
        if (reader.transformation() & QImageIOHandler::TransformationRotate90)
            scaled.transpose();
        reader.setScaledSize(scaled);
    }
    QImage picture = reader.read();
    if (picture.isNull() && reason)
        *reason = "画像として読み込めません: " + path;
    return picture;
}

QImage fitPicture(const QImage& picture, int width, int height, QColor ground)
{
    QImage fitted(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32);
    fitted.fill(ground);
    if (picture.isNull())
        return fitted;
    const QImage scaled = picture.scaled(fitted.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPainter painter(&fitted);
    painter.drawImage((fitted.width() - scaled.width()) / 2, (fitted.height() - scaled.height()) / 2, scaled);
    return fitted;
}

}  // namespace veltro
