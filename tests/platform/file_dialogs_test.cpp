// The extension a save dialog gives the name chosen: added unless the name already ends in one the
// dialog offers, though the name holds a dot (engineers put decimals in names).
#include <gtest/gtest.h>

#include "platform/file_dialogs.h"

namespace {

plat::FileDialogRequest save_request(std::string suffix, std::vector<plat::FileFilter> filters) {
  plat::FileDialogRequest r;
  r.save = true;
  r.default_suffix = std::move(suffix);
  r.filters = std::move(filters);
  return r;
}

TEST(FileDialogs, ExtensionIsAddedUnlessTheNameEndsInOneTheDialogOffers) {
  const plat::FileDialogRequest wedge =
      save_request("twq", {{"試行くさびファイル (*.twq)", {"*.twq"}}});
  const plat::FileDialogRequest pdf = save_request("pdf", {{"PDF", {"*.pdf"}}});
  // A dialog offering two kinds keeps a name ending in either.
  const plat::FileDialogRequest two =
      save_request("tj2", {{"Harvolt2007", {"*.tj2"}}, {"Harvolt", {"*.tjk", "*.TJK"}}});
  struct Case {
    const plat::FileDialogRequest* request;
    const char* chosen;
    const char* saved;
  } cases[] = {
      {&wedge, "/p/H6", "/p/H6.twq"},
      {&wedge, "/p/H6.5", "/p/H6.5.twq"},
      {&wedge, "/p/岸壁 H-6.50m", "/p/岸壁 H-6.50m.twq"},
      {&wedge, "/p/H6.5.twq", "/p/H6.5.twq"},
      {&wedge, "/p/H6.5.TWQ", "/p/H6.5.TWQ"},
      {&wedge, "/p/H6.5.Twq", "/p/H6.5.Twq"},
      {&wedge, "/p/H6.twq.bak", "/p/H6.twq.bak.twq"},
      {&wedge, "/p/H6.xtwq", "/p/H6.xtwq.twq"}, // "twq" at the end, but not the extension
      {&wedge, "/p.d/H6", "/p.d/H6.twq"},       // a dot in a folder's name is none of the file's
      {&wedge, "/p/H6.", "/p/H6..twq"},
      {&pdf, "/p/01SKJKN.v2", "/p/01SKJKN.v2.pdf"},
      {&pdf, "/p/01SKJKN.PDF", "/p/01SKJKN.PDF"},
      {&two, "/p/wall.tjk", "/p/wall.tjk"},
      {&two, "/p/wall.TJ2", "/p/wall.TJ2"},
      {&two, "/p/wall.3", "/p/wall.3.tj2"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(plat::with_dialog_extension(c.chosen, *c.request), c.saved) << c.chosen;

  // An open dialog, and a save dialog without an extension of its own, take the name as it is.
  plat::FileDialogRequest open = wedge;
  open.save = false;
  EXPECT_EQ(plat::with_dialog_extension("/p/H6.5", open), "/p/H6.5");
  plat::FileDialogRequest none = wedge;
  none.default_suffix.clear();
  EXPECT_EQ(plat::with_dialog_extension("/p/H6.5", none), "/p/H6.5");
}

} // namespace
