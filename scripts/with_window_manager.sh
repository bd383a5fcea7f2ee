#!/usr/bin/env bash
# Runs a command on a screen of its own under a window manager: a fresh Xvfb on a free display and a fresh
# openbox with a fixed configuration (focus by click, never by the pointer; new windows placed by openbox's
# smart policy unless they ask for a position; no animation; one desktop), both ended afterwards. The
# command starts once openbox has taken the screen, with DISPLAY set and QT_QPA_PLATFORM=xcb; its exit
# status is the script's. Every run has its own display and window manager, so runs in parallel (ctest -j)
# never meet.
# Usage: scripts/with_window_manager.sh [--screen WIDTHxHEIGHT] COMMAND [ARGUMENTS...]
#   The screen is 1366x768 unless --screen or QUORVAN_WM_SCREEN says otherwise.
#   Example: scripts/with_window_manager.sh --screen 1280x800 build/bin/quorvan
set -euo pipefail

screen=${QUORVAN_WM_SCREEN:-1366x768}
if [ "${1:-}" = --screen ]; then
  screen=${2:?--screen needs WIDTHxHEIGHT}
  shift 2
fi
if [ $# -eq 0 ]; then
  echo "usage: $0 [--screen WIDTHxHEIGHT] COMMAND [ARGUMENTS...]" >&2
  exit 2
fi
if ! [[ $screen =~ ^[0-9]+x[0-9]+$ ]]; then
  echo "with_window_manager: the screen is WIDTHxHEIGHT, not '$screen'" >&2
  exit 2
fi

# Listing a GoogleTest program's cases needs no screen (ctest's discovery of the cases runs it so).
for argument in "$@"; do
  if [ "$argument" = --gtest_list_tests ]; then exec "$@"; fi
done

for tool in Xvfb openbox xprop; do
  if ! command -v "$tool" > /dev/null; then
    echo "with_window_manager: $tool not found; scripts/setup.sh installs it (packages xvfb, openbox, x11-utils)" >&2
    exit 1
  fi
done

work=$(mktemp -d)
xvfb=""
wm=""
finish() {
  local status=$?
  [ -n "$wm" ] && kill "$wm" 2> /dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2> /dev/null
  wait 2> /dev/null
  rm -rf "$work"
  exit "$status"
}
trap finish EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

# Waits (a bounded time) until the check succeeds; false when the time is up or the process watched died.
await() {
  local pid=$1 check=$2 round
  for ((round = 0; round < 1200; ++round)); do
    if eval "$check"; then return 0; fi
    kill -0 "$pid" 2> /dev/null || return 1
    sleep 0.05
  done
  return 1
}

cat > "$work/rc.xml" << 'EOF'
<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <resistance><strength>0</strength><screen_edge_strength>0</screen_edge_strength></resistance>
  <focus>
    <focusNew>yes</focusNew>
    <followMouse>no</followMouse>
    <focusLast>yes</focusLast>
    <underMouse>no</underMouse>
    <raiseOnFocus>no</raiseOnFocus>
  </focus>
  <placement>
    <policy>Smart</policy>
    <center>yes</center>
    <monitor>Primary</monitor>
    <primaryMonitor>1</primaryMonitor>
  </placement>
  <theme>
    <name>Clearlooks</name>
    <titleLayout>NLIMC</titleLayout>
    <keepBorder>yes</keepBorder>
    <animateIconify>no</animateIconify>
    <font place="ActiveWindow"><name>sans</name><size>9</size></font>
    <font place="InactiveWindow"><name>sans</name><size>9</size></font>
  </theme>
  <desktops><number>1</number><firstdesk>1</firstdesk><popupTime>0</popupTime></desktops>
  <resize><drawContents>yes</drawContents><popupShow>Never</popupShow></resize>
  <margins><top>0</top><bottom>0</bottom><left>0</left><right>0</right></margins>
  <keyboard/>
  <mouse>
    <dragThreshold>1</dragThreshold>
    <doubleClickTime>500</doubleClickTime>
    <context name="Frame">
      <mousebind button="A-Left" action="Drag"><action name="Move"/></mousebind>
    </context>
    <context name="Titlebar">
      <mousebind button="Left" action="Drag"><action name="Move"/></mousebind>
    </context>
    <context name="Top Bottom Left Right TLCorner TRCorner BLCorner BRCorner">
      <mousebind button="Left" action="Drag"><action name="Resize"/></mousebind>
    </context>
    <context name="Client Titlebar Top Bottom Left Right TLCorner TRCorner BLCorner BRCorner">
      <mousebind button="Left" action="Press"><action name="Focus"/><action name="Raise"/></mousebind>
    </context>
    <context name="Iconify">
      <mousebind button="Left" action="Click"><action name="Iconify"/></mousebind>
    </context>
    <context name="Maximize">
      <mousebind button="Left" action="Click"><action name="ToggleMaximize"/></mousebind>
    </context>
    <context name="Close">
      <mousebind button="Left" action="Click"><action name="Close"/></mousebind>
    </context>
  </mouse>
  <applications/>
</openbox_config>
EOF

# Xvfb takes the first free display and writes its number once it accepts connections.
Xvfb -displayfd 3 -screen 0 "${screen}x24" -dpi 96 -nolisten tcp -noreset \
  3> "$work/display" > "$work/xvfb.log" 2>&1 &
xvfb=$!
if ! await "$xvfb" 'grep -q "^[0-9][0-9]*$" "$work/display"'; then
  echo "with_window_manager: Xvfb did not start" >&2
  cat "$work/xvfb.log" >&2
  exit 1
fi
export DISPLAY=":$(head -n1 "$work/display")"

openbox --sm-disable --config-file "$work/rc.xml" > "$work/openbox.log" 2>&1 &
wm=$!
# Openbox has taken the screen when the root window names its check window.
if ! await "$wm" 'xprop -root _NET_SUPPORTING_WM_CHECK 2> /dev/null | grep -q "window id"'; then
  echo "with_window_manager: openbox did not take the screen $DISPLAY" >&2
  cat "$work/openbox.log" >&2
  exit 1
fi

export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY
# The programs on this screen reach no desktop session bus: the user's, were there one, belongs to
# another screen, and without one libdbus would try to start one for them.
export DBUS_SESSION_BUS_ADDRESS=disabled:
"$@"
