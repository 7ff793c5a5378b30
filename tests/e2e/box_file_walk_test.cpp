// Every box of every input page and dialog that stores into the project, in the walked projects,
// reaches a file the program writes: the form is loaded as its window loads it, one box is given
// another value the form takes (a text box another number, an option group another member, a
// check box the other state, a list another item, a grid cell a value its commit takes), the form
// is stored as its window stores it, and the project's files (the calculation-input files, and
// the project files, which hold the same contents) must differ from those of the form stored
// unchanged. A box that reaches no file in any walked project fails by its control name and
// index: a value the user types that is written nowhere. The few boxes that reach no file by
// design are listed with why, and each must still reach none and change nothing in the project;
// so are the few whose lone change the dialog refuses, as their sum with others is checked.
#include <fnmatch.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "main/blocks/kuk_form.h"
#include "main/blocks/lbk_form.h"
#include "main/blocks/nin_form.h"
#include "main/blocks/sho_form.h"
#include "main/caisson/ksn_form.h"
#include "main/conditions/dap_dialog.h"
#include "main/conditions/ext_force_page.h"
#include "main/conditions/jkn_page.h"
#include "main/conditions/pp_dialog.h"
#include "main/conditions/psf_dialog.h"
#include "main/conditions/wave_page.h"
#include "main/ground/embankment_page.h"
#include "main/ground/fai_dialog.h"
#include "main/ground/ground_page.h"
#include "main/project/save_project.h"
#include "main/section/study_point_page.h"
#include "platform/input_numbers.h"
#include "platform/numtext.h"
#include "tests/e2e/support/walk_projects.h"
#include "tests/main/section/editor_fixture.h"

namespace {

using qlv::Project;

constexpr const char* kJknPage = "page 0 \"設計条件\"";
constexpr const char* kGroundPage = "page 1 \"地盤条件\"";
constexpr const char* kFaiDialog = "the dialog \"内部摩擦角の設定\"";
constexpr const char* kDapDialog = "the dialog \"土圧強度設定\"";
constexpr const char* kKsnDialog = "the dialog \"ケーソン詳細設定\"";
constexpr const char* kLbkDialog = "the dialog \"Ｌ型ブロックの詳細設定\"";

// Boxes (a pattern of names, as fnmatch takes it) and why.
struct Listing {
  const char* page;
  const char* box;
  const char* why;
};

// Boxes that reach no file by design. Each must reach no file and leave the project as the
// unchanged form leaves it, in every walked project.
const std::vector<Listing> kNoFile = {
    {kJknPage, "txt_gm1([123])", "a box of a hidden frame (H.W.L., L.W.L., R.W.L.)"},
    {kJknPage, "opt_gm1([56])", "a button of a hidden frame (the receding-wave check)"},
    {kJknPage, "opt_gm1(9)", "a button of a hidden frame (the residual water level)"},
    {kJknPage, "opt_gm1(10)", "a button of a hidden frame (the residual water level)"},
    {kGroundPage, "opt_gm3([0-4])", "chooses the section the type buttons set; holds no value"},
    {kFaiDialog, "DGrd_Fai row 1 column 1", "the first row holds the top level only"},
    {kKsnDialog, "txt_KS2(1[4-9])",
     "the width of a chamber past the count cbo_KS1(1) is hidden and not kept"},
    {kKsnDialog, "txt_KS2(2[4-7])",
     "the length of a chamber past the count cbo_KS1(2) is hidden and not kept"},
};

// Boxes whose value must sum with others' to a whole the dialog checks, so that the dialog
// refuses a change of one alone ("層厚指定に誤りがあります。", ...): the walk cannot move them
// alone. A change of one must be refused in some walked project and reach no file and change
// nothing in any.
const std::vector<Listing> kRefusedAlone = {
    {kKsnDialog, "txt_KS2([67])", "the fill layers' thicknesses sum to the fill height"},
    {kKsnDialog, "Dflg_Ks row * column 2", "the fill layers' thicknesses sum to the fill height"},
    {kKsnDialog, "txt_KS2(1[23])", "the chambers' widths sum to the net width"},
    {kKsnDialog, "txt_KS2(2[0-3])",
     "the chambers' lengths sum to the net length (a chamber past the count is hidden)"},
    {kKsnDialog, "cbo_KS1([12])", "the chambers' widths or lengths sum to the net size"},
    {kLbkDialog, "txt_LB2([14])", "the backfill layers' thicknesses sum to the backfill height"},
    {kLbkDialog, "Dflg_LB row [12] column 2",
     "the backfill layers' thicknesses sum to the backfill height"},
    {kLbkDialog, "Dflg_LB row [35] column *", "a new backfill layer must fit the backfill height"},
};

const Listing* InList(const std::vector<Listing>& list, const std::string& page,
                      const std::string& box) {
  for (const Listing& n : list)
    if (page == n.page && fnmatch(n.box, box.c_str(), 0) == 0)
      return &n;
  return nullptr;
}
const Listing* Listed(const std::string& page, const std::string& box) {
  if (const Listing* n = InList(kNoFile, page, box))
    return n;
  return InList(kRefusedAlone, page, box);
}

std::string Indexed(const char* name, int i) {
  return std::string(name) + "(" + std::to_string(i) + ")";
}

// The walked projects, built once.
struct Walked {
  std::string id;
  std::unique_ptr<Project> p;
};
const std::vector<Walked>& WalkedProjects() {
  static const std::vector<Walked> all = [] {
    std::vector<Walked> out;
    for (const char* id : qlv_test::WalkedIds()) {
      qlv_test::ChangedSample s = qlv_test::build_walked(id);
      if (s.project)
        out.push_back({id, std::move(s.project)});
    }
    return out;
  }();
  return all;
}

// The four files the program writes of p (the project files and the calculation-input files
// are built alike); nullopt when the writers refuse the project.
std::optional<qlv::ProjectContents> FilesOf(Project& p) {
  qlv::MessageRecorder msg;
  return qlv::BuildProjectContents(p, qlv::kSaveProject, msg);
}

// Another value for a box that shows text: attempt a of the values tried in turn, nullopt past
// the last. A number moves by whole and by fractional steps both ways (a whole number or a count
// takes the first a range allows), an empty box takes a number, a name another name.
std::optional<std::string> OtherText(const std::string& text, int a) {
  std::vector<std::string> c;
  if (plat::reads_as_number(text)) {
    const double x = plat::leading_number(text);
    for (double v : {x + 1, x - 1, x + 1.25, x - 0.75, x / 2, 0.5})
      c.push_back(plat::shortest_double(v));
  } else if (text.find_first_not_of(' ') == std::string::npos) {
    c = {"1", "1.25", "0.5", "2", "-1"};
  } else {
    c = {text + "X", "名前"};
  }
  if (a < 0 || a >= static_cast<int>(c.size()))
    return std::nullopt;
  return c[static_cast<size_t>(a)];
}

// Another item of a list of n items shown at index cur.
std::optional<int> OtherIndex(int cur, int n, int a) {
  std::vector<int> others;
  for (int j = 0; j < n; ++j)
    if (j != cur)
      others.push_back(j);
  if (a < 0 || a >= static_cast<int>(others.size()))
    return std::nullopt;
  return others[static_cast<size_t>(a)];
}

// One box of a form: its name as the glossary writes it, and the change of attempt a on an
// opened session (false: no attempt a).
template <class S> struct Box {
  std::string name;
  std::function<bool(S&, int a)> change;
  // The rest of the box's row typed whole, where the store keeps a row only whole; unset where
  // it keeps every box alone.
  std::function<void(S&)> prepare = nullptr;
  std::string prepare_key = {}; // boxes whose prepare types the same share it
};
template <class S> using Boxes = std::vector<Box<S>>;

// A text box given its change rule (set the text as the user types it and leave the box).
template <class S>
void AddText(Boxes<S>& out, std::string name, std::function<std::string&(S&)> text,
             std::function<void(S&, const std::string&)> set) {
  out.push_back({std::move(name), [text, set](S& s, int a) {
                   const auto v = OtherText(text(s), a);
                   if (!v)
                     return false;
                   set(s, *v);
                   return true;
                 }});
}

// The buttons of an option array in groups: button i is turned on when off, and when on another
// member of its group is (set runs the form's own click). group(i) lists i's group.
template <class S>
void AddOptions(Boxes<S>& out, const char* name, int count, std::function<bool(const S&, int)> on,
                std::function<std::vector<int>(int)> group, std::function<void(S&, int)> set) {
  for (int i = 0; i < count; ++i)
    out.push_back({Indexed(name, i), [=](S& s, int a) {
                     if (!on(s, i)) {
                       if (a > 0)
                         return false;
                       set(s, i);
                       return true;
                     }
                     std::vector<int> others;
                     for (int j : group(i))
                       if (j != i)
                         others.push_back(j);
                     if (a >= static_cast<int>(others.size()))
                       return false;
                     set(s, others[static_cast<size_t>(a)]);
                     return true;
                   }});
}

// Groups as first..last ranges; a button in none is its own group.
std::function<std::vector<int>(int)> Ranges(std::vector<std::array<int, 2>> ranges) {
  return [ranges](int i) {
    for (const auto& r : ranges)
      if (i >= r[0] && i <= r[1]) {
        std::vector<int> g;
        for (int j = r[0]; j <= r[1]; ++j)
          g.push_back(j);
        return g;
      }
    return std::vector<int>{i};
  };
}
std::function<std::vector<int>(int)> Whole(int n) {
  return Ranges({{0, n - 1}});
}

// An option array held as the index chosen (-1 none): each button a box.
template <class S>
void AddIndexOptions(Boxes<S>& out, const char* name, int count,
                     std::function<int(const S&)> chosen, std::function<void(S&, int)> set) {
  AddOptions<S>(
      out, name, count, [chosen](const S& s, int i) { return chosen(s) == i; }, Whole(count), set);
}

// A list: its other items in turn.
template <class S>
void AddList(Boxes<S>& out, std::string name, int n, std::function<int(const S&)> cur,
             std::function<void(S&, int)> set) {
  out.push_back({std::move(name), [=](S& s, int a) {
                   const auto v = OtherIndex(cur(s), n, a);
                   if (!v)
                     return false;
                   set(s, *v);
                   return true;
                 }});
}

// The last row of a grid holding data, HeaderRows() - 1 when none does.
int LastDataRow(const plat::GridCells& g) {
  return g.HeaderRows() - 1 + g.DataRowCount();
}

// A grid's free row r typed as its last row of data is (a new item like the last one); no
// change where r holds data or none does.
void CopyLastRow(plat::GridCells& g, int r) {
  const int last = LastDataRow(g);
  if (r <= last || last < g.HeaderRows())
    return;
  for (int c = 0; c < g.ColCount(); ++c)
    if (g.CanEdit(r, c))
      g.Commit(r, c, g.CellText(last, c));
}

// Every cell a user may edit (as the grid shows after the load) of the rows holding data and of
// the free rows at the edges (the first and the last), committed as a user commits it; after
// runs the form's rule for a changed table, and fill types a whole row into a free one where the
// store keeps a row only whole (the last row of data copied, unless the form says otherwise).
// input_row leaves out rows that are no rows of the table, free_row says which rows hold no item
// (those after the last row of data, unless the form says otherwise).
template <class S>
void AddGrid(Boxes<S>& out, const std::string& name, const plat::GridCells& shown,
             std::function<plat::GridCells&(S&)> grid, std::function<void(S&)> after = nullptr,
             std::function<void(plat::GridCells&, int row)> fill = CopyLastRow,
             std::function<bool(int row)> input_row = nullptr,
             std::function<bool(int row)> free_row = nullptr) {
  const int last = LastDataRow(shown);
  if (!free_row)
    free_row = [last](int r) { return r > last; };
  int first_free = -1;
  for (int r = shown.HeaderRows(); r < shown.RowCount() && first_free < 0; ++r)
    if (free_row(r))
      first_free = r;
  for (int r = 0; r < shown.RowCount(); ++r)
    for (int c = 0; c < shown.ColCount(); ++c) {
      if ((free_row(r) && r != first_free && r != shown.RowCount() - 1) ||
          (input_row && !input_row(r)))
        continue;
      if (!shown.CanEdit(r, c) || !shown.ColVisible(c))
        continue;
      out.push_back({name + " row " + std::to_string(r) + " column " + std::to_string(c),
                     [=](S& s, int a) {
                       plat::GridCells& g = grid(s);
                       const std::string now = g.CellText(r, c);
                       const std::vector<std::string> items = g.ColListItems(c);
                       int at = -1;
                       for (size_t k = 0; k < items.size(); ++k)
                         if (items[k] == now)
                           at = static_cast<int>(k);
                       // The values the commit refuses are passed over.
                       for (;; ++a) {
                         std::optional<std::string> v;
                         if (!items.empty()) {
                           if (const auto k = OtherIndex(at, static_cast<int>(items.size()), a))
                             v = items[static_cast<size_t>(*k)];
                         } else {
                           v = OtherText(now, a);
                         }
                         if (!v)
                           return false;
                         if (g.Commit(r, c, *v))
                           break;
                       }
                       if (after)
                         after(s);
                       return true;
                     },
                     fill ? std::function<void(S&)>([=](S& s) {
                       fill(grid(s), r);
                       if (after)
                         after(s);
                     })
                          : nullptr,
                     name + " row " + std::to_string(r)});
    }
}

// What the walk found of one box.
struct Found {
  bool reached = false; // some project's files changed
  bool stored = false;  // some project changed without its files
  std::string page;
  std::string refused;   // the last refusal of the form's store, "" none
  bool accepted = false; // some change the store took
};

// The last message a session's form showed, "" for a form without messages.
template <class S> std::string LastMessage(const S& s) {
  if constexpr (requires { s.msg.entries; })
    return s.msg.entries.empty() ? "" : s.msg.entries.back().text;
  return "";
}

// The project and its files after a form was opened, prepared and stored unchanged.
struct Stored {
  std::unique_ptr<Project> p;
  qlv::ProjectContents files;
};
template <class D>
std::optional<Stored> StoreUnchanged(const Project& from, int scene,
                                     const std::function<void(typename D::Session&)>& prepare) {
  Stored out{std::make_unique<Project>(from), {}};
  auto s = std::make_unique<typename D::Session>(*out.p);
  D::Open(*s, scene);
  if (prepare)
    prepare(*s);
  if (!D::Store(*s, scene))
    return std::nullopt;
  auto copy = std::make_unique<Project>(*out.p);
  const auto files = FilesOf(*copy);
  if (!files)
    return std::nullopt;
  out.files = *files;
  return out;
}

// Tries the changes of one box against what the form stored unchanged; true when one reached a
// file, and f.stored when one changed the project without reaching one.
template <class D>
bool TryBox(const Project& from, int scene, const Box<typename D::Session>& box, bool whole,
            const Stored& unchanged, Found& f) {
  for (int a = 0;; ++a) {
    auto q = std::make_unique<Project>(from);
    auto s = std::make_unique<typename D::Session>(*q);
    D::Open(*s, scene);
    if (whole)
      box.prepare(*s);
    if (!box.change(*s, a))
      return false;
    if (!D::Store(*s, scene)) {
      f.refused = LastMessage(*s);
      continue;
    }
    f.accepted = true;
    // A value the store does not keep at all: another one would not be kept either.
    if (*q == *unchanged.p)
      return false;
    const auto files = FilesOf(*q);
    if (!files)
      continue;
    if (*files != unchanged.files)
      return true;
    f.stored = true;
  }
}

// Walks every box of form D over the walked projects: a box is tried in each project and scene
// (the section, study point or block the form is opened on) until its change reaches a file; a
// box that the store keeps only with the rest of its row (a table's free row) or with another
// box (a top band's height) is then tried with those typed. A listed box is tried everywhere.
template <class D> void Walk(std::map<std::string, Found>& found) {
  for (const Walked& w : WalkedProjects())
    for (int scene : D::Scenes(*w.p)) {
      auto shown = std::make_unique<Project>(*w.p);
      auto opened = std::make_unique<typename D::Session>(*shown);
      D::Open(*opened, scene);
      const Boxes<typename D::Session> boxes = D::BoxesOf(*opened);
      const auto unchanged = StoreUnchanged<D>(*w.p, scene, nullptr);
      if (!unchanged)
        continue;
      std::map<std::string, std::optional<Stored>> prepared_by_key;
      for (const auto& box : boxes) {
        Found& f = found[box.name];
        f.page = D::kPage;
        const bool is_listed = Listed(D::kPage, box.name) != nullptr;
        for (int whole = 0; whole < 2; ++whole) {
          if ((f.reached && !is_listed) || (whole && !box.prepare))
            break;
          std::optional<Stored>* prepared = nullptr;
          if (whole) {
            const std::string key = box.prepare_key.empty() ? box.name : box.prepare_key;
            if (!prepared_by_key.count(key))
              prepared_by_key[key] = StoreUnchanged<D>(*w.p, scene, box.prepare);
            prepared = &prepared_by_key[key];
            if (!*prepared)
              break;
          }
          if (!TryBox<D>(*w.p, scene, box, whole, whole ? **prepared : *unchanged, f))
            continue;
          f.reached = true;
          if (is_listed)
            ADD_FAILURE() << box.name << " of " << D::kPage << " reaches a file in " << w.id
                          << " but is listed as reaching none";
        }
      }
    }
}

template <class D> void Expect() {
  std::map<std::string, Found> found;
  Walk<D>(found);
  ASSERT_FALSE(found.empty()) << D::kPage << ": no box in any walked project";
  for (const auto* list : {&kNoFile, &kRefusedAlone})
    for (const Listing& n : *list) {
      if (std::string(n.page) != D::kPage)
        continue;
      bool any = false;
      for (const auto& [name, f] : found)
        any = any || fnmatch(n.box, name.c_str(), 0) == 0;
      EXPECT_TRUE(any) << n.box << " is listed but names no box of " << D::kPage;
    }
  for (const auto& [name, f] : found) {
    if (const Listing* n = InList(kNoFile, D::kPage, name)) {
      EXPECT_FALSE(f.stored) << name << " of " << f.page << " is listed (" << n->why
                             << ") but changes the project";
      continue;
    }
    if (const Listing* n = InList(kRefusedAlone, D::kPage, name)) {
      EXPECT_FALSE(f.stored) << name << " of " << f.page << " is listed (" << n->why
                             << ") but changes the project";
      EXPECT_FALSE(f.refused.empty())
          << name << " of " << f.page << " is listed (" << n->why << ") but is never refused";
      continue;
    }
    EXPECT_TRUE(f.reached) << name << " of " << f.page << " reaches no file in any walked project"
                           << (f.stored ? ": it is stored into the project, which writes it nowhere"
                                        : ": it is not stored")
                           << (f.refused.empty() ? "" : " (the store refused: " + f.refused + ")");
  }
}

// A form opened on a project, with the message port its store answers on.
template <class F> struct FormSession {
  using Form = F;
  explicit FormSession(Project& p) : p(p) {}
  Project& p;
  qlv::MessageRecorder msg;
  F f;
};

// The letter and weight-class lists of a block dialog.
template <class S>
void AddLetterAndClass(Boxes<S>& out, const char* letter, int S::Form::*no, const char* cls,
                       int S::Form::*psf) {
  AddList<S>(
      out, letter, qlv::kBlkMax, [no](const S& s) { return s.f.*no; },
      [no](S& s, int k) { s.f.*no = k; });
  AddList<S>(
      out, cls, static_cast<int>(qlv::kPsfNames.size()), [psf](const S& s) { return s.f.*psf; },
      [psf](S& s, int k) { s.f.*psf = k; });
}

// ---- Page 0 "設計条件".
struct JknDrive {
  static constexpr const char* kPage = kJknPage;
  using Session = FormSession<qlv::JknForm>;
  static std::vector<int> Scenes(const Project&) { return {0}; }
  static void Open(Session& s, int) { qlv::LoadJknPage(s.f, s.p); }
  static bool Store(Session& s, int) {
    qlv::StoreJknPage(s.f, s.p);
    return true;
  }
  template <size_t N>
  static void Texts(Boxes<Session>& out, const char* name,
                    std::array<std::string, N> qlv::JknForm::*arr) {
    for (int i = 0; i < static_cast<int>(N); ++i)
      AddText<Session>(
          out, Indexed(name, i), [=](Session& s) -> std::string& { return (s.f.*arr)[i]; },
          [=](Session& s, const std::string& v) { (s.f.*arr)[i] = v; });
  }
  template <size_t N>
  static void Options(Boxes<Session>& out, const char* name, std::array<bool, N> qlv::JknForm::*arr,
                      std::vector<std::array<int, 2>> groups) {
    AddOptions<Session>(
        out, name, static_cast<int>(N), [=](const Session& s, int i) { return (s.f.*arr)[i]; },
        Ranges(groups),
        [=](Session& s, int i) {
          for (const auto& g : groups)
            if (i >= g[0] && i <= g[1])
              qlv::SetOption(s.f, s.f.*arr, name, g[0], g[1], i);
        });
  }
  static Boxes<Session> BoxesOf(const Session& shown) {
    Boxes<Session> out;
    using F = qlv::JknForm;
    Texts(out, "txt_gm1", &F::txt_gm1);
    Texts(out, "txt_gm2", &F::txt_gm2);
    Texts(out, "Txt_Anka", &F::Txt_Anka);
    Texts(out, "Txt_seru", &F::Txt_seru);
    AddText<Session>(
        out, "Txt_a", [](Session& s) -> std::string& { return s.f.Txt_a; },
        [](Session& s, const std::string& v) { s.f.Txt_a = v; });
    AddText<Session>(
        out, "txt_c(0)", [](Session& s) -> std::string& { return s.f.txt_c0; },
        [](Session& s, const std::string& v) { s.f.txt_c0 = v; });
    std::vector<std::array<int, 2>> gm1;
    for (const auto& g : qlv::kOptGm1Groups)
      gm1.push_back({g[0], g[2] >= 0 ? g[2] : g[1]});
    AddOptions<Session>(
        out, "opt_gm1", qlv::kOptGm1Cnt, [](const Session& s, int i) { return s.f.opt_gm1[i]; },
        Ranges(gm1), [](Session& s, int i) { qlv::SetOptGm1(s.f, i); });
    std::vector<std::array<int, 2>> gm2(qlv::kOptGm2Groups.begin(), qlv::kOptGm2Groups.end());
    AddOptions<Session>(
        out, "opt_gm2", qlv::kOptGm2Cnt, [](const Session& s, int i) { return s.f.opt_gm2[i]; },
        Ranges(gm2), [](Session& s, int i) { qlv::SetOptGm2(s.f, s.p, i); });
    Options(out, "opt_a", &F::opt_a, {qlv::kOptAGroups.begin(), qlv::kOptAGroups.end()});
    Options(out, "opt_b", &F::opt_b, {qlv::kOptBGroups.begin(), qlv::kOptBGroups.end()});
    Options(out, "opt_e", &F::opt_e, {{0, 1}});
    Options(out, "opt_Fuyo", &F::opt_Fuyo, {{0, 2}});
    Options(out, "opt_c", &F::opt_c, {{0, 4}});
    Options(out, "Opt_KntSw", &F::Opt_KntSw, {{0, 1}});
    Options(out, "Opt_AGm", &F::Opt_AGm, {{0, 1}});
    Options(out, "Opt_Marume", &F::Opt_Marume, {{0, 1}});
    Options(out, "Opt_BlkDv", &F::Opt_BlkDv, {{0, 1}});
    Options(out, "Opt_Anka", &F::Opt_Anka, {{0, 1}});
    Options(out, "Opt_Seru", &F::Opt_Seru, {{0, 1}});
    for (int i = 0; i < qlv::kCaseCnt; ++i)
      out.push_back({Indexed("Chk_KntPtn", i), [i](Session& s, int a) {
                       if (a > 0)
                         return false;
                       qlv::SetChkKntPtn(s.f, i, s.f.Chk_KntPtn[i] ? 0 : 1);
                       return true;
                     }});
    out.push_back({"Chk_AGm", [](Session& s, int a) {
                     if (a > 0)
                       return false;
                     s.f.Chk_AGm = s.f.Chk_AGm ? 0 : 1;
                     return true;
                   }});
    // A load is kept only with its range: a free row gets Xmin 0, Xmax 1.
    AddGrid<Session>(
        out, "Dflg_gm2", shown.f.Dflg_gm2,
        [](Session& s) -> plat::GridCells& { return s.f.Dflg_gm2; }, nullptr,
        [](plat::GridCells& g, int r) {
          if (plat::leading_number(g.CellText(r, 1)) == plat::leading_number(g.CellText(r, 2)))
            g.Commit(r, 1, "0"), g.Commit(r, 2, "1");
        });
    // A load row of the pull-out check is kept only with a height and a weight: a free row
    // gets the rows' next metre, γ 18, γ' 10.
    for (auto& box : out)
      for (int i = 2; i < qlv::kTxtSeruCnt - 1; ++i)
        if (box.name == Indexed("Txt_seru", i)) {
          box.prepare_key = "Txt_seru row " + std::to_string((i - 2) / 4);
          box.prepare = [i](Session& s) {
            const int r = (i - 2) / 4;
            auto& t = s.f.Txt_seru;
            const size_t top = static_cast<size_t>(4 * r + 2);
            if (plat::leading_number(t[top]) != plat::leading_number(t[top + 1]))
              return;
            t[top] = plat::shortest_double(-r);
            t[top + 1] = plat::shortest_double(-r - 1);
            t[top + 2] = "18";
            t[top + 3] = "10";
          };
        }
    return out;
  }
};

// ---- Page 1 "地盤条件": the section shown is the scene; leaving the page stores it first.
struct GroundDrive {
  static constexpr const char* kPage = kGroundPage;
  struct Session {
    explicit Session(Project& p) : p(p) {}
    Project& p;
    qlv::MessageRecorder msg;
    qlv::GroundForm f;
    qlv::GroundContext c() { return {p, msg}; }
  };
  static std::vector<int> Scenes(const Project& p) {
    std::vector<int> out;
    for (int k = 0; k < std::max(p.JbCnt, 1); ++k)
      out.push_back(k);
    return out;
  }
  static void Open(Session& s, int section) {
    qlv::LoadGroundPage(s.f, s.p);
    qlv::LoadGroundSection(s.f, s.c(), section);
  }
  static bool Store(Session& s, int section) {
    qlv::StoreGroundSection(s.f, s.p, section);
    qlv::StoreGroundPage(s.f, s.p);
    return true;
  }
  static Boxes<Session> BoxesOf(const Session&) {
    Boxes<Session> out;
    for (int i = 0; i < qlv::kTxtGm4Cnt; ++i)
      AddText<Session>(
          out, Indexed("txt_gm4", i), [i](Session& s) -> std::string& { return s.f.txt_gm4[i]; },
          [i](Session& s, const std::string& v) {
            qlv::SetGroundInput(s.f, s.c(), i, v);
            qlv::LeaveGroundInput(s.f, i);
          });
    AddOptions<Session>(
        out, "opt_gm3", static_cast<int>(qlv::GroundForm{}.opt_gm3.size()),
        [](const Session& s, int i) { return s.f.opt_gm3[i]; }, Ranges({{0, 4}, {5, 10}}),
        [](Session& s, int i) { qlv::ClickOptGm3(s.f, i); });
    AddOptions<Session>(
        out, "Opt_Jb_NrNq", 2, [](const Session& s, int i) { return s.f.Opt_Jb_NrNq[i]; }, Whole(2),
        [](Session& s, int i) { qlv::ClickNrNqSource(s.f, s.c(), i); });
    AddOptions<Session>(
        out, "Opt_gm4", 4, [](const Session& s, int i) { return s.f.Opt_gm4[i]; },
        Ranges({{0, 1}, {2, 3}}), [](Session& s, int i) { qlv::ClickOptGm4(s.f, i); });
    AddList<Session>(
        out, "cbo_gm3", static_cast<int>(qlv::kGroundCountItems.size()),
        [](const Session& s) { return s.f.cbo_gm3; },
        [](Session& s, int k) { qlv::SetGroundCount(s.f, k); });
    AddList<Session>(
        out, "cbo_gm4", static_cast<int>(qlv::kFaiFormulaItems.size()),
        [](const Session& s) { return s.f.cbo_gm4; },
        [](Session& s, int k) { qlv::ClickFaiFormula(s.f, s.c(), k); });
    return out;
  }
};

// ---- The dialog "内部摩擦角の設定" of a section whose φ it gives: typed, "計  算", "終  了",
// then the ground page takes the table and is stored.
struct FaiDrive {
  static constexpr const char* kPage = kFaiDialog;
  struct Session {
    explicit Session(Project& p) : p(p) {}
    Project& p;
    qlv::MessageRecorder msg;
    qlv::GroundForm g;
    qlv::FaiForm d;
    qlv::GroundContext c() { return {p, msg}; }
  };
  static std::vector<int> Scenes(const Project& p) {
    std::vector<int> out;
    for (int k = 0; k < p.JbCnt; ++k)
      if (p.JbDat[k].PhiFormula == qlv::kFaiFormulaDialog + 1)
        out.push_back(k);
    return out;
  }
  static void Open(Session& s, int section) {
    qlv::LoadGroundPage(s.g, s.p);
    qlv::LoadGroundSection(s.g, s.c(), section);
    qlv::FaiFormLoad(s.d, qlv::FaiOfSection(s.p.JbEdit[section]));
  }
  static bool Store(Session& s, int section) {
    if (!qlv::FaiCalculate(s.d, s.p, s.msg))
      return false;
    qlv::FaiRec buf;
    qlv::FaiCommand2Click(s.d, 0, buf);
    qlv::TakeAdoptedFai(s.g, s.c(), buf.FaiAdopt);
    qlv::PutFaiIntoSection(buf, s.p.JbEdit[section]);
    qlv::StoreGroundSection(s.g, s.p, section);
    qlv::StoreGroundPage(s.g, s.p);
    return true;
  }
  static Boxes<Session> BoxesOf(const Session& shown) {
    Boxes<Session> out;
    // A layer is computed only under the one above it: the free rows down to r continue the
    // last layer a metre apart.
    AddGrid<Session>(
        out, "DGrd_Fai", shown.d.DGrd_Fai,
        [](Session& s) -> plat::GridCells& { return s.d.DGrd_Fai; }, nullptr,
        [](plat::GridCells& g, int r) {
          const int last = LastDataRow(g);
          if (last < g.HeaderRows())
            return;
          const double level = plat::leading_number(g.CellText(last, 0));
          for (int k = last + 1; k <= r; ++k) {
            g.Commit(k, 0, plat::shortest_double(level - (k - last)));
            g.Commit(k, 1, g.CellText(last, 1));
            g.Commit(k, 2, g.CellText(last, 2));
          }
        });
    AddText<Session>(
        out, "Text1", [](Session& s) -> std::string& { return s.d.Text1; },
        [](Session& s, const std::string& v) { s.d.Text1 = v; });
    AddText<Session>(
        out, "Text2", [](Session& s) -> std::string& { return s.d.Text2; },
        [](Session& s, const std::string& v) { qlv::FaiText2Changed(s.d, v); });
    AddOptions<Session>(
        out, "Option1", 2, [](const Session& s, int i) { return s.d.Option1[i]; }, Whole(2),
        [](Session& s, int i) { qlv::FaiOption1Click(s.d, i); });
    return out;
  }
};

// ---- Page 2 "他外力".
struct ExtForceDrive {
  static constexpr const char* kPage = "page 2 \"他外力\"";
  using Session = FormSession<qlv::ExtForceForm>;
  static std::vector<int> Scenes(const Project&) { return {0}; }
  static void Open(Session& s, int) { qlv::LoadExtForcePage(s.f, s.p, 0); }
  static bool Store(Session& s, int) {
    qlv::StoreExtForcePage(s.f, s.p, 0, s.msg);
    return true;
  }
  static Boxes<Session> BoxesOf(const Session& shown) {
    Boxes<Session> out;
    for (int i = 0; i < static_cast<int>(shown.f.Dflg_gm9.size()); ++i)
      // A force is kept only with V or H: a free row gets H 10.
      AddGrid<Session>(
          out, Indexed("Dflg_gm9", i), shown.f.Dflg_gm9[static_cast<size_t>(i)],
          [i](Session& s) -> plat::GridCells& { return s.f.Dflg_gm9[static_cast<size_t>(i)]; },
          nullptr,
          [](plat::GridCells& g, int r) {
            if (plat::leading_number(g.CellText(r, 2)) == 0 &&
                plat::leading_number(g.CellText(r, 3)) == 0)
              g.Commit(r, 3, "10");
          },
          nullptr,
          [&g = shown.f.Dflg_gm9[static_cast<size_t>(i)]](int r) {
            // The free rows show a cleared record's factors; a row without V and H holds none.
            return plat::leading_number(g.CellText(r, 2)) == 0 &&
                   plat::leading_number(g.CellText(r, 3)) == 0;
          });
    return out;
  }
};

// ---- Page 3 "引波条件".
struct WaveDrive {
  static constexpr const char* kPage = "page 3 \"引波条件\"";
  using Session = FormSession<qlv::WaveForm>;
  static std::vector<int> Scenes(const Project&) { return {0}; }
  static void Open(Session& s, int) { qlv::LoadWavePage(s.f, s.p); }
  static bool Store(Session& s, int) {
    qlv::StoreWavePage(s.f, s.p);
    return true;
  }
  static Boxes<Session> BoxesOf(const Session& shown) {
    Boxes<Session> out;
    AddIndexOptions<Session>(
        out, "opt_gm10", 2, [](const Session& s) { return s.f.opt_gm10; },
        [](Session& s, int i) { s.f.opt_gm10 = i; });
    AddGrid<Session>(out, "Dflg_Fnami", shown.f.Dflg_Fnami,
                     [](Session& s) -> plat::GridCells& { return s.f.Dflg_Fnami; });
    return out;
  }
};

// ---- Page 7 "盛土形状".
struct EmbankmentDrive {
  static constexpr const char* kPage = "page 7 \"盛土形状\"";
  using Session = FormSession<qlv::EmbankmentForm>;
  static std::vector<int> Scenes(const Project&) { return {0}; }
  static void Open(Session& s, int) { qlv::LoadEmbankmentPage(s.f, s.p); }
  static bool Store(Session& s, int) {
    qlv::StoreEmbankmentPage(s.f, s.p);
    return true;
  }
  static Boxes<Session> BoxesOf(const Session& shown) {
    Boxes<Session> out;
    AddGrid<Session>(out, "Dflg_mkj", shown.f.Dflg_mkj,
                     [](Session& s) -> plat::GridCells& { return s.f.Dflg_mkj; });
    AddGrid<Session>(out, "Dflg_mrd", shown.f.Dflg_mrd,
                     [](Session& s) -> plat::GridCells& { return s.f.Dflg_mrd; });
    return out;
  }
};

// ---- Page 5 "検討点", opened on each study point: its boxes write the project as they are
// edited and left; leaving the page stores β and the soil-layer mode.
struct StudyPointDrive {
  static constexpr const char* kPage = "page 5 \"検討点\"";
  struct Session : qlv_test::EditorFixture {
    explicit Session(Project& p) : page({p, es, host, msg, dialogs}) {}
    qlv::StudyPointPage page;
    qlv::KntForm& f() { return page.form; }
    const qlv::KntForm& f() const { return page.form; }
  };
  static std::vector<int> Scenes(const Project& p) {
    std::vector<int> out;
    for (int k = 0; k < p.KntCnt; ++k)
      out.push_back(k);
    return out;
  }
  static void Open(Session& s, int k) {
    s.page.LoadKntPage();
    s.page.RefreshPoints(k + 1);
    s.page.RefreshActionPoints(k + 1);
    s.page.RefreshLayers(k + 1);
    s.page.RefreshToes(k + 1);
  }
  static bool Store(Session& s, int) {
    s.page.StoreKntPage();
    return true;
  }
  // The boxes of sub-page `tab` take input only while it is enabled.
  static void Texts(Boxes<Session>& out, const char* name, int count, int tab, int box,
                    std::string& (*text)(Session&, int),
                    void (qlv::StudyPointPage::*change)(int, const std::string&)) {
    for (int i = 0; i < count; ++i)
      out.push_back({Indexed(name, i), [=](Session& s, int a) {
                       if (!s.f().tab_enabled[static_cast<size_t>(tab)])
                         return false;
                       const auto v = OtherText(text(s, i), a);
                       if (!v)
                         return false;
                       (s.page.*change)(i, *v);
                       s.page.LeaveBox(box, i);
                       return true;
                     }});
  }
  static Boxes<Session> BoxesOf(const Session& shown) {
    Boxes<Session> out;
    const qlv::KntForm& f = shown.f();
    Texts(
        out, "txt_KT1", static_cast<int>(f.txt_KT1.size()), 0, 1,
        [](Session& s, int i) -> std::string& { return s.f().txt_KT1[static_cast<size_t>(i)]; },
        &qlv::StudyPointPage::ChangeTxtKT1);
    Texts(
        out, "txt_KT2", static_cast<int>(f.txt_KT2.size()), 1, 2,
        [](Session& s, int i) -> std::string& { return s.f().txt_KT2[static_cast<size_t>(i)]; },
        &qlv::StudyPointPage::ChangeTxtKT2);
    Texts(
        out, "txt_KT3", static_cast<int>(f.txt_KT3.size()), 2, 3,
        [](Session& s, int i) -> std::string& { return s.f().txt_KT3[static_cast<size_t>(i)]; },
        &qlv::StudyPointPage::ChangeTxtKT3);
    Texts(
        out, "txt_KT4", static_cast<int>(f.txt_KT4.size()), 3, 4,
        [](Session& s, int i) -> std::string& { return s.f().txt_KT4[static_cast<size_t>(i)]; },
        &qlv::StudyPointPage::ChangeTxtKT4);
    AddList<Session>(
        out, "cmb_KT1", static_cast<int>(qlv::kMuChoices.size()),
        [](const Session& s) {
          for (size_t k = 0; k < qlv::kMuChoices.size(); ++k)
            if (s.f().cmb_KT1 == qlv::kMuChoices[k])
              return static_cast<int>(k);
          return -1;
        },
        [](Session& s, int k) {
          s.page.ChangeCmbKT1(qlv::kMuChoices[static_cast<size_t>(k)]);
          s.page.LeaveBox(0, 0);
        });
    AddOptions<Session>(
        out, "Opt_TblKnt", 2, [](const Session& s, int i) { return s.f().Opt_TblKnt == i; },
        Whole(2),
        [](Session& s, int i) {
          if (s.f().Fra_TblKnt_enabled)
            s.page.ClickOptTblKnt(i);
        });
    AddOptions<Session>(
        out, "opt_KT3", 2, [](const Session& s, int i) { return s.f().opt_KT3 == i; }, Whole(2),
        [](Session& s, int i) {
          if (s.f().tab_enabled[2])
            s.page.SetSoilLayerMode(i);
        });
    out.push_back({"Chk_KT3", [](Session& s, int a) {
                     if (a > 0 || !s.f().Chk_KT3_enabled || !s.f().tab_enabled[2])
                       return false;
                     s.page.ChangeChkKT3(!s.f().Chk_KT3);
                     return true;
                   }});
    return out;
  }
};

// ---- The dialog "土圧強度設定": opened, edited, "終了".
struct DapDrive {
  static constexpr const char* kPage = kDapDialog;
  struct Session {
    explicit Session(Project& p) : p(p) {}
    Project& p;
    qlv::MessageRecorder msg;
    qlv::DapGrids g;
    qlv::DapTabs tabs;
  };
  // The dialog opens only with the earth pressure given (opt_gm1(15) strengths, (16) forces),
  // which also picks the form of its tables.
  static std::vector<int> Scenes(const Project&) { return {1, 2}; }
  static void Open(Session& s, int given) {
    s.p.DoatsuInput = given;
    s.p.DapForm = given == 1 ? 0 : 1;
    s.tabs = qlv::OpenDapTables(s.p, s.msg, s.g);
  }
  static bool Store(Session& s, int) {
    qlv::StoreDapTables(s.p, s.g);
    return true;
  }
  static Boxes<Session> BoxesOf(const Session& shown) {
    Boxes<Session> out;
    for (int t = 0; t < qlv::kDapTables; ++t)
      if (shown.tabs.enabled[static_cast<size_t>(t)]) {
        // The rows are the level intervals of the study points, each led by its point's
        // letter, which the user cannot type: a row without one is no row of the table.
        const plat::GridCells& g = shown.g[static_cast<size_t>(t)];
        AddGrid<Session>(
            out, Indexed("DYL_FLG1", t), g,
            [t](Session& s) -> plat::GridCells& { return s.g[static_cast<size_t>(t)]; }, nullptr,
            CopyLastRow, [&g](int r) { return !g.CellText(r, 0).empty(); });
      }
    return out;
  }
};

// ---- The dialog "部分係数設定": shown, edited, "終  了" (refused while a box is refused).
struct PsfDrive {
  static constexpr const char* kPage = "the dialog \"部分係数設定\"";
  using Session = FormSession<qlv::PsfForm>;
  static std::vector<int> Scenes(const Project&) { return {0}; }
  static void Open(Session& s, int) { qlv::ShowPsfValues(s.f, s.p); }
  static bool Store(Session& s, int) {
    if (qlv::FirstRefusedPsfBox(s.f))
      return false;
    qlv::StorePsfValues(s.f, s.p);
    return true;
  }
  template <size_t N>
  static void Texts(Boxes<Session>& out, const char* name,
                    std::array<std::string, N> qlv::PsfForm::*arr, bool table) {
    for (int i = 0; i < static_cast<int>(N); ++i) {
      // A greyed box of the table takes no typing.
      if (table && !qlv::PsfBoxEditable(i))
        continue;
      AddText<Session>(
          out, Indexed(name, i), [=](Session& s) -> std::string& { return (s.f.*arr)[i]; },
          [=](Session& s, const std::string& v) { (s.f.*arr)[i] = v; });
    }
  }
  static Boxes<Session> BoxesOf(const Session&) {
    Boxes<Session> out;
    Texts(out, "Txt_Psf", &qlv::PsfForm::Txt_Psf, true);
    Texts(out, "Txt_PsfS", &qlv::PsfForm::Txt_PsfS, false);
    Texts(out, "Txt_PsfZ", &qlv::PsfForm::Txt_PsfZ, false);
    return out;
  }
};

// ---- The dialog "受働抵抗".
struct PpDrive {
  static constexpr const char* kPage = "the dialog \"受働抵抗\"";
  using Session = FormSession<qlv::PpForm>;
  static std::vector<int> Scenes(const Project&) { return {0}; }
  static void Open(Session& s, int) { qlv::ShowPpInput(s.f, s.p); }
  static bool Store(Session& s, int) {
    qlv::StorePpInput(s.f, s.p);
    return true;
  }
  static Boxes<Session> BoxesOf(const Session& shown) {
    Boxes<Session> out;
    for (int t = 0; t < static_cast<int>(shown.f.DGridPpA.size()); ++t)
      AddGrid<Session>(
          out, Indexed("DGridPpA", t), shown.f.DGridPpA[static_cast<size_t>(t)],
          [t](Session& s) -> plat::GridCells& { return s.f.DGridPpA[static_cast<size_t>(t)]; });
    AddGrid<Session>(out, "DGridPpB", shown.f.DGridPpB,
                     [](Session& s) -> plat::GridCells& { return s.f.DGridPpB; });
    AddIndexOptions<Session>(
        out, "Option3", 3, [](const Session& s) { return s.f.Option3; },
        [](Session& s, int i) { s.f.Option3 = i; });
    AddIndexOptions<Session>(
        out, "Option1", 2, [](const Session& s) { return s.f.Option1; },
        [](Session& s, int i) { s.f.Option1 = i; });
    AddIndexOptions<Session>(
        out, "Option2", 2, [](const Session& s) { return s.f.Option2; },
        [](Session& s, int i) { s.f.Option2 = i; });
    return out;
  }
};

// The slots holding a block of the given kinds: the block dialogs are opened on each to edit it.
std::vector<int> SlotsOf(const Project& p, std::initializer_list<int> kinds) {
  std::vector<int> out;
  for (int b = 0; b < qlv::kBlkMax; ++b)
    for (int k : kinds)
      if (p.BlkDat[static_cast<size_t>(b)].Kind == k)
        out.push_back(b);
  return out;
}

qlv::BlockDialogArgs Editing(int slot) {
  return {slot, false, 0};
}

// ---- The polygon block dialog.
struct NinDrive {
  static constexpr const char* kPage = "the dialog \"任意形状ブロックの詳細設定\"";
  using Session = FormSession<qlv::NinForm>;
  static std::vector<int> Scenes(const Project& p) { return SlotsOf(p, {qlv::kKindPolygon}); }
  static void Open(Session& s, int slot) { qlv::LoadNinForm(s.f, s.p, Editing(slot)); }
  static bool Store(Session& s, int) { return qlv::StoreNinForm(s.f, s.p, s.msg); }
  static Boxes<Session> BoxesOf(const Session& shown) {
    Boxes<Session> out;
    for (int i = 0; i < qlv::kNinBoxCnt; ++i)
      AddText<Session>(
          out, Indexed("txt_NB", i), [i](Session& s) -> std::string& { return s.f.txt_NB[i]; },
          [i](Session& s, const std::string& v) {
            s.f.txt_NB[i] = v;
            if (i > 0)
              qlv::LeaveNinBox(s.f, i);
          });
    AddLetterAndClass<Session>(out, "cbo_BNo", &Session::Form::cbo_BNo, "Cbo_GmTp",
                               &Session::Form::Cbo_GmTp);
    AddGrid<Session>(
        out, "Dflg_NB", shown.f.Dflg_NB, [](Session& s) -> plat::GridCells& { return s.f.Dflg_NB; },
        [](Session& s) { qlv::ReadNinTable(s.f); });
    return out;
  }
};

// ---- The rectangular and vertical wave-absorbing block dialog: a rectangle shows the page of
// txt_RA, a vertical wave-absorbing block that of txt_RB.
struct KukDrive {
  static constexpr const char* kPage = "the dialog \"矩形形状ブロックの詳細設定\"";
  using Session = FormSession<qlv::KukForm>;
  static std::vector<int> Scenes(const Project& p) {
    return SlotsOf(p, {qlv::kKindRect, qlv::kKindSho});
  }
  static void Open(Session& s, int slot) { qlv::LoadKukForm(s.f, s.p, Editing(slot)); }
  static bool Store(Session& s, int) { return qlv::StoreKukForm(s.f, s.p, s.msg); }
  template <size_t N>
  static void Texts(Boxes<Session>& out, const char* name,
                    std::array<std::string, N> qlv::KukForm::*arr, int page) {
    for (int i = 0; i < static_cast<int>(N); ++i)
      out.push_back({Indexed(name, i), [=](Session& s, int a) {
                       if (s.f.blk_no != page)
                         return false;
                       const auto v = OtherText((s.f.*arr)[i], a);
                       if (!v)
                         return false;
                       (s.f.*arr)[i] = *v;
                       if (i > 0)
                         qlv::LeaveKukBox(s.f, i);
                       return true;
                     }});
  }
  static Boxes<Session> BoxesOf(const Session&) {
    Boxes<Session> out;
    Texts(out, "txt_RA", &qlv::KukForm::txt_RA, 0);
    Texts(out, "txt_RB", &qlv::KukForm::txt_RB, 1);
    AddLetterAndClass<Session>(out, "cbo_RA", &Session::Form::cbo_RA, "Cbo_RA_GmTp",
                               &Session::Form::Cbo_RA_GmTp);
    AddLetterAndClass<Session>(out, "cbo_RB", &Session::Form::cbo_RB, "Cbo_RB_GmTp",
                               &Session::Form::Cbo_RB_GmTp);
    return out;
  }
};

// ---- The L-shaped block dialog.
struct LbkDrive {
  static constexpr const char* kPage = kLbkDialog;
  using Session = FormSession<qlv::LbkForm>;
  static std::vector<int> Scenes(const Project& p) { return SlotsOf(p, {qlv::kKindLbk}); }
  static void Open(Session& s, int slot) { qlv::LoadLbkForm(s.f, s.p, Editing(slot)); }
  static bool Store(Session& s, int) { return qlv::ConfirmLbkForm(s.f, s.p, s.msg); }
  static Boxes<Session> BoxesOf(const Session& shown) {
    Boxes<Session> out;
    for (int i = 0; i < qlv::kLb1Cnt; ++i)
      AddText<Session>(
          out, Indexed("txt_LB1", i), [i](Session& s) -> std::string& { return s.f.txt_LB1[i]; },
          [i](Session& s, const std::string& v) {
            s.f.txt_LB1[i] = v;
            qlv::LeaveLb1(s.f, i, s.msg);
          });
    for (int i = 0; i < qlv::kLb2Cnt; ++i)
      AddText<Session>(
          out, Indexed("txt_LB2", i), [i](Session& s) -> std::string& { return s.f.txt_LB2[i]; },
          [i](Session& s, const std::string& v) {
            s.f.txt_LB2[i] = v;
            qlv::LeaveLb2(s.f, i);
          });
    AddList<Session>(
        out, "cbo_LB1", static_cast<int>(qlv::kLbkShapeItems.size()),
        [](const Session& s) { return s.f.cbo_LB1; },
        [](Session& s, int k) { qlv::SetCboLb1(s.f, k); });
    AddLetterAndClass<Session>(out, "cbo_LBNo", &Session::Form::cbo_LBNo, "Cbo_LB_GmTp",
                               &Session::Form::Cbo_LB_GmTp);
    AddGrid<Session>(
        out, "Dflg_LB", shown.f.Dflg_LB, [](Session& s) -> plat::GridCells& { return s.f.Dflg_LB; },
        [](Session& s) {
          qlv::ReadLbkLayerGrid(s.f);
          qlv::RefreshLbkSums(s.f);
        });
    return out;
  }
};

// ---- The caisson and cellular block dialog.
struct KsnDrive {
  static constexpr const char* kPage = kKsnDialog;
  using Session = FormSession<qlv::KsnForm>;
  static std::vector<int> Scenes(const Project& p) {
    return SlotsOf(p, {qlv::kKindCaisson, qlv::kKindCellular});
  }
  static void Open(Session& s, int slot) { qlv::LoadKsnForm(s.f, s.p, Editing(slot)); }
  static bool Store(Session& s, int) { return qlv::ConfirmKsnForm(s.f, s.p, s.msg); }
  static Boxes<Session> BoxesOf(const Session& shown) {
    Boxes<Session> out;
    for (int i = 0; i < qlv::kKs1Cnt; ++i)
      AddText<Session>(
          out, Indexed("txt_KS1", i), [i](Session& s) -> std::string& { return s.f.txt_KS1[i]; },
          [i](Session& s, const std::string& v) {
            s.f.txt_KS1[i] = v;
            qlv::LeaveKs1(s.f, i);
          });
    for (int i = 0; i < qlv::kKs2Cnt; ++i)
      AddText<Session>(
          out, Indexed("txt_KS2", i), [i](Session& s) -> std::string& { return s.f.txt_KS2[i]; },
          [i](Session& s, const std::string& v) {
            qlv::EnterKs2(s.f, i);
            qlv::SetKs2Text(s.f, i, v);
            qlv::LeaveKs2(s.f, i);
          });
    for (int i = 0; i < qlv::kKshCnt; ++i)
      AddText<Session>(
          out, Indexed("txt_KSH", i), [i](Session& s) -> std::string& { return s.f.txt_KSH[i]; },
          [i](Session& s, const std::string& v) {
            qlv::EnterKsh(s.f, i);
            s.f.txt_KSH[i] = v;
            qlv::LeaveKsh(s.f, i);
          });
    for (int i = 0; i < qlv::kKsRotCnt; ++i)
      AddText<Session>(
          out, Indexed("txt_KSRot", i),
          [i](Session& s) -> std::string& { return s.f.txt_KSRot[i]; },
          [i](Session& s, const std::string& v) {
            qlv::SetKsRotText(s.f, i, v);
            qlv::LeaveKsRot(s.f, i);
          });
    // The top band keeps its boxes only with a height, and its partitions lowered only with a
    // distance from the top.
    for (auto& box : out)
      if (box.name.starts_with("txt_KSH(")) {
        box.prepare_key = "band";
        box.prepare = [](Session& s) {
          if (plat::leading_number(s.f.txt_KSH[0]) == 0)
            s.f.txt_KSH[0] = "1.000";
        };
      }
    const auto band = [](Session& s) {
      if (plat::leading_number(s.f.txt_KSH[0]) == 0)
        s.f.txt_KSH[0] = "1.000";
      if (plat::leading_number(s.f.txt_KSH[4]) == 0)
        s.f.txt_KSH[4] = "0.500";
    };
    // List sizes: the footing types, the chambers per direction, the letters, the classes.
    const int lists[] = {static_cast<int>(qlv::kKsnFootingItems.size()), qlv::kCellMax,
                         qlv::kCellMax, qlv::kBlkMax, static_cast<int>(qlv::kPsfNames.size())};
    for (int i = 0; i < static_cast<int>(shown.f.cbo_KS1.size()); ++i)
      AddList<Session>(
          out, Indexed("cbo_KS1", i), lists[i],
          [i](const Session& s) { return s.f.cbo_KS1[static_cast<size_t>(i)]; },
          [i](Session& s, int k) { qlv::SetCboKs1(s.f, i, k); });
    AddIndexOptions<Session>(
        out, "Option1", 2, [](const Session& s) { return s.f.Option1; },
        [](Session& s, int i) { qlv::ClickOption1(s.f, i); });
    AddIndexOptions<Session>(
        out, "Option2", 3, [](const Session& s) { return s.f.Option2; },
        [](Session& s, int i) { qlv::ClickOption2(s.f, i); });
    AddIndexOptions<Session>(
        out, "Option3", 2, [](const Session& s) { return s.f.Option3; },
        [](Session& s, int i) { s.f.Option3 = i; });
    for (auto& box : out)
      if (box.name.starts_with("Option3(")) {
        box.prepare_key = "band and its distance";
        box.prepare = band;
      }
    AddGrid<Session>(
        out, "Dflg_Ks", shown.f.Dflg_Ks, [](Session& s) -> plat::GridCells& { return s.f.Dflg_Ks; },
        [](Session& s) {
          qlv::ReadLayerGrid(s.f);
          qlv::RefreshLayerSums(s.f);
        });
    return out;
  }
};

// ---- The slit sub-dialog "スリット形状" of the cellular block dialog: "終了" there, then
// "終了" of the block dialog.
struct SlitDrive {
  static constexpr const char* kPage = "the dialog \"スリット形状\"";
  struct Session {
    explicit Session(Project& p) : p(p) {}
    Project& p;
    qlv::MessageRecorder msg;
    qlv::KsnForm f;
    qlv::KsnSlitForm slit;
  };
  static std::vector<int> Scenes(const Project& p) { return SlotsOf(p, {qlv::kKindCellular}); }
  static void Open(Session& s, int slot) {
    qlv::LoadKsnForm(s.f, s.p, Editing(slot));
    qlv::LoadKsnSlitForm(s.slit, s.p.KsnSlitBuf);
  }
  static bool Store(Session& s, int) {
    qlv::StoreKsnSlitForm(s.slit, s.p.KsnSlitBuf);
    return qlv::ConfirmKsnForm(s.f, s.p, s.msg);
  }
  static Boxes<Session> BoxesOf(const Session&) {
    Boxes<Session> out;
    for (int i = 0; i < qlv::kSlitBoxCnt; ++i)
      AddText<Session>(
          out, Indexed("Text1", i), [i](Session& s) -> std::string& { return s.slit.Text1[i]; },
          [i](Session& s, const std::string& v) {
            s.slit.Text1[i] = v;
            qlv::LeaveSlitBox(s.slit, i);
          });
    return out;
  }
};

// ---- The layered wave-absorbing block dialog "直立消波ブロック".
struct ShoDrive {
  static constexpr const char* kPage = "the dialog \"直立消波ブロック\"";
  using Session = FormSession<qlv::ShoForm>;
  static std::vector<int> Scenes(const Project& p) { return SlotsOf(p, {qlv::kKindShb}); }
  static void Open(Session& s, int slot) { qlv::LoadShoForm(s.f, s.p, Editing(slot)); }
  static bool Store(Session& s, int) { return qlv::ConfirmShoForm(s.f, s.p, s.msg); }
  static Boxes<Session> BoxesOf(const Session& shown) {
    Boxes<Session> out;
    for (int i = 0; i < static_cast<int>(shown.f.Txt_SHB.size()); ++i)
      AddText<Session>(
          out, Indexed("Txt_SHB", i),
          [i](Session& s) -> std::string& { return s.f.Txt_SHB[static_cast<size_t>(i)]; },
          [i](Session& s, const std::string& v) {
            s.f.Txt_SHB[static_cast<size_t>(i)] = v;
            if (i > 0)
              qlv::LeaveShoBox(s.f, i);
          });
    AddIndexOptions<Session>(
        out, "Opt_SHB", 2, [](const Session& s) { return s.f.Opt_SHB; },
        [](Session& s, int i) { s.f.Opt_SHB = i; });
    AddLetterAndClass<Session>(out, "cbo_SHB", &Session::Form::cbo_SHB, "cbo_SHB_GmTp",
                               &Session::Form::cbo_SHB_GmTp);
    return out;
  }
};

// One ctest entry per form.
struct Form {
  const char* id;
  void (*expect)();
};
const Form kForms[] = {
    {"jkn_page", Expect<JknDrive>},
    {"ground_page", Expect<GroundDrive>},
    {"fai_dialog", Expect<FaiDrive>},
    {"ext_force_page", Expect<ExtForceDrive>},
    {"wave_page", Expect<WaveDrive>},
    {"study_point_page", Expect<StudyPointDrive>},
    {"embankment_page", Expect<EmbankmentDrive>},
    {"dap_dialog", Expect<DapDrive>},
    {"psf_dialog", Expect<PsfDrive>},
    {"pp_dialog", Expect<PpDrive>},
    {"nin_dialog", Expect<NinDrive>},
    {"kuk_dialog", Expect<KukDrive>},
    {"lbk_dialog", Expect<LbkDrive>},
    {"ksn_dialog", Expect<KsnDrive>},
    {"slit_dialog", Expect<SlitDrive>},
    {"sho_dialog", Expect<ShoDrive>},
};

class BoxFileWalk : public ::testing::TestWithParam<Form> {};

TEST_P(BoxFileWalk, EveryBoxThatStoresReachesAFileOrIsListed) {
  GetParam().expect();
}

INSTANTIATE_TEST_SUITE_P(Forms, BoxFileWalk, ::testing::ValuesIn(kForms),
                         [](const auto& info) { return std::string(info.param.id); });

} // namespace
