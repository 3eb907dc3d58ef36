/*
 * Holds the configuration tables of a project and of the system. Layers and scales are looked up
 * before they are added, and their numbers are places in a list from which nothing is removed, so
 * a number stays valid. The system's configuration is a single shared object, created on the first
 * call of GtSystemConfig.
 */
#include "interfaces/GtKernel/tconfig.h"

#include <cmath>

void ConfigProject::SetPaper(const ConPaper& paper, const ConFrame& frame, short /*mode*/) {
  paper_ = paper;
  frame_ = frame;
  m_nPaperWidth = paper.m_width;
  m_nPaperHeight = paper.m_height;
}

int ConfigProject::AddLayer(const CLayer& layer) {
  for (std::size_t i = 0; i < layers_.size(); ++i) {
    if (layers_[i].m_name == layer.m_name) return static_cast<int>(i);
  }
  // Growing the list may move it, so a pointer from GetLayer or GetAllLayer must not be kept
  // across this call.
  layers_.push_back(layer);
  return static_cast<int>(layers_.size() - 1);
}

CLayer* ConfigProject::GetAllLayer(int& position) {
  if (position < 1 || static_cast<std::size_t>(position) > layers_.size()) return nullptr;
  return &layers_[static_cast<std::size_t>(position++ - 1)];
}

CLayer* ConfigProject::GetLayer(const char* name) {
  for (CLayer& layer : layers_) {
    if (layer.m_name == name) return &layer;
  }
  return nullptr;
}

bool ConfigProject::ChangeLayer(const char* oldName, const CLayer& layer) {
  CLayer* old = GetLayer(oldName);
  if (!old) return false;
  *old = layer;
  return true;
}

// This first frame gives SelectedFrame an entry before AddFrame is ever called.
ConfigSystem::ConfigSystem() { frames_.push_back(ConFrame{}); }

void ConfigSystem::AddFrame(const ConFrame& frame, bool select) {
  frames_.push_back(frame);
  if (select) selected_ = frames_.size() - 1;
}

short ConfigSystem::GetScaleNo(double numerator, double denominator, const CString& name) {
  for (std::size_t i = 0; i < scales_.size(); ++i) {
    // Both parts are compared rather than their quotient, so 1:100 and 2:200 get separate numbers.
    if (std::fabs(scales_[i].numerator - numerator) < 1e-9 && std::fabs(scales_[i].denominator - denominator) < 1e-9)
      return static_cast<short>(i);
  }
  scales_.push_back({numerator, denominator, name});
  return static_cast<short>(scales_.size() - 1);
}

void ConfigSystem::GetScale(int number, double& numerator, double& denominator) const {
  const Scale& s = scales_.at(static_cast<std::size_t>(number));
  numerator = s.numerator;
  denominator = s.denominator;
}

ConfigSystem& GtSystemConfig() {
  static ConfigSystem config;
  return config;
}
