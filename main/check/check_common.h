// What the steps of the check before a calculation share (the numbered rules, the relation
// table, the table of input domains): how their messages name things, how a stop and a question
// are shown, and the rules a numbered check and a row of the input domains both know.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "main/project/project.h"
#include "platform/box_findings.h"
#include "platform/messages.h"
#include "rules/input_domains.h"
#include "rules/relation_points.h"
#include "rules/relations/factors.h"

namespace qlv::check {

inline constexpr double kTol = 0.0001;
inline constexpr const char* kCrLf = "\r\n";
inline constexpr const char* kContinue = kContinueQuestion;

// A value with three decimals.
std::string F3(double v);
// A value with three decimals, or with as many more (up to six) as it was typed with: 0.0005
// would print as 0.001.
std::string FAsTyped(double v);
// Two values a rule compares, with three decimals, or with as many more (up to six) as show them
// apart: a difference below half a millimetre that a rule found would print as two equal numbers.
std::pair<std::string, std::string> Apart(double a, double b);
// More values: one number of decimals that shows every two of them that differ apart.
std::vector<std::string> Apart(std::initializer_list<double> values);
// The one character of a letter code ('a' + k, 'A' + slot).
std::string Letter(int code);
// The study points counted, held within the table.
int KntCount(const Project& prj);
// Study point k as the texts name it: "Sec.3", or the letter, with "点" where asked.
std::string KntName(const Project& prj, int k, bool with_ten);
// The counted study points, as the selections the engine shares view them.
std::vector<eng::PointView> PointViews(const Project& prj);
// Study point k is computed: counted, and registered or the last (eng::point_computed).
bool PointComputed(const Project& prj, int k);
// The computed study points that lie below the last one counted, which the later stages take
// as the wall base (the study point order's stop).
std::vector<int> PointsBelowLast(const Project& prj);
// "ブロックA": the block in slot by its letter.
std::string BlockName(const Project& prj, int slot);
// A block in use that some study point counts among its related blocks.
bool Related(const Project& prj, int slot);
// The blocks study point k's plane is judged against: those in use it relates and the others.
eng::PlaneBlocks PlaneBlocksOf(const Project& prj, int k);
// The computed states, the method and the ground types that decide which factors are used.
eng::FactorUse FactorUseOf(const Project& prj);
// The weight classes a block keeps by its kind: its own, and those of the fill layers it counts
// (a caisson's or cellular block's chambers, the L-shaped block's backfill); own is nullptr for
// an empty slot.
struct BlockClasses {
  const int* own = nullptr;
  const int* fill = nullptr;
  int fill_cnt = 0;
};
BlockClasses ClassesOf(const BlkRec& b);
// The weight classes of the blocks some study point relates and of their fill layers, as the
// weight stage gives each piece its class, and the cellular fill of the pull-out check.
eng::WallMaterials MaterialsOf(const Project& prj);

// The values a stop of the check has named: outside their domain, stopped by a numbered rule or by
// a relation. The run cannot go on until they change, so no question is asked on them.
class StoppedValues {
public:
  // The bytes of a value or of a record, an array or a table: a question on any part of it waits.
  struct Span {
    std::uintptr_t begin = 0, end = 0;
  };
  template <class T> static Span Of(const T& v) {
    const auto b = reinterpret_cast<std::uintptr_t>(&v);
    return {b, b + sizeof(T)};
  }
  void Add(Span s) { spans_.push_back(s); }
  // Whether a stop holds some part of s.
  bool Holds(Span s) const;

private:
  std::vector<Span> spans_;
};

// A stop: the text in an OK box. Returns 1, the result that ends the request.
int StopBox(UserMessages& msg, const std::string& text, const char* caption);
// A question, No the default: 1 when answered No (the request ends), 0 for Yes.
int AskBox(UserMessages& msg, const std::string& text, const char* caption);

// The line the first question shown without asking ends with.
inline constexpr const char* kRunWillNotStart =
    "※停止または[いいえ]の回答により計算は実行されません。以降の確認事項は表示のみです。";

// The result of the check so far, shared by its steps. Once a stop was shown or a question
// answered No the run cannot start, and no answer to a later question can change that: its
// finding is shown in an OK box without the lines that ask (at a terminal no prompt, no answer
// read), the first such box saying that the run will not start.
class CheckOutcome {
public:
  explicit CheckOutcome(UserMessages& msg) : msg_(msg) {}
  void Stop(const std::string& text, const char* caption);
  // A stop shown elsewhere.
  void Fail() { result_ = 1; }
  // finding: what the question found; ask: the lines that ask, after a line break.
  void Ask(const std::string& finding, const std::string& ask, const char* caption,
           MsgIcon icon = MsgIcon::None, MsgAnswer default_answer = MsgAnswer::No);
  // 0: the calculation may start; 1: it may not.
  int result() const { return result_; }
  UserMessages& msg() { return msg_; }

private:
  UserMessages& msg_;
  int result_ = 0;
  bool told_ = false;
};

// Rule 2: the base width of the reaction is in use and not above zero.
bool BaseWidthUnset(const Project& prj, double width);
// Rule 4: the apparent seismic coefficient is in use and zero.
bool ApparentKhUnset(const Project& prj, double kh);
// Rule 7: a study point's friction coefficient not above zero.
bool FrictionUnset(double mu);

} // namespace qlv::check
