#pragma once
// A bounded walk over the segments of a JPEG file, for the photo check: it reads the segment
// headers up to the start of scan, skipping what they hold, and looks for the end of the image.

#include <string>

namespace rules_photo_100 {

// Whether `path` holds a whole JPEG image: its start, a frame header of a size other than
// nothing, a start of scan, and after it the end of the image. A file with more segments before
// its scan than any camera writes is refused without reading them all.
bool isWholeJpeg(const std::string& path);

}  // namespace rules_photo_100
