#pragma once
// CAnimateCtrl: the animation control "SysAnimate32". Video clips are not played here: while the
// control plays, it shows the busy animation of busyanimation.h in their place, also while the
// thread of the windows is busy. With ACS_AUTOPLAY it plays as soon as a clip is opened.

#include "platform/mfc/cwnd.h"

#define ANIMATE_CLASS "SysAnimate32"
#define ACS_CENTER 0x0001
#define ACS_TRANSPARENT 0x0002
#define ACS_AUTOPLAY 0x0004
#define ACS_TIMER 0x0008
#define ACM_OPEN (WM_USER + 100)
#define ACM_PLAY (WM_USER + 101)
#define ACM_STOP (WM_USER + 102)
#define ACM_ISPLAYING (WM_USER + 104)

class CAnimateCtrl : public CWnd {
  DECLARE_DYNAMIC(CAnimateCtrl)
 public:
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
  // The clip of resource `id` of the current resource module; its frames stand in as said above.
  BOOL Open(UINT id);
  BOOL Open(LPCSTR file);
  // `repeat` -1 plays without end.
  BOOL Play(UINT from, UINT to, UINT repeat);
  BOOL Stop();
  BOOL Close();
  BOOL IsPlaying() const;
  // The frames the animation made since the control was created, and a wait until more than
  // `count` were made (false when `milliseconds` pass first).
  unsigned framesShown() const;
  bool waitForFrames(unsigned count, int milliseconds) const;
};
