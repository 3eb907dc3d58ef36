/*
 * Turns the line, circle and point records into database elements. Parse picks the fields out of a
 * record's raw bytes; Convert then builds the element, gives it its attributes through
 * SetAttributes, scales its coordinates and adds it. Conversion depends on the body's factor,
 * layer states and group scales, so those must be read before the first record. Text records use
 * the same SetAttributes.
 */
#include "cad/jwread/cgtjwreadrecord.h"

#include "cad/jwread/cgtjwreadbody.h"
#include "cad/jwread/cgtjwreadheader.h"
#include "interfaces/GtKernel/tdbase.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

// Each byte is widened before its shift; as an int, a top byte of 0x80 or more would not fit after
// the shift by 24.
unsigned u32At(const unsigned char* p) {
  return static_cast<unsigned>(p[0]) | static_cast<unsigned>(p[1]) << 8 | static_cast<unsigned>(p[2]) << 16 |
         static_cast<unsigned>(p[3]) << 24;
}

Pxy scaled(const CGtJwReadBody& body, double x, double y) {
  return {x * body.m_scale.m_factor, y * body.m_scale.m_factor, 0};
}

CAngle degrees(double value) {
  CAngle angle;
  angle.SetDeg10(value);
  return angle;
}

}  // namespace

// Colours 6 and 7 both become 4; SetAttributes sets a flag that keeps 7 apart. Anything outside 1
// to 7 becomes 0.
short CGtJwReadRecord::MapColour(int colour) {
  static const short map[8] = {0, 3, 6, 2, 1, 5, 4, 4};
  return colour >= 1 && colour <= 7 ? map[colour] : 0;
}

// Read as signed, so 0xFF is -1 and falls to 0. Types 2 and 9 share 21, and 9 is told apart by the
// flag in SetAttributes.
short CGtJwReadRecord::MapLineType(unsigned char lineType) {
  static const short map[10] = {0, 0, 21, 11, 1, 13, 3, 14, 4, 21};
  const int type = static_cast<signed char>(lineType);
  return type >= 0 && type <= 9 ? map[type] : 0;
}

void CGtJwReadRecord::SetAttributes(CTElement& element, CTDBase& db, const CGtJwReadHeader& /*header*/,
                                    CGtJwReadBody& body, unsigned char layerCode, int colour,
                                    unsigned char lineType) {
  // The group is the high half of the code and the layer the low half: 60 is group 3, layer 12,
  // named "03-12". NameLayers reads the code back from this name.
  const int group = layerCode / 16, layer = layerCode % 16;
  char name[8];
  std::snprintf(name, sizeof name, "%02d-%02d", group, layer);
  // A layer is shown only when both its group and the layer itself are on in the B states.
  // Editable needs the A states as well, so a hidden layer is never editable.
  const unsigned char shown = body.m_stateBGroup[group] != 0 && body.m_stateBLayer[layerCode] != 0;
  const unsigned char editable = shown && body.m_stateAGroup[group] != 0 && body.m_stateALayer[layerCode] != 0;
  element.SetPage(1);
  CTParts& parts = element.Parts();
  // Runs for every element, also when its layer has come up before; the element is tied to the
  // layer by the number returned.
  const int number = db.Project().AddLayer(CLayer(name, shown, editable));
  parts.SetLayerIndex(DALayerIndex(static_cast<short>(number), nullptr));
  parts.SetScaleIndex(ScaleIndex(body.m_scale.ScaleNumber(group, body.m_groupScale[group])));
  parts.SetColorIndex(DAColorIndex(MapColour(colour)));
  parts.SetLineWidthIndex(DALineWidthIndex(0));
  parts.SetLineTypeIndex(DALineTypeIndex(MapLineType(lineType)));
  parts.SetStartArrow(DAArrow(0, 1.0, 0.0, SideStart));
  parts.SetEndArrow(DAArrow(0, 1.0, 0.0, SideStart));
  // Marks line type 9, colour 7 and the type 0xFF that table points are given.
  parts.SetFlag(lineType == 9 || lineType == 0xFF || colour == 7 ? 1 : 0);
}

// Four reals, then three single bytes; bytes 19 to 21 are not used.
void CGtJwReadLine::Parse(const unsigned char* bytes) {
  m_x1 = GtJwReal(bytes);
  m_y1 = GtJwReal(bytes + 4);
  m_x2 = GtJwReal(bytes + 8);
  m_y2 = GtJwReal(bytes + 12);
  m_lineType = bytes[16];
  m_colour = bytes[17];
  m_layer = bytes[18];
}

int CGtJwReadLine::Convert(CTDBase& db, const CGtJwReadHeader& header, CGtJwReadBody& body) {
  CTLine line(2);
  SetAttributes(line, db, header, body, m_layer, m_colour, m_lineType);
  line.Point(0) = scaled(body, m_x1, m_y1);
  line.Point(1) = scaled(body, m_x2, m_y2);
  db.AddElement(&line, 1, 0);
  return 1;
}

// The angles start at offset 14, which is not a multiple of 4, so they are put together byte by
// byte. Bytes 29 to 31 are not used.
void CGtJwReadCircle::Parse(const unsigned char* bytes) {
  m_x = GtJwReal(bytes);
  m_y = GtJwReal(bytes + 4);
  m_r = GtJwReal(bytes + 8);
  m_flatness = static_cast<unsigned short>(bytes[12] | bytes[13] << 8);
  m_start = u32At(bytes + 14);
  m_end = u32At(bytes + 18);
  m_tilt = u32At(bytes + 22);
  m_lineType = bytes[26];
  m_colour = bytes[27];
  m_layer = bytes[28];
}

int CGtJwReadCircle::Convert(CTDBase& db, const CGtJwReadHeader& header, CGtJwReadBody& body) {
  // The angles count 65536ths of a degree: 5898240 is 90 degrees.
  const double start = m_start / 65536.0, end = m_end / 65536.0, tilt = m_tilt / 65536.0;
  // Only two zero angles mean a closed curve; equal angles other than 0 still make an arc.
  const bool whole = m_start == 0 && m_end == 0;
  const Pxy centre = scaled(body, m_x, m_y);
  const double r = m_r * body.m_scale.m_factor;
  // Flatness is a ratio times 10000, and exactly 10000 is round. Other values become an ellipse
  // whose flat angle is the arc cosine of the ratio: 5000 gives acos(0.5), 60 degrees.
  if (m_flatness == 10000) {
    if (whole) {
      CTCircle circle(3);
      SetAttributes(circle, db, header, body, m_layer, m_colour, m_lineType);
      circle.Point(0) = centre;
      circle.m_r = r;
      db.AddElement(&circle, 1, 0);
    } else {
      CTArc arc(4);
      SetAttributes(arc, db, header, body, m_layer, m_colour, m_lineType);
      arc.SetP(centre);
      arc.SetR(r);
      // The round arc is given no tilt of its own, so the tilt is added to both ends: a start of
      // 30 with a tilt of 15 becomes 45.
      arc.SetS(degrees(start + tilt));
      arc.SetE(degrees(end + tilt));
      db.AddElement(&arc, 1, 0);
    }
    return 1;
  }
  // A ratio above 1 has no angle: such an ellipse is taken as round.
  const CAngle flat(std::acos(std::min(1.0, m_flatness / 10000.0)), "R");
  if (whole) {
    CTDaen ellipse(5);
    SetAttributes(ellipse, db, header, body, m_layer, m_colour, m_lineType);
    ellipse.Point(0) = centre;
    ellipse.m_r = r;
    ellipse.m_flat = flat;
    ellipse.m_tilt = degrees(tilt);
    db.AddElement(&ellipse, 1, 0);
  } else {
    CTDaenko arc(6);
    SetAttributes(arc, db, header, body, m_layer, m_colour, m_lineType);
    arc.Point(0) = centre;
    arc.SetR(r);
    arc.m_flat = flat;
    // Unlike the round arc, start and end stay without the tilt, which is set separately below.
    arc.SetS(degrees(start));
    arc.SetE(degrees(end));
    arc.m_tilt = degrees(tilt);
    db.AddElement(&arc, 1, 0);
  }
  return 1;
}

// The layer comes before the colour here, the reverse of lines and circles. Bytes 10 and 11 are
// not used.
void CGtJwReadPoint::Parse(const unsigned char* bytes) {
  m_x = GtJwReal(bytes);
  m_y = GtJwReal(bytes + 4);
  m_layer = bytes[8];
  m_colour = bytes[9];
}

int CGtJwReadPoint::Convert(CTDBase& db, const CGtJwReadHeader& header, CGtJwReadBody& body) {
  // A point record holds no line type, so 1 is passed, which maps to 0 and does not set the flag.
  AddMark(db, header, body, m_x, m_y, m_layer, m_colour, 1);
  return 1;
}

// Takes file coordinates and scales them itself, so callers must not apply the factor.
void CGtJwReadPoint::AddMark(CTDBase& db, const CGtJwReadHeader& header, CGtJwReadBody& body, double x, double y,
                             unsigned char layer, int colour, unsigned char lineType) {
  CTMark mark(1);
  SetAttributes(mark, db, header, body, layer, colour, lineType);
  mark.Point(0) = scaled(body, x, y);
  mark.m_type = 21;
  mark.m_value = 1.0;
  db.AddElement(&mark, 1, 0);
}
