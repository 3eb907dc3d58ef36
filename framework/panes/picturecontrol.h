#pragma once
#include <string>

#include <QImage>

#include "framework/panes/fittedfilecontrol.h"

namespace veltro {

// A photo or another picture file (isPictureFile) fitted to the control on black, as the drawing
// preview shows a drawing: decoded once, at most at the size of the screen, and scaled from that.
class PictureControl : public FittedFileControl {
protected:
    bool read(const std::string& path, std::string& reason) override;
    QImage draw(int width, int height, std::string& reason) override;
    void forget() override;

private:
    QImage m_picture;
};

}  // namespace veltro
