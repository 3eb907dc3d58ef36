// Built with -O2: the optimiser must not turn a null object into a crash.
#include "platform/mfc/cdc.h"
#include "platform/mfc/cgdiobject.h"
#include "platform/mfc/cimagelist.h"
#include "platform/mfc/cmenu.h"
#include "platform/mfc/cwnd.h"

#include <gtest/gtest.h>

namespace {

// Hides from the optimiser that the pointer is null.
template <typename T>
T* opaque(T* pointer) {
  // The volatile local forces a real load, so the compiler cannot carry the known null into the
  // call under test and fold it away.
  T* volatile hidden = pointer;
  return hidden;
}

TEST(SafeHandle, ANullObjectGivesANullHandle) {
  // The type is spelled out because nullptr alone gives the template no pointee to deduce.
  EXPECT_EQ(GetSafeHwnd(opaque<CWnd>(nullptr)), nullptr);
  EXPECT_EQ(GetSafeHandle(opaque<CGdiObject>(nullptr)), nullptr);
  EXPECT_EQ(GetSafeHandle(opaque<CImageList>(nullptr)), nullptr);
  EXPECT_EQ(GetSafeHdc(opaque<CDC>(nullptr)), nullptr);
  EXPECT_EQ(GetSafeHmenu(opaque<CMenu>(nullptr)), nullptr);
}

TEST(SafeHandle, AnObjectGivesItsHandle) {
  CPen pen(PS_SOLID, 1, RGB(0, 0, 255));
  CImageList images;
  ASSERT_TRUE(images.Create(16, 16, ILC_COLOR32, 1, 1));
  CDC dc;
  ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
  CWnd window;
  // Naming CGdiObject passes the pen as its base class, the type the null case uses too.
  EXPECT_EQ(GetSafeHandle(opaque<CGdiObject>(&pen)), pen.m_hObject);
  EXPECT_EQ(GetSafeHandle(opaque(&images)), images.GetSafeHandle());
  EXPECT_NE(images.GetSafeHandle(), nullptr);
  EXPECT_EQ(GetSafeHdc(opaque(&dc)), dc.m_hDC);
  EXPECT_NE(dc.m_hDC, nullptr);
  // The window object exists but was never created, so a non-null pointer must still give a null
  // handle.
  EXPECT_EQ(GetSafeHwnd(opaque(&window)), nullptr);
  CMenu menu;
  ASSERT_TRUE(menu.CreatePopupMenu());
  EXPECT_EQ(GetSafeHmenu(opaque(&menu)), menu.m_hMenu);
  EXPECT_NE(menu.m_hMenu, nullptr);
}

}  // namespace
