#pragma once
// The configurations of the CAD core: the project's (paper, frame, layers) and the system's
// (frame settings, scales, character ratio).

#include "platform/mfc/cstring.h"

#include <vector>

struct ConPaper {
  CString m_name = "A0";
  int m_width = 1189;   // millimetres
  int m_height = 841;
};

struct ConFrame {
  CString m_name;
  short m_values[8] = {};
  unsigned char m_switches[3] = {};
};

struct CLayer {
  CLayer() = default;
  CLayer(const char* name, unsigned char state1, unsigned char state2)
      : m_name(name), m_state1(state1), m_state2(state2) {}
  CString m_name;
  unsigned char m_state1 = 1;  // shown
  unsigned char m_state2 = 1;  // editable
};

class ConfigProject {
 public:
  void SetPaper(const ConPaper& paper, const ConFrame& frame, short mode);
  const ConPaper& Paper() const { return paper_; }
  const ConFrame& Frame() const { return frame_; }

  // The number of the layer of that name; a new name adds the layer.
  int AddLayer(const CLayer& layer);
  // The layer at `position` (starting at 1), advancing it; null after the last.
  CLayer* GetAllLayer(int& position);
  CLayer* GetLayer(const char* name);
  // Replaces the layer named `oldName`, keeping its number; false when there is none.
  bool ChangeLayer(const char* oldName, const CLayer& layer);
  int GetLayerCount() const { return static_cast<int>(layers_.size()); }
  const CLayer& LayerAt(int number) const { return layers_.at(static_cast<std::size_t>(number)); }

  // The paper in millimetres, as SetPaper left it.
  int m_nPaperWidth = 1189;
  int m_nPaperHeight = 841;

 private:
  ConPaper paper_;
  ConFrame frame_;
  std::vector<CLayer> layers_;
};

class ConfigSystem {
 public:
  ConfigSystem();
  // The frame setting chosen in the system's settings.
  const ConFrame& SelectedFrame() const { return frames_.at(selected_); }
  void AddFrame(const ConFrame& frame, bool select);

  // The number of the scale numerator:denominator, added when it is new.
  short GetScaleNo(double numerator, double denominator, const CString& name);
  int GetScaleCount() const { return static_cast<int>(scales_.size()); }
  void GetScale(int number, double& numerator, double& denominator) const;

  // Width of a raised or lowered character against a full-width one.
  double m_charRatio = 0.6;

 private:
  struct Scale {
    double numerator, denominator;
    CString name;
  };
  std::vector<ConFrame> frames_;
  std::size_t selected_ = 0;
  std::vector<Scale> scales_;
};

// The host program's system configuration: one per process.
ConfigSystem& GtSystemConfig();
