/*
 * Checks how message boxes are answered without a person. While a ScriptedMessageBox lives, it
 * answers each box with the next button of its script and records text, caption and type. Once the
 * script is used up, the box's default button answers and is counted as unscripted. Scripts nest,
 * so the one created last answers until it is destroyed.
 */
#include "platform/win/messagebox.h"
#include "platform/win/scriptedmessagebox.h"

#include <gtest/gtest.h>

#include <ostream>

#include <thread>

namespace {

TEST(MessageBox, AScriptedAnswererReturnsItsButtonAndRecordsTheBox) {
  pelna::ScriptedMessageBox boxes({IDNO, IDYES});
  EXPECT_EQ(MessageBox(nullptr, "現在使用しているマスタより新しいマスタが存在します。\nコピーしてもよろしいですか？",
                       "Pelnaアシスト", MB_YESNO | MB_ICONQUESTION),
            IDNO);
  EXPECT_EQ(MessageBox(nullptr, "second", "caption", MB_YESNO), IDYES);
  const auto shown = boxes.shown();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].text, "現在使用しているマスタより新しいマスタが存在します。\nコピーしてもよろしいですか？");
  EXPECT_EQ(shown[0].caption, "Pelnaアシスト");
  EXPECT_EQ(shown[0].type, static_cast<UINT>(MB_YESNO | MB_ICONQUESTION));
  EXPECT_EQ(boxes.unscripted(), 0);
}

TEST(MessageBox, AnEmptyScriptAnswersTheDefaultButtonAndCountsIt) {
  pelna::ScriptedMessageBox boxes;
  // The third button of Yes, No, Cancel is Cancel, so MB_DEFBUTTON3 gives IDCANCEL.
  EXPECT_EQ(MessageBox(nullptr, "t", "c", MB_YESNOCANCEL | MB_DEFBUTTON3), IDCANCEL);
  EXPECT_EQ(boxes.unscripted(), 1);
}

TEST(MessageBox, AnswersFromWorkerThreadsToo) {
  pelna::ScriptedMessageBox boxes({IDRETRY});
  int answer = 0;
  // The temporary thread is joined in the same statement, so the answer is complete before it is
  // read.
  std::thread([&] { answer = MessageBox(nullptr, "worker", "c", MB_ABORTRETRYIGNORE); }).join();
  EXPECT_EQ(answer, IDRETRY);
  EXPECT_EQ(boxes.shown().at(0).text, "worker");
}

TEST(MessageBox, WithoutAnAnswererTheTextGoesToStandardErrorAndTheDefaultAnswers) {
  ::testing::internal::CaptureStderr();
  // No script is alive here. The second button of OK, Cancel is the default, so the call returns
  // without waiting for input.
  const int answer = MessageBox(nullptr, "ファイルがありません。", "Pelnaアシスト", MB_OKCANCEL | MB_DEFBUTTON2);
  const std::string printed = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(answer, IDCANCEL);
  EXPECT_NE(printed.find("ファイルがありません。"), std::string::npos);
}

TEST(MessageBox, TheAnswererBeforeComesBackWhenTheScriptEnds) {
  pelna::ScriptedMessageBox outer({IDOK, IDOK});
  {
    pelna::ScriptedMessageBox inner({IDCANCEL});
    EXPECT_EQ(MessageBox(nullptr, "inner", "c", MB_OKCANCEL), IDCANCEL);
  }
  MessageBox(nullptr, "outer", "c", MB_OKCANCEL);
  // The inner box was recorded by the inner script only, so the outer one has seen a single box.
  ASSERT_EQ(outer.shown().size(), 1u);
  EXPECT_EQ(outer.shown()[0].text, "outer");
}

struct DefaultCase {
  UINT type;
  int button;
};

// The test framework finds this overload by argument type and uses it to show the parameter.
void PrintTo(const DefaultCase& c, std::ostream* out) { *out << "type " << c.type; }

class DefaultButton : public ::testing::TestWithParam<DefaultCase> {};

TEST_P(DefaultButton, IsTheOneTheTypeNames) { EXPECT_EQ(pelna::defaultMessageBoxButton(GetParam().type), GetParam().button); }

// A two-button box has no third button, so MB_YESNO with MB_DEFBUTTON3 falls back to the first,
// IDYES. An icon flag shares the same number and must not change the choice.
INSTANTIATE_TEST_SUITE_P(Types, DefaultButton,
                         ::testing::Values(DefaultCase{MB_OK, IDOK}, DefaultCase{MB_YESNO, IDYES},
                                           DefaultCase{MB_YESNO | MB_DEFBUTTON2, IDNO},
                                           DefaultCase{MB_YESNO | MB_DEFBUTTON3, IDYES},
                                           DefaultCase{MB_ABORTRETRYIGNORE | MB_DEFBUTTON3, IDIGNORE},
                                           DefaultCase{MB_RETRYCANCEL | MB_ICONWARNING, IDRETRY}));

}  // namespace
