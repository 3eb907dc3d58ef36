#pragma once
// A memory device context with a white bitmap selected, for looking at what elements draw.

#include "platform/mfc/cdc.h"

#include <QImage>

struct Canvas {
  Canvas(int width, int height) {
    bitmap.CreateBitmap(width, height, 1, 32, nullptr);
    dc.CreateCompatibleDC(nullptr);
    dc.SelectObject(&bitmap);
    dc.FillSolidRect(0, 0, width, height, RGB(255, 255, 255));
  }
  // The picture so far (the painter is ended first).
  const QImage& Image() {
    dc.DeleteDC();
    return bitmap.m_hObject->image;
  }
  // Pixels that are not white.
  int Inked() {
    const QImage& image = Image();
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) count += image.pixelColor(x, y) != QColor(Qt::white);
    }
    return count;
  }
  CBitmap bitmap;
  CDC dc;
};
