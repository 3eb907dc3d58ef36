#pragma once
// Pictures of files that Qt's image readers decode (photos and the other picture kinds: JPEG,
// PNG, BMP, GIF, ...), as the thumbnails and the preview show them: turned as the camera
// recorded, fitted into the place they are shown in, keeping their proportions.

#include <string>

#include <QColor>
#include <QImage>
#include <QSize>

namespace veltro {

// Whether the file's kind, by its extension, is a picture a reader here decodes.
bool isPictureFile(const std::string& path);
// The names of the picture kinds shown, for a user ("JPEG、PNG、BMP、GIF").
std::string pictureKindNames();

// The picture of `path`, read at most as large as `bound` (scaled down in its proportions; at its
// own size when `bound` is empty); null when it cannot be read, `reason` (when given) saying why.
QImage readPicture(const std::string& path, QSize bound, std::string* reason = nullptr);

// `picture` scaled to fit width x height in its proportions, centred on `ground`.
QImage fitPicture(const QImage& picture, int width, int height, QColor ground);

}  // namespace veltro
