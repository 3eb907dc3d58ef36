// The program's own resources: frame menu, accelerators, title, dialogs,
// the splash bitmap and the start-up messages.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>

#include "platform/mfc/cgdiobject.h"
#include "platform/mfc/controlstyles.h"
#include "platform/mfc/dialogtemplate.h"
#include "platform/win/accelerator.h"
#include "platform/win/menu.h"
#include "platform/win/module.h"
#include "platform/win/resource.h"

namespace {

using pelna::menuCommand;
using pelna::menuPopup;
using pelna::menuSeparator;

// Nothing refers to these tables by name again: constructing them during static initialisation is
// what registers them for the module. The title, menu and accelerators share id 128 because
// LoadFrame looks all three up under one id. Callers must supply two strings for 61216 and one for
// 61217.
const pelna::StringTable strings(PELNA_THIS_MODULE(), {
    {128, "Pelnaアシスト"},
    {61216, "%sファイルのロードに失敗しました。\n%s"},
    {61217, "ライブラリの初期化に失敗しました。\n%s"},
    {61218, "コマンドターゲットの初期化に失敗しました。"},
});

// The frame's first menu; the framework library installs the working one.
const pelna::MenuResources menus(PELNA_THIS_MODULE(), {
    {128, {
        menuPopup("ファイル(&F)", {menuCommand(57665, "アプリケーションの終了(&X)")}),
        menuPopup("ヘルプ(&H)", {menuCommand(57664, "バージョン情報(&A)...")}),
    }},
});

// A table without keys, so that id 128 still has one to load.
const pelna::AcceleratorResources accelerators(PELNA_THIS_MODULE(), {{128, {}}});

const pelna::DialogResources dialogs(PELNA_THIS_MODULE(), {
    {100, [] {
         pelna::DialogTemplate about;
         about.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;
         about.cx = 217;
         about.cy = 55;
         about.caption = "バージョン情報";
         about.fontName = "ＭＳ Ｐゴシック";
         about.pointSize = 9;
         // Positions and sizes are in dialog units, not pixels. The button ends at 178 + 32 = 210,
         // which leaves 7 of the 217 units as the right margin. Its id 1 is IDOK.
         about.items = {
             {WC_STATIC, "Pelnaアシスト", -1, WS_CHILD | WS_VISIBLE | SS_LEFT, 0, 40, 10, 119, 8},
             {WC_BUTTON, "OK", 1, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 0, 178, 7, 32, 14},
         };
         return about;
     }()},
    {139, [] {
         pelna::DialogTemplate splash;
         splash.style = WS_POPUP | WS_BORDER | DS_SETFONT;
         // Only a starting size: CSplashDlg::OnInitDialog resizes the window to the bitmap when
         // that loads.
         splash.cx = 248;
         splash.cy = 147;
         return splash;
     }()},
});

QImage splashImage()
{
    // These pixels decide the final size of the splash window. A new QImage holds undefined
    // pixels, so the fill has to come before the text.
    QImage image(372, 240, QImage::Format_RGB32);
    image.fill(QColor(0x1f, 0x4e, 0x79));
    QPainter painter(&image);
    painter.setPen(Qt::white);
    QFont font = pelna::mfc::pointFont("ＭＳ Ｐゴシック", 24, true);
    painter.setFont(font);
    painter.drawText(image.rect(), Qt::AlignCenter, QString::fromUtf8("Pelnaアシスト"));
    return image;
}

}  // namespace

// The splash picture is drawn with the application's fonts, so it is made
// once the application runs.
void registerSplashBitmap()
{
    // Being a local static, the picture is drawn on the first call only; later calls change
    // nothing.
    static const pelna::mfc::ImageResources bitmaps(PELNA_THIS_MODULE(), RT_BITMAP, {{141, splashImage()}});
}
