/*
 * Starts an Xvfb child process and questions X displays over xcb. The constructor gives the child
 * the write end of a pipe and blocks until a display number arrives on it; the destructor ends and
 * reaps that child. The two free functions share no state with the object: each opens its own
 * connection from a display string and closes it before returning.
 */
#include "tests/support/xvfb.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>

extern char** environ;

namespace qlv_test {

Xvfb::Xvfb(const std::string& screen) {
  int ready[2];
  // A failure here leaves pid_ at -1 and display empty, so the destructor has nothing to end.
  // Close-on-exec keeps the pipe's own descriptors out of the server, which gets just the copy on
  // 3.
  if (::pipe2(ready, O_CLOEXEC) != 0)
    return;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ready[1], 3);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  // Without -noreset the server starts over each time its last client leaves, and refuses
  // connections meanwhile: a program that checks the display before it connects, alone on it,
  // would meet that. A desktop's server always has clients.
  std::vector<std::string> args = {"Xvfb", "-displayfd", "3",   "-screen", "0",
                                   screen, "-nolisten",  "tcp", "-noreset"};
  // These pointers lead into the strings of args, which must stay alive and unchanged until the
  // spawn.
  std::vector<char*> argv;
  for (std::string& a : args)
    argv.push_back(a.data());
  argv.push_back(nullptr);
  if (::posix_spawnp(&pid_, "Xvfb", &actions, nullptr, argv.data(), environ) != 0)
    pid_ = -1;
  posix_spawn_file_actions_destroy(&actions);
  ::close(ready[1]);
  // The server writes its number once it takes connections.
  std::string number;
  pollfd p{ready[0], POLLIN, 0};
  char c = 0;
  // Reads byte by byte, waiting up to 20 seconds for each: "99\n" gives ":99". Because the
  // parent's write end is closed by now, a server that dies early ends the loop by end of file
  // instead of the timeout.
  while (pid_ > 0 && ::poll(&p, 1, 20000) == 1 && ::read(ready[0], &c, 1) == 1 && c != '\n')
    number += c;
  ::close(ready[0]);
  if (!number.empty())
    display = ":" + number;
}

Xvfb::~Xvfb() {
  if (pid_ > 0) {
    ::kill(pid_, SIGTERM);
    ::waitpid(pid_, nullptr, 0);
  }
}

bool display_answers(const std::string& display, int seconds) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  // The test comes last, so even 0 seconds makes one attempt.
  do {
    xcb_connection_t* c = xcb_connect(display.c_str(), nullptr);
    const bool ok = xcb_connection_has_error(c) == 0;
    if (ok) // a round trip: the server has set up this client
      std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    // A failed connection is still an object to release, hence the disconnect before ok is looked
    // at.
    xcb_disconnect(c);
    if (ok)
      return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
  } while (std::chrono::steady_clock::now() < until);
  return false;
}

std::vector<std::string> shown_window_titles(const std::string& display) {
  std::vector<std::string> titles;
  xcb_connection_t* c = xcb_connect(display.c_str(), nullptr);
  if (xcb_connection_has_error(c)) {
    xcb_disconnect(c);
    return titles;
  }
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
  auto free_reply = [](void* p) { std::free(p); };
  const std::unique_ptr<xcb_intern_atom_reply_t, decltype(free_reply)> utf8_name(
      xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, 12, "_NET_WM_NAME"), nullptr), free_reply);
  const std::unique_ptr<xcb_query_tree_reply_t, decltype(free_reply)> tree(
      xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr), free_reply);
  if (tree) {
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
      const std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(free_reply)> attr(
          xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, children[i]), nullptr),
          free_reply);
      // A window destroyed since the tree was queried yields no reply and is skipped.
      if (!attr || attr->map_state != XCB_MAP_STATE_VIEWABLE)
        continue;
      const xcb_atom_t name =
          utf8_name ? utf8_name->atom : static_cast<xcb_atom_t>(XCB_ATOM_WM_NAME);
      // The length of 256 counts 4-byte units, so a title is cut after 1024 bytes. A window
      // without the property still gets a reply, of length 0, and adds an empty title.
      const std::unique_ptr<xcb_get_property_reply_t, decltype(free_reply)> prop(
          xcb_get_property_reply(
              c, xcb_get_property(c, 0, children[i], name, XCB_GET_PROPERTY_TYPE_ANY, 0, 256),
              nullptr),
          free_reply);
      if (prop)
        titles.emplace_back(static_cast<const char*>(xcb_get_property_value(prop.get())),
                            static_cast<std::size_t>(xcb_get_property_value_length(prop.get())));
    }
  }
  xcb_disconnect(c);
  return titles;
}

} // namespace qlv_test
