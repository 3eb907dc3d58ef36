#pragma once
// One line of text in a box of given width and height, written horizontally or vertically; a
// base-point code 1..9 says which of nine points of the box (lower left to upper right, row by
// row) sits on the position. Each character is drawn in its own cell of the box, whatever the
// font's advance widths. Text is held as UTF-8 and measured in code-page-932 bytes: a one-byte
// character takes half the cell of a two-byte one.

#include "cad/model/cgtelement.h"
#include "platform/mfc/cstring.h"
#include "platform/mfc/gdi.h"

class CGtString : public CGtElement {
 public:
  CGtString();
  CGtString(const CGtString&) = default;
  CGtString& operator=(const CGtString&) = default;
  explicit CGtString(const CGtElement* from);

  CString GetFaceName() const { return faceName_; }
  void SetFaceName(const char* name) { faceName_ = name; }
  CString GetString() const { return string_; }
  void SetString(const char* text) { string_ = text; }
  CGtPoint GetPoint() const { return point_; }
  void SetPoint(const CGtPoint& p) { point_ = p; }
  double GetHeight() const { return height_; }
  void SetHeight(double height) { height_ = height; }
  double GetWidth() const { return width_; }
  void SetWidth(double width) { width_ = width; }
  double GetSpace() const { return space_; }
  void SetSpace(double space) { space_ = space; }
  double GetRotate() const;
  void SetRotate(double degrees);
  double GetSlant() const;
  void SetSlant(double degrees);
  int GetPointSw() const { return pointSw_; }
  void SetPointSw(int code) { pointSw_ = code; }
  int GetDirect() const { return direct_; }
  void SetDirect(int direct) { direct_ = direct; }

  // Characters, a two-byte one counting once.
  int GetCount() const;
  // The direction ORed with 0x10000 when there are one-byte and 0x20000 when there are two-byte
  // characters.
  int GetStringType() const;
  // One character cell: a two-byte character's width for horizontal text.
  CGtPoint GetStringSize() const;

  // Font enumeration callback: marks the int that `lParam` points to.
  static int EnumFontFamExProc(const LOGFONT* font, const TEXTMETRIC* metrics, DWORD type, LPARAM lParam);

  // 0 for a text of nothing but spaces.
  int GetRect(CGtRect& rect) const override;
  // A whole copy whatever the range.
  CGtElement* Copy(double from, double to) const override;
  // One TextOut per character; text under 6 x 3 device pixels as outline boxes.
  void OnPrint(CDC* dc, const CGtLineType* lineType) const override;
  // Hit when the rectangle reaches into the placed box.
  void Selection(CDC* dc, CGtRect rect, CGtBlock& hits) const override;
  void Translate(double dx, double dy) override;
  void Rotate(double angle) override;
  void Scale(double sx, double sy) override;

 protected:
  // Pushes the box frame on the current matrix (box corner (0, 0) at the lower left); the caller pops.
  void PushBox() const;

 private:
  CString faceName_;
  CString string_;
  CGtPoint point_;
  double height_ = 1.0;
  double width_ = 1.0;
  double space_ = 0;
  double rotate_ = 0;
  double slant_ = 0;
  int pointSw_ = 1;
  int direct_ = 1;
};
