#pragma once
// Texts of the CAD core. A string holds UTF-8 text with the core's inline codes: "\b" draws the
// next character over the one before it; "\u" ... "\m" and "\d" ... "\m" raise and lower the
// characters between them, drawn at the system's character ratio. Lines are separated by "\n".

#include "interfaces/GtKernel/telement.h"
#include "platform/mfc/cstring.h"

#include <string>

class CTTFont {
 public:
  void Set(const CString& face) { face_ = face; }
  const CString& Face() const { return face_; }

 private:
  CString face_;
};

class CTString : public CTElementOf<CTString> {
 public:
  explicit CTString(char type = 7) : CTElementOf(type) {}
  bool GetExtent(Pxy& low, Pxy& high) const override;

  void SetSingleByteHalfSize(bool half) { half_ = half; }
  // Direction switch: 1 horizontal, 0 vertical. Position switch: which corner the base point is.
  void SetDirectSw(int sw) { directSw_ = sw; }
  void SetPositionSw(int sw) { positionSw_ = sw; }
  void SetString(const char* text, bool keepCodes);
  void SetBasePoint(const Pxy& point) { Point(0) = point; }
  void SetWidth(double width) { width_ = width; }
  void SetHeight(double height) { height_ = height; }
  void SetDirect(const CAngle& angle) { direct_ = angle; }
  void SetSlant(const CAngle& angle) { slant_ = angle; }
  void SetFeed(double feed) { feed_ = feed; }
  void SetOffset(const Lxy& offset) { offset_ = offset; }
  void SetLineWidth(double width) { lineWidth_ = width; }
  void SetTTFont(const CTTFont& font) { font_ = font; }

  const CString& GetString() const { return text_; }
  int GetLineCount() const;
  CString GetLineString(int line) const;
  // Counts of a line's characters: [0] full-width, [1] raised or lowered, [2] half-width,
  // [6] drawn over the one before; the other entries are 0.
  void GetCharCount(int line, int counts[8]) const;
  double GetSingleByteBoxSizeRatio() const { return half_ ? 0.5 : 1.0; }
  double GetMultiByteSizeWithFeed() const;
  double GetSingleByteSizeWithFeed() const;
  bool IsVertical() const { return directSw_ == 0; }

  bool SingleByteHalfSize() const { return half_; }
  int DirectSw() const { return directSw_; }
  int PositionSw() const { return positionSw_; }
  double Width() const { return width_; }
  double Height() const { return height_; }
  double Feed() const { return feed_; }
  double LineWidth() const { return lineWidth_; }
  const CAngle& Direct() const { return direct_; }
  const CAngle& Slant() const { return slant_; }
  const Lxy& Offset() const { return offset_; }
  const CTTFont& Font() const { return font_; }

 private:
  bool half_ = false;
  int directSw_ = 1, positionSw_ = 1;
  CString text_;
  double width_ = 0, height_ = 0, feed_ = 0, lineWidth_ = 0;
  CAngle direct_, slant_;
  Lxy offset_;
  CTTFont font_;
};

// The full-width form of the one character at `character` (UTF-8); a character without one is
// copied as it is.
void ChangeMultiByte(const unsigned char* character, CString& out);
