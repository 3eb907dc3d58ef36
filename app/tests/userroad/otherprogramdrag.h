#pragma once
// Files dragged from another program, as from the desktop's file manager: a second process
// (uridrag) shows a small window and, pressed, starts a drag of the files as a text/uri-list;
// the pointer and its button are moved through the X server's test extension, so that the drag
// goes between the two programs by the window system's own protocol.

#include <QPoint>

#include <string>
#include <sys/types.h>
#include <vector>

namespace userroad {

class OtherProgramDrag {
public:
    // The other program with its window at `at` (screen coordinates), dragging `files`.
    OtherProgramDrag(QPoint at, const std::vector<std::string>& files);
    ~OtherProgramDrag();
    OtherProgramDrag(const OtherProgramDrag&) = delete;
    OtherProgramDrag& operator=(const OtherProgramDrag&) = delete;

    // False without an X server or its test extension (an offscreen run).
    bool available() const { return m_display != nullptr && m_shown; }
    // The button pressed on the other program's window; true once its drag has begun.
    bool begin();
    // The pointer moved, with the button held, to a point of the screen.
    void moveTo(QPoint global);
    // The button released; answers how the other program says the drag ended ("dropped" or
    // "refused"), empty when it never says.
    std::string release();

private:
    // Runs the event loop until the other program has said one of `words`; answers which.
    std::string waitFor(const std::vector<std::string>& words);
    void* m_display = nullptr;
    pid_t m_child = -1;
    int m_output = -1;
    int m_input = -1;
    bool m_shown = false;
    std::string m_said;
    QPoint m_at;
    QPoint m_pointer;
};

}  // namespace userroad
