/*
 * Fills a hatch by repeating a named symbol: the symbol's extent becomes the tile size, a tile
 * hatch generates and clips the pattern, and the resulting block is kept here for drawing.
 */
#include "cad/model/cgthatchdefine.h"

#include "cad/model/apmatrix.h"
#include "cad/model/cgthatchtile.h"
#include "cad/model/cgtsymbol.h"

CGtHatchDefine::CGtHatchDefine() { SetType(GT_HATCHDEFINE); }

CGtHatchDefine::CGtHatchDefine(const CGtElement* from) : CGtHatch(from) { SetType(GT_HATCHDEFINE); }

int CGtHatchDefine::CreatePattern(const CGtWorkspace& workspace) {
  CGtSymbol symbol;
  symbol.SetName(name_);
  symbol.SetColor(GetColor());
  symbol.SetLayer(GetLayer());
  CGtHatchTile tile;
  if (symbol.CreateDefineSymbol(workspace)) {
    // Hands the tile this hatch's base part, including its loops; it comes before the setters so
    // that they have the last word.
    tile = static_cast<const CGtHatch&>(*this);
    CGtRect unit;
    {
      // Measured under the identity, so the current view cannot change the tile size.
      CGtMatrixGuard guard;
      apLoadIdentity();
      symbol.GetBlock().GetRect(unit);
    }
    tile.SetLength1(unit.Width());
    tile.SetLength2(unit.Height());
    tile.SetAngle2(90);
    tile.CreatePattern(symbol.GetBlock(), workspace);
  }
  // If the symbol could not be made, the tile is still a fresh one, and its block replaces any
  // earlier pattern.
  pattern_ = tile.GetBlock();
  pattern_.SetWorkspace(&workspace);
  return 1;
}

CGtElement* CGtHatchDefine::Copy(double, double) const { return new CGtHatchDefine(*this); }

void CGtHatchDefine::OnDraw(CDC* dc, const CGtLineType* lineType) const {
  DrawLoops(dc, lineType, false, &pattern_);
}

void CGtHatchDefine::OnPrint(CDC* dc, const CGtLineType* lineType) const {
  DrawLoops(dc, lineType, true, &pattern_);
}
