/*
 * Turns DXF entity records into elements of a workspace. Walk passes a list of records in file
 * order to Convert, which picks a builder by the record's kind and hands the element back or puts
 * it into the block that is open. State holds the open block and the open polyline between
 * records, so their order matters. Inserts and dimensions come back through ConvertBlock into Walk
 * for the block they name. Common gives elements their layer, colour, line type and line width
 * from the drawing's and the workspace's tables. Finished elements belong to the caller, while
 * boundaries and the blocks of inserts are also registered in the workspace.
 */
#include "cad/dxfio/cgtdxfconverter.h"

#include "cad/model/cgtblock.h"
#include "cad/model/cgtboundary.h"
#include "cad/model/cgtbspline.h"
#include "cad/model/cgtcircle.h"
#include "cad/model/cgtellipse.h"
#include "cad/model/cgtfont.h"
#include "cad/model/cgthatchfill.h"
#include "cad/model/cgthatchuser.h"
#include "cad/model/cgtinsert.h"
#include "cad/model/cgtlayer.h"
#include "cad/model/cgtline.h"
#include "cad/model/cgtlinetype.h"
#include "cad/model/cgtlinewidth.h"
#include "cad/model/cgtmarker.h"
#include "cad/model/cgtpolyline.h"
#include "cad/model/cgtrect.h"
#include "cad/model/cgtstring.h"
#include "cad/model/cgtsymbol.h"
#include "cad/model/cgtworkspace.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>
#include <memory>
#include <vector>

using gtdxf::Record;

namespace {

// Degrees in a radian: atan2 and the ellipse parameters give radians, while the elements take
// degrees.
constexpr double kDegrees = 57.29577951308232;

// DXF keeps y ten codes above its x (10 and 20, 11 and 21). An extrusion along -z turns the
// entity's x axis round, so a mirrored point has its x negated.
CGtPoint point(const Record& r, int code, bool mirrored = false) {
  const double x = r.Real(code), y = r.Real(code + 10);
  return CGtPoint(mirrored ? -x : x, y);
}

// The wrap of arc ends: a counter-clockwise arc ends after its start, a clockwise one before.
void wrap(int direction, double& s, double& e) {
  // Adds or takes one turn at most: 350 to 10 counter-clockwise becomes 350 to 370, and 10 to 350
  // clockwise becomes 10 to -10. Equal angles stay as they are.
  if (direction == 0 && e < s) e += 360;
  if (direction == 1 && e > s) e -= 360;
}

// An arc or elliptic arc that runs clockwise has its angles negated; then the wrap. Its direction.
int turn(bool clockwise, double& s, double& e) {
  // For example 30 to 60, clockwise, becomes -30 to -60 with direction 1, which needs no wrap.
  if (clockwise) {
    s = -s;
    e = -e;
  }
  const int direction = clockwise ? 1 : 0;
  wrap(direction, s, e);
  return direction;
}

// An ellipse of `centre` whose major axis runs to `major` (from the centre), the minor axis
// `ratio` of it; its angles in degrees.
CGtEllipse* ellipse(const CGtPoint& centre, const CGtPoint& major, double ratio, bool clockwise, double s, double e) {
  auto* el = new CGtEllipse;
  el->SetPoint(centre);
  // A major axis of (3, 4) with the ratio 0.5 gives the radii 5 and 2.5 and a rotation of about
  // 53.13 degrees.
  const double rx = std::hypot(major.x, major.y);
  el->SetRadiusX(rx);
  el->SetRadiusY(rx * ratio);
  el->SetRotate(std::atan2(major.y, major.x) * kDegrees);
  // turn changes s and e in place, so it has to run before the two angles are set.
  el->SetDirect(turn(clockwise, s, e));
  el->SetAngleS(s);
  el->SetAngleE(e);
  return el;
}

// Whether nothing but full-width spaces and leading white space is left.
bool blank(const std::string& text) {
  std::string rest;
  for (size_t i = 0; i < text.size();) {
    // The three bytes are the full-width space in UTF-8. Going on byte by byte cannot match inside
    // another character, since E3 only ever begins one. An empty text counts as blank too.
    if (text.compare(i, 3, "\xE3\x80\x80") == 0) {
      i += 3;
    } else {
      rest += text[i++];
    }
  }
  return rest.find_first_not_of(" \t\r\n\v\f") == std::string::npos;
}

// The arc from p0 to p1 for a bulge, which is the tangent of a quarter of the arc's angle,
// positive when counter-clockwise. From (0,0) to (1,0) with bulge 1: theta is 180 degrees, the
// radius 0.5, the centre (0.5, 0), and the angles run from 180 to 360. The new arc has no layer or
// colour yet; the caller sets what it needs and owns it.
CGtElement* bulgeArc(const CGtPoint& p0, const CGtPoint& p1, double b) {
  const double theta = 4 * std::atan(b);
  const double l = std::hypot(p1.x - p0.x, p1.y - p0.y);
  // Equal points have no chord to divide by. The negated test also turns away a length that is not
  // a number.
  if (!(l > 0)) return nullptr;
  // The sine is zero for a bulge of 0, so callers send nearly straight segments elsewhere first.
  const double r = (l / 2) / std::sin(std::fabs(theta / 2));
  // For a half circle the difference is zero and rounding may push it just below; the square root
  // would then not be a number.
  const double h = std::sqrt(std::max(r * r - l * l / 4, 0.0));
  const double s = b >= 0 ? 1 : -1;
  const CGtPoint c((p0.x + p1.x) / 2 - h * (p1.y - p0.y) * s / l, s * h * (p1.x - p0.x) / l + (p0.y + p1.y) / 2);
  auto* arc = new CGtCircle;
  arc->SetPoint(c);
  arc->SetRadius(r);
  arc->SetDirect(b < 0 ? 1 : 0);
  const double start = std::atan2(p0.y - c.y, p0.x - c.x) * kDegrees;
  arc->SetAngleS(start);
  // theta carries its sign, so a clockwise arc already ends below its start and no wrap is needed.
  arc->SetAngleE(start + theta * kDegrees);
  return arc;
}

// Reads an entity's repeated fields in file order.
class Cursor {
 public:
  // Only a reference is kept, so the record must outlive the cursor.
  explicit Cursor(const Record& r, size_t at = 0) : r_(r), at_(at) {}
  bool AtEnd() const { return at_ >= r_.groups.size(); }
  // The next group of `code` from here on; the cursor moves past it. `fallback` when none.
  double Real(int code, double fallback = 0) {
    // Groups of other codes on the way are passed over for good. If the code does not come again
    // the cursor ends up at the end, and later reads give their fallbacks; so a field that may be
    // absent is read only when a flag says it is there, or last.
    const size_t i = r_.Next(at_, code);
    if (i >= r_.groups.size()) {
      at_ = i;
      return fallback;
    }
    at_ = i + 1;
    return Record::ToReal(r_.groups[i].value, fallback);
  }
  int Int(int code, int fallback = 0) {
    const double v = Real(code, fallback);
    // Converting a double outside the range of int is undefined, hence the clamp before the cast;
    // a value that is not a number gives the fallback.
    return std::isnan(v) ? fallback : static_cast<int>(std::clamp(v, -2e9, 2e9));
  }
  CGtPoint Point(int code) {
    // x is read in a statement of its own because each read moves the cursor; as two arguments of
    // one call, y might be read first.
    const double x = Real(code);
    return CGtPoint(x, Real(code + 10));
  }
  // The next group's code, or -1 at the end.
  int Peek() const { return AtEnd() ? -1 : r_.groups[at_].code; }
  void Skip() { ++at_; }

 private:
  const Record& r_;
  size_t at_;
};

// A count read from the file, held to what the groups left can hold.
int bounded(int count) { return std::clamp(count, 0, 1 << 20); }

}  // namespace

// Sets the properties entities share. A layer or line type the workspace does not hold falls back
// to 0, so the tables should be in the workspace before entities are converted.
void CGtDxfConverter::Common(CGtElement& e, const Record& r) {
  const int32_t layer = drawing_.LayerHandle(r.Text(8, "0"));
  const int layerId = ws_.GetLayer(layer) ? layer : 0;
  e.SetLayer(layerId);
  // 256 is DXF's "by layer" and also stands for a missing colour.
  const int color = r.Int(62, 256);
  if (ws_.GetColor(color)) {
    e.SetColor(color);
  } else if (color == 256) {
    // When the workspace has no colour 256, the colour comes from its first block: that of the
    // first element there on the same layer. If there is none, the element keeps the colour it was
    // made with.
    POSITION p = ws_.GetFirstBlockPosition();
    if (const CGtBlock* byLayer = p ? ws_.GetNextBlock(p) : nullptr) {
      for (POSITION q = byLayer->GetHeadPosition(); q;) {
        const CGtElement* line = byLayer->GetElement(q);
        if (line->GetLayer() == layerId) {
          e.SetColor(line->GetColor());
          break;
        }
      }
    }
  } else {
    e.SetColor(0);
  }
  const int32_t lineType = drawing_.LineTypeHandle(r.Text(6, "BYLAYER"));
  e.SetLineType(ws_.GetLineType(lineType) ? lineType : 0);
  // DXF gives the width in hundredths of a millimetre, so 25 becomes 0.25. The 16-bit cast brings
  // a -1 written as 65535 back to -1, which is kept as the width -0.01.
  const double w = static_cast<int16_t>(r.Int(370, -1)) * 0.01;
  long width = ws_.FindLineWidth(w);
  // A width not yet in the table is added, so the table may grow with each new width an entity
  // brings.
  if (width == -1) width = ws_.AddLineWidth(CGtLineWidth(-1, w), 1);
  e.SetLineWidth(static_cast<int>(width));
}

// Converts a list in order; `add` takes ownership of each element that lies outside a block. With
// untilClosed the first block to be closed ends the walk and goes to the caller, who must also
// deal with a block or polyline still open in the state.
CGtBlock* CGtDxfConverter::Walk(const std::vector<Record>& list, State& state,
                                const std::function<void(CGtElement*)>& add, bool untilClosed) {
  for (const Record& entity : list) {
    if (untilClosed && entity.kind == "ATTDEF") continue;
    // The vertices of a 2-D polyline take the polyline's extrusion sign.
    const double z = state.polyline ? state.sign : entity.Real(230, 1.0);
    CGtElement* element = nullptr;
    const Answer answer = Convert(entity, z, state, element);
    // When the POLYLINE record itself has just been converted, z is its own extrusion, which is
    // kept here for its vertices. With -1 every VERTEX up to the SEQEND is mirrored, whatever
    // extrusion it states itself.
    if (state.polyline) state.sign = z == -1.0 ? -1.0 : 1.0;
    if (answer == Answer::stop) break;
    if (answer == Answer::element) add(element);
    if (CGtBlock* closed = state.closed) {
      state.closed = nullptr;
      if (untilClosed) return closed;
      // A plain walk has no use for block definitions; they are converted by name when an insert
      // or a dimension asks.
      delete closed;
    }
  }
  return nullptr;
}

// Converts the named block afresh at each call, and the caller owns the result. Null means an
// unknown or nameless block, one nested too deeply, or one already being converted further up.
CGtBlock* CGtDxfConverter::ConvertBlock(const std::string& name) {
  const gtdxf::BlockDefinition* definition = drawing_.Block(name);
  if (!definition || definition->name.empty()) return nullptr;
  const std::string key = gtdxf::UpperAscii(definition->name);
  // The set holds the blocks now being converted, so its size is the nesting depth. A block that
  // inserts itself, directly or through another, finds its own name here and ends the recursion.
  // Names are compared in upper case.
  if (converting_.size() >= kDeepestNesting || !converting_.insert(key).second) return nullptr;
  State state;
  // Elements that come before the BLOCK record opens belong to no block and are deleted.
  CGtBlock* block = Walk(definition->entities, state, [](CGtElement* e) { delete e; }, true);
  // A list that ends before its ENDBLK still gives the block it opened.
  if (!block) block = state.block;
  // A polyline without its SEQEND is still owned by the state.
  delete state.polyline;
  // Taken out again so that the block can be converted for the next insert that names it.
  converting_.erase(key);
  return block;
}

// Answers `element` with the new element in `out`, `stop` to end the list, or `nothing` when the
// record only changed the state, went into the open block or gave no element.
CGtDxfConverter::Answer CGtDxfConverter::Convert(const Record& r, double z, State& state, CGtElement*& out) {
  out = nullptr;
  // Nested blocks count too, as each insert converts its block anew: ten inserts of a block that
  // itself holds ten inserts convert the innermost block a hundred times. The depth limit alone
  // would not bound that.
  if (++conversions_ > kMostConversions) return Answer::nothing;
  const bool mirrored = z < 0;
  const std::string& kind = r.kind;
  CGtElement* e = nullptr;
  if (kind == "LINE") {
    // DXF gives lines and points in world coordinates, so the extrusion does not mirror them.
    e = new CGtLine(point(r, 10), point(r, 11));
    Common(*e, r);
  } else if (kind == "POINT") {
    auto* m = new CGtMarker;
    m->SetPoint(point(r, 10));
    m->SetRotate(r.Real(50));
    e = m;
    Common(*e, r);
  } else if (kind == "CIRCLE") {
    if (r.Real(40) != 0) {
      auto* c = new CGtCircle;
      c->SetPoint(point(r, 10, mirrored));
      c->SetRadius(r.Real(40));
      e = c;
      Common(*e, r);
    }
  } else if (kind == "ARC") {
    e = Arc(r, mirrored);
  } else if (kind == "ELLIPSE") {
    e = Ellipse(r, mirrored);
  } else if (kind == "SPLINE") {
    e = Spline(r);
  } else if (kind == "TEXT") {
    e = Text(r, mirrored);
  } else if (kind == "SOLID") {
    e = Solid(r, mirrored);
  } else if (kind == "BLOCK") {
    // A BLOCK that follows one without its ENDBLK replaces it.
    delete state.block;
    auto* block = new CGtBlock;
    block->SetID(0);
    block->SetName(drawing_.ToUtf8(r.Text(2)).c_str());
    block->SetFlag(4);
    block->SetWorkspace(&ws_);
    const CGtPoint base = point(r, 10);
    // The base point is only remembered here, as a marker with the ID 0 at the head of the block;
    // ENDBLK moves the contents by it. A base at the origin needs no marker.
    if (base.x != 0 || base.y != 0) {
      auto* marker = new CGtMarker;
      marker->SetPoint(base);
      marker->SetID(0);
      block->AddElement(marker, 0);
    }
    state.block = block;
    return Answer::nothing;
  } else if (kind == "ENDBLK") {
    CGtBlock* block = state.block;
    if (!block) return Answer::nothing;
    POSITION p = block->GetHeadPosition();
    if (p) {
      CGtElement* first = block->GetElement(p);
      if (first->GetID() == 0) {
        if (auto* marker = dynamic_cast<CGtMarker*>(first)) {
          // The base is copied first because Translate moves the marker as well. With the base
          // (10, 5) everything moves by (-10, -5), and the marker is then unlinked and deleted.
          const CGtPoint base = marker->GetPoint();
          block->Translate(-base.x, -base.y);
          block->GetList().RemoveHead();
          delete marker;
        }
      }
    }
    state.block = nullptr;
    // Walk takes the closed block from here and either returns or deletes it.
    state.closed = block;
    return Answer::nothing;
  } else if (kind == "INSERT") {
    e = Insert(r, mirrored);
  } else if (kind == "POLYLINE") {
    delete state.polyline;
    state.polyline = new CGtPolyLine;
    // Bit 1 of group 70 marks a closed polyline; SEQEND acts on it once all vertices are known.
    state.polylineClosed = (r.Int(70) & 1) != 0;
    Common(*state.polyline, r);
    return Answer::nothing;
  } else if (kind == "VERTEX") {
    if (state.polyline) state.polyline->Add(point(r, 10, mirrored));
    return Answer::nothing;
  } else if (kind == "SEQEND") {
    // A closed polyline runs back to its first vertex.
    if (state.polyline && state.polylineClosed && state.polyline->GetCount() > 2) {
      // A triangle given by three vertices becomes four points. If the file already repeats the
      // first vertex, nothing is added.
      const CGtPoint start = state.polyline->GetPoint(0), end = state.polyline->GetPoint(state.polyline->GetCount() - 1);
      if (start.x != end.x || start.y != end.y) state.polyline->Add(start);
    }
    // Ownership passes from the state to the result. A SEQEND without a polyline leaves null and
    // gives nothing.
    e = state.polyline;
    state.polyline = nullptr;
  } else if (kind == "DIMENSION") {
    e = Dimension(r, mirrored);
  } else if (kind == "VIEWPORT") {
    // Ends the whole list: entities after a VIEWPORT are not converted.
    return Answer::stop;
  } else if (kind == "MTEXT") {
    e = MText(r);
  } else if (kind == "LWPOLYLINE") {
    e = LightPolyline(r, mirrored);
  } else if (kind == "HATCH") {
    e = Hatch(r, mirrored);
  }
  if (!e) return Answer::nothing;
  // Inside a BLOCK the block takes the element, so Walk's caller never sees it.
  if (state.block) {
    state.block->AddElement(e, 1);
    return Answer::nothing;
  }
  out = e;
  return Answer::element;
}

CGtElement* CGtDxfConverter::Arc(const Record& r, bool mirrored) {
  if (r.Real(40) == 0) return nullptr;
  auto* c = new CGtCircle;
  c->SetPoint(point(r, 10, mirrored));
  c->SetRadius(r.Real(40));
  double s = r.Real(50), e = r.Real(51);
  int direction = 0;
  if (mirrored) {
    direction = 1;
    // Mirroring x sends the angle a to 180 - a and turns the arc round: 0 to 90 counter-clockwise
    // becomes 180 to 90 clockwise.
    s = 180 - s;
    e = 180 - e;
  }
  wrap(direction, s, e);
  c->SetDirect(direction);
  c->SetAngleS(s);
  c->SetAngleE(e);
  Common(*c, r);
  return c;
}

// Without its parameters the ellipse is a full turn, from 0 to 360 degrees, and without a ratio it
// is round. Mirroring shows only as a clockwise direction with negated angles.
CGtElement* CGtDxfConverter::Ellipse(const Record& r, bool mirrored) {
  // Ellipse parameters are radians in the file; the centre is not mirrored.
  CGtEllipse* el = ellipse(point(r, 10), point(r, 11), r.Real(40, 1), mirrored, r.Real(41) * kDegrees,
                           r.Real(42, 2 * std::numbers::pi) * kDegrees);
  Common(*el, r);
  return el;
}

// Fit points win over control points: if there are any, the result is a polyline straight from one
// to the next, and knots and controls are not used.
CGtElement* CGtDxfConverter::Spline(const Record& r) {
  std::vector<double> knots;
  std::vector<CGtPoint> controls, fits;
  for (size_t i = 0; i < r.groups.size(); ++i) {
    const gtdxf::Group& g = r.groups[i];
    if (g.code == 40) knots.push_back(Record::ToReal(g.value, 0));
    const bool control = g.code == 10, fit = g.code == 11;
    if (control || fit) {
      const double x = Record::ToReal(g.value, 0);
      double y = 0;
      // y is taken only from the group directly after x, which is then stepped over; otherwise it
      // stays 0.
      if (i + 1 < r.groups.size() && r.groups[i + 1].code == g.code + 10) y = Record::ToReal(r.groups[++i].value, 0);
      (control ? controls : fits).emplace_back(x, y);
    }
  }
  if (!fits.empty()) {
    auto* p = new CGtPolyLine;
    for (const CGtPoint& f : fits) p->Add(f);
    Common(*p, r);
    return p;
  }
  auto* b = new CGtBSpline;
  b->SetDegree(r.Int(71, 3));
  // The counts the entity declares, held to the values it holds.
  const int nk = std::min<int>(bounded(r.Int(72, static_cast<int>(knots.size()))), static_cast<int>(knots.size()));
  // Declaring eight control points while holding six gives six; declaring four uses the first
  // four.
  const int np =
      std::min<int>(bounded(r.Int(73, static_cast<int>(controls.size()))), static_cast<int>(controls.size()));
  b->SetKnotCount(nk);
  for (int i = 0; i < nk; ++i) b->SetKnot(i, knots[static_cast<size_t>(i)]);
  b->SetPntCount(np);
  for (int i = 0; i < np; ++i) b->SetPoint(i, controls[static_cast<size_t>(i)]);
  Common(*b, r);
  return b;
}

// Goes from the text style's handle to the workspace's font. Without such a font the name is
// empty, which Text treats as a horizontal face.
std::string CGtDxfConverter::FaceName(const Record& r) const {
  const CGtFont* font = ws_.GetFont(drawing_.StyleHandle(r.Text(7, "STANDARD")));
  return font ? std::string(static_cast<const char*>(font->GetName())) : std::string();
}

CGtElement* CGtDxfConverter::Text(const Record& r, bool mirrored) {
  const std::string text = drawing_.ToUtf8(r.Text(1));
  // Nothing visible would be drawn, so no string is made.
  if (blank(text)) return nullptr;
  auto* s = new CGtString;
  s->SetString(text.c_str());
  const CGtPoint first = point(r, 10, mirrored), second = point(r, 11, mirrored);
  CGtPoint at = first;
  const double height = r.Real(40);
  s->SetHeight(height);
  // Up to the end of this method the width is that of one character; the last step replaces it by
  // the width of the whole string.
  s->SetWidth(r.Real(41, 1) * height);
  s->SetRotate(r.Real(50));
  const int v = r.Int(73), h = r.Int(72);
  // The code numbers a grid of nine anchor points, three to a row: 1 to 3 at the bottom, 4 to 6 in
  // the middle, 7 to 9 at the top. v chooses the row and h the column: v = 3 and h = 2 give 7 and
  // then 9. An anchor other than the default uses the second point of the entity.
  int code = 1;
  if (v >= 1 && v <= 3) {
    code = v == 1 ? 1 : v == 2 ? 4 : 7;
    at = second;
  }
  if (h == 1) {
    code = ((code - 1) / 3) * 3 + 2;
    at = second;
  } else if (h == 2) {
    code = ((code - 1) / 3) * 3 + 3;
    at = second;
  } else if (h == 4) {
    code = 5;
    at = second;
  }
  s->SetPoint(at);
  // Common first: a colour code in the text overrides it.
  Common(*s, r);
  StripFormatCodes(*s);
  const std::string face = FaceName(r);
  if (ws_.GetFontCount() > 0) s->SetFaceName(face.c_str());
  // Read after the format codes are gone, as these may change the width, height and spacing, and
  // their characters must not be counted.
  const double w = s->GetWidth(), t = s->GetHeight(), p = s->GetSpace();
  const int n = s->GetCount();
  const double span = std::hypot(second.x - first.x, second.y - first.y);
  if (!face.empty() && face[0] == '@') {
    // In a vertical face, marked by "@", the grid of anchors is turned by a quarter: 1 becomes 7,
    // 3 becomes 1, 9 becomes 3, 7 becomes 9 and 5 stays.
    s->SetPointSw((code - 1) / 3 - ((code - 1) % 3) * 3 + 7);
    s->SetDirect(2);
    s->SetHeight(h == 3 || h == 5 ? span : n * (p + t) - p);
  } else {
    s->SetPointSw(code);
    s->SetDirect(1);
    // The values 3 and 5 fit the text between its two points. Otherwise it is n characters with a
    // space between each: five of width 2 with spacing 0.5 make 12.
    s->SetWidth(h == 3 || h == 5 ? span : n * (p + w) - p);
  }
  return s;
}

CGtElement* CGtDxfConverter::Solid(const Record& r, bool mirrored) {
  const CGtPoint c1 = point(r, 10, mirrored), c2 = point(r, 11, mirrored), c3 = point(r, 12, mirrored);
  // Without a fourth corner the shape is a triangle, its last two corners being the same.
  const CGtPoint c4 = r.Has(13) ? point(r, 13, mirrored) : c3;
  auto* fill = new CGtHatchFill;
  Common(*fill, r);
  auto* boundary = new CGtBoundary;
  boundary->SetWorkspace(&ws_);
  boundary->SetVisible(0);
  // The boundary joins the workspace before its ID is read for the fill below.
  ws_.AddBoundary(boundary, 1);
  CGtPolyLine outline;
  // DXF stores the corners of a solid in a zigzag, so the third and fourth are exchanged; in file
  // order the outline would cross itself.
  for (const CGtPoint& c : {c1, c2, c4, c3, c1}) outline.Add(c);
  Common(outline, r);
  // The outline is a local object, so the boundary is given a copy.
  boundary->AddElement(outline.Copy(0.0, 1.0));
  fill->SetOutBoundary(boundary);
  fill->SetOutSide(static_cast<int>(boundary->GetID()));
  return fill;
}

CGtElement* CGtDxfConverter::Insert(const Record& r, bool mirrored) {
  auto insert = std::make_unique<CGtInsert>();
  Common(*insert, r);
  insert->SetPoint(point(r, 10, mirrored));
  // Mirrored in x, the block itself is mirrored too: its rotation runs the other way and its x
  // scale changes sign.
  insert->SetRotate(mirrored ? -r.Real(50) : r.Real(50));
  insert->SetScaleX(mirrored ? -r.Real(41, 1) : r.Real(41, 1));
  insert->SetScaleY(r.Real(42, 1));
  const std::string name = r.Text(2);
  const gtdxf::BlockDefinition* definition = drawing_.Block(name);
  // An insert of an unknown block is kept, without a name or a block.
  if (!definition) return insert.release();
  insert->SetName(drawing_.ToUtf8(definition->name).c_str());
  CGtBlock* block = ConvertBlock(name);
  // The block is known but cannot be converted here, for example because it contains itself, so
  // the insert is dropped.
  if (!block) return nullptr;
  insert->SetBlock(block);
  // Each insert adds a block converted for it alone, even when several name the same definition.
  ws_.AddBlock(block, 0);
  return insert.release();
}

CGtElement* CGtDxfConverter::Dimension(const Record& r, bool mirrored) {
  // A dimension's picture is an ordinary block named by the entity; its elements are gathered in
  // one symbol.
  CGtBlock* block = ConvertBlock(r.Text(2));
  if (!block) return nullptr;
  if (block->GetCount() == 0) {
    delete block;
    return nullptr;
  }
  auto* symbol = new CGtSymbol;
  Common(*symbol, r);
  if (r.Has(12)) symbol->SetPoint(point(r, 12, mirrored));
  symbol->AddElement(block);
  // The block lets go of the elements before it is deleted, because the symbol now holds them.
  block->RemoveAll();
  delete block;
  return symbol;
}

// Works on Shift-JIS bytes, before the change to UTF-8. Two-byte characters with the lead byte 85
// are half-width forms and become one byte, the second less 31: 85 60 gives 41, "A". Other pairs
// are copied whole, and stepping over the second byte keeps it from being taken for a lead byte.
std::string CGtDxfConverter::DecodeMText(const std::string& stored) {
  std::string out;
  for (size_t i = 0; i < stored.size(); ++i) {
    const auto c = static_cast<unsigned char>(stored[i]);
    const bool lead = (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
    if (lead && i + 1 < stored.size()) {
      if (c == 0x85) {
        out += static_cast<char>(static_cast<unsigned char>(stored[i + 1]) - 31);
      } else {
        out += stored[i];
        out += stored[i + 1];
      }
      ++i;
    } else {
      out += stored[i];
    }
  }
  return out;
}

CGtElement* CGtDxfConverter::MText(const Record& r) {
  std::string raw;
  bool chunks = false;
  for (const gtdxf::Group& g : r.groups) {
    if (g.code == 3) {
      raw += g.value;
      chunks = true;
    }
  }
  // A long text is split: its pieces stand in groups 3, in order, and the remainder in group 1.
  if (chunks) {
    raw += r.Text(1);
  } else {
    raw = drawing_.Unicode() ? r.Text(1) : DecodeMText(r.Text(1));
  }
  std::string text = drawing_.ToUtf8(raw);
  if (text.empty()) return nullptr;
  const double height = r.Real(40);
  const int drawing = r.Int(72, 1);
  // Carries the format from line to line. Lines are laid out unrotated from the origin, anchored
  // at their top left (7); the symbol brings the position and rotation.
  CGtString tmpl;
  tmpl.SetHeight(height);
  tmpl.SetWidth(height);
  tmpl.SetSpace(0);
  tmpl.SetRotate(0);
  tmpl.SetSlant(0);
  tmpl.SetPointSw(7);
  tmpl.SetDirect(drawing == 3 || drawing == 4 ? 2 : 1);
  const std::string face = FaceName(r);
  CGtPoint at(0, 0);
  CGtBlock work;
  while (true) {
    // \P ends a line, and \p is looked for only when no \P is left: "A\PB" gives "A" and then "B".
    size_t cut = text.find("\\P");
    if (cut == std::string::npos) cut = text.find("\\p");
    const std::string line = cut == std::string::npos ? text : text.substr(0, cut);
    auto s = std::make_unique<CGtString>(tmpl);
    Common(*s, r);
    s->SetString(line.c_str());
    s->SetPoint(at);
    if (ws_.GetFontCount() > 0) s->SetFaceName(face.c_str());
    StripFormatCodes(*s);
    if (!blank(static_cast<const char*>(s->GetString()))) {
      // Copied after the codes were applied, so a height set in one line holds for the next, and
      // before the width becomes that of the whole line, since the template needs the width of one
      // character. A blank line adds no string and does not move the position.
      tmpl = *s;
      const int n = s->GetCount();
      const double w = s->GetWidth(), t = s->GetHeight(), p = s->GetSpace();
      if (s->GetDirect() == 2) {
        s->SetHeight(n * (p + t) - p);
        // Vertical lines follow one another to the left, horizontal ones downwards.
        at.x -= tmpl.GetWidth();
      } else {
        s->SetWidth(n * (p + w) - p);
        at.y -= tmpl.GetHeight();
      }
      work.AddElement(s.release(), 1);
    }
    if (cut == std::string::npos) break;
    text.erase(0, cut + 2);
  }
  if (work.GetCount() == 0) return nullptr;
  work.SetFlag(4);
  work.SetWorkspace(&ws_);
  CGtRect extent;
  work.GetRect(extent);
  // The attachment point runs from 1 at the top left to 9 at the bottom right; counted from 0, the
  // remainder by 3 is the column and the quotient the row. For 5 in a text 10 wide and 4 high the
  // lines move by (-5, 2), which puts the middle on the insertion point.
  const int a = std::clamp(r.Int(71, 1), 1, 9) - 1;
  double dx = 0, dy = 0;
  if (a % 3 == 1) dx = -extent.Width() / 2;
  if (a % 3 == 2) dx = -extent.Width();
  if (a / 3 == 1) dy = extent.Height() / 2;
  if (a / 3 == 2) dy = extent.Height();
  work.Translate(dx, dy);
  auto* symbol = new CGtSymbol;
  Common(*symbol, r);
  symbol->SetPoint(point(r, 10));
  // A direction vector, when given, is used instead of the angle.
  symbol->SetRotate(r.Has(11) ? std::atan2(r.Real(21), r.Real(11)) * kDegrees : r.Real(50));
  symbol->AddElement(&work);
  // `work` is a local block and must not keep the elements the symbol has taken.
  work.RemoveAll();
  return symbol;
}

CGtElement* CGtDxfConverter::LightPolyline(const Record& r, bool mirrored) {
  struct Vertex {
    CGtPoint p;
    double bulge = 0;
  };
  std::vector<Vertex> vertices;
  for (const gtdxf::Group& g : r.groups) {
    const double value = Record::ToReal(g.value, 0);
    if (g.code == 10) vertices.push_back(Vertex{CGtPoint(mirrored ? -value : value, 0)});
    // Group 10 starts a vertex, and 20 and 42 belong to the latest one. Whatever comes before the
    // first vertex is passed over here.
    if (vertices.empty()) continue;
    if (g.code == 20) vertices.back().p.y = value;
    // Mirrored, an arc turns the other way round.
    if (g.code == 42) vertices.back().bulge = mirrored ? -value : value;
  }
  if (vertices.size() < 2) return nullptr;
  CGtBlock work;
  for (size_t i = 1; i < vertices.size(); ++i) {
    const Vertex& a = vertices[i - 1];
    CGtElement* segment = nullptr;
    // Below a millionth of a radian the segment is drawn as a line; bulgeArc would divide by a
    // sine close to zero.
    if (std::fabs(4 * std::atan(a.bulge)) >= 1e-6) {
      segment = bulgeArc(a.p, vertices[i].p, a.bulge);
    } else {
      segment = new CGtLine(a.p, vertices[i].p);
    }
    // A bulged segment between two equal points gives no arc.
    if (!segment) continue;
    Common(*segment, r);
    work.AddElement(segment, 1);
  }
  if (r.Int(70) & 1) work.AddElement(new CGtLine(vertices.back().p, vertices.front().p), 1);
  auto* symbol = new CGtSymbol;
  Common(*symbol, r);
  if (work.GetCount() > 0) {
    symbol->AddElement(&work);
    work.RemoveAll();
  }
  return symbol;
}

// Reads all paths before anything is registered: the loops stay in local ownership until each is
// known to be there and filled, so a hatch given up halfway leaves no boundary in the workspace.
CGtElement* CGtDxfConverter::Hatch(const Record& r, bool mirrored) {
  const int paths = bounded(r.Int(91));
  if (paths < 1) return nullptr;
  const int type = r.Int(76, 1), solid = r.Int(70);
  std::unique_ptr<CGtHatch> hatch;
  // In DXF type 0 is a user-defined and 1 a predefined pattern; a predefined one becomes a solid
  // fill or pattern lines by its solid flag. Other types give no hatch.
  if (type == 0 || (type == 1 && solid == 0)) {
    hatch = std::make_unique<CGtHatchUser>();
  } else if (type == 1 && solid == 1) {
    hatch = std::make_unique<CGtHatchFill>();
  } else {
    return nullptr;
  }
  Common(*hatch, r);
  const int layer = hatch->GetLayer();
  // A mirrored hatch has its paths and pattern lines mirrored in x.
  const auto flip = [mirrored](const CGtPoint& p) { return mirrored ? CGtPoint(-p.x, p.y) : p; };
  std::vector<std::unique_ptr<CGtBoundary>> loops;
  // The paths start after their count. The same codes serve other purposes elsewhere in the
  // entity, so they are read in order and not looked up.
  Cursor in(r, r.Next(0, 91) + 1);
  for (int path = 0; path < paths && !in.AtEnd(); ++path) {
    auto loop = std::make_unique<CGtBoundary>();
    auto add = [&](CGtElement* e) {
      if (!e) return;
      e->SetLayer(layer);
      loop->AddElement(e);
    };
    const int flags = in.Int(92);
    // Bit 2 marks a path stored as one polyline; the others are lists of separate edges.
    if (flags & 2) {
      const int hasBulge = in.Int(72), closed = in.Int(73), count = bounded(in.Int(93));
      std::vector<std::pair<CGtPoint, double>> vertices;
      for (int i = 0; i < count && !in.AtEnd(); ++i) {
        const CGtPoint p = flip(in.Point(10));
        // Read only when announced: looking for an absent group would carry the cursor past the
        // vertices that follow.
        const double bulge = hasBulge ? in.Real(42) : 0.0;
        vertices.emplace_back(p, mirrored ? -bulge : bulge);
      }
      for (size_t i = 1; i < vertices.size(); ++i) {
        const double b = vertices[i - 1].second;
        if (std::fabs(4 * std::atan(b)) > 1e-6) {
          add(bulgeArc(vertices[i - 1].first, vertices[i].first, b));
        } else {
          add(new CGtLine(vertices[i - 1].first, vertices[i].first));
        }
      }
      if (closed && !vertices.empty() && loop->GetCount() > 0) {
        POSITION p = loop->GetHeadPosition();
        CGtPoint start;
        // The closing line runs to the start of the first segment, its point at parameter 0.
        loop->GetElement(p)->GetUPoint(0.0, start);
        add(new CGtLine(vertices.back().first, start));
      }
    } else {
      const int edges = bounded(in.Int(93));
      for (int i = 0; i < edges && !in.AtEnd(); ++i) {
        // The edge kinds are 1 for a line, 2 for an arc, 3 for an ellipse and 4 for a spline.
        const int edge = in.Int(72);
        if (edge == 1) {
          // The first point is read in its own statement so that the cursor meets group 10 before
          // group 11.
          const CGtPoint a = flip(in.Point(10));
          add(new CGtLine(a, flip(in.Point(11))));
        } else if (edge == 2) {
          const CGtPoint c = flip(in.Point(10));
          const double radius = in.Real(40);
          double s = in.Real(50), e = in.Real(51);
          const bool clockwise = in.Int(73, 1) != 1;
          if (radius > 0) {
            auto* arc = new CGtCircle;
            arc->SetPoint(c);
            arc->SetRadius(radius);
            // The file's own direction is settled first and the mirror applied to the result: 0 to
            // 90 counter-clockwise becomes 180 to 90 clockwise.
            int direction = turn(clockwise, s, e);
            if (mirrored) {
              // The mirror of angle a is 180 - a, and the arc runs the other way round.
              direction = 1 - direction;
              s = 180 - s;
              e = 180 - e;
              wrap(direction, s, e);
            }
            arc->SetDirect(direction);
            arc->SetAngleS(s);
            arc->SetAngleE(e);
            add(arc);
          }
        } else if (edge == 3) {
          const CGtPoint c = flip(in.Point(10)), major = flip(in.Point(11));
          const double ratio = in.Real(40), s = in.Real(50), e = in.Real(51);
          // Mirrored, the parameters run the other way round the mirrored axes.
          add(ellipse(c, major, ratio, (in.Int(73, 1) != 1) != mirrored, s, e));
        } else if (edge == 4) {
          auto* b = new CGtBSpline;
          b->SetDegree(in.Int(94, 3));
          const int rational = in.Int(73);
          // Read only to move past it.
          in.Int(74);
          const int nk = bounded(in.Int(95)), np = bounded(in.Int(96));
          std::vector<double> knots;
          for (int k = 0; k < nk && !in.AtEnd(); ++k) knots.push_back(in.Real(40));
          std::vector<CGtPoint> controls;
          for (int k = 0; k < np && !in.AtEnd(); ++k) {
            controls.push_back(flip(in.Point(10)));
            // Each weight is read to keep in step with the points and then dropped.
            if (rational) in.Real(42);
          }
          b->SetKnotCount(static_cast<int>(knots.size()));
          for (size_t k = 0; k < knots.size(); ++k) b->SetKnot(static_cast<int>(k), knots[k]);
          b->SetPntCount(static_cast<int>(controls.size()));
          for (size_t k = 0; k < controls.size(); ++k) b->SetPoint(static_cast<int>(k), controls[k]);
          add(b);
        } else {
          break;
        }
      }
    }
    // The source objects that end the path.
    const int sources = bounded(in.Int(97));
    // Only groups 330 directly at the cursor are skipped, so a count that is too high cannot run
    // into the next path.
    for (int i = 0; i < sources && in.Peek() == 330; ++i) in.Skip();
    loops.push_back(std::move(loop));
  }
  // A missing or empty path gives up the whole hatch; drawn without it, the filled area would be a
  // different one.
  if (static_cast<int>(loops.size()) < paths) return nullptr;
  for (const auto& loop : loops) {
    if (loop->GetCount() == 0) return nullptr;
  }
  // The first path is the outer boundary and the rest are inner ones, so three paths make two
  // inner places, numbered 0 and 1.
  hatch->SetCount(paths - 1);
  for (size_t i = 0; i < loops.size(); ++i) {
    CGtBoundary* loop = loops[i].release();
    loop->SetWorkspace(&ws_);
    // From here the loop is no longer locally owned. It is added first because its ID is read just
    // below.
    ws_.AddBoundary(loop, 1);
    if (i == 0) {
      hatch->SetOutBoundary(loop);
      hatch->SetOutSide(static_cast<int>(loop->GetID()));
    } else {
      hatch->SetInBoundary(static_cast<int>(i - 1), loop);
      hatch->SetInSide(static_cast<int>(i - 1), static_cast<int>(loop->GetID()));
    }
  }
  if (auto* user = dynamic_cast<CGtHatchUser*>(hatch.get())) {
    // The pattern has its own cursor, set to the count of pattern lines, since the path cursor may
    // have stopped anywhere.
    Cursor pattern(r, r.Next(0, 78));
    const int lines = bounded(pattern.Int(78));
    const bool twice = r.Int(77) == 1;
    struct Line {
      CGtPoint base;
      double space, angle;
    };
    std::vector<Line> read;
    for (int i = 0; i < lines && !pattern.AtEnd(); ++i) {
      // One read a statement: the cursor moves on with each, and the order in which a call's
      // arguments are evaluated is the compiler's.
      const double angle = pattern.Real(53);
      const double bx = pattern.Real(43), by = pattern.Real(44);
      const CGtPoint base(bx, by);
      const double ox = pattern.Real(45), oy = pattern.Real(46);
      // The spacing is the length of the offset vector, so (3, 4) gives 5. The angle is mirrored
      // like those of arcs.
      read.push_back(Line{flip(base), std::hypot(ox, oy), mirrored ? 180 - angle : angle});
    }
    const int n = static_cast<int>(read.size());
    user->SetHatchCount(twice ? 2 * n : n);
    for (int i = 0; i < user->GetHatchCount(); ++i) {
      const Line& l = read[static_cast<size_t>(i % std::max(n, 1))];
      user->SetHatchColor(i, user->GetColor());
      user->SetHatchLineType(i, user->GetLineType());
      user->SetHatchLineWidth(i, user->GetLineWidth());
      user->SetHatchPoint(i, l.base);
      user->SetHatchSpace(i, l.space);
      user->SetHatchAngle(i, i >= n ? l.angle + 90 : l.angle);
    }
    // Built last, from the lines just set.
    user->CreatePattern(ws_);
  }
  return hatch.release();
}

namespace {

// strchr also finds the terminating null of the set, so a null character is ruled out first.
bool in(char c, const char* set) { return c && std::strchr(set, c); }

}  // namespace

// Removes MTEXT format codes from the string and applies some of them to it. They act on the whole
// string, so of two heights the later one holds. Erasing moves the next character to i, which is
// why those branches do not step on.
void CGtDxfConverter::StripFormatCodes(CGtString& s) {
  std::string text = static_cast<const char*>(s.GetString());
  size_t i = 0;
  while (i < text.size()) {
    // The text is UTF-8, where bytes of longer characters never equal ASCII ones, so testing
    // single bytes is enough.
    const char c = text[i];
    // Braces go without ending the format set inside them; an escaped brace is handled further
    // down.
    if (c == '{' || c == '}') {
      text.erase(i, 1);
      continue;
    }
    if (c != '\\' || i + 1 >= text.size()) {
      ++i;
      continue;
    }
    const char code = static_cast<char>(std::toupper(static_cast<unsigned char>(text[i + 1])));
    if (code == 'O' || code == 'L') {
      text.erase(i, 2);
      continue;
    }
    // Only the backslash goes and the character is stepped over, or the next round would remove a
    // brace meant as text: "\{a\}" becomes "{a}".
    if (code == '\\' || code == '{' || code == '}') {
      text.erase(i, 1);
      ++i;
      continue;
    }
    if (code == 'F') {
      // A font name ends at its semicolon, which goes too, or at the next backslash, which stays
      // as the start of another code. The name itself is not used.
      size_t end = i + 2;
      while (end < text.size() && text[end] != ';' && text[end] != '\\') ++end;
      if (end < text.size() && text[end] == ';') ++end;
      text.erase(i, end - i);
      continue;
    }
    const char* arguments = code == 'C'   ? "0123456789;"
                            : code == 'H' ? "0123456789.Xx;"
                            : (code == 'W' || code == 'T' || code == 'Q' || code == 'A') ? "0123456789.;"
                                                                                          : nullptr;
    // An unknown code stays in the text as it is.
    if (!arguments) {
      ++i;
      continue;
    }
    size_t end = i + 2;
    bool times = false;
    while (end < text.size() && in(text[end], arguments)) {
      const char a = text[end++];
      if (a == ';') break;
      if (code == 'H' && (a == 'x' || a == 'X')) {
        times = true;
        break;
      }
    }
    const std::string argument = text.substr(i + 2, end - i - 2);
    const double number = Record::ToReal(argument, 0);
    text.erase(i, end - i);
    switch (code) {
      case 'C':
        s.SetColor(Record::ToInt(argument, 0));
        break;
      case 'H':
        s.SetHeight(times ? s.GetHeight() * number : number);
        break;
      case 'W':
        // Uses the height as it is now, so a height code before this one counts: height 2 and
        // factor 1.5 give the width 3.
        s.SetWidth(s.GetHeight() * number);
        break;
      case 'T':
        // The factor 1 means no extra space; 1.2 at the width 10 adds 2 between characters.
        s.SetSpace(s.GetWidth() * (number - 1));
        break;
      case 'Q':
        // The file writes the oblique angle in degrees.
        s.SetSlant(number);
        break;
      // The alignment code A is removed from the text without effect.
      default:
        break;
    }
  }
  // Set at the end, so callers that count characters must do so after this call.
  s.SetString(text.c_str());
}
