#pragma once

#include <X11/Xlib.h>

// Maps the window above the others and returns once it is mapped: framed first by a window manager
// that frames windows. The window must ask for structure changes (StructureNotifyMask); only the
// report of the mapping is taken from the queue.
void map_and_wait(Display* display, Window window);

// Whether a running window manager takes part in activation: it announces itself on the root
// window (_NET_SUPPORTING_WM_CHECK, naming a window of its own that names itself back, so that a
// manager that has ended leaves no false trace) and lists _NET_ACTIVE_WINDOW among what it
// supports. Without one (a bare X server, as a kiosk session started with xinit has, or a
// manager of the oldest kind) nothing would ever give a window the keyboard.
bool window_manager_activates(Display* display);

// How a mapped window was made the active one.
enum class Activation {
  // The window manager was asked, the way managers want to be asked: as an application's request,
  // with the X server's time of the request (a request with a time of 0 is one mutter logs as a
  // buggy client's). Most managers focus a new window by themselves, but not all do in every case
  // (one still starting as the window appears may take it in as it found it, without the focus);
  // the focus follows once the manager has acted.
  kAskedTheWindowManager,
  // Where no window manager takes part, the window took the keyboard focus itself, with the
  // server's time, as a window manager would have given it: it has it now.
  kTookTheFocus,
};

// Makes a window that has just been mapped the active one, in whichever way the desktop allows.
// The window must ask for property changes (PropertyChangeMask): the server's time is read from
// one. Every other event stays queued, in order.
Activation activate(Display* display, Window window);

// Sets the input focus on the window itself, with the server's time. The focus stays with the
// window wherever the pointer goes, and returns to the root should the window be unmapped.
void take_focus(Display* display, Window window);
