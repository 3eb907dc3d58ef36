#include "cad/model/cgtstring.h"

#include "cad/model/cgtblock.h"
#include "cad/model/cgthatchfill.h"
#include "cad/model/cgtpolyline.h"
#include "cad/model/gtcurve.h"
#include "platform/mfc/cdc.h"
#include "platform/mfc/cgdiobject.h"
#include "platform/text/cp932.h"

#include <cmath>
#include <cstring>
#include <string>

namespace {

const char kFallbackFace[] = "ＭＳ ゴシック";
const char kFullWidthSpace[] = "　";

int byteCount(std::string_view character) { return cp932::isSingleByte(character) ? 1 : 2; }

// The face name cut to what a LOGFONT holds, never inside a character.
void copyFaceName(LOGFONT& font, std::string_view name) {
  size_t length = 0;
  for (std::string_view character : cp932::characters(name)) {
    if (length + character.size() > LF_FACESIZE - 1) break;
    length += character.size();
  }
  std::memcpy(font.lfFaceName, name.data(), length);
  font.lfFaceName[length] = '\0';
}

double pointDistance(const CGtPoint& a, const CGtPoint& b) { return std::hypot(a.x - b.x, a.y - b.y); }

}  // namespace

CGtString::CGtString() : faceName_(kFallbackFace) {
  SetType(GT_STRING);
  SetID(0);
}

CGtString::CGtString(const CGtElement* from) : CGtElement(from), faceName_(kFallbackFace) { SetType(GT_STRING); }

double CGtString::GetRotate() const { return rotate_ * gtcurve::kDegree; }

void CGtString::SetRotate(double degrees) { rotate_ = degrees * gtcurve::kRadian; }

double CGtString::GetSlant() const { return slant_ * gtcurve::kDegree; }

void CGtString::SetSlant(double degrees) { slant_ = degrees * gtcurve::kRadian; }

int CGtString::GetCount() const { return static_cast<int>(cp932::characters(string_.GetString()).size()); }

int CGtString::GetStringType() const {
  int type = direct_;
  for (std::string_view character : cp932::characters(string_.GetString())) {
    type |= byteCount(character) == 1 ? 0x10000 : 0x20000;
  }
  return type;
}

CGtPoint CGtString::GetStringSize() const {
  const double n = GetCount();
  if (direct_ == 1) {
    const double bytes = static_cast<double>(cp932::byteLength(string_.GetString()));
    return CGtPoint(2 * (width_ - (n - 1) * space_) / bytes, height_);
  }
  return CGtPoint(width_, (height_ - (n - 1) * space_) / n);
}

int CGtString::EnumFontFamExProc(const LOGFONT*, const TEXTMETRIC*, DWORD, LPARAM lParam) {
  *reinterpret_cast<int*>(lParam) = 1;
  return 1;
}

void CGtString::PushBox() const {
  const int code = pointSw_ - 1;
  const int column = code % 3, row = code / 3;
  apPushMatrix();
  apTranslate(point_.x, point_.y);
  apRotate(rotate_);
  apTranslate(-column * width_ / 2, -row * height_ / 2);
}

int CGtString::GetRect(CGtRect& rect) const {
  std::string text = string_.GetString();
  for (size_t at; (at = text.find(kFullWidthSpace)) != std::string::npos;) text.erase(at, sizeof kFullWidthSpace - 1);
  if (text.find_first_not_of(" \t\r\n\v\f") == std::string::npos) return 0;
  PushBox();
  apCalc3x1(CGtRect(0, 0, width_, height_), rect);
  apPopMatrix();
  return 1;
}

CGtElement* CGtString::Copy(double, double) const { return new CGtString(*this); }

void CGtString::OnPrint(CDC* dc, const CGtLineType*) const {
  if (string_.IsEmpty()) return;
  apMatrixMode(1);
  PushBox();
  const CGtPoint cell = GetStringSize();
  CGtPoint g, f, e;
  apCalc3x1(CGtPoint(0, 0), g);
  apCalc3x1(CGtPoint(cell.x, 0), f);
  apCalc3x1(CGtPoint(0, cell.y), e);
  const std::string face = faceName_.GetString();
  double angle = std::atan2(f.y - g.y, f.x - g.x);
  if (direct_ == 2 && face.starts_with("@")) angle = std::atan2(g.y - e.y, g.x - e.x);
  apMatrixMode(0);
  CGtPoint dg, df, de;
  apCalc3x1(g, dg);
  apCalc3x1(f, df);
  apCalc3x1(e, de);
  apMatrixMode(1);

  LOGFONT font{};
  font.lfHeight = gtcurve::DeviceInt(pointDistance(de, dg));
  font.lfWidth = gtcurve::DeviceInt(pointDistance(df, dg) * 0.5);
  font.lfEscapement = font.lfOrientation = gtcurve::DeviceInt(angle * 572.9577951308232);
  font.lfWeight = FW_NORMAL;
  font.lfItalic = slant_ != 0 ? 1 : 0;
  font.lfCharSet = SHIFTJIS_CHARSET;
  copyFaceName(font, face);
  if (GetStringType() == 0x10002) font.lfWidth *= 2;

  const bool fontMode = font.lfHeight >= 6 && font.lfWidth >= 3;
  CFont created;
  HGDIOBJ previous = nullptr;
  bool selected = false;
  if (fontMode) {
    int found = 0;
    EnumFontFamiliesExA(dc->GetSafeHdc(), &font, EnumFontFamExProc, reinterpret_cast<LPARAM>(&found), 0);
    if (!found) copyFaceName(font, kFallbackFace);
    if (created.CreateFontIndirect(&font)) {
      previous = dc->SelectObject(created.m_hObject);
      selected = true;
    }
  }
  const bool vertical = font.lfFaceName[0] == '@';
  CGtPoint at(vertical ? width_ : 0, height_);
  dc->SetBkMode(TRANSPARENT);
  const bool singleOnly = (GetStringType() & 0x20000) == 0;
  for (std::string_view character : cp932::characters(string_.GetString())) {
    const int bytes = byteCount(character);
    CGtPoint cellPoint = at;
    if (direct_ == 1) {
      at.x += bytes * cell.x * 0.5 + space_;
    } else {
      if (!singleOnly && bytes == 1) cellPoint.x += cell.x * 0.25;
      at.y -= cell.y + space_;
    }
    const POINT p = gtcurve::DevicePoint(cellPoint);
    if (fontMode) {
      dc->TextOut(p.x, p.y, character.data(), static_cast<int>(character.size()));
    } else {
      dc->MoveTo(p.x, p.y);
      dc->LineTo(p.x + font.lfWidth, p.y);
      dc->LineTo(p.x + font.lfWidth, p.y + font.lfHeight);
      dc->LineTo(p.x, p.y + font.lfHeight);
      dc->LineTo(p.x, p.y);
    }
  }
  apPopMatrix();
  // The context must not keep the font that goes now; one that had none gets the default.
  if (selected) dc->SelectObject(previous ? previous : GetStockObject(DEFAULT_GUI_FONT));
}

void CGtString::Selection(CDC* dc, CGtRect rect, CGtBlock& hits) const {
  apMatrixMode(1);
  PushBox();
  CGtPolyLine outline;
  for (CGtPoint corner : {CGtPoint(0, 0), CGtPoint(width_, 0), CGtPoint(width_, height_), CGtPoint(0, height_),
                          CGtPoint(0, 0)}) {
    outline.Add(corner);
  }
  const bool hit = CGtHatchFill::Reaches(dc, outline, rect);
  apPopMatrix();
  if (hit) hits.AddElement(const_cast<CGtString*>(this), 0);
}

void CGtString::Translate(double dx, double dy) {
  point_.x += dx;
  point_.y += dy;
}

void CGtString::Rotate(double angle) {
  CGtPointMapper mapper;
  apRotate(angle);
  mapper.Map(point_);
  rotate_ += angle;
}

void CGtString::Scale(double sx, double sy) {
  {
    CGtPointMapper mapper;
    apScale(sx, sy);
    mapper.Map(point_);
  }
  const double a = rotate_, b = rotate_ + 1.5707963267948966;
  width_ = std::hypot(width_ * std::cos(a) * sx, width_ * std::sin(a) * sy);
  height_ = std::hypot(height_ * std::cos(b) * sx, height_ * std::sin(b) * sy);
}
