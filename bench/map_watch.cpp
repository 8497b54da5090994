// Prints the wall-clock time, in milliseconds since the epoch (as `date +%s%3N`), at which the
// first top-level window is mapped on the X display after this program is ready, then ends.
// bench/startup.sh starts it, waits for "ready", starts a program and reads the time: exact to
// the X event, where polling with xdotool costs a process every few milliseconds and rounds.
//
//   map_watch            (the display from DISPLAY)
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include <xcb/xcb.h>

int main() {
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(connection) != 0) {
    std::fprintf(stderr, "map_watch: cannot open the display\n");
    return 1;
  }
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
  const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
  // A round trip: the mask is in force before "ready" is read.
  std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
  std::printf("ready\n");
  std::fflush(stdout);

  while (xcb_generic_event_t* event = xcb_wait_for_event(connection)) {
    const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY &&
                        reinterpret_cast<xcb_map_notify_event_t*>(event)->override_redirect == 0;
    std::free(event);
    if (mapped) {
      const auto now = std::chrono::system_clock::now().time_since_epoch();
      std::printf("%lld\n",
                  static_cast<long long>(
                      std::chrono::duration_cast<std::chrono::milliseconds>(now).count()));
      xcb_disconnect(connection);
      return 0;
    }
  }
  return 1;
}
