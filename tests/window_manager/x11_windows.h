#pragma once
// The windows as the X server and the window manager hold them, read and asked for over the program's own
// X connection: a window's ICCCM and EWMH states, whether it is mapped, its frame on the screen, the
// stacking of the managed windows; and the requests a user makes through the window manager (minimise,
// activate) or with the pointer (through xdotool).

#include <xcb/xcb.h>

#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace quorvan::wmtest {

// How long a wait for the window manager or the program may last before the test fails: generous, so
// that a loaded machine never fails a sound case.
constexpr int kWaitMs = 30000;

// Lets the events run until `done` holds, at most kWaitMs; whether it held.
bool WaitUntil(const std::function<bool()>& done);

xcb_connection_t* Connection();
xcb_window_t Root();
xcb_atom_t Atom(const char* name);

// The name of the window manager that has taken the screen (on its check window); empty when none has.
QString WindowManagerName();

// A widget's window as the X server knows it (the client window the window manager frames).
xcb_window_t XWindow(const QWidget* window);
// The window's ICCCM state as the window manager set it: 1 normal, 3 iconic, 0 withdrawn (none).
int WmState(xcb_window_t window);
// Whether the window and all its ancestors are mapped: on screen.
bool Viewable(xcb_window_t window);
// The names of the window's _NET_WM_STATE atoms ("_NET_WM_STATE_MAXIMIZED_VERT", ...).
QStringList NetWmState(xcb_window_t window);
// The window's inside on the screen (root coordinates), and its frame: the inside grown by its
// _NET_FRAME_EXTENTS.
QRect InsideOnScreen(xcb_window_t window);
QRect FrameOnScreen(xcb_window_t window);
// The managed windows in their stacking order, the lowest first (_NET_CLIENT_LIST_STACKING).
QList<xcb_window_t> Stacking();
// The windows of `windows` in the order the window manager stacks them, the lowest first; those it does
// not manage are left out.
QList<xcb_window_t> StackedOrder(const QList<xcb_window_t>& windows);

// What the window's minimise button asks of the window manager (ICCCM WM_CHANGE_STATE to iconic).
void Minimise(xcb_window_t window);
// Activation as a pager or task bar asks for it on a user's behalf (_NET_ACTIVE_WINDOW, source 2).
void Activate(xcb_window_t window);
// What the window's maximise button asks of the window manager (_NET_WM_STATE, both directions added,
// source 2), and pressed again on a maximised window (both removed).
void Maximise(xcb_window_t window);
void Unmaximise(xcb_window_t window);
// Waits until the window manager has handled every request made and every event caused before the call
// (it answers a _NET_REQUEST_FRAME_EXTENTS made after them); whether it did within kWaitMs.
bool AwaitWindowManager();

// The window's frame moved by the window manager to `topLeft`, as a user's drag of its title bar ends
// (_NET_MOVERESIZE_WINDOW from a pager on the user's behalf; a drag through xdotool races with the
// window manager's start of the move).
void MoveFrame(xcb_window_t window, QPoint topLeft);
// Runs xdotool with the arguments (pointer moves and clicks as a user makes them); whether it succeeded.
bool Xdotool(const QStringList& arguments);
// The pixels of the screen inside `rect` as they are now.
QImage ScreenPixels(const QRect& rect);
// The share of the pixels of `image` that are black.
double BlackShare(const QImage& image);

}  // namespace quorvan::wmtest
