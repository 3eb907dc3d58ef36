#pragma once
// Turns the entities of a DXF drawing into elements of the drawing model, one entity at a time,
// and the blocks that inserts and dimensions show into workspace blocks.

#include "cad/dxfio/dxfdrawing.h"

#include <functional>
#include <set>
#include <string>

class CGtBlock;
class CGtElement;
class CGtPolyLine;
class CGtString;
class CGtWorkspace;

class CGtDxfConverter {
 public:
  // Entities converted in one import at most: every insert converts its block anew, so nested
  // inserts multiply, and a drawing that would need more gives nothing for the rest.
  static constexpr long kMostConversions = 1000000;
  // Blocks shown inside each other at most: a deeper one gives nothing, so that a file cannot
  // make the conversion recurse past its stack.
  static constexpr size_t kDeepestNesting = 64;

  enum class Answer { element, nothing, stop };

  // What the caller keeps between entities of one list.
  struct State {
    CGtBlock* block = nullptr;
    CGtPolyLine* polyline = nullptr;
    // A block closed by the last entity, handed to the caller.
    CGtBlock* closed = nullptr;
    // The extrusion sign of an open polyline's vertices.
    double sign = 1.0;
    // Whether the open polyline runs back to its first vertex.
    bool polylineClosed = false;
  };

  CGtDxfConverter(const gtdxf::Drawing& drawing, CGtWorkspace& workspace) : drawing_(drawing), ws_(workspace) {}

  // Converts `entity` with the extrusion z `z`; an element answered is the caller's.
  Answer Convert(const gtdxf::Record& entity, double z, State& state, CGtElement*& out);
  // Converts one entity list: `add` receives each element answered, up to a stop answer. With
  // `untilClosed` the block closed first is answered at once (a block's own list); otherwise
  // closed blocks are dropped (an import list) and null is answered. The state carries over.
  CGtBlock* Walk(const std::vector<gtdxf::Record>& list, State& state, const std::function<void(CGtElement*)>& add,
                 bool untilClosed);
  // A new block converted from the definition named `name`, or null.
  CGtBlock* ConvertBlock(const std::string& name);

  // Removes the inline format codes of a text element and applies those that set its colour,
  // height, width, spacing or slant.
  static void StripFormatCodes(CGtString& text);
  // The stored form of a multi-line text: a Shift-JIS pair led by 0x85 is the single byte
  // (trail - 31).
  static std::string DecodeMText(const std::string& stored);

 private:
  void Common(CGtElement& e, const gtdxf::Record& r);
  CGtElement* Arc(const gtdxf::Record& r, bool mirrored);
  CGtElement* Ellipse(const gtdxf::Record& r, bool mirrored);
  CGtElement* Spline(const gtdxf::Record& r);
  CGtElement* Text(const gtdxf::Record& r, bool mirrored);
  CGtElement* Solid(const gtdxf::Record& r, bool mirrored);
  CGtElement* Insert(const gtdxf::Record& r, bool mirrored);
  CGtElement* Dimension(const gtdxf::Record& r, bool mirrored);
  CGtElement* MText(const gtdxf::Record& r);
  CGtElement* LightPolyline(const gtdxf::Record& r, bool mirrored);
  CGtElement* Hatch(const gtdxf::Record& r, bool mirrored);
  std::string FaceName(const gtdxf::Record& r) const;

  const gtdxf::Drawing& drawing_;
  CGtWorkspace& ws_;
  // The blocks being converted: a block that shows itself gives nothing the second time.
  std::set<std::string> converting_;
  long conversions_ = 0;
};
