#pragma once
// The body of a JW-CAD drawing file: its tables, its sections of records and its names.

#include "cad/jwread/cgtjwreadscale.h"

#include <string>

class CFile;
class CTDBase;
class CGtJwReadHeader;

class CGtJwReadBody {
 public:
  void Read(CFile& file, const char* path, const CGtJwReadHeader& header, CTDBase& db);

  // The part of `path` between its last separator and its last dot; empty when the dot does not
  // stand after the separator.
  static std::string BaseName(const std::string& path);
  // Paper size in millimetres of a paper code.
  static void PaperSize(int code, double& width, double& height);

  std::string m_path, m_baseName;
  float m_tableX[101] = {}, m_tableY[101] = {};
  unsigned char m_tableLayer[101] = {};
  short m_kindColour[11] = {}, m_kindWidth[11] = {}, m_kindHeight[11] = {}, m_kindSpacing[11] = {};
  double m_groupScale[16] = {};
  unsigned char m_stateAGroup[16] = {}, m_stateALayer[256] = {};
  unsigned char m_stateBGroup[16] = {}, m_stateBLayer[256] = {};
  unsigned char m_groupBytes[16] = {};
  std::string m_layerNames[256], m_groupNames[16];
  CGtJwReadScale m_scale;

 private:
  void SetPaper(const CGtJwReadHeader& header, CTDBase& db);
  void ReadTables(CFile& file, const CGtJwReadHeader& header);
  void ReadSections(CFile& file, const CGtJwReadHeader& header, CTDBase& db);
  void ReadNames(CFile& file);
  void NameLayers(CTDBase& db) const;
};
